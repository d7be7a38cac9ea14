// Configs written by the game, by hand and by other tools open, and their values land. The
// files stay where they are; the tests skip when the folder is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/lookup.h"
#include "configfiles/config_format.h"
#include "configfiles/config_reader.h"
#include "configfiles/fixture.h"
#include "configfiles/written_meaning.h"
#include "server/pb_config.h"
#include "server/server_window.h"
#include "windows/main_window.h"

namespace vh {
namespace {

// The shared test data stands beside the source tree (tests/data is two folders down in it).
const std::string kFolder = [] {
  // The path climbs three folders from the test data folder to the shared real configs.
  const std::string beside = std::string(VARNHOLD_TEST_DATA) + "/../../../shared/testdata/real-configs";
  // If that is not a folder, this fixed path is used even when it does not exist either. SetUp
  // then skips.
  return std::filesystem::is_directory(beside) ? beside : std::string("/work/shared/testdata/real-configs");
}();

class RealConfigs : public test::ProgramTest {
 protected:
  void SetUp() override {
    // Skipping before the base setup means a skipped test starts no program.
    if (!std::filesystem::is_directory(kFolder)) GTEST_SKIP() << kFolder << " is missing";
    ProgramTest::SetUp();
    start();
  }

 public:
  // Public so that the check functions, which receive the fixture by reference, can reach the
  // program.
  App& program() { return *app; }

  std::string value(const char* name, int mask = 3072) {
    const CvarAddress at = find_cvar(name, mask);
    // Section 0 means find_cvar did not know the name under this mask. A marker text makes the
    // mismatch show this instead of reading from section 0.
    if (at.section == 0) return "<not found>";
    app->gather_values(mask);
    return app->options().cvar_values[static_cast<size_t>(at.section)][static_cast<size_t>(at.index)];
  }
  // Compares whole stored lines, so quoting and key case must match exactly.
  bool has_bind(const std::string& line) {
    const auto& binds = app->main().binds.binds_list.items();
    return std::find(binds.begin(), binds.end(), line) != binds.end();
  }
  Server& server() { return app->server(); }
};

struct RealConfig {
  const char* file;
  // Runs after the file has been imported and checks what landed.
  std::function<void(RealConfigs&)> check;
};

TEST_F(RealConfigs, EachOpensAndItsValuesLand) {
  const RealConfig configs[] = {
      {"koosa-pl__Quake4-config__Quake4Config.cfg",
       [](RealConfigs& t) {
         // A value of -1 is kept as text.
         EXPECT_EQ(t.value("r_mode"), "-1");
         EXPECT_TRUE(t.has_bind("bind \"TAB\" \"_impulse19\""));
         EXPECT_TRUE(t.has_bind("bind \"y\" \"clientmessagemode 1\""));
       }},
      {"Astral-C__GameModdingMidterm__Quake4Config.cfg",
       [](RealConfigs& t) {
         const auto& binds = t.program().main().binds.binds_list.items();
         // The same bind appears twice, and both copies are kept.
         EXPECT_EQ(std::count(binds.begin(), binds.end(), "bind \"l\" \"_impulse41\""), 2);
         EXPECT_EQ(t.value("net_socksServer"), "");
       }},
      {"rg433__classmod__Quake4Config.cfg", [](RealConfigs& t) { EXPECT_EQ(t.value("ui_name"), "Player"); }},
      {"suijingfeng__Quake4-2__Quake4Config.cfg",
       [](RealConfigs& t) {
         EXPECT_EQ(t.value("si_map"), "mp/q4dm3");
         EXPECT_EQ(t.value("g_crosshairCustomFile"), "gfx/guis/crosshairs/crosshair_blaster.tga");
       }},
      {"rg433__classmod__fonts_default.cfg",
       [](RealConfigs& t) {
         EXPECT_TRUE(t.has_bind("bind \"r\" \"_impulse13\""));
         EXPECT_TRUE(t.has_bind("bind \"MWHEELDOWN\" \"_impulse14\""));
       }},
      {"rg433__classmod__fonts_dcakovan.cfg",
       [](RealConfigs& t) {
         EXPECT_EQ(t.value("ui_name"), "BISHOP");
         EXPECT_EQ(t.value("com_showFPS"), "1");
         EXPECT_TRUE(t.has_bind("bind \"MOUSE2\" \"_zoom\""));
         EXPECT_TRUE(t.has_bind("bind \"x\" \"toggle r_skipSpecular 1 0\""));
         EXPECT_TRUE(t.has_bind("bind \"m\" \"toggle r_showeditorimages\""));
       }},
      {"rg433__classmod__fonts_mal.cfg", [](RealConfigs& t) { EXPECT_GT(t.program().main().binds.binds_list.list_count(), 0); }},
      {"GameServerManagers__Game-Server-Configs__q4_tourney.cfg",
       [](RealConfigs& t) {
         EXPECT_EQ(t.value("si_name"), "Quake 4 Tourney Server");
         EXPECT_EQ(t.value("si_map"), "mp/q4dm11v1");
       }},
      {"GameServerManagers__Game-Server-Configs__q4_server.cfg",
       [](RealConfigs& t) {
         EXPECT_EQ(t.value("si_name"), "SERVERNAME");
         // The ".map" suffix is kept as the file gives it.
         EXPECT_EQ(t.value("si_map"), "mp/q4dm1.map");
         EXPECT_EQ(t.value("si_fragLimit"), "100");
       }},
      {"BestNoob__pbsv.cfg__pbsv.cfg",
       [](RealConfigs& t) {
         EXPECT_EQ(t.server().pb.pb_kicklen.text(), "3");
         EXPECT_EQ(t.server().pb.pb_cvarwalk.list_index(), 2);
         // List 3 holds bad-name items in file order, and the first one is checked as a whole
         // line.
         const auto& bad_names = t.server().lists.pb_stuff_list[3].items();
         ASSERT_FALSE(bad_names.empty());
         EXPECT_EQ(bad_names.front(), "10 Aimbutt");
         EXPECT_FALSE(t.server().lists.pb_stuff_list[1].items().empty());
       }},
      {"melkorazo__quake3-server__pb_pbsv.cfg",
       [](RealConfigs& t) {
         EXPECT_EQ(t.server().pb.pb_msgprefix.text(), "^3PunkBuster Server");
         EXPECT_EQ(t.server().pb.pb_maxcondls.text(), "4");
       }},
  };
  for (const RealConfig& c : configs) {
    SCOPED_TRACE(c.file);
    // Each import is non-merging, so each file is checked against the defaults rather than against
    // what the previous file left.
    const ImportResult result = config_import(*app, kFolder + "/" + c.file, 4047, true, false);
    ASSERT_TRUE(result.ok) << result.error;
    c.check(*this);
  }
}

// Each real config opened with the Import dialog's default boxes, and with every box ticked
// over what the one before left: every kind of file saved from the windows sets each cvar once,
// to what the windows show.
TEST_F(RealConfigs, EveryFileWrittenFromThemSetsWhatTheWindowsShowOnce) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(kFolder))
    if (entry.path().extension() == ".cfg") files.push_back(entry.path().filename().string());
  // Sorting fixes the order, since directory iteration gives none.
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty());
  for (const std::string& file : files) {
    // The merged import reads the file again over what the non-merging import left.
    for (const bool merge : {false, true}) {
      // This label names the file and the pass in every failure message.
      const std::string where = file + (merge ? ", merged" : "");
      ASSERT_TRUE(config_import(*app, kFolder + "/" + file, 4047, true, merge).ok) << where;
      for (const test::WrittenKind& kind : test::kWrittenKinds) test::expect_written_as_shown(*app, kind, where);
    }
  }
}

