// The start values a window's controls take from the catalogue through its binding rows.
#include <gtest/gtest.h>

#include <string>

#include "binding/binding.h"
#include "support/scripted_host.h"
#include "ui/form.h"

namespace vh::binding {
namespace {

struct Case {
  Win window;
  const char* control;
  int index;
  ui::Kind kind;
  bool given;
  const char* text;  // a text box's start
  int state;         // a check box's start
};

const Case kCases[] = {
    {Win::Main, "misc_tb", 2, ui::Kind::TextBox, true, "3", 0},      // con_speed
    {Win::Main, "misc_chkb", 6, ui::Kind::CheckBox, true, "", 1},    // con_noPrint
    {Win::Main, "misc_chkb", 5, ui::Kind::CheckBox, true, "", 0},    // com_allowConsole
    {Win::Bob, "player_bobroll", -1, ui::Kind::TextBox, true, "0.002", 0},
    {Win::GTR, "player_enemylegs", -1, ui::Kind::TextBox, true, "00FF00", 0},  // upper-cased, as the row applies
    // Boxes of a bit sum: 431 ticks 2^0..2^3, 2^5, 2^7, 2^8 of the X-Battle game types.
    {Win::XBattle, "server_vote_gametype", 3, ui::Kind::CheckBox, true, "", 1},
    {Win::XBattle, "server_vote_gametype", 4, ui::Kind::CheckBox, true, "", 0},
    {Win::XBattle, "server_vote_gametype", 8, ui::Kind::CheckBox, true, "", 1},
    {Win::GTR, "player_teamforcecolors", 2, ui::Kind::CheckBox, true, "", 1},  // 7
    // Another window's control, a list and a control no row reads: nothing given.
    {Win::Q4MAX, "misc_tb", 2, ui::Kind::TextBox, false, "", 0},
    {Win::Main, "player_model", 0, ui::Kind::ComboBox, false, "", 0},
    {Win::Main, "uv_var", 0, ui::Kind::TextBox, false, "", 0},
    // A control of another kind than its row reads: left alone, for the binder's check to name.
    {Win::Main, "misc_tb", 2, ui::Kind::CheckBox, false, "", 0},
};

TEST(StartValues, AControlTakesItsEntrysDefaultAsItsRowMapsIt) {
  test::ScriptedHost host;
  for (const Case& c : kCases) {
    ui::Form form(host, "StartValues");
    ui::TextBox text;
    ui::CheckBox check;
    ui::ComboBox combo;
    ui::Control& control = c.kind == ui::Kind::TextBox    ? static_cast<ui::Control&>(text)
                           : c.kind == ui::Kind::CheckBox ? static_cast<ui::Control&>(check)
                                                          : static_cast<ui::Control&>(combo);
    control.setup(form, c.control, c.index, nullptr);
    const std::string what = std::string(c.control) + "(" + std::to_string(c.index) + ")";
    EXPECT_EQ(start_values(c.window)(control), c.given) << what;
    EXPECT_EQ(text.text(), c.text) << what;
    EXPECT_EQ(check.value(), c.state) << what;
    EXPECT_EQ(combo.text(), "") << what;
  }
}

}  // namespace
}  // namespace vh::binding
