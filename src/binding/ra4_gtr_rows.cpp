// Binding rows of sections 20 to 23 (the RA4 and GTR windows) and the weapon config kind, which
// the X-Battle rows use as well.
#include <cmath>
#include <cstdio>

#include "app/app.h"
#include "binding/binding.h"
#include "common/text.h"
#include "ui/form.h"
#include "windows/gtr_window.h"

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
struct Keyword {
  const char* word;
  int position;
};
constexpr Keyword kAutoConfigWords[] = {{"QUAKE4", 0}, {"Q4", 0}, {"GTR", 1},    {"CPM", 2},
                                        {"Q4W", 3},    {"QW", 4}, {"SERVER", 5}, {"VOTEABLE", 6}};
void apply_auto_config(App& app, const std::string& value) {
  const std::string upper = to_upper_ascii(value);
  int position = 1;
  for (const Keyword& k : kAutoConfigWords)
    if (upper == k.word) {
      position = k.position;
      break;
    }
  app.gtr().server_cmbb[1].set_list_index(position);
}
std::string gather_auto_config(App& app) { return app.gtr().server_cmbb[1].text(); }
constexpr Params kAutoConfig{.gather_hook = gather_auto_config, .apply_hook = apply_auto_config};

constexpr Win R = Win::RA4;
constexpr Win G = Win::GTR;

