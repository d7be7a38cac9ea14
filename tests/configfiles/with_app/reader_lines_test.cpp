// How the reader sorts single lines, read into a running program.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "catalogue/lookup.h"
#include "configfiles/config_reader.h"
#include "configfiles/fixture.h"
#include "server/server_window.h"
#include "windows/main_window.h"

namespace vh {
namespace {

class ReaderLines : public test::ProgramTest {
 protected:
  // The program is started only after the base fixture's own setup has run, so every test reads
  // into a freshly started program whose windows hold their defaults.
  void SetUp() override {
    ProgramTest::SetUp();
    start();
  }

  // Reads a file of these bytes; expects it to be readable.
  void read(const std::string& bytes, int mask = 3072, bool import_binds = true, bool merge = false) {
    // Every call writes to the same path, so each read replaces the previous test file.
    const std::string path = tmp + "/in.cfg";
    // Binary mode hands the line ends to the reader byte for byte on any platform, which the CR,
    // LF and CR LF cases depend on.
    std::ofstream(path, std::ios::binary) << bytes;
    const ImportResult result = config_import(*app, path, mask, import_binds, merge);
    // An ASSERT inside a helper returns only from read(). The calling test goes on, and its own
    // checks then report the outcome.
    ASSERT_TRUE(result.ok) << result.error;
  }

  // The value the windows hold for a cvar, as a writer would gather it.
  std::string value(const char* name, int mask = 3072) {
    const CvarAddress at = find_cvar(name, mask);
    // gather_values copies what the windows show into cvar_values for the sections the mask
    // covers, so the value is taken fresh after each import.
    app->gather_values(mask);
    return app->options().cvar_values[static_cast<size_t>(at.section)][static_cast<size_t>(at.index)];
  }

