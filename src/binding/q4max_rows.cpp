// Binding rows of sections 13, 14 and 19: the Q4MAX window's tabs "Client", "Server" and
// "Mode Config Generator".
#include "app/app.h"
#include "binding/binding.h"
#include "common/text.h"
#include "windows/q4max_window.h"

namespace vh::binding {

namespace {

// ui_autoAction, si_autoAction: "Demo" and "Screenshot"; unmatched words are dropped.
constexpr const char* kAutoActionWords[] = {"DEMO", "SS"};
constexpr Params kAutoAction{.group_size = 2, .words = kAutoActionWords};

// si_brand: the list's captions, ignoring case; no match is "Default". Gather reads the hidden
// twin's word, which the list's Click keeps at the same position.
constexpr Params kBrand{.ignore_case = true, .no_match = NoMatch::First, .word_list = "server_brand2"};

// si_modes: the captions of server_modes(0) to (11); words that match none go to
// server_modes_other, where an empty word (two blanks in a row) leaves its blank.
constexpr const char* kModeWords[] = {"Duel", "TDM", "FFA", "CTF", "ACTF", "CA",
                                      "CTFS", "Tourney", "ATDM", "iTDM", "iFFA", "iCTF"};

std::string modes_gather(App& app) {
  Q4MAX& w = app.q4max();
  std::string value;
  for (size_t i = 0; i < w.server_modes.size(); ++i)
    if (w.server_modes[i].value() != 0) value += std::string(kModeWords[i]) + " ";
  return trim_blanks(value + w.server_modes_other.text());
}

void modes_apply(App& app, const std::string& value_in) {
  Q4MAX& w = app.q4max();
  const std::string value = trim_blanks(value_in);
  w.server_modes_other.assign_text("");
  for (ui::CheckBox& box : w.server_modes) box.set_value(0);
  if (value.empty()) return;
  // A word ends at each blank and at the last character.
  std::string word;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] != ' ') word += value[i];
    if (value[i] != ' ' && i + 1 < value.size()) continue;
    const std::string upper = to_upper_ascii(word);
    bool matched = false;
    for (size_t b = 0; b < w.server_modes.size(); ++b) {
      if (to_upper_ascii(kModeWords[b]) == upper) {
        w.server_modes[b].set_value(1);
        matched = true;
      }
    }
    if (!matched) w.server_modes_other.assign_text(w.server_modes_other.text() + " " + word);
    word.clear();
  }
  w.server_modes_other.assign_text(trim_blanks(w.server_modes_other.text()));
}

constexpr Params kModes{.group_size = 12, .words = kModeWords, .text_box = "server_modes_other",
                        .gather_hook = modes_gather, .apply_hook = modes_apply};

// SelfDamage, TeamDamage: "Health" 1, "Armor" 2.
constexpr Params kDamage{.group_size = 2};

// The X-Battle window's entry of the same setting receives the value.
constexpr Entry kToAmbient[] = {{15, 61}};
constexpr Entry kToAutobalance[] = {{16, 30}};
constexpr Entry kToInstagib[] = {{16, 38}};
constexpr Entry kToKick[] = {{16, 39}};
constexpr Entry kToMap[] = {{16, 40}};
constexpr Entry kToNextmap[] = {{16, 43}};
constexpr Entry kToOvertime[] = {{16, 44}};
constexpr Entry kToRestart[] = {{16, 46}};
constexpr Entry kToSelfdamage[] = {{16, 48}};
constexpr Entry kToTeamdamage[] = {{16, 54}};
constexpr Entry kToTimelimit[] = {{16, 55}};
constexpr Entry kToWarmup[] = {{16, 57}};
constexpr Params kFwAmbient{.forwards = kToAmbient};
constexpr Params kFwAutobalance{.forwards = kToAutobalance};
constexpr Params kFwInstagib{.forwards = kToInstagib};
constexpr Params kFwKick{.forwards = kToKick};
constexpr Params kFwMap{.forwards = kToMap};
constexpr Params kFwNextmap{.forwards = kToNextmap};
constexpr Params kFwOvertime{.forwards = kToOvertime};
constexpr Params kFwRestart{.forwards = kToRestart};
constexpr Params kFwSelfdamage{.forwards = kToSelfdamage};
constexpr Params kFwTeamdamage{.forwards = kToTeamdamage};
constexpr Params kFwTimelimit{.forwards = kToTimelimit};
constexpr Params kFwWarmup{.forwards = kToWarmup};

