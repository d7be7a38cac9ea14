/*
 * Tests for write_config and write_autoexec on a started program. The Writer fixture starts the
 * app and fills every cvar section except 12 with catalogue defaults. It also empties the binds
 * and the player name and sets set_command to "set", so each file depends only on what a test
 * sets. The helpers either commit a file in the temp folder and read its bytes back for golden
 * comparison, or return the writer's lines for structural checks. Gather callbacks record each
 * mask the writers request, and a test can replace them to change values mid-write.
 */
#include "configfiles/config_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "configfiles/config_format.h"
#include "configfiles/fixture.h"
#include "server/server_window.h"
#include "windows/main_window.h"
#include "windows/mode_windows.h"

namespace vh {
namespace {

// The writers build from cvar_values as the tests fill them: gathering is left out, or
// recorded, so that the files depend on the values given here alone.
class Writer : public test::ProgramTest {
 protected:
  // start() must run before app is used; section 12 is left as start() set it.
  void SetUp() override {
    ProgramTest::SetUp();
    start();
    for (int section : kSections)
      if (section != 12)
        for (int i = 1; i <= catalogue().count(section); ++i) set(section, i, catalogue().entry(section, i).default_value);
    // Binds begin empty; a test that wants the default binds calls item_default_Click itself.
    app->main().binds.binds_list.clear();
    app->main().player_tb[0].set_text("");
    app->options().set_command = "set";
  }

  // cvar_values is indexed by section, then by the 1-based entry index the catalogue loops use.
  void set(int section, int index, std::string value) {
    app->options().cvar_values[static_cast<size_t>(section)][static_cast<size_t>(index)] = std::move(value);
  }
  void add_lines(ui::ListBox& list, std::initializer_list<const char*> lines) {
    for (const char* line : lines) list.add_item(line);
  }

  // The bytes of a config written to tmp/name.
  std::string config(int mask, const std::string& config_name = "", const std::string& name = "server.cfg") {
    // A commit must succeed before the file is read back, so a failed write shows as its own
    // error.
    platform::TextFileWriter file;
    const std::string path = tmp + "/" + name;
    write_config(*app, file, path, mask, config_name, gathered);
    EXPECT_TRUE(file.commit(path).ok);
    return test::read_bytes(path);
  }
  std::string autoexec(int mask) {
    platform::TextFileWriter file;
    write_autoexec(*app, file, mask, gathered);
    EXPECT_TRUE(file.commit(tmp + "/autoexec.cfg").ok);
    return test::read_bytes(tmp + "/autoexec.cfg");
  }
  std::vector<std::string> config_lines(int mask, const std::string& config_name = "") {
    // Nothing is committed here, but the path is still passed because the written launch line
    // takes the file name from it.
    platform::TextFileWriter file;
    write_config(*app, file, tmp + "/server.cfg", mask, config_name, gathered);
    return file.lines();
  }
  std::vector<std::string> autoexec_lines(int mask) {
    platform::TextFileWriter file;
    write_autoexec(*app, file, mask, gathered);
    return file.lines();
  }

  // Binds with a bare key, a quoted key, quotes in the command and a 27-character key; user
  // variables with quotes in the value and a name over 32 characters; a coloured player name.
  void binds_and_user_variables() {
    // These four binds cover a bare key, a quoted key, quotes inside the command and a
    // 27-character key, which reaches the padding edge of format_cfg_line.
    add_lines(app->main().binds.binds_list,
              {"bind mouse1 \"+attack\"", "bind \"MOUSE2\" \"+moveup\"", "bind t \"say \"gg\" all\"",
               "bind ABCDEFGHIJKLMNOPQRSTUVWXYZ_ \"_impulse1\""});
    add_lines(app->main().uv_list, {"ua_rate \"25000\"", "ua_say \"a \"b\" c\"",
                                    "ua_abcdefghijklmnopqrstuvwxyz_01234 \"long\"", "ua_empty \"\""});
    // Player text mixing a colour digit, an "^I" code and "^^", so the title must come out
    // stripped.
    app->main().player_tb[0].set_text("^1dor^Iabc1v^^");
    set(1, 1, "^1dorv");
    set(1, 2, " spaced ");
    set(4, 10, "");
    app->options().restart_first = true;
    app->options().base_cfg = "base";
  }

