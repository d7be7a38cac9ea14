// Binding rows of sections 20 to 23 (the RA4 and GTR windows) and the weapon config kind, which
// the X-Battle rows use as well.
#include <cmath>
#include <cstdio>

#include "app/app.h"
#include "binding/binding.h"
#include "common/text.h"
#include "ui/control.h"
#include "ui/form.h"
#include "ui/lists.h"

namespace vh::binding {

namespace {

// ra4_projectileTrails: "Rocket" 1, "Grenade" 2.
constexpr Params kProjectileTrails{.group_size = 2};
constexpr Params kUpper{.upper_case = true};
constexpr Params kForceColors{.group_size = 3};
constexpr Params kAutoAction{.group_size = 3};
constexpr Params kSkipFx{.group_size = 5, .total_label = "game_skipfx_total"};
constexpr Params kWeapon{.fields = 6};

// g_autoConfig: the value upper-cased is compared exactly with the keywords; no match: "GTR".
constexpr KeywordPosition kAutoConfigWords[] = {{"QUAKE4", 0}, {"Q4", 0}, {"GTR", 1},    {"CPM", 2},
                                        {"Q4W", 3},    {"QW", 4}, {"SERVER", 5}, {"VOTEABLE", 6}};
constexpr Params kAutoConfig{.positions = kAutoConfigWords, .no_match_position = 1};

constexpr Win R = Win::RA4;
constexpr Win G = Win::GTR;

constexpr Row kRows[] = {
    // Section 20, RA4 tab "Client".
    {20, "r_ambientOnly", R, "client_chkb", 0, Kind::Check},
    {20, "ra4_forceHitscanTint", R, "client_chkb", 1, Kind::Check},
    {20, "ra4_hudStyle", R, "client_cmbb", 0, Kind::ComboText},
    {20, "ra4_scoreBoardStyle", R, "client_cmbb", 1, Kind::ComboText},
    {20, "ra4_projectileTrails", R, "client_chkb", 2, Kind::BitSum, &kProjectileTrails},
    {20, "g_forceEnemyModel", R, "client_cmbb", 2, Kind::ComboText},
    {20, "ra4_enemyColor", R, "client_tb", 0, Kind::Text},
    {20, "g_forceTeamModel", R, "client_cmbb", 3, Kind::ComboText},
    {20, "ra4_teamColor", R, "client_tb", 1, Kind::Text},
    // Section 21, RA4 tab "Server".
    {21, "si_banlistAsWhitelist", R, "server_chkb", 0, Kind::Check},
    {21, "ra4_serverScript", R, "server_tb", 0, Kind::Text},
    // Section 22, GTR tabs "Client" and "Client 2".
    {22, "cl_blood", G, "game_blood", -1, Kind::Check},
    {22, "cl_gibs", G, "game_gibs", -1, Kind::Check},
    {22, "cl_grenadeTrail", G, "game_grenadetrail", -1, Kind::Check},
    {22, "cl_nailTrail", G, "game_nailtrail", -1, Kind::Check},
    {22, "cl_rocketTrail", G, "game_rockettrail", -1, Kind::Check},
    {22, "cl_tinyRailTrail", G, "game_tinyrail", -1, Kind::Check},
    {22, "cl_weaponBobbing", G, "player_weaponbob", -1, Kind::Check},
    {22, "cl_viewBobbing", G, "player_viewbob", -1, Kind::Check},
    {22, "s_altHitSounds", G, "sound_althitsounds", -1, Kind::Check},
    {22, "hud_ammoColor", G, "player_ammocolor", -1, Kind::Check},
    {22, "hud_drawTeamOverlay", G, "player_teamoverlay", -1, Kind::ListPosition},
    {22, "hud_showJumps", G, "player_showjumps", -1, Kind::Check},
    {22, "hud_showSpeed", G, "player_showspeed", -1, Kind::Check},
    {22, "hud_showTeamHealth", G, "player_showteamhealth", -1, Kind::Check},
    {22, "hud_lagometerPosition", G, "player_lagopos", -1, Kind::Text},
    {22, "r_ambientLightOnly", G, "rendering_ambientonly", -1, Kind::Text},
    {22, "hud_ammoBar", G, "player_ammobar", -1, Kind::ListPosition},
    {22, "hud_ammoVisible", G, "player_ammovisible", -1, Kind::ListPosition},
    {22, "hud_barStyle", G, "player_hud", -1, Kind::ListPosition},
    {22, "hud_weaponHighlight", G, "player_weaponhighlight", -1, Kind::ListPosition},
    {22, "hud_weaponSwitch", G, "player_weaponswitch", -1, Kind::ListPosition},
    {22, "hud_weaponVisible", G, "player_weaponvisible", -1, Kind::ListPosition},
    {22, "hud_drawTimer", G, "player_drawtimer", -1, Kind::ListPosition},
    {22, "cl_enemyColorLegs", G, "player_enemylegs", -1, Kind::Text, &kUpper},
    {22, "cl_enemyColorArms", G, "player_enemyarms", -1, Kind::Text, &kUpper},
    {22, "cl_enemyColorTorso", G, "player_enemytorso", -1, Kind::Text, &kUpper},
    {22, "cl_enemyColorIntensity", G, "player_enemyintensity", -1, Kind::Text},
    {22, "cl_teamColorLegs", G, "player_teamlegs", -1, Kind::Text, &kUpper},
    {22, "cl_teamColorArms", G, "player_teamarms", -1, Kind::Text, &kUpper},
    {22, "cl_teamColorTorso", G, "player_teamtorso", -1, Kind::Text, &kUpper},
    {22, "cl_teamColorIntensity", G, "player_teamintensity", -1, Kind::Text},
    {22, "cl_teamForceColors", G, "player_teamforcecolors", 0, Kind::BitSum, &kForceColors},
    {22, "cl_autoAction", G, "player_autoaction", 0, Kind::BitSum, &kAutoAction},
    {22, "hud_teamOverlayAlpha", G, "player_overlayalpha", -1, Kind::Text},
    {22, "hud_teamOverlayDrawSelf", G, "player_drawself", -1, Kind::Check},
    {22, "cl_editMapLocations", G, "player_editmaplocations", -1, Kind::Check},
    {22, "cl_useScreenShotJPEG", G, "game_jpeg", -1, Kind::Check},
    {22, "r_skipWorldFX", G, "game_skipfx", 0, Kind::BitSum, &kSkipFx},
    {22, "cl_gimmikMod", G, "client_chkb", 0, Kind::Check},
    {22, "cl_weaponConfigs", G, "game_weaponcfgs", -1, Kind::Check},
    {22, "cl_weaponConfig0", G, "game_weaponcfg_fov", 0, Kind::WeaponConfig, &kWeapon},
    {22, "cl_weaponConfig1", G, "game_weaponcfg_fov", 1, Kind::WeaponConfig, &kWeapon},
    {22, "cl_weaponConfig2", G, "game_weaponcfg_fov", 2, Kind::WeaponConfig, &kWeapon},
    {22, "cl_weaponConfig3", G, "game_weaponcfg_fov", 3, Kind::WeaponConfig, &kWeapon},
    {22, "cl_weaponConfig4", G, "game_weaponcfg_fov", 4, Kind::WeaponConfig, &kWeapon},
    {22, "cl_weaponConfig5", G, "game_weaponcfg_fov", 5, Kind::WeaponConfig, &kWeapon},
    {22, "cl_weaponConfig6", G, "game_weaponcfg_fov", 6, Kind::WeaponConfig, &kWeapon},
    {22, "cl_weaponConfig7", G, "game_weaponcfg_fov", 7, Kind::WeaponConfig, &kWeapon},
    {22, "cl_weaponConfig8", G, "game_weaponcfg_fov", 8, Kind::WeaponConfig, &kWeapon},
    {22, "cl_weaponConfig9", G, "game_weaponcfg_fov", 9, Kind::WeaponConfig, &kWeapon},
    // Section 23, GTR tab "Server".
    {23, "si_freeModels", G, "server_chkb", 0, Kind::Check},
    {23, "g_lockMarine", G, "server_chkb", 1, Kind::Check},
    {23, "g_lockStrogg", G, "server_chkb", 2, Kind::Check},
    {23, "g_onlyArmorTD", G, "server_chkb", 3, Kind::Check},
    {23, "g_firstPUrandomSpawn", G, "server_chkb", 4, Kind::Check},
    {23, "g_teleportStyle", G, "server_chkb", 5, Kind::Check},
    {23, "match_fallingDamage", G, "server_chkb", 6, Kind::Check},
    {23, "match_selfDamage", G, "server_chkb", 7, Kind::Check},
    {23, "match_respawnOnSD", G, "server_chkb", 8, Kind::Check},
    {23, "g_traineeMode", G, "server_cmbb", 3, Kind::ListPosition},
    {23, "si_roundLimit", G, "server_tb", 0, Kind::Text},
    {23, "g_altMinRespawnLimit", G, "server_chkb", 9, Kind::Check},
    {23, "g_maxRespawnTime", G, "server_tb", 1, Kind::Text},
    {23, "si_scoreBotSupport", G, "server_chkb", 10, Kind::Check},
    {23, "si_scoreBotRefreshRate", G, "server_tb", 2, Kind::Text},
    {23, "g_spawnType", G, "server_cmbb", 0, Kind::ListPosition},
    {23, "g_autoConfig", G, "server_cmbb", 1, Kind::Keyword, &kAutoConfig},
    {23, "net_serverRefereePassword", G, "server_tb", 3, Kind::Text},
    {23, "match_timeoutCount", G, "server_tb", 4, Kind::Text},
    {23, "match_timeoutLength", G, "server_tb", 5, Kind::Text},
    {23, "match_overtime", G, "server_cmbb", 2, Kind::ListPosition},
    {23, "match_overtimeCount", G, "server_tb", 6, Kind::Text},
    {23, "match_overtimeLength", G, "server_tb", 7, Kind::Text},
    {23, "si_autoAction", G, "server_autoaction", 0, Kind::BitSum, &kAutoAction},
};

// The controls of one weapon grid row, in field order.
struct WeaponRow {
  ui::TextBox* fov;
  ui::TextBox* sens;
  ui::TextBox* showgun;
  ui::DropDown* crosshair;
  ui::ComboBox* size;
  ui::TextBox* color;
  ui::TextBox* maccel;  // null without the mouse accel field
};

WeaponRow weapon_row(ui::Form& window, int k, int fields) {
  const auto text = [&](const char* name) { return &window.get<ui::TextBox>(name, k); };
  return {text("game_weaponcfg_fov"),
          text("game_weaponcfg_sens"),
          text("game_weaponcfg_showgun"),
          &window.get<ui::DropDown>("game_weaponcfg_xhaircustomfile", k),
          &window.get<ui::ComboBox>("game_weaponcfg_xhairsize", k),
          text("game_weaponcfg_xhaircolor"),
          fields > 6 ? text("game_weaponcfg_maccel") : nullptr};
}

// Crosshair numbers run from -1 (no change) to 17; list position = number + 1.
constexpr double kLowestCrosshair = -1;
constexpr double kHighestCrosshair = 17;

int crosshair_position(const std::string& field) {
  const auto n = numeric_value(field);
  if (!n) return 0;
  const double c = std::trunc(*n);
  if (!(c >= kLowestCrosshair)) return 0;
  if (c > kHighestCrosshair) return static_cast<int>(kHighestCrosshair) + 1;
  return static_cast<int>(c) + 1;
}

// A numeric field truncated toward zero as a decimal whole number; any other field "-1".
std::string mouse_accel(const std::string& field) {
  const auto n = numeric_value(field);
  if (!n) return "-1";
  const double t = std::trunc(*n);
  if (t == 0) return "0";
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.0f", t);
  return buffer;
}

}  // namespace

std::span<const Row> ra4_gtr_rows() {
  static const std::vector<Row> rows = resolve_rows(kRows);
  return rows;
}

std::string gather_weapon_config(ui::Form& window, int row, int fields) {
  const WeaponRow w = weapon_row(window, row, fields);
  if (!w.fov || !w.sens || !w.showgun || !w.crosshair || !w.size || !w.color) return {};
  std::string value = w.fov->text() + " " + w.sens->text() + " " + w.showgun->text() + " " +
                      std::to_string(w.crosshair->list_index() - 1) + " " + w.size->text() + " " +
                      to_upper_ascii(w.color->text());
  if (w.maccel) value += " " + w.maccel->text();
  return value;
}

std::vector<ui::Control*> weapon_config_controls(ui::Form& window, int row, int fields) {
  const WeaponRow w = weapon_row(window, row, fields);
  std::vector<ui::Control*> controls{w.fov, w.sens, w.showgun, w.crosshair, w.size, w.color};
  if (w.maccel) controls.push_back(w.maccel);
  return controls;
}

void apply_weapon_config(ui::Form& window, int row, int fields, const std::string& value) {
  const WeaponRow w = weapon_row(window, row, fields);
  if (!w.fov || !w.sens || !w.showgun || !w.crosshair || !w.size || !w.color) return;
  // Each field is the text before the next blank; once no blank is left, every further field
  // is the whole rest.
  std::string rest = value;
  auto next = [&rest] {
    const std::size_t p = nth_char_pos(rest, 1, ' ');
    if (p == 0) return rest;
    std::string field = rest.substr(0, p - 1);
    rest.erase(0, p);
    return field;
  };
  w.fov->assign_text(next());
  w.sens->assign_text(next());
  w.showgun->assign_text(next());
  w.crosshair->set_list_index(crosshair_position(next()));
  w.size->assign_text(next());
  w.color->assign_text(to_upper_ascii(next()));
  if (w.maccel) w.maccel->assign_text(mouse_accel(next()));
}

}  // namespace vh::binding
