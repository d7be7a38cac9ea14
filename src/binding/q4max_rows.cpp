// Binding rows of sections 13, 14 and 19: the Q4MAX window's tabs "Client", "Server" and
// "Mode Config Generator".
#include "app/app.h"
#include "binding/binding.h"
#include "common/text.h"
#include "ui/control.h"
#include "ui/form.h"
#include "ui/lists.h"

namespace vh::binding {

namespace {

// ui_autoAction, si_autoAction: "Demo" and "Screenshot"; unmatched words are dropped.
constexpr const char* kAutoActionWords[] = {"DEMO", "SS"};
// ui_autoAction and si_autoAction share this block. group_size 2 equals the number of words in
// kAutoActionWords, and both rows start their group at index 0 of their own control name.
constexpr Params kAutoAction{.group_size = 2, .words = kAutoActionWords};

// si_brand: the list's captions, ignoring case; no match is "Default". Gather reads the hidden
// twin's word, which the list's Click keeps at the same position.
constexpr Params kBrand{.ignore_case = true, .no_match = NoMatch::First, .word_list = "server_brand2"};

// si_modes: the captions of server_modes(0) to (11); words that match none go to
// server_modes_other, where an empty word (two blanks in a row) leaves its blank.
constexpr const char* kModeWords[] = {"Duel", "TDM", "FFA", "CTF", "ACTF", "CA",
                                      "CTFS", "Tourney", "ATDM", "iTDM", "iFFA", "iCTF"};

// The twelve mode boxes and the box of the other words.
ui::CheckBox& mode_box(App& app, int i) {
  // The box is looked up on each call rather than cached. Every caller in this file passes an i
  // from 0 to kModeCount - 1.
  return app.form(WindowId::Q4MAX).get<ui::CheckBox>("server_modes", i);
}
// This is the single text box for words that match no mode. kModes names the same control again
// through its text_box field.
ui::TextBox& other_modes(App& app) {
  return app.form(WindowId::Q4MAX).get<ui::TextBox>("server_modes_other");
}
// kModeCount is 12, taken from the size of the word array, whereas kModes gives group_size 12 as a
// literal. The loops below visit exactly as many boxes as there are words.
constexpr int kModeCount = static_cast<int>(std::size(kModeWords));

// The value is built from the boxes in array order, not in the order the words were once typed,
// with each checked word followed by a blank. The other box's text is appended after them and
// trim_blanks is applied. Example: boxes 0 and 3 checked with "Foo" in the other box gives "Duel
// CTF " + "Foo", so "Duel CTF Foo". Checked words always come out in the array's spelling.
std::string modes_gather(App& app) {
  std::string value;
  for (int i = 0; i < kModeCount; ++i)
    if (mode_box(app, i).value() != 0) value += std::string(kModeWords[i]) + " ";
  return trim_blanks(value + other_modes(app).text());
}

// The other box and all twelve boxes are cleared before parsing, so nothing from the previous
// value survives; a value that trims to empty leaves everything cleared. Matching ignores case,
// and a word that matches no mode is copied to the other box in its own case.
void modes_apply(App& app, const std::string& value_in) {
  ui::TextBox& other = other_modes(app);
  const std::string value = trim_blanks(value_in);
  other.assign_text("");
  for (int i = 0; i < kModeCount; ++i) mode_box(app, i).set_value(0);
  if (value.empty()) return;
  // A word ends at each blank and at the last character.
  std::string word;
  // Worked through "Foo  Bar": "Foo" ends at the first blank and goes to the other box as " Foo".
  // The second blank ends an empty word, which matches nothing and adds " ". "Bar" ends at the
  // last character, giving " Foo  Bar", which the final trim turns into "Foo  Bar".
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] != ' ') word += value[i];
    // Collecting continues while the character is not a blank and more characters follow. A blank,
    // or the final character, falls through to the matching step with the word collected so far.
    if (value[i] != ' ' && i + 1 < value.size()) continue;
    const std::string upper = to_upper_ascii(word);
    bool matched = false;
    // All twelve words are compared, with no break on a match. Their upper-case forms are all
    // distinct, so at most one box is set per word. A repeated word such as "ctf CTF" sets the
    // same box twice and adds nothing to the other box, and the empty word matches none of them.
    for (int b = 0; b < kModeCount; ++b) {
      if (to_upper_ascii(kModeWords[b]) == upper) {
        mode_box(app, b).set_value(1);
        matched = true;
      }
    }
    // Each unmatched word is added after a blank, so the first one leaves a leading blank, which
    // the trim after the loop removes.
    if (!matched) other.assign_text(other.text() + " " + word);
    word.clear();
  }
  other.assign_text(trim_blanks(other.text()));
}