// A value followed by a comment that holds double quotes reads as the value alone, as the
// game reads it: in its box, and in the file written from it, which opens into the same text and
// writes again byte for byte.
TEST_F(RealConfigs, AValueBeforeACommentWithQuotesIsReadAlone) {
  const std::string path = kFolder + "/BestNoob__pbsv.cfg__pbsv.cfg";
  const platform::ReadResult file = platform::read_text_lines(path);
  ASSERT_TRUE(file.ok);
  // Finds the first line that starts with the keyword and a blank.
  const auto line = std::find_if(file.lines.begin(), file.lines.end(),
                                 [](const std::string& l) { return l.starts_with("pb_sv_AliasFn "); });
  ASSERT_NE(line, file.lines.end());
  // Confirms the file still holds the quoted comment this test depends on, before anything is
  // read.
  ASSERT_NE(line->find("//[Filename (default=\"pbalias.dat\")]"), std::string::npos) << *line;
  const std::string read = "pbalias.dat";

  ASSERT_TRUE(config_import(*app, path, 4047, true, false).ok);
  // pb_tb[0] shows the AliasFn value, which ends before the comment.
  EXPECT_EQ(server().pb.pb_tb[0].text(), read);
  platform::TextFileWriter first;
  // Writes the server lists and boxes into a writer held in memory, using the program's set
  // command.
  write_pb_config(first, server(), app->options().set_command);
  // The written lines must include the AliasFn line formatted the same way, with the value alone.
  EXPECT_NE(std::find(first.lines().begin(), first.lines().end(),
                      format_cfg_line(app->options().set_command, "", "PB_SV_AliasFn", read)),
            first.lines().end());

  const std::string written = tmp + "/pbsv.cfg";
  // commit puts the lines on disk so they can be imported again.
  ASSERT_TRUE(first.commit(written).ok);
  ASSERT_TRUE(config_import(*app, written, 4047, true, false).ok);
  platform::TextFileWriter second;
  write_pb_config(second, server(), app->options().set_command);
  // The file written from the reimport matches the first one line for line.
  EXPECT_EQ(second.lines(), first.lines());
}

}  // namespace
}  // namespace vh