  // Every mask passed to gathered, in call order; tests compare it to check how often and with
  // what masks the writers gather.
  std::vector<int> gathers;
  Gather gathered = [this](int mask) { gathers.push_back(mask); };
};

// Counts lines that start with the prefix, so a block can be asserted present exactly once or
// absent.
size_t count_prefix(const std::vector<std::string>& lines, const std::string& prefix) {
  return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(prefix); }));
}

// Lines from index from to the end, used to compare the closing part of a file.
std::vector<std::string> tail(const std::vector<std::string>& lines, size_t from) {
  return {lines.begin() + static_cast<long>(from), lines.end()};
}

// Lines of the script header for a mask with no version line.
constexpr size_t kBareHeader = 13;

// One client write gathers exactly once, with its own mask 2048.
TEST_F(Writer, ClientConfigWithTheDefaults) {
  app->main().item_default_Click();  // the default binds and player name
  test::expect_golden("client_2048_set.cfg", config(2048));
  EXPECT_EQ(gathers, std::vector<int>{2048});
}

TEST_F(Writer, ClientConfigWithBindsAndUserVariables) {
  binds_and_user_variables();
  // The golden name uses "empty" for the empty set_command.
  for (const char* set_command : {"", "seta"}) {
    app->options().set_command = set_command;
    test::expect_golden(std::string("client_binds_uv_") + (*set_command ? set_command : "empty") + ".cfg",
                        config(2048, " my cfg"));
  }
}

TEST_F(Writer, ClientConfigWithServerCvars) {
  app->options().set_command = "seta";
  set(9, 30, "Q4MASTER.idsoftware.com");  // differs in letter case only: written
  set(11, 14, "dorv");
  set(11, 18, "dorv@example.org");
  set(11, 26, "http://example.org");
  test::expect_golden("client_server_3072_seta.cfg", config(3072));
}

// The binds and base_cfg set here must not reach a server config. The expected gathers show a
// server write gathers 1024 and then 2048.
TEST_F(Writer, ServerConfigForTheBaseGame) {
  app->server().server_tb[3].set_text("^2Quake 4 ^7Server");
  add_lines(app->main().binds.binds_list, {"bind mouse1 \"+attack\""});  // not in a server config
  app->options().base_cfg = "leftover";                               // nor this
  test::expect_golden("server_1024_set.cfg", config(1024));
  EXPECT_EQ(gathers, (std::vector<int>{1024, 2048}));

  // The second write sets a LAN server, restart and an empty set_command on the same app.
  gathers.clear();
  app->options().set_command = "";
  app->options().restart_first = true;
  app->server().server_chkb[0].set_value(1);  // LAN Server: no heartbeat
  set(9, 1, "1");
  set(11, 21, "dorv's box");
  test::expect_golden("server_1024_empty.cfg", config(1024));
}

TEST_F(Writer, ViewBobValuesOfAServerConfigComeFromTheSecondGather) {
  // The lambda writes "stale" on the 1024 gather and "from client" on the 2048 gather. A single
  // pm_bobpitch line with the client value shows that the line is written after the second gather.
  gathered = [this](int mask) {
    gathers.push_back(mask);
    set(1, 15, mask == 2048 ? "from client" : "stale");
  };
  const auto lines = config_lines(1024);
  EXPECT_EQ(count_prefix(lines, "set pm_bobpitch"), 1u);
  EXPECT_NE(std::find(lines.begin(), lines.end(), format_cfg_line("set", "set", "pm_bobpitch", "from client")), lines.end());
}

