#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "binds/bind_commands.h"
#include "binds/key_names.h"

namespace vh::binds {
namespace {

constexpr BindsWindow kAllWindows[] = {BindsWindow::Main, BindsWindow::Q4MAX, BindsWindow::XBattle,
                                       BindsWindow::GTR, BindsWindow::RA4};
constexpr BindsWindow kModWindows[] = {BindsWindow::Q4MAX, BindsWindow::XBattle, BindsWindow::GTR,
                                       BindsWindow::RA4};

// Position of a description in the window's list, -1 when absent.
int position_of(BindsWindow window, std::string_view description) {
  auto table = binds_command_table(window);
  for (std::size_t i = 0; i < table.size(); ++i)
    if (table[i].description == description) return static_cast<int>(i);
  return -1;
}

std::string command_for(BindsWindow window, std::string_view description) {
  int p = position_of(window, description);
  return p < 0 ? "<absent>" : binds_command_table(window)[p].command;
}

TEST(KeyNames, SpotChecksAcrossTheList) {
  struct Case {
    std::size_t index;
    const char* name;
  };
  const Case cases[] = {
      {0, "F1"},          {11, "F12"},         {12, "1"},        {21, "0"},         {23, "="},
      {24, "BACKSPACE"},  {34, "ENTER"},       {35, "A"},        {60, "Z"},         {61, "["},
      {63, "SEMICOLON"},  {64, "'"},           {65, "#"},        {69, "/"},         {70, "INS"},
      {79, "RIGHTARROW"}, {80, "KP_INS"},      {88, "KP_UPARROW"}, {94, "*"},       {95, "KP_SLASH"},
      {96, "MOUSE1"},     {100, "MWHEELUP"},
  };
  ASSERT_EQ(key_names.size(), 101u);
  for (const Case& c : cases) EXPECT_STREQ(key_names[c.index], c.name) << "entry " << c.index;
}

TEST(KeyNames, DistinctAndUpperCase) {
  std::set<std::string_view> seen;
  for (const char* name : key_names) {
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(seen.insert(name).second) << name << " stands twice";
    std::string_view text(name);
    EXPECT_FALSE(text.empty());
    EXPECT_TRUE(std::none_of(text.begin(), text.end(), [](char ch) {
      return std::islower(static_cast<unsigned char>(ch)) || ch == ' ' || ch == '"' || ch == '\t';
    })) << name;
  }
}

TEST(BindCommands, ListLengthsAndPositionZero) {
  struct Case {
    BindsWindow window;
    std::size_t entries;
  };
  const Case cases[] = {{BindsWindow::Main, 56},
                        {BindsWindow::Q4MAX, 90},
                        {BindsWindow::XBattle, 87},
                        {BindsWindow::GTR, 78},
                        {BindsWindow::RA4, 57}};
  for (const Case& c : cases) {
    auto table = binds_command_table(c.window);
    ASSERT_EQ(table.size(), c.entries);
    EXPECT_STREQ(table[0].command, "");
    EXPECT_STREQ(table[0].description, "Other...");
    EXPECT_STREQ(table.back().command, "DoImpulse");
    EXPECT_STREQ(table.back().description, "DoImpulse");
    // The common part starts right after the head.
    EXPECT_STREQ(table[c.entries - 55].description, "Move Forwards");
    EXPECT_STREQ(table[c.entries - 55].command, "_forward");
  }
}

TEST(BindCommands, ItemListsAreParallelToTheTable) {
  for (BindsWindow window : kAllWindows) {
    auto table = binds_command_table(window);
    std::vector<std::string> commands = binds_commands_items(window);
    std::vector<std::string> descriptions = binds_descriptions_items(window);
    ASSERT_EQ(commands.size(), table.size());
    ASSERT_EQ(descriptions.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
      EXPECT_EQ(commands[i], table[i].command);
      EXPECT_EQ(descriptions[i], table[i].description);
    }
  }
}

TEST(BindCommands, NoDescriptionTwiceInAWindow) {
  for (BindsWindow window : kAllWindows) {
    std::set<std::string_view> seen;
    for (const BindCommand& entry : binds_command_table(window)) {
      ASSERT_NE(entry.command, nullptr);
      ASSERT_NE(entry.description, nullptr);
      EXPECT_TRUE(seen.insert(entry.description).second)
          << entry.description << " twice in window " << static_cast<int>(window);
    }
  }
}

TEST(BindCommands, ClientWindowSpellsSixCommonCommandsWithCapitals) {
  struct Case {
    const char* description;
    const char* client;
    const char* mod;
  };
  const Case cases[] = {
      {"Jump", "_moveUp", "_moveup"},          {"Crouch", "_moveDown", "_movedown"},
      {"Strafe Left", "_moveLeft", "_moveleft"}, {"Strafe Right", "_moveRight", "_moveright"},
      {"Look Up", "_lookUp", "_lookup"},       {"Look Down", "_lookDown", "_lookdown"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(command_for(BindsWindow::Main, c.description), c.client);
    for (BindsWindow window : kModWindows) EXPECT_EQ(command_for(window, c.description), c.mod);
  }
  // Apart from these six the common part is the same text in every window.
  auto main_table = binds_command_table(BindsWindow::Main);
  int differing = 0;
  for (BindsWindow window : kModWindows) {
    auto table = binds_command_table(window);
    std::size_t head = table.size() - main_table.size();
    for (std::size_t i = 1; i < main_table.size(); ++i) {
      EXPECT_STREQ(table[head + i].description, main_table[i].description);
      if (std::string_view(table[head + i].command) != main_table[i].command) ++differing;
    }
  }
  EXPECT_EQ(differing, 6 * 4);
}

TEST(BindCommands, HeadsFirstAndLastEntries) {
  struct Case {
    BindsWindow window;
    int position;
    const char* command;
    const char* description;
  };
  const Case cases[] = {
      {BindsWindow::Main, 1, "_forward", "Move Forwards"},
      {BindsWindow::Q4MAX, 1, "abort", "Abort"},
      {BindsWindow::Q4MAX, 10, "weapon 0", "Weapon 0 (scriptable)"},
      {BindsWindow::Q4MAX, 34, "_button1", "Coach Chat to Selected Player"},
      {BindsWindow::XBattle, 1, "accept", "Accept Team Invitation"},
      {BindsWindow::XBattle, 31, "unref", "UnRef"},
      {BindsWindow::GTR, 1, "addLoc", "Add LocationName"},
      {BindsWindow::GTR, 6, "ref", "Authenticate Ref"},
      {BindsWindow::GTR, 22, "timeout", "Call Timeout"},
      {BindsWindow::RA4, 1, "sayWorld", "Chat (World)"},
      {BindsWindow::RA4, 2, "_forward", "Move Forwards"},
  };
  for (const Case& c : cases) {
    const BindCommand& entry = binds_command_table(c.window)[c.position];
    EXPECT_STREQ(entry.command, c.command);
    EXPECT_STREQ(entry.description, c.description);
  }
}

TEST(BindCommands, Q4maxKeepsBothEntriesOfARepeatedCommand) {
  auto table = binds_command_table(BindsWindow::Q4MAX);
  EXPECT_STREQ(table[6].description, "Pause");
  EXPECT_STREQ(table[83].description, "Pause Game");
  EXPECT_STREQ(table[6].command, "pause");
  EXPECT_STREQ(table[83].command, "pause");
  EXPECT_STREQ(table[34].command, "_button1");
  EXPECT_STREQ(table[50].command, "_button1");
  EXPECT_STREQ(table[50].description, "_button1");
}

TEST(BindCommands, DescriptionsOfOneWindowOnly) {
  struct Case {
    const char* description;
    BindsWindow only;
  };
  const Case cases[] = {{"Accept Team Invitation", BindsWindow::XBattle},
                        {"Resign as Captain", BindsWindow::XBattle},
                        {"UnRef", BindsWindow::XBattle},
                        {"ref_unreadystrogg", BindsWindow::XBattle},
                        {"Chat (World)", BindsWindow::RA4},
                        {"Coach Chat to Selected Player", BindsWindow::Q4MAX}};
  for (const Case& c : cases)
    for (BindsWindow window : kAllWindows)
      EXPECT_EQ(position_of(window, c.description) >= 0, window == c.only) << c.description;
}

TEST(BindCommands, XBattleAndGtrHeadsAreInCommandOrder) {
  for (BindsWindow window : {BindsWindow::XBattle, BindsWindow::GTR}) {
    auto table = binds_command_table(window);
    std::size_t head = table.size() - 56;
    for (std::size_t p = 2; p <= head; ++p)
      EXPECT_LT(std::string_view(table[p - 1].command), std::string_view(table[p].command));
  }
}

TEST(MainDefaultBinds, ThreeLinesInOrder) {
  EXPECT_STREQ(main_default_binds[0], "bind \"ESCAPE\" \"togglemenu\"");
  EXPECT_STREQ(main_default_binds[1], "bind \"~\" \"toggleconsole\"");
  EXPECT_EQ(std::string(main_default_binds[2]), std::string("bind \"") + char(96) + "\" \"toggleconsole\"");
}

TEST(BindsLayout, PlacesPerWindow) {
  auto same = [](std::optional<Twips> got, Twips want) {
    return got && got->left == want.left && got->top == want.top && got->width == want.width &&
           got->height == want.height;
  };
  EXPECT_TRUE(same(binds_place(BindsWindow::Main, BindsControl::frame), {3720, 480, 6975, 6015}));
  EXPECT_TRUE(same(binds_place(BindsWindow::Main, BindsControl::binds_clear), {1320, 2640, 1215, 375}));
  EXPECT_TRUE(same(binds_place(BindsWindow::RA4, BindsControl::binds_list), {5280, 360, 4815, 5325}));
  EXPECT_TRUE(same(binds_place(BindsWindow::XBattle, BindsControl::binds_key), {1320, 840, 3735, 315}));
  // Q4MAX narrows the three fields and nothing else.
  EXPECT_TRUE(same(binds_place(BindsWindow::Q4MAX, BindsControl::binds_key), {1320, 840, 3615, 315}));
  EXPECT_TRUE(same(binds_place(BindsWindow::Q4MAX, BindsControl::binds_commands_preset2),
                   {1320, 1200, 3615, 315}));
  EXPECT_TRUE(same(binds_place(BindsWindow::Q4MAX, BindsControl::binds_command), {1320, 1560, 3615, 375}));
  EXPECT_TRUE(same(binds_place(BindsWindow::Q4MAX, BindsControl::binds_add), {3120, 2280, 1695, 375}));
  for (BindsWindow window : kModWindows)
    EXPECT_FALSE(binds_place(window, BindsControl::binds_clear).has_value());
}

}  // namespace
}  // namespace vh::binds
