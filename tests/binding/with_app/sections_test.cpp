#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "binding/binding.h"
#include "catalogue/catalogue.h"
#include "catalogue/sections.h"
#include "support/app_fixture.h"
#include "support/binding_checks.h"

namespace vh::binding {
namespace {

// Each entry is edited in the window its section names; Bob holds the view-bob entries.
TEST(SectionTable, EveryBindingRowStandsInItsSectionsWindow) {
  for (auto table : {client_rows(), server_rows(), q4max_rows(), xbattle_rows(), ra4_gtr_rows()}) {
    for (const Row& r : table) {
      const Section* section = section_of(r.section);
      ASSERT_NE(section, nullptr) << test::where(r);
      const bool view_bob = has_trait(r.section, r.index, kGroupViewBob);
      EXPECT_EQ(r.window, view_bob ? WindowId::Bob : section->window) << test::where(r);
    }
  }
}

TEST(SectionTable, AWindowPrintsAsItsName) {
  EXPECT_EQ(testing::PrintToString(WindowId::XBattle), "XBattle");
  EXPECT_EQ(testing::PrintToString(WindowId::Bob), "Bob");
}

TEST(SectionTable, MasksSelectTheirBitsAsTheWritersReadThem) {
  struct Case {
    int mask;
    int selected;
  };
  const Case cases[] = {
      {0, 0},
      {-2048, 0},
      {mask::kClient | mask::kServer, mask::kClient | mask::kServer},
      {mask::kServer | mask::kGTRServer, mask::kServer | mask::kGTRServer},
      {4095, 4095},
      {48, 48},                                    // the two unused bits select nothing else
      {4096, 4095},  // beyond the twelve bits: each bit taken away from the top down
  };
  for (const Case& c : cases) EXPECT_EQ(selected_bits(c.mask), c.selected) << c.mask;
}

// A row names its entry; a name its section does not hold stops the program at start-up.
TEST(BindingRows, ANameItsSectionDoesNotHoldFailsLoudly) {
  const Row found[] = {{1, "ui_clan", Win::Main, "player_tb", 1, Kind::Text}};
  EXPECT_EQ(resolve_rows(found).front().index, 2);

  static constexpr Entry kNowhere[] = {{22, "cl_noSuchCvar"}};
  static constexpr Params kForwardNowhere{.forwards = kNowhere};
  const Row faults[] = {
      {2, "ui_name", Win::Main, "player_tb", 0, Kind::Text},  // in another section
      {1, "UI_NAME", Win::Main, "player_tb", 0, Kind::Text},  // names are matched exactly
      {15, "cl_blood", Win::XBattle, "game_blood", -1, Kind::Check, &kForwardNowhere},
  };
  for (const Row& row : faults) {
    try {
      resolve_rows(std::span<const Row>(&row, 1));
      ADD_FAILURE() << row.cvar << " was resolved";
    } catch (const std::logic_error& e) {
      EXPECT_NE(std::string(e.what()).find(row.cvar), std::string::npos) << e.what();
    }
  }
}

using RowCheck = test::AppTest;

// A row whose control is missing or of another kind stops the program's start, naming the row;
// the program's own rows pass (the program started).
TEST_F(RowCheck, ARowWhoseControlIsMissingOrOfAnotherKindIsNamed) {
  constexpr Params kTwo{.group_size = 2};
  constexpr Params kMissingBox{.group_size = 2, .text_box = "misc_tb_x"};
  constexpr Params kFromOne{.offset = -1};  // position 0 stands for -1
  struct Case {
    Row row;
    const char* message;  // nullptr: the row is sound
  };
  const Case cases[] = {
      {{2, "in_mouse", Win::Main, "input_chkb", 0, Kind::Check}, nullptr},
      {{2, "in_mouse", Win::Main, "input_chkbx", 0, Kind::Check},
       "binding row 2 \"in_mouse\": Main has no control input_chkbx(0)"},
      {{2, "in_mouse", Win::Main, "input_chkb", 0, Kind::Text},
       "binding row 2 \"in_mouse\": Main's input_chkb(0) is not of the row's kind"},
      {{2, "in_mouse", Win::Main, "input_chkb", 0, Kind::ListPosition},
       "binding row 2 \"in_mouse\": Main's input_chkb(0) is not of the row's kind"},
      {{2, "in_mouse", Win::Main, nullptr, -1, Kind::Check}, "binding row 2 \"in_mouse\": no control named"},
      {{2, "in_mouse", Win::Main, "input_chkb", 0, Kind::BitSum, &kTwo}, nullptr},
      {{2, "in_mouse", Win::Main, "input_chkb", 0, Kind::BitSum, &kMissingBox},
       "binding row 2 \"in_mouse\": Main has no control misc_tb_x"},
      // A list whose positions stand for the values needs an item for each value of the range.
      {{3, "net_clientDownload", Win::Main, "connection_cmbb", 1, Kind::ListPosition}, nullptr},
      {{3, "net_clientDownload", Win::Main, "connection_cmbb", 1, Kind::ListPosition, &kFromOne},
       "binding row 3 \"net_clientDownload\": Main's connection_cmbb(1) holds 3 items, fewer than the 4 its "
       "entry's range [ 0 | 1 | 2 ] needs"},
      {{3, "net_socksPort", Win::Main, "connection_cmbb", 1, Kind::ListPosition},
       "binding row 3 \"net_socksPort\": Main's connection_cmbb(1) holds 3 items, fewer than the 65536 its "
       "entry's range [ 1 , 65535 ] needs"},
  };
  for (const Case& c : cases) {
    try {
      check_row(app, c.row);
      EXPECT_EQ(c.message, nullptr) << (c.row.control ? c.row.control : "") << " passed";
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(e.what(), c.message ? c.message : "");
    }
  }
}

// Two rows that bind one control stop the start, naming both; a check box of a group counts as
// bound by the group's row.
TEST(BindingRows, AControlBoundByTwoRowsIsNamed) {
  constexpr Params kTwo{.group_size = 2};
  const Row sound[] = {{2, "in_mouse", Win::Main, "input_chkb", 0, Kind::Check},
                       {2, "in_freeLook", Win::Main, "input_chkb", 1, Kind::Check},
                       {2, "in_freeLook", Win::Bob, "input_chkb", 0, Kind::Check}};  // another window's
  const Row twice[] = {{2, "in_mouse", Win::Main, "input_chkb", 0, Kind::Check},
                       {2, "in_freeLook", Win::Main, "input_chkb", 0, Kind::Check}};
  const Row in_a_group[] = {{2, "in_mouse", Win::Main, "input_chkb", 0, Kind::BitSum, &kTwo},
                            {2, "in_freeLook", Win::Main, "input_chkb", 1, Kind::Check}};
  const auto check = [](std::span<const Row> rows) {
    std::vector<const Row*> pointers;
    for (const Row& r : rows) pointers.push_back(&r);
    try {
      check_bound_once(pointers);
      return std::string();
    } catch (const std::logic_error& e) {
      return std::string(e.what());
    }
  };
  EXPECT_EQ(check(sound), "");
  EXPECT_EQ(check(twice),
            "binding row 2 \"in_freeLook\": its control input_chkb(0) is bound by binding row 2 \"in_mouse\" too");
  EXPECT_EQ(check(in_a_group),
            "binding row 2 \"in_freeLook\": its control input_chkb(1) is bound by binding row 2 \"in_mouse\" too");
}

}  // namespace
}  // namespace vh::binding
