// What a whole import leaves in the windows: merging or not, with binds or not, and a file that
// cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "catalogue/catalogue.h"
#include "catalogue/lookup.h"
#include "configfiles/config_reader.h"
#include "configfiles/fixture.h"
#include "server/server_window.h"
#include "windows/main_window.h"
#include "windows/mode_windows.h"

namespace vh {
namespace {

using Lines = std::vector<std::string>;

// The three binds the client window starts with, which survive any import that leaves binds alone.
const Lines kDefaultBinds = {"bind \"ESCAPE\" \"togglemenu\"", "bind \"~\" \"toggleconsole\"",
                             "bind \"`\" \"toggleconsole\""};

// One line of each kind the outcomes depend on: unbindall, a bind, a user variable, a task item
// and r_mode, all ended by CR LF.
constexpr const char* kFile =
    "unbindall\r\n"
    "bind x \"y\"\r\n"
    "seta ua_a \"1\"\r\n"
    "PB_SV_Task t\r\n"
    "seta r_mode \"6\"\r\n";

class ReaderOutcomes : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    start();
    // The file is written once per test. AFileThatCannotBeReadChangesNothing uses other paths and
    // leaves this one untouched.
    path = tmp + "/in.cfg";
    std::ofstream(path, std::ios::binary) << kFile;
    // The user's own state before the import.
    Main& main = app->main();
    main.binds.binds_list.add_item("bind q \"quit\"");
    main.uv_list.add_item("ua_mine \"0\"");
    // Sets r_mode (section 6) to 5, away from its default, so the tests can tell a reset from a
    // value that was kept.
    app->cvar_apply(6, find_cvar("r_mode", 2048).index, "5");
    // server_tb[3] shows si_name, which kFile does not set. A merge must therefore keep "Changed",
    // and a reset must restore the default.
    app->server().server_tb[3].set_text("Changed");
    app->server().lists.pb_stuff_list[1].add_item("mine");
    // List 1 is also filled by the file, but list 6 is not. A merge appends to the first and
    // leaves the second alone.
    app->server().lists.pb_stuff_list[6].add_item("mine");
    auto& rotation = app->server().rotation;
    rotation.map_map.set_text("mp/q4dm1");
    // Puts "si_map mp/q4dm1" into the rotation list through the same click a user would make.
    rotation.map_add_Click();
    for (ModeWindow* w : mod_windows()) w->binds.binds_list.add_item("bind m \"mod\"");
  }

  std::vector<ModeWindow*> mod_windows() { return {&app->q4max(), &app->xbattle(), &app->ra4(), &app->gtr()}; }

  std::string value(int section, int index) {
    // Sections 1 to 8 belong to the client mask 2048, and 9 and above to the server mask 1024. For
    // example, value(6, i) gathers under 2048.
    app->gather_values(section <= 8 ? 2048 : 1024);
    return app->options().cvar_values[static_cast<size_t>(section)][static_cast<size_t>(index)];
  }

  // The client window's state after a non-merging import of a file that sets only r_mode:
  // its defaults, except what the later resets of the other windows change through their
  // forwards and mirrors.
  void expect_client_after_reset() {
    const std::map<std::string, std::string> changed_by_later_resets = {
        {"g_crosshairSize", "100"},  // the Q4MAX reset, through the crosshair mirror
        {"r_mode", "6"},             // the file
    };
    // Catalogue indexes run from 1 through count(s), and every client entry is checked against its
    // default unless the map lists it.
    for (int s = 1; s <= 8; ++s)
      for (int i = 1; i <= catalogue().count(s); ++i) {
        const cvar_info& entry = catalogue().entry(s, i);
        const auto found = changed_by_later_resets.find(entry.name);
        EXPECT_EQ(value(s, i), found != changed_by_later_resets.end() ? found->second : entry.default_value) << entry.name;
      }
  }

  std::string path;
};

struct BindsCase {
  bool merge;
  bool import_binds;
  Lines binds;
};
// {true, false} gives "MergeWithoutBinds". PrintTo uses the same label, so test names and failure
// messages match.
std::string name_of(const BindsCase& c) {
  return std::string(c.merge ? "Merge" : "Replace") + (c.import_binds ? "WithBinds" : "WithoutBinds");
}
void PrintTo(const BindsCase& c, std::ostream* out) { *out << name_of(c); }

// Deriving from ReaderOutcomes gives every parameter the same prepared state from SetUp.
class ReaderBindsFlags : public ReaderOutcomes, public testing::WithParamInterface<BindsCase> {};

TEST_P(ReaderBindsFlags, TheClientBindsListFollowsTheTwoFlags) {
  const BindsCase& c = GetParam();
  ASSERT_TRUE(config_import(*app, path, 4047, c.import_binds, c.merge).ok);
  EXPECT_EQ(app->main().binds.binds_list.items(), c.binds);
}

