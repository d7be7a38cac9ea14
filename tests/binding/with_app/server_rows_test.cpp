// Self-tests of the server window's binding table (sections 9 to 12).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "binding/binding.h"
#include "catalogue/catalogue.h"
#include "common/text.h"
#include "server/server_fixture.h"
#include "support/binding_checks.h"

namespace vh {
namespace {

using binding::Kind;
using ServerRows = test::ServerTest;

int members(const binding::Row& row) {
  return row.kind == Kind::BitSum ? row.params->group_size : 1;
}

TEST_F(ServerRows, EveryEntryOfSectionsNineToTwelveHasExactlyOneRowInOrder) {
  std::map<std::pair<int, int>, int> seen;
  int last_section = 9, last_index = 0;
  for (const binding::Row& row : binding::server_rows()) {
    EXPECT_EQ(row.window, binding::Win::Server);
    ++seen[{row.section, row.index}];
    const bool in_order = row.section > last_section || (row.section == last_section && row.index == last_index + 1);
    EXPECT_TRUE(in_order) << test::where(row);
    last_section = row.section;
    last_index = row.index;
  }
  size_t entries = 0;
  for (int section : {9, 10, 11, 12}) {
    entries += static_cast<size_t>(catalogue().count(section));
    for (int index = 1; index <= catalogue().count(section); ++index)
      EXPECT_EQ((seen[{section, index}]), 1) << section << "." << index;
  }
  EXPECT_EQ(seen.size(), entries) << "rows of entries the sections do not hold";
}

TEST_F(ServerRows, ControlsExistAreOfTheirKindAndNoneIsBoundTwice) {
  std::set<const ui::Control*> used;
  for (const binding::Row& row : binding::server_rows()) {
    for (int m = 0; m < members(row); ++m) {
      ui::Control* c = app.binder().control(row, m);
      ASSERT_NE(c, nullptr) << test::where(row) << " " << row.control << "(" << row.first + m << ")";
      EXPECT_TRUE(used.insert(c).second) << c->full_name() << " bound twice";
      ui::Kind expected = ui::Kind::TextBox;
      switch (row.kind) {
        case Kind::Check:
        case Kind::BitSum: expected = ui::Kind::CheckBox; break;
        case Kind::ComboText: expected = ui::Kind::ComboBox; break;
        case Kind::ListPosition: expected = ui::Kind::DropDown; break;
        default: break;
      }
      EXPECT_EQ(c->kind(), expected) << c->full_name();
      EXPECT_EQ(c->form(), server);
    }
  }
}

// Tool tips are the catalogue names, but for a few the window spells otherwise (the PunkBuster
// writer takes its names from these tool tips).
TEST_F(ServerRows, ToolTipsAreTheCatalogueNames) {
  const std::map<std::pair<int, std::string>, std::string> spelled_otherwise = {
      {{9, "si_autoBalance"}, "si_autobalance"}, {{10, "si_mapCycle"}, "si_mapcycle"},
      {{10, "si_voteFlags"}, "g_voteFlags"}, {{12, "PB_SV_Specname"}, "PB_SV_SpecName"}};
  for (const binding::Row& row : binding::server_rows()) {
    const std::string& name = catalogue().entry(row.section, row.index).name;
    const auto other = spelled_otherwise.find({row.section, name});
    const std::string expected = other == spelled_otherwise.end() ? name : other->second;
    if (name != "si_voteFlags") EXPECT_TRUE(iequals(expected, name)) << test::where(row);
    for (int m = 0; m < members(row); ++m)
      EXPECT_EQ(app.binder().control(row, m)->tool_tip(), expected) << test::where(row);
  }
}

TEST_F(ServerRows, PunkBusterToolTipsAreDistinctNames) {
  std::set<std::string> tips;
  for (const binding::Row& row : binding::server_rows())
    if (row.section == 12) tips.insert(app.binder().control(row)->tool_tip());
  EXPECT_EQ(tips.size(), static_cast<size_t>(catalogue().count(12)));
}

TEST_F(ServerRows, KindsAgreeWithImportTypes) {
  for (const binding::Row& row : binding::server_rows()) {
    const int type = catalogue().import_type(row.section, row.index);
    switch (row.kind) {
      case Kind::Check:
        EXPECT_EQ(type, row.index == test::index_of(11, "r_useSMP") && row.section == 11 ? kInteger : kBoolean)
            << test::where(row);
        break;
      case Kind::ListPosition:
      case Kind::BitSum: EXPECT_EQ(type, kInteger) << test::where(row); break;
      case Kind::Text:
      case Kind::ComboText: break;
      default: ADD_FAILURE() << test::where(row) << " has a kind the server window does not use";
    }
  }
}

TEST_F(ServerRows, BitSumGroupsAndGatherOnlyRow) {
  const binding::Row* votes = app.binder().row(10, test::index_of(10, "si_voteFlags"));
  ASSERT_NE(votes, nullptr);
  EXPECT_EQ(votes->params->group_size, 11);
  EXPECT_STREQ(votes->params->total_label, "vote_flags_total");
  const binding::Row* relax = app.binder().row(12, test::index_of(12, "PB_SV_GUIDRelax"));
  ASSERT_NE(relax, nullptr);
  EXPECT_EQ(relax->params->group_size, 3);
  const binding::Row* master0 = app.binder().row(9, test::index_of(9, "net_master0"));
  ASSERT_NE(master0, nullptr);
  EXPECT_FALSE(master0->params->apply);
  for (const binding::Row& row : binding::server_rows()) EXPECT_TRUE(!row.params || row.params->forwards.empty());
}

}  // namespace
}  // namespace vh