constexpr Row kRows[] = {
    // Section 13, tab "Client".
    {13, 1, Win::Q4MAX, "game_blood", -1, Kind::Check},                       // cg_blood
    {13, 2, Win::Q4MAX, "game_gibs", -1, Kind::Check},                        // cg_gibs
    {13, 3, Win::Q4MAX, "game_grenadesmoke", -1, Kind::Check},                // cg_smoke_GL
    {13, 4, Win::Q4MAX, "game_rocketsmoke", -1, Kind::Check},                 // cg_smoke_RL
    {13, 5, Win::Q4MAX, "game_weaponfov", -1, Kind::Check},                   // cg_weaponFovEffect
    {13, 6, Win::Q4MAX, "rendering_vertex", -1, Kind::Check},                 // r_vertexLight
    {13, 7, Win::Q4MAX, "sound_ambient", -1, Kind::Check, &kFwAmbient},       // s_ambient
    {13, 8, Win::Q4MAX, "game_nochatbeep", -1, Kind::Check},                  // cg_noChatBeep
    {13, 9, Win::Q4MAX, "player_hud", -1, Kind::ComboText},                   // hud_style
    {13, 10, Win::Q4MAX, "player_lagopos", -1, Kind::Text},                   // hud_lagometerPosition
    {13, 11, Win::Q4MAX, "player_autoaction", 0, Kind::WordList, &kAutoAction},  // ui_autoAction
    {13, 12, Win::Q4MAX, "player_forcemodels", -1, Kind::Check},              // cg_forceModels
    {13, 13, Win::Q4MAX, "player_enemymodel", -1, Kind::ComboText},           // cg_enemyModel
    {13, 14, Win::Q4MAX, "player_teammodel", -1, Kind::ComboText},            // cg_teamModel
    {13, 15, Win::Q4MAX, "player_forcecolors", -1, Kind::Check},              // cg_forceColors
    {13, 16, Win::Q4MAX, "player_enemycolor", -1, Kind::Text},                // cg_enemyColor
    {13, 17, Win::Q4MAX, "player_teamcolor", -1, Kind::Text},                 // cg_teamColor
    {13, 18, Win::Q4MAX, "client_chkb", 0, Kind::Check},                      // hud_FPS
    {13, 19, Win::Q4MAX, "client_chkb", 1, Kind::Check},                      // cg_logXMLStats
    {13, 20, Win::Q4MAX, "client_chkb", 2, Kind::Check},                      // cg_ambientEffects
    {13, 21, Win::Q4MAX, "client_chkb", 3, Kind::Check},                      // cg_deadBody
    {13, 22, Win::Q4MAX, "client_cmbb", 0, Kind::ListPosition},               // cg_useHitscanTint
    {13, 23, Win::Q4MAX, "client_tb", 0, Kind::Text},                         // cg_enemyHitscanTint
    {13, 24, Win::Q4MAX, "client_tb", 1, Kind::Text},                         // cg_teamHitscanTint
    {13, 25, Win::Q4MAX, "client_chkb", 4, Kind::Check},                      // g_crosshairBlink
    {13, 26, Win::Q4MAX, "client_cmbb", 1, Kind::ListPosition},               // g_crosshairCustom2
    {13, 27, Win::Q4MAX, "client_tb", 2, Kind::Text},                         // g_crosshairColor2
    {13, 28, Win::Q4MAX, "client_cmbb", 2, Kind::ComboText},                  // g_crosshairSize2
    // Section 14, tab "Server".
    {14, 1, Win::Q4MAX, "server_scorebot", -1, Kind::Check},                  // g_feedScoreBot
    {14, 2, Win::Q4MAX, "server_mode", -1, Kind::ComboText},                  // si_mode
    {14, 3, Win::Q4MAX, "server_gameplay", -1, Kind::Text},                   // si_gameplay
    {14, 4, Win::Q4MAX, "server_refpass", -1, Kind::Text},                    // ref_password
    {14, 5, Win::Q4MAX, "server_brand", -1, Kind::Keyword, &kBrand},          // si_brand
    {14, 6, Win::Q4MAX, "server_autoaction", 0, Kind::WordList, &kAutoAction},  // si_autoAction
    {14, 7, Win::Q4MAX, "server_modes", 0, Kind::Custom, &kModes},            // si_modes
    {14, 8, Win::Q4MAX, "server_votelimit", -1, Kind::Text},                  // vote_limit
    {14, 9, Win::Q4MAX, "server_votepercentage", -1, Kind::Text},             // vote_percent
    {14, 10, Win::Q4MAX, "server_voteflags", 0, Kind::Check},                 // vote_allow_armordecay
    {14, 11, Win::Q4MAX, "server_voteflags", 1, Kind::Check},                 // vote_allow_armorsystem
    {14, 12, Win::Q4MAX, "server_voteflags", 2, Kind::Check, &kFwAutobalance},  // vote_allow_autobalance
    {14, 13, Win::Q4MAX, "server_voteflags", 3, Kind::Check},                 // vote_allow_droppowerups
    {14, 14, Win::Q4MAX, "server_voteflags", 4, Kind::Check},                 // vote_allow_dropweapons
    {14, 15, Win::Q4MAX, "server_voteflags", 5, Kind::Check},                 // vote_allow_falldamage
    {14, 16, Win::Q4MAX, "server_voteflags", 6, Kind::Check},                 // vote_allow_footsteps
    {14, 17, Win::Q4MAX, "server_voteflags", 7, Kind::Check},                 // vote_allow_gameplay
    {14, 18, Win::Q4MAX, "server_voteflags", 8, Kind::Check},                 // vote_allow_hook
    {14, 19, Win::Q4MAX, "server_voteflags", 9, Kind::Check, &kFwInstagib},   // vote_allow_instagib
    {14, 20, Win::Q4MAX, "server_voteflags", 10, Kind::Check, &kFwKick},      // vote_allow_kick
    {14, 21, Win::Q4MAX, "server_voteflags", 11, Kind::Check, &kFwMap},       // vote_allow_map
    {14, 22, Win::Q4MAX, "server_voteflags", 12, Kind::Check},                // vote_allow_mutespecs
    {14, 23, Win::Q4MAX, "server_voteflags", 13, Kind::Check, &kFwNextmap},   // vote_allow_nextmap
    {14, 24, Win::Q4MAX, "server_voteflags", 14, Kind::Check, &kFwOvertime},  // vote_allow_overtime
    {14, 25, Win::Q4MAX, "server_voteflags", 15, Kind::Check},                // vote_allow_poweruprespawn
    {14, 26, Win::Q4MAX, "server_voteflags", 16, Kind::Check},                // vote_allow_random
    {14, 27, Win::Q4MAX, "server_voteflags", 17, Kind::Check},                // vote_allow_referee
    {14, 28, Win::Q4MAX, "server_voteflags", 18, Kind::Check},                // vote_allow_remove
    {14, 29, Win::Q4MAX, "server_voteflags", 19, Kind::Check, &kFwRestart},   // vote_allow_restart
    {14, 30, Win::Q4MAX, "server_voteflags", 20, Kind::Check},                // vote_allow_scorelimit
    {14, 31, Win::Q4MAX, "server_voteflags", 21, Kind::Check, &kFwSelfdamage},  // vote_allow_selfdamage
    {14, 32, Win::Q4MAX, "server_voteflags", 22, Kind::Check, &kFwTeamdamage},  // vote_allow_teamdamage
    {14, 33, Win::Q4MAX, "server_voteflags", 23, Kind::Check, &kFwTimelimit},   // vote_allow_timelimit
    {14, 34, Win::Q4MAX, "server_voteflags", 24, Kind::Check, &kFwWarmup},    // vote_allow_warmup
    {14, 35, Win::Q4MAX, "server_voteflags", 25, Kind::Check},                // vote_allow_weaponrespawn
    {14, 36, Win::Q4MAX, "server_chkb", 0, Kind::Check},                      // sv_logXMLStats
    {14, 37, Win::Q4MAX, "server_tb", 0, Kind::Text},                         // fs_xslTemplate
    {14, 38, Win::Q4MAX, "server_tb", 1, Kind::Text},                         // sv_maxTimeouts
    {14, 39, Win::Q4MAX, "server_tb", 2, Kind::Text},                         // sv_timeoutMaxLength
    // Section 19, tab "Mode Config Generator".
    {19, 1, Win::Q4MAX, "modecfg_chkb", 0, Kind::Check},                      // ArmorDecay
    {19, 2, Win::Q4MAX, "modecfg_chkb", 1, Kind::Check},                      // DropPowerups
    {19, 3, Win::Q4MAX, "modecfg_chkb", 2, Kind::Check},                      // DropWeapons
    {19, 4, Win::Q4MAX, "modecfg_chkb", 3, Kind::Check},                      // FallDamage
    {19, 5, Win::Q4MAX, "modecfg_chkb", 4, Kind::Check},                      // Footsteps
    {19, 6, Win::Q4MAX, "modecfg_chkb", 5, Kind::Check},                      // Instagib
    {19, 7, Win::Q4MAX, "modecfg_chkb", 6, Kind::Check},                      // Overtime
    {19, 8, Win::Q4MAX, "modecfg_cmbb", 0, Kind::ListPosition},               // ArmorSystem
    {19, 9, Win::Q4MAX, "modecfg_cmbb", 1, Kind::ListPosition},               // GameType
    {19, 10, Win::Q4MAX, "modecfg_tb", 0, Kind::Text},                        // TimeLimit
    {19, 11, Win::Q4MAX, "modecfg_tb", 1, Kind::Text},                        // FragLimit
    {19, 12, Win::Q4MAX, "modecfg_tb", 2, Kind::Text},                        // CapLimit
    {19, 13, Win::Q4MAX, "modecfg_tb", 3, Kind::Text},                        // Health
    {19, 14, Win::Q4MAX, "modecfg_tb", 4, Kind::Text},                        // Armor
    {19, 15, Win::Q4MAX, "modecfg_tb", 5, Kind::Text},                        // PowerupRespawn
    {19, 16, Win::Q4MAX, "modecfg_tb", 6, Kind::Text},                        // WeaponRespawn
    {19, 17, Win::Q4MAX, "modecfg_selfdamage", 0, Kind::BitSum, &kDamage},    // SelfDamage
    {19, 18, Win::Q4MAX, "modecfg_teamdamage", 0, Kind::BitSum, &kDamage},    // TeamDamage
    {19, 19, Win::Q4MAX, "modecfg_tb", 7, Kind::Text},                        // Countdown
    {19, 20, Win::Q4MAX, "modecfg_chkb", 7, Kind::Check},                     // StartFreeze
    {19, 21, Win::Q4MAX, "modecfg_chkb", 8, Kind::Check},                     // StartRespawn
    {19, 22, Win::Q4MAX, "modecfg_chkb", 9, Kind::Check},                     // EnemySpec
};

}  // namespace

std::span<const Row> q4max_rows() { return kRows; }

}  // namespace vh::binding