// The cases are: replacing with binds leaves only the file's bind; replacing without binds
// restores the defaults and drops the user's q; merging with binds leaves only the file's bind;
// merging without binds keeps the defaults plus q.
INSTANTIATE_TEST_SUITE_P(
    MergeAndImportBinds, ReaderBindsFlags,
    testing::Values(BindsCase{false, true, {"bind \"x\" \"y\""}}, BindsCase{false, false, kDefaultBinds},
                    BindsCase{true, true, {"bind \"x\" \"y\""}},
                    BindsCase{true, false, {kDefaultBinds[0], kDefaultBinds[1], kDefaultBinds[2], "bind q \"quit\""}}),
    [](const testing::TestParamInfo<BindsCase>& info) { return name_of(info.param); });

TEST_F(ReaderOutcomes, WithoutMergingEveryWindowStartsFromItsDefaults) {
  ASSERT_TRUE(config_import(*app, path, 4047, true, false).ok);
  expect_client_after_reset();
  EXPECT_EQ(app->server().server_tb[3].text(), "Quake 4 Server");
  // The user's ua_mine is gone, and only the file's variable remains.
  EXPECT_EQ(app->main().uv_list.items(), Lines{"ua_a \"1\""});
  for (int n = 0; n < 9; ++n)
    EXPECT_EQ(app->server().lists.pb_stuff_list[static_cast<size_t>(n)].items(), n == 1 ? Lines{"t"} : Lines{}) << n;
  EXPECT_TRUE(app->server().rotation.map_list.items().empty());
  EXPECT_TRUE(app->server().rotation.map_list2.items().empty());
  // A reset leaves the mode windows' bind lists empty.
  for (ModeWindow* w : mod_windows()) EXPECT_TRUE(w->binds.binds_list.items().empty()) << w->name();
}

TEST_F(ReaderOutcomes, MergingAddsToWhatTheWindowsHold) {
  ASSERT_TRUE(config_import(*app, path, 4047, true, true).ok);
  // The file's 6 overwrites the user's 5.
  EXPECT_EQ(value(6, find_cvar("r_mode", 2048).index), "6");
  EXPECT_EQ(app->server().server_tb[3].text(), "Changed");
  // Items already held come first, and the file's follow in file order.
  EXPECT_EQ(app->main().uv_list.items(), (Lines{"ua_mine \"0\"", "ua_a \"1\""}));
  EXPECT_EQ(app->server().lists.pb_stuff_list[1].items(), (Lines{"mine", "t"}));
  EXPECT_EQ(app->server().lists.pb_stuff_list[6].items(), Lines{"mine"});
  EXPECT_EQ(app->server().rotation.map_list.items(), Lines{"si_map mp/q4dm1"});
  for (ModeWindow* w : mod_windows()) EXPECT_EQ(w->binds.binds_list.items(), Lines{"bind m \"mod\""}) << w->name();
}

TEST_F(ReaderOutcomes, AnEmptyFileLeavesTheDefaults) {
  // Truncates the file to zero bytes.
  std::ofstream(path, std::ios::trunc);
  ASSERT_TRUE(config_import(*app, path, 4047, true, false).ok);
  // Even the default binds are gone, since binds are imported and nothing is merged.
  EXPECT_TRUE(app->main().binds.binds_list.items().empty());
  EXPECT_TRUE(app->main().uv_list.items().empty());
  EXPECT_EQ(value(6, find_cvar("r_mode", 2048).index), catalogue().entry(6, find_cvar("r_mode", 2048).index).default_value);
  EXPECT_EQ(app->server().server_tb[3].text(), "Quake 4 Server");
}

TEST_F(ReaderOutcomes, AFileThatCannotBeReadChangesNothing) {
  std::filesystem::create_directories(tmp + "/folder.cfg");
  // A missing file, a folder with a config name, and the temporary folder itself.
  std::vector<std::string> paths = {tmp + "/missing.cfg", tmp + "/folder.cfg", tmp};
  // Root can open a file whose permissions are all cleared, so the locked case is added only for
  // other users.
  if (::geteuid() != 0) {
    const std::string locked = tmp + "/locked.cfg";
    std::ofstream(locked) << kFile;
    ::chmod(locked.c_str(), 0);
    paths.push_back(locked);
  }
  for (const std::string& p : paths) {
    SCOPED_TRACE(p);
    const ImportResult result = config_import(*app, p, 4047, true, false);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
    // Every value from SetUp is still in place after each failed import in turn.
    EXPECT_EQ(value(6, find_cvar("r_mode", 2048).index), "5");
    EXPECT_EQ(app->main().binds.binds_list.items(),
              (Lines{kDefaultBinds[0], kDefaultBinds[1], kDefaultBinds[2], "bind q \"quit\""}));
    EXPECT_EQ(app->main().uv_list.items(), Lines{"ua_mine \"0\""});
    EXPECT_EQ(app->server().rotation.map_list.items(), Lines{"si_map mp/q4dm1"});
  }
}

}  // namespace
}  // namespace vh
