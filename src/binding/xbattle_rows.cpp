// Binding rows of sections 15 and 16: the X-Battle window. Most rows pass their value on to the
// GTR entry of the same setting.
#include "app/app.h"
#include "binding/binding.h"
#include "ui/control.h"
#include "ui/form.h"
#include "ui/lists.h"

namespace vh::binding {

namespace {

// One forward to the entry of the same name in section S, after the row's own controls are set
// (or before: First).
template <int S>
constexpr Entry kTo[] = {{S}};
template <int S>
constexpr Params kFwd{.forwards = kTo<S>};
template <int S>
constexpr Params kFwdFirst{.forward_first = true, .forwards = kTo<S>};
// Colours: apply puts the value in upper case.
template <int S>
constexpr Params kUpperFwd{.forwards = kTo<S>, .upper_case = true};
// The GTR names of two settings differ.
constexpr Entry kToBarStyle[] = {{22, "hud_barStyle"}};
constexpr Params kFwdBarStyle{.forwards = kToBarStyle};
constexpr Entry kToGimmikMod[] = {{22, "cl_gimmikMod"}};
constexpr Params kFwdGimmikMod{.forwards = kToGimmikMod};

constexpr Params kForceColors{.group_size = 4, .forward_first = true, .forwards = kTo<22>};
constexpr Params kAutoAction{.group_size = 3, .forward_first = true, .forwards = kTo<22>};
constexpr Params kSkipFx{.group_size = 5, .total_label = "game_skipfx_total", .forward_first = true,
                         .forwards = kTo<22>};
constexpr Params kWeapon{.forward_first = true, .forwards = kTo<22>, .fields = 7};
constexpr Params kFollowItem{.group_size = 2};
constexpr Params kNoMip{.group_size = 2};
constexpr Params kForceAutoAction{.group_size = 3};
// "FFA" 1, "Tourney" 2, "TDM" 4, "CTF" 8, hidden "Reserved" 16, "Arena CTF" 32, hidden "Reserved" 64,
// "Clan Arena" 128, "Duel" 256.
constexpr Params kGameTypes{.group_size = 9};

// g_autoConfig: the value upper-cased is compared exactly with the keywords; no match: "Quake4".
constexpr KeywordPosition kAutoConfigWords[] = {{"QUAKE4", 0}, {"Q4", 0},       {"XBATTLE", 1}, {"CLANBASE", 2},
                                        {"KUH3LIGA", 3}, {"K3L", 3}, {"SERVER", 4},  {"VOTEABLE", 5}};
constexpr Params kAutoConfig{.positions = kAutoConfigWords, .forward_first = true, .forwards = kTo<23>};

constexpr Win X = Win::XBattle;

constexpr Row kRows[] = {
    // Section 15, tabs "Client" and "Client 2".
    {15, "cl_blood", X, "game_blood", -1, Kind::Check, &kFwd<22>},
    {15, "cl_gibs", X, "game_gibs", -1, Kind::Check, &kFwd<22>},
    {15, "cl_grenadeTrail", X, "game_grenadetrail", -1, Kind::Check, &kFwd<22>},
    {15, "cl_nailTrail", X, "game_nailtrail", -1, Kind::Check, &kFwd<22>},
    {15, "cl_rocketTrail", X, "game_rockettrail", -1, Kind::Check, &kFwd<22>},
    {15, "cl_tinyRailTrail", X, "game_tinyrail", -1, Kind::Check, &kFwd<22>},
    {15, "cl_weaponBobbing", X, "player_weaponbob", -1, Kind::Check, &kFwd<22>},
    {15, "cl_viewBobbing", X, "player_viewbob", -1, Kind::Check, &kFwd<22>},
    {15, "s_altHitSounds", X, "sound_althitsounds", -1, Kind::Check, &kFwd<22>},
    {15, "hud_ammoColor", X, "player_ammocolor", -1, Kind::Check, &kFwd<22>},
    {15, "hud_drawTeamOverlay", X, "player_teamoverlay", -1, Kind::ListPosition, &kFwd<22>},
    {15, "hud_showJumps", X, "player_showjumps", -1, Kind::Check, &kFwd<22>},
    {15, "hud_showSpeed", X, "player_showspeed", -1, Kind::Check, &kFwd<22>},
    {15, "hud_showTeamHealth", X, "player_showteamhealth", -1, Kind::Check, &kFwd<22>},
    {15, "hud_lagometerPosition", X, "player_lagopos", -1, Kind::Text, &kFwd<22>},
    {15, "r_ambientLightOnly", X, "rendering_ambientonly", -1, Kind::Text, &kFwd<22>},
    {15, "hud_ammoBar", X, "player_ammobar", -1, Kind::ListPosition, &kFwd<22>},
    {15, "hud_ammoVisible", X, "player_ammovisible", -1, Kind::ListPosition, &kFwd<22>},
    {15, "cl_hud", X, "player_hud", -1, Kind::ComboText, &kFwdBarStyle},
    {15, "hud_weaponHighlight", X, "player_weaponhighlight", -1, Kind::ListPosition, &kFwd<22>},
    {15, "hud_weaponSwitch", X, "player_weaponswitch", -1, Kind::ListPosition, &kFwd<22>},
    {15, "hud_weaponVisible", X, "player_weaponvisible", -1, Kind::ListPosition, &kFwd<22>},
    {15, "hud_drawTimer", X, "player_drawtimer", -1, Kind::ListPosition, &kFwd<22>},
    {15, "cl_enemyColorLegs", X, "player_enemylegs", -1, Kind::Text, &kUpperFwd<22>},
    {15, "cl_enemyColorArms", X, "player_enemyarms", -1, Kind::Text, &kUpperFwd<22>},
    {15, "cl_enemyColorTorso", X, "player_enemytorso", -1, Kind::Text, &kUpperFwd<22>},
    {15, "cl_enemyColorIntensity", X, "player_enemyintensity", -1, Kind::Text, &kFwd<22>},
    {15, "cl_teamColorLegs", X, "player_teamlegs", -1, Kind::Text, &kUpperFwd<22>},
    {15, "cl_teamColorArms", X, "player_teamarms", -1, Kind::Text, &kUpperFwd<22>},
    {15, "cl_teamColorTorso", X, "player_teamtorso", -1, Kind::Text, &kUpperFwd<22>},
    {15, "cl_teamColorIntensity", X, "player_teamintensity", -1, Kind::Text, &kFwd<22>},
    {15, "cl_teamForceColors", X, "player_teamforcecolors", 0, Kind::BitSum, &kForceColors},
    {15, "cl_autoAction", X, "player_autoaction", 0, Kind::BitSum, &kAutoAction},
    {15, "cl_altsimpleItems", X, "client_chkb", 1, Kind::Check},
    {15, "hud_teamOverlayAlpha", X, "player_overlayalpha", -1, Kind::Text, &kFwd<22>},
    {15, "hud_teamOverlayDrawSelf", X, "player_drawself", -1, Kind::Check, &kFwd<22>},
    {15, "cl_editMapLocations", X, "player_editmaplocations", -1, Kind::Check, &kFwd<22>},
    {15, "cl_useScreenShotJPEG", X, "game_jpeg", -1, Kind::Check, &kFwd<22>},
    {15, "r_skipWorldFX", X, "game_skipfx", 0, Kind::BitSum, &kSkipFx},
    {15, "cl_statsUserName", X, "player_statsuser", -1, Kind::Text},
    {15, "cl_gimmickMod", X, "client_chkb", 0, Kind::Check, &kFwdGimmikMod},
    {15, "cl_weaponConfigs", X, "game_weaponcfgs", -1, Kind::Check, &kFwd<22>},
    {15, "cl_weaponConfig0", X, "game_weaponcfg_fov", 0, Kind::WeaponConfig, &kWeapon},
    {15, "cl_weaponConfig1", X, "game_weaponcfg_fov", 1, Kind::WeaponConfig, &kWeapon},
    {15, "cl_weaponConfig2", X, "game_weaponcfg_fov", 2, Kind::WeaponConfig, &kWeapon},
    {15, "cl_weaponConfig3", X, "game_weaponcfg_fov", 3, Kind::WeaponConfig, &kWeapon},
    {15, "cl_weaponConfig4", X, "game_weaponcfg_fov", 4, Kind::WeaponConfig, &kWeapon},
    {15, "cl_weaponConfig5", X, "game_weaponcfg_fov", 5, Kind::WeaponConfig, &kWeapon},
    {15, "cl_weaponConfig6", X, "game_weaponcfg_fov", 6, Kind::WeaponConfig, &kWeapon},
    {15, "cl_weaponConfig7", X, "game_weaponcfg_fov", 7, Kind::WeaponConfig, &kWeapon},
    {15, "cl_weaponConfig8", X, "game_weaponcfg_fov", 8, Kind::WeaponConfig, &kWeapon},
    {15, "cl_weaponConfig9", X, "game_weaponcfg_fov", 9, Kind::WeaponConfig, &kWeapon},
    {15, "cl_statsPassword", X, "client_tb", 0, Kind::Text},
    {15, "cl_enemyColorRail", X, "client_tb", 1, Kind::Text},
    {15, "cl_teamColorRail", X, "client_tb", 2, Kind::Text},
    {15, "cl_teamRails", X, "client_cmbb", 0, Kind::ListPosition},
    {15, "cl_followItem", X, "client_followitem", 0, Kind::BitSum, &kFollowItem},
    {15, "cl_followKiller", X, "client_chkb", 2, Kind::Check},
    {15, "cl_followPU", X, "client_chkb", 3, Kind::Check},
    {15, "cl_muzzleFlash", X, "client_chkb", 4, Kind::Check},
    {15, "s_ambient", X, "client_chkb", 5, Kind::Check},
    {15, "s_altEnemySounds", X, "client_cmbb", 1, Kind::ListPosition},
    {15, "cl_ammoCheck", X, "client_chkb", 6, Kind::Check},
    {15, "cl_q3Zoom", X, "client_chkb", 7, Kind::Check},
    {15, "cl_nomip", X, "client_nomip", 0, Kind::BitSum, &kNoMip},
    // Section 16, tab "Server".
    {16, "si_freeModels", X, "server_chkb", 0, Kind::Check, &kFwd<23>},
    {16, "g_lockMarine", X, "server_chkb", 1, Kind::Check, &kFwd<23>},
    {16, "g_lockStrogg", X, "server_chkb", 2, Kind::Check, &kFwd<23>},
    {16, "g_onlyArmorTD", X, "server_chkb", 3, Kind::Check, &kFwd<23>},
    {16, "g_allowShaftInWater", X, "server_chkb", 4, Kind::Check},
    {16, "match_lateJoin", X, "server_chkb", 5, Kind::Check},
    {16, "g_instaGib", X, "server_chkb", 6, Kind::Check},
    {16, "match_fallingDamage", X, "server_chkb", 7, Kind::Check, &kFwd<23>},
    {16, "match_selfDamage", X, "server_chkb", 8, Kind::Check, &kFwd<23>},
    {16, "si_roundLimit", X, "server_tb", 0, Kind::Text, &kFwd<23>},
    {16, "pm_smoothBoxJumps", X, "server_tb", 1, Kind::Text},
    {16, "g_altMinRespawnLimit", X, "server_chkb", 9, Kind::Check, &kFwd<23>},
    {16, "g_maxRespawnTime", X, "server_tb", 2, Kind::Text, &kFwd<23>},
    {16, "si_scoreBotSupport", X, "server_chkb", 10, Kind::Check, &kFwd<23>},
    {16, "si_scoreBotRefreshRate", X, "server_tb", 3, Kind::Text, &kFwd<23>},
    {16, "g_spawnType", X, "server_cmbb", 0, Kind::ListPosition, &kFwdFirst<23>},
    {16, "g_fastWeaponSwitch", X, "server_cmbb", 1, Kind::ListPosition},
    {16, "g_autoConfig", X, "server_cmbb", 2, Kind::Keyword, &kAutoConfig},
    {16, "net_serverRefereePassword", X, "server_tb", 4, Kind::Text, &kFwd<23>},
    {16, "match_timeoutCount", X, "server_tb", 5, Kind::Text, &kFwd<23>},
    {16, "match_timeoutLength", X, "server_tb", 6, Kind::Text, &kFwd<23>},
    {16, "match_overtime", X, "server_cmbb", 3, Kind::ListPosition, &kFwdFirst<23>},
    {16, "match_overtimeCount", X, "server_tb", 7, Kind::Text, &kFwd<23>},
    {16, "match_overtimeLength", X, "server_tb", 8, Kind::Text, &kFwd<23>},
    {16, "fs_statsPath", X, "server_tb", 9, Kind::Text},
    {16, "g_statsLog", X, "server_cmbb", 4, Kind::ListPosition},
    {16, "g_statsLogEmptyGames", X, "server_chkb", 11, Kind::Check},
    {16, "si_autoAction", X, "server_autoaction", 0, Kind::BitSum, &kForceAutoAction},
    {16, "vote_allow_altminrespawnlimit", X, "server_vote", 0, Kind::Check},
    {16, "vote_allow_autobalance", X, "server_vote", 1, Kind::Check},
    {16, "vote_allow_capturelimit", X, "server_vote", 2, Kind::Check},
    {16, "vote_allow_fallingdamage", X, "server_vote", 3, Kind::Check},
    {16, "vote_allow_fastswitch", X, "server_vote", 4, Kind::Check},
    {16, "vote_allow_pubehavior", X, "server_vote", 5, Kind::Check},
    {16, "vote_allow_fraglimit", X, "server_vote", 6, Kind::Check},
    {16, "vote_allow_freemodels", X, "server_vote", 7, Kind::Check},
    {16, "vote_allow_gametype", X, "server_vote_gametype", 0, Kind::BitSum, &kGameTypes},
    {16, "vote_allow_instagib", X, "server_vote", 8, Kind::Check},
    {16, "vote_allow_kick", X, "server_vote", 9, Kind::Check},
    {16, "vote_allow_map", X, "server_vote", 10, Kind::Check},
    {16, "vote_allow_maxrespawntime", X, "server_vote", 11, Kind::Check},
    {16, "vote_allow_minplayers", X, "server_vote", 12, Kind::Check},
    {16, "vote_allow_nextmap", X, "server_vote", 13, Kind::Check},
    {16, "vote_allow_overtime", X, "server_vote", 14, Kind::Check},
    {16, "vote_allow_ref", X, "server_vote", 15, Kind::Check},
    {16, "vote_allow_restart", X, "server_vote", 16, Kind::Check},
    {16, "vote_allow_roundlimit", X, "server_vote", 17, Kind::Check},
    {16, "vote_allow_selfdamage", X, "server_vote", 18, Kind::Check},
    {16, "vote_allow_setconfig", X, "server_vote", 19, Kind::Check},
    {16, "vote_allow_shaftinwater", X, "server_vote", 20, Kind::Check},
    {16, "vote_allow_shuffleteams", X, "server_vote", 21, Kind::Check},
    {16, "vote_allow_smoothboxjumps", X, "server_vote", 22, Kind::Check},
    {16, "vote_allow_spawntype", X, "server_vote", 23, Kind::Check},
    {16, "vote_allow_teamdamage", X, "server_vote", 24, Kind::Check},
    {16, "vote_allow_timelimit", X, "server_vote", 25, Kind::Check},
    {16, "vote_allow_tourneylimit", X, "server_vote", 26, Kind::Check},
    {16, "vote_allow_warmup", X, "server_vote", 27, Kind::Check},
    {16, "vote_allow_allcaptain", X, "server_vote", 28, Kind::Check},
    {16, "g_PUbehavior", X, "server_cmbb", 5, Kind::ListPosition},
    {16, "team_allCaptain", X, "server_chkb", 12, Kind::Check},
    {16, "team_noControls", X, "server_chkb", 13, Kind::Check},
    {16, "team_noTeamReady", X, "server_chkb", 14, Kind::Check},
};

}  // namespace

std::span<const Row> xbattle_rows() {
  static const std::vector<Row> rows = resolve_rows(kRows);
  return rows;
}

}  // namespace vh::binding
