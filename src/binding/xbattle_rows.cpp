// Binding rows of sections 15 and 16: the X-Battle window. Most rows pass their value on to the
// GTR entry of the same setting.
#include "app/app.h"
#include "binding/binding.h"
#include "common/text.h"
#include "windows/xbattle_window.h"

namespace vh::binding {

namespace {

// One forward to section.index, after the row's own controls are set (or before: First).
template <int S, int I>
constexpr Entry kTo[] = {{S, I}};
template <int S, int I>
constexpr Params kFwd{.forwards = kTo<S, I>};
template <int S, int I>
constexpr Params kFwdFirst{.forward_first = true, .forwards = kTo<S, I>};
// Colours: apply puts the value in upper case.
template <int S, int I>
constexpr Params kUpperFwd{.forwards = kTo<S, I>, .upper_case = true};

constexpr Params kForceColors{.group_size = 4, .forward_first = true, .forwards = kTo<22, 32>};
constexpr Params kAutoAction{.group_size = 3, .forward_first = true, .forwards = kTo<22, 33>};
constexpr Params kSkipFx{.group_size = 5, .total_label = "game_skipfx_total", .forward_first = true,
                         .forwards = kTo<22, 38>};
template <int K>
constexpr Params kWeapon{.forward_first = true, .forwards = kTo<22, 41 + K>, .fields = 7};
constexpr Params kFollowItem{.group_size = 2};
constexpr Params kNoMip{.group_size = 2};
constexpr Params kForceAutoAction{.group_size = 3};
// "FFA" 1, "Tourney" 2, "TDM" 4, "CTF" 8, hidden "Reserved" 16, "Arena CTF" 32, hidden "Reserved" 64,
// "Clan Arena" 128, "Duel" 256.
constexpr Params kGameTypes{.group_size = 9};

// g_autoConfig: the value upper-cased is compared exactly with the keywords; no match: "Quake4".
struct Keyword {
  const char* word;
  int position;
};
constexpr Keyword kAutoConfigWords[] = {{"QUAKE4", 0}, {"Q4", 0},       {"XBATTLE", 1}, {"CLANBASE", 2},
                                        {"KUH3LIGA", 3}, {"K3L", 3}, {"SERVER", 4},  {"VOTEABLE", 5}};
void apply_auto_config(App& app, const std::string& value) {
  const std::string upper = to_upper_ascii(value);
  int position = 0;
  for (const Keyword& k : kAutoConfigWords)
    if (upper == k.word) {
      position = k.position;
      break;
    }
  app.xbattle().server_cmbb[2].set_list_index(position);
}
std::string gather_auto_config(App& app) { return app.xbattle().server_cmbb[2].text(); }
constexpr Params kAutoConfig{.forward_first = true, .forwards = kTo<23, 17>, .gather_hook = gather_auto_config,
                             .apply_hook = apply_auto_config};

constexpr Win X = Win::XBattle;

constexpr Row kRows[] = {
    // Section 15, tabs "Client" and "Client 2".
    {15, 1, X, "game_blood", -1, Kind::Check, &kFwd<22, 1>},                       // cl_blood
    {15, 2, X, "game_gibs", -1, Kind::Check, &kFwd<22, 2>},                        // cl_gibs
    {15, 3, X, "game_grenadetrail", -1, Kind::Check, &kFwd<22, 3>},                // cl_grenadeTrail
    {15, 4, X, "game_nailtrail", -1, Kind::Check, &kFwd<22, 4>},                   // cl_nailTrail
    {15, 5, X, "game_rockettrail", -1, Kind::Check, &kFwd<22, 5>},                 // cl_rocketTrail
    {15, 6, X, "game_tinyrail", -1, Kind::Check, &kFwd<22, 6>},                    // cl_tinyRailTrail
    {15, 7, X, "player_weaponbob", -1, Kind::Check, &kFwd<22, 7>},                 // cl_weaponBobbing
    {15, 8, X, "player_viewbob", -1, Kind::Check, &kFwd<22, 8>},                   // cl_viewBobbing
    {15, 9, X, "sound_althitsounds", -1, Kind::Check, &kFwd<22, 9>},               // s_altHitSounds
    {15, 10, X, "player_ammocolor", -1, Kind::Check, &kFwd<22, 10>},               // hud_ammoColor
    {15, 11, X, "player_teamoverlay", -1, Kind::ListPosition, &kFwd<22, 11>},      // hud_drawTeamOverlay
    {15, 12, X, "player_showjumps", -1, Kind::Check, &kFwd<22, 12>},               // hud_showJumps
    {15, 13, X, "player_showspeed", -1, Kind::Check, &kFwd<22, 13>},               // hud_showSpeed
    {15, 14, X, "player_showteamhealth", -1, Kind::Check, &kFwd<22, 14>},          // hud_showTeamHealth
    {15, 15, X, "player_lagopos", -1, Kind::Text, &kFwd<22, 15>},                  // hud_lagometerPosition
    {15, 16, X, "rendering_ambientonly", -1, Kind::Text, &kFwd<22, 16>},           // r_ambientLightOnly
    {15, 17, X, "player_ammobar", -1, Kind::ListPosition, &kFwd<22, 17>},          // hud_ammoBar
    {15, 18, X, "player_ammovisible", -1, Kind::ListPosition, &kFwd<22, 18>},      // hud_ammoVisible
    {15, 19, X, "player_hud", -1, Kind::ComboText, &kFwd<22, 19>},                 // cl_hud
    {15, 20, X, "player_weaponhighlight", -1, Kind::ListPosition, &kFwd<22, 20>},  // hud_weaponHighlight
    {15, 21, X, "player_weaponswitch", -1, Kind::ListPosition, &kFwd<22, 21>},     // hud_weaponSwitch
    {15, 22, X, "player_weaponvisible", -1, Kind::ListPosition, &kFwd<22, 22>},    // hud_weaponVisible
    {15, 23, X, "player_drawtimer", -1, Kind::ListPosition, &kFwd<22, 23>},        // hud_drawTimer
    {15, 24, X, "player_enemylegs", -1, Kind::Text, &kUpperFwd<22, 24>},           // cl_enemyColorLegs
    {15, 25, X, "player_enemyarms", -1, Kind::Text, &kUpperFwd<22, 25>},           // cl_enemyColorArms
    {15, 26, X, "player_enemytorso", -1, Kind::Text, &kUpperFwd<22, 26>},          // cl_enemyColorTorso
    {15, 27, X, "player_enemyintensity", -1, Kind::Text, &kFwd<22, 27>},           // cl_enemyColorIntensity
    {15, 28, X, "player_teamlegs", -1, Kind::Text, &kUpperFwd<22, 28>},            // cl_teamColorLegs
    {15, 29, X, "player_teamarms", -1, Kind::Text, &kUpperFwd<22, 29>},            // cl_teamColorArms
    {15, 30, X, "player_teamtorso", -1, Kind::Text, &kUpperFwd<22, 30>},           // cl_teamColorTorso
    {15, 31, X, "player_teamintensity", -1, Kind::Text, &kFwd<22, 31>},            // cl_teamColorIntensity
    {15, 32, X, "player_teamforcecolors", 0, Kind::BitSum, &kForceColors},         // cl_teamForceColors
    {15, 33, X, "player_autoaction", 0, Kind::BitSum, &kAutoAction},               // cl_autoAction
    {15, 34, X, "client_chkb", 1, Kind::Check},                                    // cl_altsimpleItems
    {15, 35, X, "player_overlayalpha", -1, Kind::Text, &kFwd<22, 34>},             // hud_teamOverlayAlpha
    {15, 36, X, "player_drawself", -1, Kind::Check, &kFwd<22, 35>},                // hud_teamOverlayDrawSelf
    {15, 37, X, "player_editmaplocations", -1, Kind::Check, &kFwd<22, 36>},        // cl_editMapLocations
    {15, 38, X, "game_jpeg", -1, Kind::Check, &kFwd<22, 37>},                      // cl_useScreenShotJPEG
    {15, 39, X, "game_skipfx", 0, Kind::BitSum, &kSkipFx},                         // r_skipWorldFX
    {15, 40, X, "player_statsuser", -1, Kind::Text},                               // cl_statsUserName
    {15, 41, X, "client_chkb", 0, Kind::Check, &kFwd<22, 39>},                     // cl_gimmickMod
    {15, 42, X, "game_weaponcfgs", -1, Kind::Check, &kFwd<22, 40>},                // cl_weaponConfigs
    {15, 43, X, "game_weaponcfg_fov", 0, Kind::WeaponConfig, &kWeapon<0>},         // cl_weaponConfig0
    {15, 44, X, "game_weaponcfg_fov", 1, Kind::WeaponConfig, &kWeapon<1>},         // cl_weaponConfig1
    {15, 45, X, "game_weaponcfg_fov", 2, Kind::WeaponConfig, &kWeapon<2>},         // cl_weaponConfig2
    {15, 46, X, "game_weaponcfg_fov", 3, Kind::WeaponConfig, &kWeapon<3>},         // cl_weaponConfig3
    {15, 47, X, "game_weaponcfg_fov", 4, Kind::WeaponConfig, &kWeapon<4>},         // cl_weaponConfig4
    {15, 48, X, "game_weaponcfg_fov", 5, Kind::WeaponConfig, &kWeapon<5>},         // cl_weaponConfig5
    {15, 49, X, "game_weaponcfg_fov", 6, Kind::WeaponConfig, &kWeapon<6>},         // cl_weaponConfig6
    {15, 50, X, "game_weaponcfg_fov", 7, Kind::WeaponConfig, &kWeapon<7>},         // cl_weaponConfig7
    {15, 51, X, "game_weaponcfg_fov", 8, Kind::WeaponConfig, &kWeapon<8>},         // cl_weaponConfig8
    {15, 52, X, "game_weaponcfg_fov", 9, Kind::WeaponConfig, &kWeapon<9>},         // cl_weaponConfig9
    {15, 53, X, "client_tb", 0, Kind::Text},                                       // cl_statsPassword
    {15, 54, X, "client_tb", 1, Kind::Text},                                       // cl_enemyColorRail
    {15, 55, X, "client_tb", 2, Kind::Text},                                       // cl_teamColorRail
    {15, 56, X, "client_cmbb", 0, Kind::ListPosition},                             // cl_teamRails
    {15, 57, X, "client_followitem", 0, Kind::BitSum, &kFollowItem},               // cl_followItem
    {15, 58, X, "client_chkb", 2, Kind::Check},                                    // cl_followKiller
    {15, 59, X, "client_chkb", 3, Kind::Check},                                    // cl_followPU
    {15, 60, X, "client_chkb", 4, Kind::Check},                                    // cl_muzzleFlash
    {15, 61, X, "client_chkb", 5, Kind::Check},                                    // s_ambient
    {15, 62, X, "client_cmbb", 1, Kind::ListPosition},                             // s_altEnemySounds
    {15, 63, X, "client_chkb", 6, Kind::Check},                                    // cl_ammoCheck
    {15, 64, X, "client_chkb", 7, Kind::Check},                                    // cl_q3Zoom
    {15, 65, X, "client_nomip", 0, Kind::BitSum, &kNoMip},                         // cl_nomip
    // Section 16, tab "Server".
    {16, 1, X, "server_chkb", 0, Kind::Check, &kFwd<23, 1>},                       // si_freeModels
    {16, 2, X, "server_chkb", 1, Kind::Check, &kFwd<23, 2>},                       // g_lockMarine
    {16, 3, X, "server_chkb", 2, Kind::Check, &kFwd<23, 3>},                       // g_lockStrogg
    {16, 4, X, "server_chkb", 3, Kind::Check, &kFwd<23, 4>},                       // g_onlyArmorTD
    {16, 5, X, "server_chkb", 4, Kind::Check},                                     // g_allowShaftInWater
    {16, 6, X, "server_chkb", 5, Kind::Check},                                     // match_lateJoin
    {16, 7, X, "server_chkb", 6, Kind::Check},                                     // g_instaGib
    {16, 8, X, "server_chkb", 7, Kind::Check, &kFwd<23, 7>},                       // match_fallingDamage
    {16, 9, X, "server_chkb", 8, Kind::Check, &kFwd<23, 8>},                       // match_selfDamage
    {16, 10, X, "server_tb", 0, Kind::Text, &kFwd<23, 11>},                        // si_roundLimit
    {16, 11, X, "server_tb", 1, Kind::Text},                                       // pm_smoothBoxJumps
    {16, 12, X, "server_chkb", 9, Kind::Check, &kFwd<23, 12>},                     // g_altMinRespawnLimit
    {16, 13, X, "server_tb", 2, Kind::Text, &kFwd<23, 13>},                        // g_maxRespawnTime
    {16, 14, X, "server_chkb", 10, Kind::Check, &kFwd<23, 14>},                    // si_scoreBotSupport
    {16, 15, X, "server_tb", 3, Kind::Text, &kFwd<23, 15>},                        // si_scoreBotRefreshRate
    {16, 16, X, "server_cmbb", 0, Kind::ListPosition, &kFwdFirst<23, 16>},         // g_spawnType
    {16, 17, X, "server_cmbb", 1, Kind::ListPosition},                             // g_fastWeaponSwitch
    {16, 18, X, "server_cmbb", 2, Kind::Custom, &kAutoConfig},                     // g_autoConfig
    {16, 19, X, "server_tb", 4, Kind::Text, &kFwd<23, 18>},                        // net_serverRefereePassword
    {16, 20, X, "server_tb", 5, Kind::Text, &kFwd<23, 19>},                        // match_timeoutCount
    {16, 21, X, "server_tb", 6, Kind::Text, &kFwd<23, 20>},                        // match_timeoutLength
    {16, 22, X, "server_cmbb", 3, Kind::ListPosition, &kFwdFirst<23, 21>},         // match_overtime
    {16, 23, X, "server_tb", 7, Kind::Text, &kFwd<23, 22>},                        // match_overtimeCount
    {16, 24, X, "server_tb", 8, Kind::Text, &kFwd<23, 23>},                        // match_overtimeLength
    {16, 25, X, "server_tb", 9, Kind::Text},                                       // fs_statsPath
    {16, 26, X, "server_cmbb", 4, Kind::ListPosition},                             // g_statsLog
    {16, 27, X, "server_chkb", 11, Kind::Check},                                   // g_statsLogEmptyGames
    {16, 28, X, "server_autoaction", 0, Kind::BitSum, &kForceAutoAction},          // si_autoAction
    {16, 29, X, "server_vote", 0, Kind::Check},                                    // vote_allow_altminrespawnlimit
    {16, 30, X, "server_vote", 1, Kind::Check},                                    // vote_allow_autobalance
    {16, 31, X, "server_vote", 2, Kind::Check},                                    // vote_allow_capturelimit
    {16, 32, X, "server_vote", 3, Kind::Check},                                    // vote_allow_fallingdamage
    {16, 33, X, "server_vote", 4, Kind::Check},                                    // vote_allow_fastswitch
    {16, 34, X, "server_vote", 5, Kind::Check},                                    // vote_allow_pubehavior
    {16, 35, X, "server_vote", 6, Kind::Check},                                    // vote_allow_fraglimit
    {16, 36, X, "server_vote", 7, Kind::Check},                                    // vote_allow_freemodels
    {16, 37, X, "server_vote_gametype", 0, Kind::BitSum, &kGameTypes},             // vote_allow_gametype
    {16, 38, X, "server_vote", 8, Kind::Check},                                    // vote_allow_instagib
    {16, 39, X, "server_vote", 9, Kind::Check},                                    // vote_allow_kick
    {16, 40, X, "server_vote", 10, Kind::Check},                                   // vote_allow_map
    {16, 41, X, "server_vote", 11, Kind::Check},                                   // vote_allow_maxrespawntime
    {16, 42, X, "server_vote", 12, Kind::Check},                                   // vote_allow_minplayers
    {16, 43, X, "server_vote", 13, Kind::Check},                                   // vote_allow_nextmap
    {16, 44, X, "server_vote", 14, Kind::Check},                                   // vote_allow_overtime
    {16, 45, X, "server_vote", 15, Kind::Check},                                   // vote_allow_ref
    {16, 46, X, "server_vote", 16, Kind::Check},                                   // vote_allow_restart
    {16, 47, X, "server_vote", 17, Kind::Check},                                   // vote_allow_roundlimit
    {16, 48, X, "server_vote", 18, Kind::Check},                                   // vote_allow_selfdamage
    {16, 49, X, "server_vote", 19, Kind::Check},                                   // vote_allow_setconfig
    {16, 50, X, "server_vote", 20, Kind::Check},                                   // vote_allow_shaftinwater
    {16, 51, X, "server_vote", 21, Kind::Check},                                   // vote_allow_shuffleteams
    {16, 52, X, "server_vote", 22, Kind::Check},                                   // vote_allow_smoothboxjumps
    {16, 53, X, "server_vote", 23, Kind::Check},                                   // vote_allow_spawntype
    {16, 54, X, "server_vote", 24, Kind::Check},                                   // vote_allow_teamdamage
    {16, 55, X, "server_vote", 25, Kind::Check},                                   // vote_allow_timelimit
    {16, 56, X, "server_vote", 26, Kind::Check},                                   // vote_allow_tourneylimit
    {16, 57, X, "server_vote", 27, Kind::Check},                                   // vote_allow_warmup
    {16, 58, X, "server_vote", 28, Kind::Check},                                   // vote_allow_allcaptain
    {16, 59, X, "server_cmbb", 5, Kind::ListPosition},                             // g_PUbehavior
    {16, 60, X, "server_chkb", 12, Kind::Check},                                   // team_allCaptain
    {16, 61, X, "server_chkb", 13, Kind::Check},                                   // team_noControls
    {16, 62, X, "server_chkb", 14, Kind::Check},                                   // team_noTeamReady
};

}  // namespace

std::span<const Row> xbattle_rows() { return kRows; }

}  // namespace vh::binding
