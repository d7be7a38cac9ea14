// The map cycle script and "Save Mapcycle Script", driven from the server window's rotation.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "server/map_rotation.h"
#include "server/mapcycle.h"
#include "server/server_window.h"
#include "support/dialog_fixture.h"

namespace vh {
namespace {

namespace fs = std::filesystem;

class MapcycleScript : public test::SavingTest {
 protected:
  void SetUp() override {
    SavingTest::SetUp();
    start();
  }

  MapRotation& rotation() { return app->server().rotation; }

  // One entry added through the editor; the map is typed unless a list position is given.
  struct Entry {
    std::string map;
    std::string frags, time;
    int gametype = 0;
    std::vector<std::pair<std::string, std::string>> custom;
    std::string repeat = "0";
  };
  void add(const Entry& e) {
    rotation().map_map.set_text(e.map);
    rotation().map_fraglimit.set_text(e.frags);
    rotation().map_timelimit.set_text(e.time);
    rotation().map_gametype.set_list_index(e.gametype);
    for (size_t i = 0; i < e.custom.size(); ++i) {
      rotation().map_customcvars[i].set_text(e.custom[i].first);
      rotation().map_customvalues[i].set_text(e.custom[i].second);
    }
    rotation().map_repeat.set_text(e.repeat);
    rotation().map_add_Click();
  }

  void expect_dialog(std::function<void(Mapcycle&)> act) {
    test::expect_dialog(host, "Mapcycle", act);
  }
  // What "Generate Script >>" does.
  void generate() {
    if (rotation().map_list.list_count() > 0) app->mapcycle().show_modal();
  }
  // The user picks tmp/out, clicks into the name box and types a name, then saves.
  void save_as(Mapcycle& f, const std::string& name) {
    ASSERT_TRUE(f.Dir1.set_path(tmp + "/out"));
    f.mapcycle_name.click();
    f.mapcycle_name.set_text(name);
    f.go.click();
  }
};

TEST_F(MapcycleScript, OneEntryFromTheMapList) {
  rotation().map_maps.user_choose(3);  // "q4dm1 - The Fragging Yard"
  rotation().map_add_Click();
  expect_dialog([&](Mapcycle& f) {
    save_as(f, "one");
    EXPECT_TRUE(f.closed());
  });
  host.expect_message(test::messages::mapcycle_generated());
  generate();
  EXPECT_EQ(host.messages.back().title, "Mapcycle Script Generator");
  EXPECT_EQ(host.messages.back().icon, ui::Icon::Information);
  test::expect_golden("mapcycle/one_entry.scriptcfg", test::read_bytes(out("one.scriptcfg")));
  EXPECT_TRUE(rotation().map_list.items().empty());
  EXPECT_TRUE(rotation().map_list2.items().empty());
}

TEST_F(MapcycleScript, SeveralEntriesWithCustomRows) {
  // Limits, a game type with a space, and two repetitions.
  add({"mp/q4dm1", "20", "10", 3, {}, "2"});
  // A value with spaces, an empty value, a name typed with a space, a name of quotes only (no
  // name once its quotes are dropped); no repetitions text.
  add({"mp/q4dm2", "", "", 0, {{"g_foo", "a b  c"}, {"g_empty", ""}, {"bad name", "v"}, {"\"\"", "q"}}, ""});
  // A ";" typed into the map field is dropped: the map stays one part.
  add({"mp/q4ctf1;g_semi 1;junk;;", "", "", 4, {}, "x"});
  add({"mp/q4dm3", "", "", 0, {}, "12"});
  expect_dialog([&](Mapcycle& f) { save_as(f, "several"); });
  host.expect_message(test::messages::mapcycle_generated());
  generate();
  test::expect_golden("mapcycle/several_entries.scriptcfg", test::read_bytes(out("several.scriptcfg")));
}

TEST_F(MapcycleScript, TheNameBoxIsEmptiedByTheFirstClickOfEachShowing) {
  add({"mp/q4dm1"});
  expect_dialog([&](Mapcycle& f) {
    EXPECT_EQ(f.mapcycle_name.text(), "mycycle");
    EXPECT_EQ(f.label_extension.caption(), ".scriptcfg");
    f.mapcycle_name.set_text("typed first");
    f.mapcycle_name.click();
    EXPECT_EQ(f.mapcycle_name.text(), "");
    f.mapcycle_name.set_text("kept");
    f.mapcycle_name.click();
    EXPECT_EQ(f.mapcycle_name.text(), "kept");
    f.cancel.click();
  });
  generate();
  expect_dialog([&](Mapcycle& f) {
    EXPECT_EQ(f.mapcycle_name.text(), "mycycle");
    EXPECT_FALSE(f.name_cleared);
    f.cancel.click();
  });
  generate();
  EXPECT_EQ(rotation().map_list.list_count(), 1);
}

TEST_F(MapcycleScript, NoAtTheOverwriteQuestionKeepsFileDialogAndRotation) {
  std::ofstream(out("mycycle.scriptcfg")) << "old";
  add({"mp/q4dm1"});
  expect_dialog([&](Mapcycle& f) {
    ASSERT_TRUE(f.Dir1.set_path(tmp + "/out"));
    f.go.click();
    EXPECT_FALSE(f.closed());
    f.cancel.click();
  });
  host.expect_message(test::messages::overwrite("mycycle.scriptcfg"), ui::Answer::No);
  generate();
  EXPECT_EQ(test::read_bytes(out("mycycle.scriptcfg")), "old");
  EXPECT_EQ(rotation().map_list.list_count(), 1);
}

TEST_F(MapcycleScript, AFailedWriteIsReportedAndKeepsTheRotation) {
  add({"mp/q4dm1"});
  expect_dialog([&](Mapcycle& f) {
    ASSERT_TRUE(f.Dir1.set_path(tmp + "/out"));
    f.mapcycle_name.click();
    f.mapcycle_name.set_text("missing/sub");
    f.go.click();
    EXPECT_FALSE(f.closed());
    f.cancel.click();
  });
  host.expect_message(test::messages::not_written(tmp + "/out/missing/sub.scriptcfg", "No such file or directory"));
  generate();
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(rotation().map_list.list_count(), 1);
}

TEST_F(MapcycleScript, ADriveWithoutFreeSpaceWritesNothing) {
  add({"mp/q4dm1"});
  drives.set_available_space(tmp, 0);
  expect_dialog([&](Mapcycle& f) {
    ASSERT_TRUE(f.Dir1.set_path(tmp + "/out"));
    f.go.click();
    EXPECT_FALSE(f.closed());
    f.cancel.click();
  });
  host.expect_message(test::messages::no_space());
  generate();
  EXPECT_FALSE(fs::exists(out("mycycle.scriptcfg")));
  EXPECT_EQ(rotation().map_list.list_count(), 1);
}

TEST(MapcycleHelpers, DetectAndTabs) {
  struct Case {
    const char* text;
    int n;
    char target;
    int position;
  };
  const Case cases[] = {
      {"a;b;c", 1, ';', 2}, {"a;b;c", 2, ';', 4}, {"a;b;c", 3, ';', -1}, {"", 1, ';', -1},
      {"", 0, ';', 0},      {"a;b", -1, ';', 0},  {";", 1, ';', 1},      {"si_map x y", 1, ' ', 7},
  };
  for (const Case& c : cases) EXPECT_EQ(detect(c.text, c.n, c.target), c.position) << c.text << " " << c.n;
  EXPECT_EQ(tabs(0), "");
  EXPECT_EQ(tabs(-2), "");
  EXPECT_EQ(tabs(3), std::string(12, ' '));
}

}  // namespace
}  // namespace vh