TEST_F(Writer, ServerBlocksFollowTheMask) {
  const struct {
    int mask;
    bool weapon_stay, vote_flags, gamelog, view_bobbing;
    // Masks 1280 (1024+256) and 1088 (1024+64) show which extra bits suppress server lines. Mask
    // 3072 drops the View Bobbing heading, yet pm_bobpitch still appears once in every case.
    size_t use_smp;  // r_useSMP lines: 8.6 in client configs, 11.6 in server configs
  } cases[] = {
      {1024, true, true, true, true, 1},     {1280, false, false, false, true, 1},
      {1088, true, false, true, true, 1},    {1028, true, true, true, true, 1},
      {1025, true, true, true, true, 1},     {3072, true, true, true, false, 1},
      {2048 + 1024 + 256 + 64, true, true, true, false, 1},
  };
  for (const auto& c : cases) {
    const auto lines = config_lines(c.mask);
    EXPECT_EQ(count_prefix(lines, "set si_weaponStay "), c.weapon_stay ? 1u : 0u) << c.mask;
    EXPECT_EQ(count_prefix(lines, "set si_voteFlags "), c.vote_flags ? 1u : 0u) << c.mask;
    EXPECT_EQ(count_prefix(lines, "set g_gamelog "), c.gamelog ? 1u : 0u) << c.mask;
    EXPECT_EQ(count_prefix(lines, "// View Bobbing"), c.view_bobbing ? 1u : 0u) << c.mask;
    EXPECT_EQ(count_prefix(lines, "set pm_bobpitch "), 1u) << c.mask;
    EXPECT_EQ(count_prefix(lines, "set r_useSMP "), c.use_smp) << c.mask;
  }
}

TEST_F(Writer, ServerConfigNamesTheModFolderAndEndsWithItsBlock) {
  app->options().server_fs_game = "gtr";
  const auto lines = config_lines(1025);
  // Index 4 holds the GTR line: the header puts "// ", the title and "// " at 0 to 2, and bit 1024
  // puts Q4Base at 3.
  EXPECT_EQ(lines[4], "// GTR v0.12m");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "// +set fs_game gtr +exec server.cfg"), lines.end());
  const auto last = std::find(lines.begin(), lines.end(), "// GTR Server Settings");
  ASSERT_NE(last, lines.end());
  EXPECT_EQ(tail(lines, lines.size() - 7),
            (std::vector<std::string>{"\r\n", "// Start Server", "spawnServer", "heartbeat", "\r\n",
                                      "echo \"Config loaded\"", "// EOF"}));
  EXPECT_EQ(count_prefix(lines, "exec "), 0u);
}

TEST_F(Writer, ModBlocksStandInTheirOrderWithTheirBinds) {
  // 4047 is 4095 without bits 32 and 16. A heading is found as two blank lines, "// ", the
  // heading, then "// ". The mods follow in a fixed order, each client block before its server
  // block.
  const auto lines = config_lines(4047);
  std::vector<std::string> headings;
  for (size_t i = 4; i + 1 < lines.size(); ++i)
    if (lines[i - 4] == "\r\n" && lines[i - 3] == "\r\n" && lines[i - 2] == "// " && lines[i] == "// ")
      headings.push_back(lines[i - 1]);
  EXPECT_EQ(headings, (std::vector<std::string>{"// Q4MAX Settings", "// Q4MAX Server Settings", "// X-Battle Settings",
                                                "// X-Battle Server Settings", "// RA4 Settings", "// RA4 Server Settings",
                                                "// GTR Settings", "// GTR Server Settings"}));
  EXPECT_EQ(count_prefix(lines, "// CVars"), 4u);

  // One block in full: its own window's binds, "// CVars", every entry of the section.
  app->ra4().binds.binds_list.add_item("bind r \"ra4\"");
  app->gtr().binds.binds_list.add_item("bind \"g\" \"+gtr\"");
  set(22, 1, "v1");
  // Mask 2 alone gives the GTR client block: the GTR window's binds appear, and the RA4 bind added
  // above does not.
  const auto gtr = config_lines(2);
  std::vector<std::string> expected = {"\r\n", "// ", "// GTR Settings", "// ", "\r\n", "// Binds",
                                       format_cfg_line("set", "bind", "\"g\"", "+gtr"), "\r\n", "// CVars"};
  for (int i = 1; i <= catalogue().count(22); ++i)
    expected.push_back(format_cfg_line("set", "set", catalogue().entry(22, i).name, i == 1 ? "v1" : catalogue().entry(22, i).default_value));
  expected.insert(expected.end(), {"\r\n", "echo \"Config loaded\"", "// EOF"});
  // With one version line, the block starts one line past the bare header.
  EXPECT_EQ(tail(gtr, kBareHeader + 1), expected);
  EXPECT_EQ(gtr[3], "// GTR v0.12m");
}