// gather_hook and apply_hook point at modes_gather and modes_apply. text_box names the same
// server_modes_other box that other_modes reads. group_size must stay equal to kModeCount for the
// twelve server_modes boxes the hooks walk.
constexpr Params kModes{.group_size = 12, .words = kModeWords, .text_box = "server_modes_other",
                        .gather_hook = modes_gather, .apply_hook = modes_apply};

// SelfDamage, TeamDamage: "Health" 1, "Armor" 2.
constexpr Params kDamage{.group_size = 2};

// The X-Battle window's entry of the same setting receives the value.
constexpr Entry kToXBattleClient[] = {{15}};
// Only the s_ambient row refers to this block.
constexpr Params kFwXBattleClient{.forwards = kToXBattleClient};
constexpr Entry kToXBattleServer[] = {{16}};
// The server block is carried by vote_allow_autobalance, instagib, kick, map, nextmap, overtime,
// restart, selfdamage, teamdamage, timelimit and warmup. The other vote_allow rows, such as
// armordecay or hook, have no forwards field.
constexpr Params kFwXBattleServer{.forwards = kToXBattleServer};

// The rows use the same layout as the table in client_rows.cpp. The two BitSum rows share kDamage,
// and each spans a group of two boxes starting at index 0 of its own control name. si_brand binds
// server_brand while kBrand's word_list names server_brand2.
constexpr Row kRows[] = {
    // Section 13, tab "Client".
    {13, "cg_blood", Win::Q4MAX, "game_blood", -1, Kind::Check},
    {13, "cg_gibs", Win::Q4MAX, "game_gibs", -1, Kind::Check},
    {13, "cg_smoke_GL", Win::Q4MAX, "game_grenadesmoke", -1, Kind::Check},
    {13, "cg_smoke_RL", Win::Q4MAX, "game_rocketsmoke", -1, Kind::Check},
    {13, "cg_weaponFovEffect", Win::Q4MAX, "game_weaponfov", -1, Kind::Check},
    {13, "r_vertexLight", Win::Q4MAX, "rendering_vertex", -1, Kind::Check},
    {13, "s_ambient", Win::Q4MAX, "sound_ambient", -1, Kind::Check, &kFwXBattleClient},
    {13, "cg_noChatBeep", Win::Q4MAX, "game_nochatbeep", -1, Kind::Check},
    {13, "hud_style", Win::Q4MAX, "player_hud", -1, Kind::ComboText},
    {13, "hud_lagometerPosition", Win::Q4MAX, "player_lagopos", -1, Kind::Text},
    {13, "ui_autoAction", Win::Q4MAX, "player_autoaction", 0, Kind::WordList, &kAutoAction},
    {13, "cg_forceModels", Win::Q4MAX, "player_forcemodels", -1, Kind::Check},
    {13, "cg_enemyModel", Win::Q4MAX, "player_enemymodel", -1, Kind::ComboText},
    {13, "cg_teamModel", Win::Q4MAX, "player_teammodel", -1, Kind::ComboText},
    {13, "cg_forceColors", Win::Q4MAX, "player_forcecolors", -1, Kind::Check},
    {13, "cg_enemyColor", Win::Q4MAX, "player_enemycolor", -1, Kind::Text},
    {13, "cg_teamColor", Win::Q4MAX, "player_teamcolor", -1, Kind::Text},
    {13, "hud_FPS", Win::Q4MAX, "client_chkb", 0, Kind::Check},
    {13, "cg_logXMLStats", Win::Q4MAX, "client_chkb", 1, Kind::Check},
    {13, "cg_ambientEffects", Win::Q4MAX, "client_chkb", 2, Kind::Check},
    {13, "cg_deadBody", Win::Q4MAX, "client_chkb", 3, Kind::Check},
    {13, "cg_useHitscanTint", Win::Q4MAX, "client_cmbb", 0, Kind::ListPosition},
    {13, "cg_enemyHitscanTint", Win::Q4MAX, "client_tb", 0, Kind::Text},
    {13, "cg_teamHitscanTint", Win::Q4MAX, "client_tb", 1, Kind::Text},
    {13, "g_crosshairBlink", Win::Q4MAX, "client_chkb", 4, Kind::Check},
    {13, "g_crosshairCustom2", Win::Q4MAX, "client_cmbb", 1, Kind::ListPosition},
    {13, "g_crosshairColor2", Win::Q4MAX, "client_tb", 2, Kind::Text},
    {13, "g_crosshairSize2", Win::Q4MAX, "client_cmbb", 2, Kind::ComboText},
    // Section 14, tab "Server".
    {14, "g_feedScoreBot", Win::Q4MAX, "server_scorebot", -1, Kind::Check},
    {14, "si_mode", Win::Q4MAX, "server_mode", -1, Kind::ComboText},
    {14, "si_gameplay", Win::Q4MAX, "server_gameplay", -1, Kind::Text},
    {14, "ref_password", Win::Q4MAX, "server_refpass", -1, Kind::Text},
    {14, "si_brand", Win::Q4MAX, "server_brand", -1, Kind::Keyword, &kBrand},
    {14, "si_autoAction", Win::Q4MAX, "server_autoaction", 0, Kind::WordList, &kAutoAction},
    {14, "si_modes", Win::Q4MAX, "server_modes", 0, Kind::Custom, &kModes},
    {14, "vote_limit", Win::Q4MAX, "server_votelimit", -1, Kind::Text},
    {14, "vote_percent", Win::Q4MAX, "server_votepercentage", -1, Kind::Text},
    {14, "vote_allow_armordecay", Win::Q4MAX, "server_voteflags", 0, Kind::Check},
    {14, "vote_allow_armorsystem", Win::Q4MAX, "server_voteflags", 1, Kind::Check},
    {14, "vote_allow_autobalance", Win::Q4MAX, "server_voteflags", 2, Kind::Check, &kFwXBattleServer},
    {14, "vote_allow_droppowerups", Win::Q4MAX, "server_voteflags", 3, Kind::Check},
    {14, "vote_allow_dropweapons", Win::Q4MAX, "server_voteflags", 4, Kind::Check},
    {14, "vote_allow_falldamage", Win::Q4MAX, "server_voteflags", 5, Kind::Check},
    {14, "vote_allow_footsteps", Win::Q4MAX, "server_voteflags", 6, Kind::Check},
    {14, "vote_allow_gameplay", Win::Q4MAX, "server_voteflags", 7, Kind::Check},
    {14, "vote_allow_hook", Win::Q4MAX, "server_voteflags", 8, Kind::Check},
    {14, "vote_allow_instagib", Win::Q4MAX, "server_voteflags", 9, Kind::Check, &kFwXBattleServer},
    {14, "vote_allow_kick", Win::Q4MAX, "server_voteflags", 10, Kind::Check, &kFwXBattleServer},
    {14, "vote_allow_map", Win::Q4MAX, "server_voteflags", 11, Kind::Check, &kFwXBattleServer},
    {14, "vote_allow_mutespecs", Win::Q4MAX, "server_voteflags", 12, Kind::Check},
    {14, "vote_allow_nextmap", Win::Q4MAX, "server_voteflags", 13, Kind::Check, &kFwXBattleServer},
    {14, "vote_allow_overtime", Win::Q4MAX, "server_voteflags", 14, Kind::Check, &kFwXBattleServer},
    {14, "vote_allow_poweruprespawn", Win::Q4MAX, "server_voteflags", 15, Kind::Check},
    {14, "vote_allow_random", Win::Q4MAX, "server_voteflags", 16, Kind::Check},
    {14, "vote_allow_referee", Win::Q4MAX, "server_voteflags", 17, Kind::Check},
    {14, "vote_allow_remove", Win::Q4MAX, "server_voteflags", 18, Kind::Check},
    {14, "vote_allow_restart", Win::Q4MAX, "server_voteflags", 19, Kind::Check, &kFwXBattleServer},
    {14, "vote_allow_scorelimit", Win::Q4MAX, "server_voteflags", 20, Kind::Check},
    {14, "vote_allow_selfdamage", Win::Q4MAX, "server_voteflags", 21, Kind::Check, &kFwXBattleServer},
    {14, "vote_allow_teamdamage", Win::Q4MAX, "server_voteflags", 22, Kind::Check, &kFwXBattleServer},
    {14, "vote_allow_timelimit", Win::Q4MAX, "server_voteflags", 23, Kind::Check, &kFwXBattleServer},
    {14, "vote_allow_warmup", Win::Q4MAX, "server_voteflags", 24, Kind::Check, &kFwXBattleServer},
    {14, "vote_allow_weaponrespawn", Win::Q4MAX, "server_voteflags", 25, Kind::Check},
    {14, "sv_logXMLStats", Win::Q4MAX, "server_chkb", 0, Kind::Check},
    {14, "fs_xslTemplate", Win::Q4MAX, "server_tb", 0, Kind::Text},
    {14, "sv_maxTimeouts", Win::Q4MAX, "server_tb", 1, Kind::Text},
    {14, "sv_timeoutMaxLength", Win::Q4MAX, "server_tb", 2, Kind::Text},
    // Section 19, tab "Mode Config Generator".
    {19, "ArmorDecay", Win::Q4MAX, "modecfg_chkb", 0, Kind::Check},
    {19, "DropPowerups", Win::Q4MAX, "modecfg_chkb", 1, Kind::Check},
    {19, "DropWeapons", Win::Q4MAX, "modecfg_chkb", 2, Kind::Check},
    {19, "FallDamage", Win::Q4MAX, "modecfg_chkb", 3, Kind::Check},
    {19, "Footsteps", Win::Q4MAX, "modecfg_chkb", 4, Kind::Check},
    {19, "Instagib", Win::Q4MAX, "modecfg_chkb", 5, Kind::Check},
    {19, "Overtime", Win::Q4MAX, "modecfg_chkb", 6, Kind::Check},
    {19, "ArmorSystem", Win::Q4MAX, "modecfg_cmbb", 0, Kind::ListPosition},
    {19, "GameType", Win::Q4MAX, "modecfg_cmbb", 1, Kind::ListPosition},
    {19, "TimeLimit", Win::Q4MAX, "modecfg_tb", 0, Kind::Text},
    {19, "FragLimit", Win::Q4MAX, "modecfg_tb", 1, Kind::Text},
    {19, "CapLimit", Win::Q4MAX, "modecfg_tb", 2, Kind::Text},
    {19, "Health", Win::Q4MAX, "modecfg_tb", 3, Kind::Text},
    {19, "Armor", Win::Q4MAX, "modecfg_tb", 4, Kind::Text},
    {19, "PowerupRespawn", Win::Q4MAX, "modecfg_tb", 5, Kind::Text},
    {19, "WeaponRespawn", Win::Q4MAX, "modecfg_tb", 6, Kind::Text},
    {19, "SelfDamage", Win::Q4MAX, "modecfg_selfdamage", 0, Kind::BitSum, &kDamage},
    {19, "TeamDamage", Win::Q4MAX, "modecfg_teamdamage", 0, Kind::BitSum, &kDamage},
    {19, "Countdown", Win::Q4MAX, "modecfg_tb", 7, Kind::Text},
    {19, "StartFreeze", Win::Q4MAX, "modecfg_chkb", 7, Kind::Check},
    {19, "StartRespawn", Win::Q4MAX, "modecfg_chkb", 8, Kind::Check},
    {19, "EnemySpec", Win::Q4MAX, "modecfg_chkb", 9, Kind::Check},
};

}  // namespace

// The table is built on the first call and then shared, as client_rows does for its own table.
// Because the vector is a function-local static, the first build is thread-safe and is tried again
// on the next call if resolve_rows throws.
std::span<const Row> q4max_rows() {
  static const std::vector<Row> rows = resolve_rows(kRows);
  return rows;
}

}  // namespace vh::binding
