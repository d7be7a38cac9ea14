// Applying values to the server window's entries and gathering them back, kind by kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "server/server_fixture.h"
#include "windows/main_window.h"

namespace vh {
namespace {

using Apply = test::ServerTest;

struct Case {
  int section;
  int index;
  const char* value;
  const char* shows;  // what the control shows afterwards, as gather writes it
};

const Case kCases[] = {
    // check (Boolean-typed): brought to 0 or 1
    {9, 1, "1", "1"},
    {9, 1, "7", "1"},
    {9, 17, "-3", "0"},
    {9, 17, "0.5", "0"},
    {10, 16, "1.5", "1"},
    {10, 16, "yes", "1"},  // not numeric: the default
    {12, 42, "1", "1"},
    // check, Integer-typed 11.6: the dimmed state is a state of its own
    {11, 6, "2", "2"},
    {11, 6, "1", "1"},
    // list position: clamped to the list
    {9, 5, "3", "2"},
    {9, 5, "-1", "0"},
    {9, 5, "1", "1"},
    {9, 35, "99", "5"},
    {10, 6, "0", "0"},
    {11, 12, "1", "1"},
    {11, 23, "2", "2"},
    {12, 21, "abc", "1"},
    {12, 22, "9", "4"},
    {12, 22, "-2", "0"},
    // text: String-typed as given, number-typed validated
    {9, 9, " a b ", " a b "},
    {9, 7, "abc", "5"},
    {9, 7, "2.5", "2"},
    {9, 7, "3.5", "4"},
    {11, 10, "2.5", "2"},
    {11, 13, "games.log", "games.log"},
    {12, 17, "^1PB", "^1PB"},
    {12, 8, "x", "2"},
    // combo text: any text, listed or not
    {9, 16, "Tourney", "Tourney"},
    {9, 16, "Capture The Flag", "Capture The Flag"},
    // bit sums
    {10, 13, "1027", "1027"},
    {10, 13, "2047", "2047"},
    {10, 13, "0", "0"},
    {10, 13, "-5", "0"},
    {10, 13, "3000", "952"},  // above 2047: its low eleven bits
    {10, 13, "2048", "0"},
    {10, 13, "1000000000002047", "2047"},     // past 10^15
    {10, 13, "9007199254740993", "1"},        // 2^53 + 1: no digit lost to floating point
    {10, 13, "9007199254743039", "2047"},     // 2^53 + 2047
    {10, 13, "9223372036854775807", "2047"},  // 2^63 - 1
    {10, 13, "9223372036854775808", "0"},     // past 64 bits: not accepted
    {10, 13, "4097.4", "1"},
    {12, 19, "5", "5"},
    {12, 19, "8", "7"},
    {12, 19, "0", "0"},
};

TEST_F(Apply, EachKindShowsAndGathersTheAppliedValue) {
  for (const Case& c : kCases) {
    app.cvar_apply(c.section, c.index, c.value);
    const std::string where = std::to_string(c.section) + "." + std::to_string(c.index) + " <- \"" + c.value + "\"";
    EXPECT_EQ(shown(c.section, c.index), c.shows) << where;
    if (c.section == 12) continue;
    app.gather_values(1024);
    EXPECT_EQ(app.options().cvar_values[static_cast<size_t>(c.section)][static_cast<size_t>(c.index)], c.shows) << where;
  }
}

TEST_F(Apply, VoteFlagsTickTheBoxesOfTheValueAndKeepTheTotal) {
  app.cvar_apply(10, 13, "1027");
  std::vector<int> ticked;
  for (auto& box : server->vote_flags)
    if (box.value() == 1) ticked.push_back(box.index());
  EXPECT_EQ(ticked, (std::vector<int>{0, 1, 10}));
  EXPECT_EQ(server->vote_flags_total.caption(), "1027");
  app.cvar_apply(10, 13, "4");
  EXPECT_EQ(server->vote_flags_total.caption(), "4");
  EXPECT_EQ(server->vote_flags[2].value(), 1);
  EXPECT_EQ(server->vote_flags[0].value(), 0);
}

TEST_F(Apply, GuidRelaxTicksItsBoxes) {
  app.cvar_apply(12, 19, "5");
  EXPECT_EQ(server->pb.pb_guidrelax[0].value(), 1);
  EXPECT_EQ(server->pb.pb_guidrelax[1].value(), 0);
  EXPECT_EQ(server->pb.pb_guidrelax[2].value(), 1);
}

TEST_F(Apply, MasterServerZeroIsGatheredButNeverApplied) {
  const std::string address = catalogue().entry(9, 30).default_value;
  app.cvar_apply(9, 30, "other.example.net");
  EXPECT_EQ(server->server_master[0].text(), address);
  app.gather_values(1024);
  EXPECT_EQ(app.options().cvar_values[9][30], address);
  app.cvar_apply(9, 31, "one.example.net");
  EXPECT_EQ(server->server_master[1].text(), "one.example.net");
}

TEST_F(Apply, GatherFillsOnlySectionsNineToEleven) {
  auto& values = app.options().cvar_values;
  values[8][1] = "untouched";
  values[13][1] = "untouched";
  app.gather_values(1024);
  EXPECT_EQ(values[8][1], "untouched");
  EXPECT_EQ(values[13][1], "untouched");
  EXPECT_EQ(values[9][9], "Quake 4 Server");
  EXPECT_EQ(values[11][static_cast<size_t>(catalogue().index_of(11, "si_serverURL"))], "");
  EXPECT_EQ(values[10].size(), static_cast<size_t>(catalogue().count(10)) + 1);
}

TEST_F(Apply, ClientUseSmpReachesTheServerBox) {
  ASSERT_NE(app.binder().row(8, 6), nullptr) << "the client window's r_useSMP row";
  app.cvar_apply(8, 6, "1");
  EXPECT_EQ(server->misc_chkb[5].value(), 1);
  // One way: the server's entry leaves the client window's box alone.
  app.cvar_apply(11, 6, "0");
  EXPECT_EQ(server->misc_chkb[5].value(), 0);
  EXPECT_EQ(shown(8, 6), "1");
}

}  // namespace
}  // namespace vh