TEST_F(Writer, ModsAloneHaveNoBaseGameParts) {
  add_lines(app->main().binds.binds_list, {"bind mouse1 \"+attack\""});
  // 768 is 512+256: Q4MAX client and server only, so no unbindall and no player block.
  const auto lines = config_lines(512 + 256);
  EXPECT_EQ(lines[3], "// Q4MAX v0.74");
  EXPECT_EQ(lines[4], "// ");
  EXPECT_EQ(count_prefix(lines, "unbindall"), 0u);
  EXPECT_EQ(count_prefix(lines, "// Player"), 0u);
  EXPECT_EQ(lines[kBareHeader + 1], "\r\n");
  EXPECT_EQ(lines[kBareHeader + 3], "// Q4MAX Settings");
}

TEST_F(Writer, EmptyMaskGivesTheHeaderResetAndExecOnly) {
  app->options().restart_first = true;
  app->options().base_cfg = "base.cfg";
  // restart_first and base_cfg still apply with no bits set, and the echo line quotes the config
  // name.
  const auto lines = config_lines(0, "x");
  EXPECT_EQ(tail(lines, kBareHeader),
            (std::vector<std::string>{"// Reset", "cvar_restart", "\r\n", "exec base.cfg", "\r\n", "echo \"'x' loaded\"", "// EOF"}));
}

TEST_F(Writer, TitleLines) {
  const struct {
    const char* player;
    const char* config_name;
    const char* title;
  } cases[] = {
      {"", "", "// Quake 4 Config"},
      {"^1^2", "", "// Quake 4 Config"},
      {"^1^2", "^1x", "// Quake 4 Config [^1x]"},
      {"^5dorv", "", "// dorv's Quake 4 Config"},
      {"dorv", "  ", "// dorv's Quake 4 Config [  ]"},
  };
  // The player part of the title is colour-stripped, and text that strips to nothing drops the
  // possessive. The config name is kept verbatim, colour codes and blanks included, both in
  // brackets and in the second-to-last echo line.
  for (const auto& c : cases) {
    app->main().player_tb[0].set_text(c.player);
    const auto lines = config_lines(2048, c.config_name);
    EXPECT_EQ(lines[1], c.title);
    EXPECT_EQ(lines[lines.size() - 2], *c.config_name ? "echo \"'" + std::string(c.config_name) + "' loaded\"" : "echo \"Config loaded\"");
  }
}

TEST_F(Writer, AutoexecScripts) {
  // An autoexec also gathers once with its mask.
  test::expect_golden("autoexec_2048_set.cfg", autoexec(2048));
  EXPECT_EQ(gathers, std::vector<int>{2048});

  add_lines(app->main().uv_list, {"ua_rate \"25000\"", "ua_say \"a \"b\" c\""});
  app->main().player_tb[0].set_text("^3dorv");
  set(11, 14, "dorv");
  set(11, 22, "40");
  app->options().set_command = "";
  test::expect_golden("autoexec_3072_empty.cfg", autoexec(3072));
  app->options().set_command = "seta";
  test::expect_golden("autoexec_2048_seta.cfg", autoexec(2048));
}

