// The start values a window's controls take from the catalogue through its binding rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "binding/binding.h"
#include "support/scripted_host.h"
#include "ui/form.h"
#include "ui/lists.h"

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

struct PositionCase {
  Win window;
  const char* control;
  int index;
  ui::Kind kind;
  std::vector<std::string> items;
  int position;  // -1: none
};

TEST(StartPositions, AListStartsWhereItsEntrysDefaultPutsIt) {
  const std::vector<std::string> samples = {"Off", "2", "3", "4", "5", "6", "7", "8"};
  const std::vector<std::string> filters = {"GL_LINEAR_MIPMAP_LINEAR", "GL_LINEAR"};
  const std::vector<std::string> types = {"singleplayer", "DM", "Team DM"};
  const PositionCase cases[] = {
      {Win::Main, "input_cmbb", 1, ui::Kind::DropDown, samples, 3},                        // 4 samples, offset 1
      {Win::Main, "graphics_image_anisotropy", -1, ui::Kind::DropDown, {"1x", "2x", "4x"}, 0},  // power of two
      {Win::Main, "graphics_image_filter", -1, ui::Kind::DropDown, filters, 0},               // keyword
      {Win::Main, "graphics_rendering_aa", -1, ui::Kind::DropDown, {"None", "2x", "4x"}, 0},  // value list
      {Win::Main, "misc_cmbb", 0, ui::Kind::DropDown, {"None", "LZW"}, 1},
      {Win::Main, "misc_cmbb", 0, ui::Kind::DropDown, {"None"}, 0},  // clamped into the list
      {Win::Server, "server_cmbb", 2, ui::Kind::ComboBox, types, 1},  // a combo box on the item its text names
      {Win::Q4MAX, "player_hud", -1, ui::Kind::ComboBox, {"osphud1", "cpmhud1"}, -1},  // no item names it
      // A keyword list whose default matches no word, where the row leaves the list alone.
      {Win::Main, "graphics_image_filter", -1, ui::Kind::DropDown, {"GL_NEAREST"}, -1},
      // Another window's list, a list no row reads, and one of another kind than its row reads.
      {Win::Server, "misc_cmbb", 1, ui::Kind::DropDown, samples, -1},
      {Win::Main, "no_window_has_this_list", -1, ui::Kind::DropDown, samples, -1},
      {Win::Main, "input_cmbb", 1, ui::Kind::ComboBox, samples, -1},
  };
  test::ScriptedHost host;
  for (const PositionCase& c : cases) {
    ui::Form form(host, "StartPositions");
    ui::DropDown drop;
    ui::ComboBox combo;
    ui::ItemList& list = c.kind == ui::Kind::DropDown ? static_cast<ui::ItemList&>(drop) : combo;
    list.setup(form, c.control, c.index, nullptr);
    for (const std::string& item : c.items) list.add_item(item);
    EXPECT_EQ(start_positions(c.window)(list), c.position) << c.control << "(" << c.index << ")";
    EXPECT_EQ(list.list_index(), -1) << "the layout only keeps the start; the load selects it";
  }
}

}  // namespace
}  // namespace vh::binding
