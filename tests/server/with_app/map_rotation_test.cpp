// The map rotation editor: entries built from the fields, removal, clearing and the map chooser.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "server/server_fixture.h"

namespace vh {
namespace {

struct Rotation : test::ServerTest {
  MapRotation* r = nullptr;
  void SetUp() override {
    test::ServerTest::SetUp();
    r = &server->rotation;
  }
  void expect_reset() {
    EXPECT_EQ(r->map_map.text(), "");
    EXPECT_EQ(r->map_maps.list_index(), -1);
    EXPECT_EQ(r->map_fraglimit.text(), "");
    EXPECT_EQ(r->map_timelimit.text(), "");
    EXPECT_EQ(r->map_gametype.list_index(), 0);
    EXPECT_EQ(r->map_gametype.text(), "");
    EXPECT_EQ(r->map_repeat.text(), "0");
    for (size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(r->map_customcvars[i].text(), "");
      EXPECT_EQ(r->map_customvalues[i].text(), "");
    }
  }
  void add(const std::string& map) {
    r->map_map.set_text(map);
    r->map_add.click();
  }
};

struct AddCase {
  const char* map;
  const char* frag;
  const char* time;
  const char* type;
  std::array<std::pair<const char*, const char*>, 5> custom;
  const char* repeat;
  const char* entry;
};

const AddCase kAddCases[] = {
    {"mp/q4dm1", "20", "", "DM", {}, "0", "si_map mp/q4dm1;si_fraglimit 20;si_gametype DM"},
    {"   ", "", "", "", {}, "0", "si_map    "},
    {"mp/q4dm2", "0", "15", "", {}, "3", "si_map mp/q4dm2;si_fraglimit 0;si_timelimit 15"},
    {"mp/q4dm3", "", "", "Touney", {}, "12", "si_map mp/q4dm3;si_gametype Touney"},
    {"m", "", "", "", {{{"", "5"}, {"g_foo", ""}}}, "0", "si_map m;g_foo "},
    {"\"mp/a\"", "\"3\"", "", "\"CTF\"", {{{"\"g_x\"", "\"1 2\""}}}, "0",
     "si_map mp/a;si_fraglimit 3;si_gametype CTF;g_x 1 2"},
    {"a;b", "3;", ";", "D;M", {{{"g;x", "1;2"}}}, "", "si_map ab;si_fraglimit 3;si_gametype DM;gx 12"},
    {"mp/q4ctf1", "", "", "",
     {{{"c0", "v0"}, {"c1", "v1"}, {"c2", "v2"}, {"c3", "v3"}, {"c4", "v4"}}}, "1",
     "si_map mp/q4ctf1;c0 v0;c1 v1;c2 v2;c3 v3;c4 v4"},
};

TEST_F(Rotation, AddBuildsTheEntryFromTheFieldsAndResetsThem) {
  int line = 0;
  for (const AddCase& c : kAddCases) {
    r->map_map.set_text(c.map);
    r->map_fraglimit.set_text(c.frag);
    r->map_timelimit.set_text(c.time);
    r->map_gametype.set_text(c.type);
    for (size_t i = 0; i < 5; ++i) {
      r->map_customcvars[i].set_text(c.custom[i].first ? c.custom[i].first : "");
      r->map_customvalues[i].set_text(c.custom[i].second ? c.custom[i].second : "");
    }
    r->map_repeat.set_text(c.repeat);
    r->map_add.click();
    ASSERT_EQ(r->map_list.list_count(), line + 1);
    EXPECT_EQ(r->map_list.item(line), c.entry);
    EXPECT_EQ(r->map_list2.item(line), c.repeat);
    expect_reset();
    ++line;
  }
  EXPECT_EQ(r->map_list2.list_count(), r->map_list.list_count());
}

TEST_F(Rotation, AddWithAnEmptyMapDoesNothing) {
  r->map_fraglimit.set_text("20");
  r->map_repeat.set_text("5");
  r->map_add.click();
  EXPECT_EQ(r->map_list.list_count(), 0);
  EXPECT_EQ(r->map_list2.list_count(), 0);
  EXPECT_EQ(r->map_fraglimit.text(), "20");
  EXPECT_EQ(r->map_repeat.text(), "5");
}

TEST_F(Rotation, RemoveTakesTheEntryAndItsRepetitions) {
  r->map_repeat.set_text("1");
  add("a");
  r->map_repeat.set_text("2");
  add("b");
  r->map_repeat.set_text("3");
  add("c");
  r->map_fraglimit.set_text("9");
  r->map_delete.click();  // nothing selected: nothing happens, not even a reset
  EXPECT_EQ(r->map_list.list_count(), 3);
  EXPECT_EQ(r->map_fraglimit.text(), "9");

  r->map_list.user_choose(1);
  r->map_delete.click();
  EXPECT_EQ(r->map_list.items(), (std::vector<std::string>{"si_map a", "si_map c"}));
  EXPECT_EQ(r->map_list2.items(), (std::vector<std::string>{"1", "3"}));
  expect_reset();
}

TEST_F(Rotation, ClearEmptiesTheRotationAndResetsTheFields) {
  r->map_timelimit.set_text("10");
  r->map_clear.click();  // on an empty rotation too
  expect_reset();
  add("a");
  add("b");
  r->map_customcvars[2].set_text("x");
  r->map_clear.click();
  EXPECT_EQ(r->map_list.list_count(), 0);
  EXPECT_EQ(r->map_list2.list_count(), 0);
  expect_reset();
}

TEST_F(Rotation, TheChooserPutsTheMapIntoTheMapBox) {
  r->map_maps.user_choose(3);
  EXPECT_EQ(r->map_map.text(), "mp/q4dm1");
  r->map_map.set_text("typed");
  r->map_maps.user_choose(3);  // the map already shown, chosen again
  EXPECT_EQ(r->map_map.text(), "mp/q4dm1");
  r->map_maps.user_choose(0);
  EXPECT_EQ(r->map_map.text(), "");
  r->map_maps.user_choose(51);
  EXPECT_EQ(r->map_map.text(), "mp/" + r->map_maps2.item(51));
}

TEST_F(Rotation, MapTableAndFieldLists) {
  ASSERT_EQ(r->map_maps.list_count(), 52);
  ASSERT_EQ(r->map_maps2.list_count(), 52);
  EXPECT_FALSE(r->map_maps2.visible());
  EXPECT_FALSE(r->map_templist.visible());
  EXPECT_EQ(r->map_maps.item(0), "Other...");
  EXPECT_EQ(r->map_maps2.item(0), "");
  EXPECT_EQ(r->map_maps.item(17), "q4ctf7 - Tremors");
  for (int i = 1; i < 52; ++i) {
    const std::string& display = r->map_maps.item(i);
    EXPECT_EQ(display.rfind(r->map_maps2.item(i) + " - ", 0), 0u) << display;
  }
  for (int i = 32; i <= 39; ++i) EXPECT_TRUE(r->map_maps2.item(i).ends_with("tmp")) << i;
  for (int i = 40; i <= 43; ++i) EXPECT_TRUE(r->map_maps2.item(i).ends_with("uc")) << i;
  EXPECT_EQ(r->map_gametype.items(),
            (std::vector<std::string>{"", "singleplayer", "DM", "Team DM", "CTF", "Arena CTF", "Tourney"}));
  EXPECT_EQ(r->map_fraglimit.tool_tip(), "si_fragLimit");
  EXPECT_EQ(r->map_timelimit.tool_tip(), "si_timeLimit");
  EXPECT_EQ(r->map_gametype.tool_tip(), "si_gameType");
  r->map_repeat.set_text("123");
  EXPECT_EQ(r->map_repeat.text(), "12");
  r->map_repeat.set_text("0");
  expect_reset();
}

TEST_F(Rotation, CaptionsOfTheTab) {
  EXPECT_EQ(r->label_map_maps.caption(), "Map");
  EXPECT_EQ(r->map_map.label(), &r->label_map_maps);
  EXPECT_EQ(r->label_map_fraglimit.caption(), "Frag Limit");
  EXPECT_EQ(r->label_map_timelimit.caption(), "Time Limit");
  EXPECT_EQ(r->label_map_gametype.caption(), "Game Type");
  EXPECT_EQ(r->label_map_repeat.caption(), "Repetitions");
  EXPECT_EQ(r->label_map_custom.caption(), "Custom CVars");
  EXPECT_EQ(r->label_map_customcvars.caption(), "CVar");
  EXPECT_EQ(r->label_map_customvalues.caption(), "Value");
  EXPECT_EQ(r->map_add.caption(), "Add Map");
  EXPECT_EQ(r->map_delete.caption(), "Remove Map");
  EXPECT_EQ(r->map_clear.caption(), "Clear");
  EXPECT_EQ(r->map_gen.caption(), "Generate Script >>");
}

TEST_F(Rotation, LoadModeDefaultsEmptiesTheRotation) {
  add("a");
  server->item_default_Click();
  EXPECT_EQ(r->map_list.list_count(), 0);
  EXPECT_EQ(r->map_list2.list_count(), 0);
}

}  // namespace
}  // namespace vh