TEST_F(Writer, AutoexecBlocksOfModsAndEmptyMasks) {
  app->main().uv_list.add_item("ua_rate \"25000\"");
  // A user variable alone adds nothing to an autoexec of mask 0.
  EXPECT_EQ(tail(autoexec_lines(0), kBareHeader), (std::vector<std::string>{"\r\n", "// EOF"}));

  // The mod client lines have no heading and no blank pair; the next heading follows at once.
  set(22, 39, "gimmik");
  // The autoexec title keeps "'s" even with an empty player name, unlike the config title.
  const auto lines = autoexec_lines(512 + 256 + 8 + 4 + 2);
  EXPECT_EQ(lines[1], "// 's Quake 4 Autoexec");
  EXPECT_EQ(tail(lines, kBareHeader + 3),
            (std::vector<std::string>{"// Q4MAX Server Settings", "\r\n", "// RA4 Server Settings", "\r\n", "// GTR Settings",
                                      format_cfg_line("set", "set", "cl_gimmikMod", "gimmik"), "\r\n", "\r\n", "// EOF"}));
}

// Every entry of a section the writers write has a line in some config, and every entry the game
// does not archive a line in some autoexec, so an entry appended to a section is never left out
// silently. The Q4MAX mode config keys are written by the mode config, not here.
TEST_F(Writer, EveryEntryOfAWrittenSectionHasItsLine) {
  // Section 19 is written by the mode config, so it is skipped here.
  constexpr int kWrittenElsewhere[] = {19};
  // The autoexec leaves out the first master server: the game reads it only (flag 16).
  const std::vector<std::string> autoexec_leaves_out = {"net_master0"};
  // Each entry of every section with a nonzero bit gets its own value, so no line can match a
  // default by chance.
  for (const Section& s : kSectionTable)
    if (s.bit != 0)
      for (int i = 1; i <= catalogue().count(s.id); ++i) set(s.id, i, "v" + std::to_string(i));

  // The name is the second word of every line starting with "set", which relies on set_command
  // being "set".
  auto names = [](const std::vector<std::vector<std::string>>& files) {
    std::vector<std::string> out;
    for (const auto& lines : files)
      for (const std::string& line : lines)
        if (line.starts_with("set")) {
          const size_t from = line.find(' ') + 1;
          out.push_back(line.substr(from, line.find(' ', from) - from));
        }
    return out;
  };
  // Mask 4095 sets every bit; 1024 alone adds the lines a plain server config writes.
  const std::vector<std::string> in_configs = names({config_lines(4095), config_lines(1024)});
  const std::vector<std::string> in_autoexecs = names({autoexec_lines(4095)});
  auto holds = [](const std::vector<std::string>& v, const std::string& name) {
    return std::find(v.begin(), v.end(), name) != v.end();
  };
  for (const Section& s : kSectionTable) {
    if (s.bit == 0 || std::find(std::begin(kWrittenElsewhere), std::end(kWrittenElsewhere), s.id) != std::end(kWrittenElsewhere))
      continue;
    for (int i = 1; i <= catalogue().count(s.id); ++i) {
      const cvar_info& entry = catalogue().entry(s.id, i);
      EXPECT_TRUE(holds(in_configs, entry.name)) << "section " << s.id << " entry " << i << " " << entry.name
                                                 << " is written by no block of the config writer";
      // Entries with flags below kAR must also appear in some autoexec.
      if (entry.flags < kAR && !holds(autoexec_leaves_out, entry.name))
        EXPECT_TRUE(holds(in_autoexecs, entry.name)) << "section " << s.id << " entry " << i << " " << entry.name
                                                     << " is written by no block of the autoexec writer";
    }
  }
}

}  // namespace
}  // namespace vh