constexpr Row kRows[] = {
    // Section 20, RA4 tab "Client".
    {20, 1, R, "client_chkb", 0, Kind::Check},                           // r_ambientOnly
    {20, 2, R, "client_chkb", 1, Kind::Check},                           // ra4_forceHitscanTint
    {20, 3, R, "client_cmbb", 0, Kind::ComboText},                       // ra4_hudStyle
    {20, 4, R, "client_cmbb", 1, Kind::ComboText},                       // ra4_scoreBoardStyle
    {20, 5, R, "client_chkb", 2, Kind::BitSum, &kProjectileTrails},      // ra4_projectileTrails
    {20, 6, R, "client_cmbb", 2, Kind::ComboText},                       // g_forceEnemyModel
    {20, 7, R, "client_tb", 0, Kind::Text},                              // ra4_enemyColor
    {20, 8, R, "client_cmbb", 3, Kind::ComboText},                       // g_forceTeamModel
    {20, 9, R, "client_tb", 1, Kind::Text},                              // ra4_teamColor
    // Section 21, RA4 tab "Server".
    {21, 1, R, "server_chkb", 0, Kind::Check},                           // si_banlistAsWhitelist
    {21, 2, R, "server_tb", 0, Kind::Text},                              // ra4_serverScript
    // Section 22, GTR tabs "Client" and "Client 2".
    {22, 1, G, "game_blood", -1, Kind::Check},                           // cl_blood
    {22, 2, G, "game_gibs", -1, Kind::Check},                            // cl_gibs
    {22, 3, G, "game_grenadetrail", -1, Kind::Check},                    // cl_grenadeTrail
    {22, 4, G, "game_nailtrail", -1, Kind::Check},                       // cl_nailTrail
    {22, 5, G, "game_rockettrail", -1, Kind::Check},                     // cl_rocketTrail
    {22, 6, G, "game_tinyrail", -1, Kind::Check},                        // cl_tinyRailTrail
    {22, 7, G, "player_weaponbob", -1, Kind::Check},                     // cl_weaponBobbing
    {22, 8, G, "player_viewbob", -1, Kind::Check},                       // cl_viewBobbing
    {22, 9, G, "sound_althitsounds", -1, Kind::Check},                   // s_altHitSounds
    {22, 10, G, "player_ammocolor", -1, Kind::Check},                    // hud_ammoColor
    {22, 11, G, "player_teamoverlay", -1, Kind::ListPosition},           // hud_drawTeamOverlay
    {22, 12, G, "player_showjumps", -1, Kind::Check},                    // hud_showJumps
    {22, 13, G, "player_showspeed", -1, Kind::Check},                    // hud_showSpeed
    {22, 14, G, "player_showteamhealth", -1, Kind::Check},               // hud_showTeamHealth
    {22, 15, G, "player_lagopos", -1, Kind::Text},                       // hud_lagometerPosition
    {22, 16, G, "rendering_ambientonly", -1, Kind::Text},                // r_ambientLightOnly
    {22, 17, G, "player_ammobar", -1, Kind::ListPosition},               // hud_ammoBar
    {22, 18, G, "player_ammovisible", -1, Kind::ListPosition},           // hud_ammoVisible
    {22, 19, G, "player_hud", -1, Kind::ListPosition},                   // hud_barStyle
    {22, 20, G, "player_weaponhighlight", -1, Kind::ListPosition},       // hud_weaponHighlight
    {22, 21, G, "player_weaponswitch", -1, Kind::ListPosition},          // hud_weaponSwitch
    {22, 22, G, "player_weaponvisible", -1, Kind::ListPosition},         // hud_weaponVisible
    {22, 23, G, "player_drawtimer", -1, Kind::ListPosition},             // hud_drawTimer
    {22, 24, G, "player_enemylegs", -1, Kind::Text, &kUpper},            // cl_enemyColorLegs
    {22, 25, G, "player_enemyarms", -1, Kind::Text, &kUpper},            // cl_enemyColorArms
    {22, 26, G, "player_enemytorso", -1, Kind::Text, &kUpper},           // cl_enemyColorTorso
    {22, 27, G, "player_enemyintensity", -1, Kind::Text},                // cl_enemyColorIntensity
    {22, 28, G, "player_teamlegs", -1, Kind::Text, &kUpper},             // cl_teamColorLegs
    {22, 29, G, "player_teamarms", -1, Kind::Text, &kUpper},             // cl_teamColorArms
    {22, 30, G, "player_teamtorso", -1, Kind::Text, &kUpper},            // cl_teamColorTorso
    {22, 31, G, "player_teamintensity", -1, Kind::Text},                 // cl_teamColorIntensity
    {22, 32, G, "player_teamforcecolors", 0, Kind::BitSum, &kForceColors},  // cl_teamForceColors
    {22, 33, G, "player_autoaction", 0, Kind::BitSum, &kAutoAction},     // cl_autoAction
    {22, 34, G, "player_overlayalpha", -1, Kind::Text},                  // hud_teamOverlayAlpha
    {22, 35, G, "player_drawself", -1, Kind::Check},                     // hud_teamOverlayDrawSelf
    {22, 36, G, "player_editmaplocations", -1, Kind::Check},             // cl_editMapLocations
    {22, 37, G, "game_jpeg", -1, Kind::Check},                           // cl_useScreenShotJPEG
    {22, 38, G, "game_skipfx", 0, Kind::BitSum, &kSkipFx},               // r_skipWorldFX
    {22, 39, G, "client_chkb", 0, Kind::Check},                          // cl_gimmikMod
    {22, 40, G, "game_weaponcfgs", -1, Kind::Check},                     // cl_weaponConfigs
    {22, 41, G, "game_weaponcfg_fov", 0, Kind::WeaponConfig, &kWeapon},  // cl_weaponConfig0
    {22, 42, G, "game_weaponcfg_fov", 1, Kind::WeaponConfig, &kWeapon},  // cl_weaponConfig1
    {22, 43, G, "game_weaponcfg_fov", 2, Kind::WeaponConfig, &kWeapon},  // cl_weaponConfig2
    {22, 44, G, "game_weaponcfg_fov", 3, Kind::WeaponConfig, &kWeapon},  // cl_weaponConfig3
    {22, 45, G, "game_weaponcfg_fov", 4, Kind::WeaponConfig, &kWeapon},  // cl_weaponConfig4
    {22, 46, G, "game_weaponcfg_fov", 5, Kind::WeaponConfig, &kWeapon},  // cl_weaponConfig5
    {22, 47, G, "game_weaponcfg_fov", 6, Kind::WeaponConfig, &kWeapon},  // cl_weaponConfig6
    {22, 48, G, "game_weaponcfg_fov", 7, Kind::WeaponConfig, &kWeapon},  // cl_weaponConfig7
    {22, 49, G, "game_weaponcfg_fov", 8, Kind::WeaponConfig, &kWeapon},  // cl_weaponConfig8
    {22, 50, G, "game_weaponcfg_fov", 9, Kind::WeaponConfig, &kWeapon},  // cl_weaponConfig9
    // Section 23, GTR tab "Server".
    {23, 1, G, "server_chkb", 0, Kind::Check},                           // si_freeModels
    {23, 2, G, "server_chkb", 1, Kind::Check},                           // g_lockMarine
    {23, 3, G, "server_chkb", 2, Kind::Check},                           // g_lockStrogg
    {23, 4, G, "server_chkb", 3, Kind::Check},                           // g_onlyArmorTD
    {23, 5, G, "server_chkb", 4, Kind::Check},                           // g_firstPUrandomSpawn
    {23, 6, G, "server_chkb", 5, Kind::Check},                           // g_teleportStyle
    {23, 7, G, "server_chkb", 6, Kind::Check},                           // match_fallingDamage
    {23, 8, G, "server_chkb", 7, Kind::Check},                           // match_selfDamage
    {23, 9, G, "server_chkb", 8, Kind::Check},                           // match_respawnOnSD
    {23, 10, G, "server_cmbb", 3, Kind::ListPosition},                   // g_traineeMode
    {23, 11, G, "server_tb", 0, Kind::Text},                             // si_roundLimit
    {23, 12, G, "server_chkb", 9, Kind::Check},                          // g_altMinRespawnLimit
    {23, 13, G, "server_tb", 1, Kind::Text},                             // g_maxRespawnTime
    {23, 14, G, "server_chkb", 10, Kind::Check},                         // si_scoreBotSupport
    {23, 15, G, "server_tb", 2, Kind::Text},                             // si_scoreBotRefreshRate
    {23, 16, G, "server_cmbb", 0, Kind::ListPosition},                   // g_spawnType
    {23, 17, G, "server_cmbb", 1, Kind::Custom, &kAutoConfig},           // g_autoConfig
    {23, 18, G, "server_tb", 3, Kind::Text},                             // net_serverRefereePassword
    {23, 19, G, "server_tb", 4, Kind::Text},                             // match_timeoutCount
    {23, 20, G, "server_tb", 5, Kind::Text},                             // match_timeoutLength
    {23, 21, G, "server_cmbb", 2, Kind::ListPosition},                   // match_overtime
    {23, 22, G, "server_tb", 6, Kind::Text},                             // match_overtimeCount
    {23, 23, G, "server_tb", 7, Kind::Text},                             // match_overtimeLength
    {23, 24, G, "server_autoaction", 0, Kind::BitSum, &kAutoAction},     // si_autoAction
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
  auto find = [&](const char* name) { return window.find(name, k); };
  return {static_cast<ui::TextBox*>(find("game_weaponcfg_fov")),
          static_cast<ui::TextBox*>(find("game_weaponcfg_sens")),
          static_cast<ui::TextBox*>(find("game_weaponcfg_showgun")),
          static_cast<ui::DropDown*>(find("game_weaponcfg_xhaircustomfile")),
          static_cast<ui::ComboBox*>(find("game_weaponcfg_xhairsize")),
          static_cast<ui::TextBox*>(find("game_weaponcfg_xhaircolor")),
          fields > 6 ? static_cast<ui::TextBox*>(find("game_weaponcfg_maccel")) : nullptr};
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

std::span<const Row> ra4_gtr_rows() { return kRows; }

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