  // These return references into the live lists, and the tests compare them right after each read.
  const std::vector<std::string>& binds() { return app->main().binds.binds_list.items(); }
  const std::vector<std::string>& uvs() { return app->main().uv_list.items(); }
  const std::vector<std::string>& pb_list(int n) {
    return app->server().lists.pb_stuff_list[static_cast<size_t>(n)].items();
  }
};

using Lines = std::vector<std::string>;

// One line read with import binds set, mask 3072 and without merging: r_mode starts at its
// default 3, the binds list, the user variables and the nine PunkBuster lists empty.
struct LineCase {
  const char* line;
  const char* r_mode;
  // Expected entries of the client binds list in their stored form, with the key quoted and
  // normalised: "a" and "A" become "a", mouse1 becomes "MOUSE1", and "F1" stays.
  Lines binds;
  Lines tasks;  // pb_stuff_list(1)
  Lines uvs;
};

// Cases worth noting: only lowercase set words count ("SET" and "Seta" leave 3), while cvar names
// match in any case ("R_MODE 4" sets 4). A name without a value, an unclosed quote, or a quoted
// name with a blank inside changes nothing. "bind" and the list keywords need a blank after them,
// so "bindr_mode" and "PB_SV_TaskEmpty" are skipped. A tab inside a task item becomes one space.
// ua_ names go to the user variables with a quoted value, and ";" is dropped from a quoted name.
const LineCase kLineCases[] = {
    {"seta r_mode \"4\" // comment", "4", {}, {}, {}},
    {"r_mode 4 // comment", "4", {}, {}, {}},
    {"seta\tr_mode\t4", "4", {}, {}, {}},
    {"   seta r_mode 4   ", "4", {}, {}, {}},
    {"SET r_mode 4", "3", {}, {}, {}},
    {"Seta r_mode 4", "3", {}, {}, {}},
    {"sets r_mode 4", "4", {}, {}, {}},
    {"setu r_mode 4", "4", {}, {}, {}},
    {"set r_mode", "3", {}, {}, {}},
    {"r_mode", "3", {}, {}, {}},
    {"\"r_mode\" \"4\"", "4", {}, {}, {}},
    {"\"r_mode\"", "3", {}, {}, {}},
    {"\"r_mode\"   ", "3", {}, {}, {}},
    {"\"r_mode 4", "3", {}, {}, {}},
    {"\" r_mode\" 4", "3", {}, {}, {}},
    {"R_MODE 4", "4", {}, {}, {}},
    {"// seta r_mode 4", "3", {}, {}, {}},
    {"\t // seta r_mode 4", "3", {}, {}, {}},
    {"exec r_mode.cfg", "3", {}, {}, {}},
    {"bind a \"screenshot\"", "3", {"bind \"a\" \"screenshot\""}, {}, {}},
    {"bind mouse1 \"screenshot\"", "3", {"bind \"MOUSE1\" \"screenshot\""}, {}, {}},
    {"BIND A screenshot", "3", {"bind \"a\" \"screenshot\""}, {}, {}},
    {"Bind\t\"F1\"\t\"say hello there\"", "3", {"bind \"F1\" \"say hello there\""}, {}, {}},
    {"bind a \"\"", "3", {"bind \"a\" \"\""}, {}, {}},
    {"bind a", "3", {}, {}, {}},
    {"bind \"F1\"", "3", {}, {}, {}},
    {"bind \"F1\"  ", "3", {}, {}, {}},
    {"bind r_mode 4", "3", {"bind \"R_MODE\" \"4\""}, {}, {}},
    {"bindr_mode 4", "3", {}, {}, {}},
    {"PB_SV_Task 60 120 \"say hi\"", "3", {}, {"60 120 \"say hi\""}, {}},
    {"pb_sv_task x", "3", {}, {"x"}, {}},
    {"PB_SV_Task item   ", "3", {}, {"item"}, {}},
    {"PB_SV_Task\titem\ttwo", "3", {}, {"item two"}, {}},
    {"PB_SV_TaskEmpty // Clear current list first", "3", {}, {}, {}},
    {"PB_SV_Task", "3", {}, {}, {}},
    {"set UA_Foo \"bar\"", "3", {}, {}, {"UA_Foo \"bar\""}},
    {"ua_foo 5", "3", {}, {}, {"ua_foo \"5\""}},
    {"\"ua_foo\" \"5 6\"", "3", {}, {}, {"ua_foo \"5 6\""}},
    {"seta \"ua_a;quit\" \"1\"", "3", {}, {}, {"ua_aquit \"1\""}},
    {"ua_foo", "3", {}, {}, {}},
    {"\"ua_foo\"", "3", {}, {}, {}},
};

TEST_F(ReaderLines, EachLineIsSortedByTheFirstRuleThatApplies) {
  for (const LineCase& c : kLineCases) {
    SCOPED_TRACE(c.line);
    // Each read is non-merging, so no case carries state into the next. The CR LF ending is
    // removed before the line is sorted.
    read(std::string(c.line) + "\r\n");
    EXPECT_EQ(value("r_mode"), c.r_mode);
    EXPECT_EQ(binds(), c.binds);
    EXPECT_EQ(pb_list(1), c.tasks);
    EXPECT_EQ(uvs(), c.uvs);
    // The other eight lists must stay empty, which shows that a line lands in at most the one list
    // it names.
    for (int n = 0; n < 9; ++n)
      if (n != 1) EXPECT_TRUE(pb_list(n).empty()) << n;
  }
}

// Keywords match in any case but include their trailing blank. So PB_SV_CvarEmpty and a bare
// PB_SV_BanMask add nothing, PB_SV_Ban j matches no list, and PB_SV_RConPassword k does not fall
// into the RCon list.
TEST_F(ReaderLines, ListKeywordsIncludeTheirBlankAndAreTestedInOrder) {
  read("PB_SV_Cvar a\nPB_SV_CvarEmpty\nPB_SV_CVAR b\npb_sv_namelock c\nPB_SV_BadName d\nPB_SV_BanGuid e\n"
       "PB_SV_BanMask f\nPB_SV_BanMask\nPB_SV_ProtectName g\nPB_SV_ProtectTag h\nPB_SV_RCon i\n"
       "PB_SV_Ban j\nPB_SV_RConPassword k\n",
       2048);
  // The index order this shows: 0 Cvar, 1 Task (not in this file), 2 NameLock, 3 BadName, 4
  // BanGuid, 5 BanMask, 6 ProtectName, 7 ProtectTag, 8 RCon.
  const Lines expected[9] = {{"a", "b"}, {}, {"c"}, {"d"}, {"e"}, {"f"}, {"g"}, {"h"}, {"i"}};
  for (int n = 0; n < 9; ++n) EXPECT_EQ(pb_list(n), expected[n]) << n;
}

TEST_F(ReaderLines, PunkBusterSettingsNeedTheServerBit) {
  read("PB_SV_Sleep 100\nPB_SV_SpecName \"watcher\"\n", 2048);
  // Under mask 2048 the server bit 1024 is clear, so both boxes keep what they held before the
  // read.
  EXPECT_EQ(app->server().pb.pb_sleep.text(), "60");
  EXPECT_EQ(app->server().pb.pb_specname.text(), "");
  // With 1024 set, both lines land, and the lowercase keyword matches too.
  read("PB_SV_Sleep 100\npb_sv_specname \"watcher\"\n", 1024);
  EXPECT_EQ(app->server().pb.pb_sleep.text(), "100");
  EXPECT_EQ(app->server().pb.pb_specname.text(), "watcher");
}

TEST_F(ReaderLines, BindLinesAreSkippedWithoutImportBinds) {
  read("bind a \"screenshot\"\nbind r_mode 4\n", 3072, false);
  // With import binds off, the bind lines are dropped, and the three starting binds survive a
  // non-merging import.
  EXPECT_EQ(binds(), (Lines{"bind \"ESCAPE\" \"togglemenu\"", "bind \"~\" \"toggleconsole\"",
                            "bind \"`\" \"toggleconsole\""}));
  // "bind r_mode 4" is not read as a cvar line once binds are skipped.
  EXPECT_EQ(value("r_mode"), "3");
}

TEST_F(ReaderLines, EveryLineEndEndsALine) {
  // LF, CR LF, a lone CR, and a last line without an end.
  read("seta r_mode \"5\"\nseta si_name \"Alpha\"\r\nseta si_maxPlayers \"12\"\rseta com_showFPS \"1\"");
  EXPECT_EQ(value("r_mode"), "5");
  EXPECT_EQ(value("si_name"), "Alpha");
  EXPECT_EQ(value("si_maxPlayers"), "12");
  // The last line has no line end and is still read.
  EXPECT_EQ(value("com_showFPS"), "1");
}

TEST_F(ReaderLines, NamesOutsideTheMaskAreSkipped) {
  read("seta r_mode 5\nseta si_name \"Alpha\"\n", 1024);
  // Under 1024 the client cvar r_mode is skipped. It is read back under 2048, the mask that covers
  // its section.
  EXPECT_EQ(value("r_mode", 2048), "3");
  EXPECT_EQ(value("si_name", 1024), "Alpha");
}

TEST_F(ReaderLines, TheLastOfTwoValuesStaysAndEveryBindIsKept) {
  read("seta r_mode 5\nbind a \"x\"\nseta r_mode 6\nbind a \"x\"\n");
  // Of two values for one cvar, the later one wins, but binds are appended with no removal of
  // duplicates.
  EXPECT_EQ(value("r_mode"), "6");
  EXPECT_EQ(binds(), (Lines{"bind \"a\" \"x\"", "bind \"a\" \"x\""}));
}

TEST_F(ReaderLines, ReadConfigLineSortsWithoutAProgram) {
  // Leading blanks, tabs and the trailing comment are stripped, and the key is uppercased to
  // MOUSE1.
  const std::vector<ConfigLine> bind = read_config_line("  bind\t\"Mouse1\"  \"_attack\" // fire", true);
  ASSERT_EQ(bind.size(), 1u);
  EXPECT_EQ(bind[0].kind, ConfigLine::Kind::Bind);
  EXPECT_EQ(bind[0].name, "MOUSE1");
  EXPECT_EQ(bind[0].value, "_attack");
  // With binds off, a bind line yields no entry at all.
  EXPECT_TRUE(read_config_line("bind a x", false).empty());
  const std::vector<ConfigLine> item = read_config_line("pb_sv_rcon 50 \"kick\"", false);
  ASSERT_EQ(item.size(), 1u);
  EXPECT_EQ(item[0].kind, ConfigLine::Kind::PbListItem);
  EXPECT_EQ(item[0].list, 8);
  // A list item keeps its quotes, whereas the cvar value below loses them.
  EXPECT_EQ(item[0].value, "50 \"kick\"");
  const std::vector<ConfigLine> cvar = read_config_line("seta g_foo \"a b\" // x", false);
  ASSERT_EQ(cvar.size(), 1u);
  EXPECT_EQ(cvar[0].kind, ConfigLine::Kind::Cvar);
  EXPECT_EQ(cvar[0].name, "g_foo");
  EXPECT_EQ(cvar[0].value, "a b");
  // Each command of a line, in order.
  const std::vector<ConfigLine> two = read_config_line("seta ui_name \"Bob\"; bind x \"a;b\";seta g_foo 1", true);
  ASSERT_EQ(two.size(), 3u);
  EXPECT_EQ(two[0].value, "Bob");
  EXPECT_EQ(two[1].kind, ConfigLine::Kind::Bind);
  EXPECT_EQ(two[1].value, "a;b");
  EXPECT_EQ(two[2].name, "g_foo");
}

}  // namespace
}  // namespace vh
