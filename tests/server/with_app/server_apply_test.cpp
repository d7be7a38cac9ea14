// Applying values to the server window's entries and gathering them back, kind by kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "server/server_fixture.h"
#include "support/entries.h"
#include "windows/main_window.h"

namespace vh {
namespace {

using Apply = test::ServerTest;

// One value applied to an entry, and the text its control shows afterwards.
struct Case {
  int section;
  const char* name;
  const char* value;
  const char* shows;  // what the control shows afterwards, as gather writes it
};

// Rows are grouped by control kind. Number-typed text rounds halves to the even neighbour in these
// rows: 2.5 gives 2 and 3.5 gives 4. List positions clamp, so 3 gives 2 and 99 gives 5.
// si_voteFlags wraps to its low eleven bits: 3000 − 2048 = 952, and 4097.4 → 4097 − 2·2048 = 1.
// PB_SV_GUIDRelax instead clamps, so 8 gives 7.
const Case kCases[] = {
    // check (Boolean-typed): brought to 0 or 1
    {9, "net_LANServer", "1", "1"},
    {9, "net_LANServer", "7", "1"},
    {9, "si_pure", "-3", "0"},
    {9, "si_pure", "0.5", "0"},
    {10, "si_suddenDeathRestart", "1.5", "1"},
    {10, "si_suddenDeathRestart", "yes", "1"},  // not numeric: the default
    {12, "PB_SV_AutoSs", "1", "1"},
    // check, Integer-typed 11.6: the dimmed state is a state of its own
    {11, "r_useSMP", "2", "2"},
    {11, "r_useSMP", "1", "1"},
    // list position: clamped to the list
    {9, "net_serverDedicated", "3", "2"},
    {9, "net_serverDedicated", "-1", "0"},
    {9, "net_serverDedicated", "1", "1"},
    {9, "gui_configServerRate", "99", "5"},
    {10, "si_allowHitscanTint", "0", "0"},
    {11, "logFile", "1", "1"},
    {11, "net_serverDownload", "2", "2"},
    {12, "PB_SV_CvarLogging", "abc", "1"},
    {12, "PB_SV_CvarWalk", "9", "4"},
    {12, "PB_SV_CvarWalk", "-2", "0"},
    // text: String-typed as given, number-typed validated
    {9, "si_name", " a b ", " a b "},
    {9, "net_serverZombieTimeout", "abc", "5"},
    {9, "net_serverZombieTimeout", "2.5", "2"},
    {9, "net_serverZombieTimeout", "3.5", "4"},
    {11, "com_minTics", "2.5", "2"},
    {11, "logFileName", "games.log", "games.log"},
    {12, "PB_SV_MsgPrefix", "^1PB", "^1PB"},
    {12, "PB_SV_KickLen", "x", "2"},
    // combo text: any text, listed or not
    {9, "si_gameType", "Tourney", "Tourney"},
    {9, "si_gameType", "Capture The Flag", "Capture The Flag"},
    // bit sums
    {10, "si_voteFlags", "1027", "1027"},
    {10, "si_voteFlags", "2047", "2047"},
    {10, "si_voteFlags", "0", "0"},
    {10, "si_voteFlags", "-5", "0"},
    {10, "si_voteFlags", "3000", "952"},  // above 2047: its low eleven bits
    {10, "si_voteFlags", "2048", "0"},
    {10, "si_voteFlags", "1000000000002047", "2047"},     // past 10^15
    {10, "si_voteFlags", "9007199254740993", "1"},        // 2^53 + 1: no digit lost to floating point
    {10, "si_voteFlags", "9007199254743039", "2047"},     // 2^53 + 2047
    {10, "si_voteFlags", "9223372036854775807", "2047"},  // 2^63 - 1
    {10, "si_voteFlags", "9223372036854775808", "0"},     // past 64 bits: not accepted
    {10, "si_voteFlags", "4097.4", "1"},
    {12, "PB_SV_GUIDRelax", "5", "5"},
    {12, "PB_SV_GUIDRelax", "8", "7"},
    {12, "PB_SV_GUIDRelax", "0", "0"},
};

// Applies each value, checks what the control shows, then gathers and checks the stored text.
// Section 12 rows skip the gather, because gathering fills only sections 9 to 11.
TEST_F(Apply, EachKindShowsAndGathersTheAppliedValue) {
  for (const Case& c : kCases) {
    const int index = test::index_of(c.section, c.name);
    app.cvar_apply(c.section, index, c.value);
    // Names the case in failure messages, since every row runs in one test.
    const std::string where = std::to_string(c.section) + " " + c.name + " <- \"" + c.value + "\"";
    EXPECT_EQ(shown(c.section, index), c.shows) << where;
    if (c.section == 12) continue;
    app.gather_values(1024);
    // cvar_values is indexed by section, then by the 1-based catalogue index.
    EXPECT_EQ(app.options().cvar_values[static_cast<size_t>(c.section)][static_cast<size_t>(index)], c.shows) << where;
  }
}

// 1027 = 1024 + 2 + 1 ticks boxes 0, 1 and 10, and the total caption shows the sum. Applying 4
// then ticks only box 2 and unticks the boxes from before.
TEST_F(Apply, VoteFlagsTickTheBoxesOfTheValueAndKeepTheTotal) {
  app.cvar_apply(10, test::index_of(10, "si_voteFlags"), "1027");
  std::vector<int> ticked;
  for (auto& box : server->vote_flags)
    if (box.value() == 1) ticked.push_back(box.index());
  EXPECT_EQ(ticked, (std::vector<int>{0, 1, 10}));
  EXPECT_EQ(server->vote_flags_total.caption(), "1027");
  app.cvar_apply(10, test::index_of(10, "si_voteFlags"), "4");
  EXPECT_EQ(server->vote_flags_total.caption(), "4");
  EXPECT_EQ(server->vote_flags[2].value(), 1);
  EXPECT_EQ(server->vote_flags[0].value(), 0);
}

// 5 = 4 + 1, so boxes 0 and 2 are ticked and box 1 is not.
TEST_F(Apply, GuidRelaxTicksItsBoxes) {
  app.cvar_apply(12, test::index_of(12, "PB_SV_GUIDRelax"), "5");
  EXPECT_EQ(server->pb.pb_guidrelax[0].value(), 1);
  EXPECT_EQ(server->pb.pb_guidrelax[1].value(), 0);
  EXPECT_EQ(server->pb.pb_guidrelax[2].value(), 1);
}

// net_master0 keeps its catalogue default whatever is applied, and the gather still stores that
// default. net_master1 takes the applied text.
TEST_F(Apply, MasterServerZeroIsGatheredButNeverApplied) {
  const std::string address = catalogue().entry(9, test::index_of(9, "net_master0")).default_value;
  app.cvar_apply(9, test::index_of(9, "net_master0"), "other.example.net");
  EXPECT_EQ(server->server_master[0].text(), address);
  app.gather_values(1024);
  EXPECT_EQ(app.options().cvar_values[9][static_cast<size_t>(test::index_of(9, "net_master0"))], address);
  app.cvar_apply(9, test::index_of(9, "net_master1"), "one.example.net");
  EXPECT_EQ(server->server_master[1].text(), "one.example.net");
}

// Sections 8 and 13 must keep what the test wrote. Section 11's si_serverURL gathers as empty.
TEST_F(Apply, GatherFillsOnlySectionsNineToEleven) {
  auto& values = app.options().cvar_values;
  values[8][1] = "untouched";
  values[13][1] = "untouched";
  app.gather_values(1024);
  EXPECT_EQ(values[8][1], "untouched");
  EXPECT_EQ(values[13][1], "untouched");
  EXPECT_EQ(values[9][static_cast<size_t>(test::index_of(9, "si_name"))], "Quake 4 Server");
  EXPECT_EQ(values[11][static_cast<size_t>(catalogue().index_of(11, "si_serverURL"))], "");
  // One slot more than the count: slot 0 goes unused, because indices start at 1.
  EXPECT_EQ(values[10].size(), static_cast<size_t>(catalogue().count(10)) + 1);
}

// The ASSERT first makes sure the client window has an r_useSMP row, so a missing row fails with a
// clear message.
TEST_F(Apply, ClientUseSmpReachesTheServerBox) {
  ASSERT_NE(app.binder().row(8, test::index_of(8, "r_useSMP")), nullptr) << "the client window's r_useSMP row";
  // Applying section 8's r_useSMP also sets the server's misc_chkb[5].
  app.cvar_apply(8, test::index_of(8, "r_useSMP"), "1");
  EXPECT_EQ(server->misc_chkb[5].value(), 1);
  // One way: the server's entry leaves the client window's box alone.
  app.cvar_apply(11, test::index_of(11, "r_useSMP"), "0");
  EXPECT_EQ(server->misc_chkb[5].value(), 0);
  EXPECT_EQ(shown(8, test::index_of(8, "r_useSMP")), "1");
}

}  // namespace
}  // namespace vh
