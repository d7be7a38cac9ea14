/*
 * Exercises the binds editor of each of the five settings windows inside a started App driven by a
 * scripted host. The fixture builds one App per test, and editors() lists every editor with its
 * form, binds table and tab, so the per-index case arrays must follow that order. The tests cover
 * where each editor sits, what it starts with, how Add Bind cleans its inputs, how Delete Bind
 * moves the selection, and what Clear All and the "Load Mode Defaults" menu item reset. They also
 * check how the visible description list, the hidden command list and the command box stay in
 * step, with type() standing in for real key presses.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "binds/bind_commands.h"
#include "binds/binds_editor.h"
#include "binds/key_names.h"
#include "support/menus.h"
#include "support/scripted_host.h"
#include "windows/main_window.h"
#include "windows/mode_windows.h"

namespace vh::binds {
namespace {

using Lines = std::vector<std::string>;

// The three lines Main's list starts with and that every Main reset restores; the mode windows
// start with an empty list instead.
const Lines kDefaults = {"bind \"ESCAPE\" \"togglemenu\"", "bind \"~\" \"toggleconsole\"",
                         "bind \"`\" \"toggleconsole\""};

// host is declared before app, so it is already built when app{host} is initialized; SetUp starts
// the app before each test body runs.
struct Program : ::testing::Test {
  test::ScriptedHost host;
  App app{host};
  void SetUp() override { app.start(); }

  // window is only a trace label; table picks the binds tables the editor was filled from, and tab
  // is the tabstrip page index the editor's frame must sit on.
  struct Editor {
    const char* window;
    BindsEditor* editor;
    SettingsWindow* form;
    BindsWindow table;
    int tab;
  };
  // The order Main, Q4MAX, XBattle, GTR, RA4 is relied on by the parallel arrays cases[] and
  // lengths[] in the tests below.
  std::vector<Editor> editors() {
    return {{"Main", &app.main().binds, &app.main(), BindsWindow::Main, 1},
            {"Q4MAX", &app.q4max().binds, &app.q4max(), BindsWindow::Q4MAX, 1},
            {"XBattle", &app.xbattle().binds, &app.xbattle(), BindsWindow::XBattle, 2},
            {"GTR", &app.gtr().binds, &app.gtr(), BindsWindow::GTR, 2},
            {"RA4", &app.ra4().binds, &app.ra4(), BindsWindow::RA4, 1}};
  }
  // Only the four mode windows; Main is left out because its reset restores kDefaults rather than
  // emptying the list.
  std::vector<ModeWindow*> mode_windows() { return {&app.q4max(), &app.xbattle(), &app.gtr(), &app.ra4()}; }

  // Runs the reset the way a user would, through the "item_default" entry of the form's
  // "menu_file" menu.
  static void load_mode_defaults(ui::Form& form) { test::find_menu(form, "menu_file")->find("item_default")->click(); }
};

// What the front end does for one typed character: offer it to the box, then insert it.
void type(ui::TextBox& box, std::string_view chars) {
  // The cast to unsigned char keeps bytes above 127 from reaching key_press as negative ints.
  for (char ch : chars) {
    int key = box.key_press(static_cast<unsigned char>(ch));
    // The text is read after key_press, so anything key_press writes into the box (such as a
    // preset command) is what the character is added to. For example, with "Fire" chosen, typing
    // "x" gives "_attack" plus "x".
    std::string text = box.text();
    // A returned 0 swallows the character and 13 (Enter) inserts nothing; 8 (backspace) drops the
    // last character, and an empty box stays empty.
    if (key == 0 || key == 13) continue;
    if (key == 8) {
      if (!text.empty()) text.pop_back();
    } else {
      text += static_cast<char>(key);
    }
    box.set_text(text);
  }
}

// This is a linear search of the description list. A missing description records a failure but
// lets the test go on with -1.
int description_position(BindsEditor& e, std::string_view description) {
  for (int i = 0; i < e.binds_commands_preset2.list_count(); ++i)
    if (e.binds_commands_preset2.item(i) == description) return i;
  ADD_FAILURE() << "no description " << description;
  return -1;
}

// d is the description index, c is the hidden command index, and every call also requires
// command_typed to have been cleared again.
void expect_positions(BindsEditor& e, int d, int c) {
  EXPECT_EQ(e.binds_commands_preset2.list_index(), d);
  EXPECT_EQ(e.binds_commands_preset.list_index(), c);
  EXPECT_FALSE(e.command_typed);
}

TEST_F(Program, EveryEditorStandsInItsFrameOnItsTab) {
  struct Case {
    const char* frame;
    const char* caption;
  };
  const Case cases[] = {{"frame_input_binds", "Binds"},
                        {"frame_binds", "Q4MAX Binds"},
                        {"frame_binds", "X-Battle Binds"},
                        {"frame_binds", "GTR Binds"},
                        {"frame_binds", "Rocket Arena 4 Binds"}};
  auto all = editors();
  for (size_t i = 0; i < all.size(); ++i) {
    SCOPED_TRACE(all[i].window);
    BindsEditor& e = *all[i].editor;
    ui::Form& form = *all[i].form;
    // Main's editor is found as "frame_input_binds" and the mode editors as "frame_binds", each
    // with its own caption.
    EXPECT_EQ(form.find(cases[i].frame), &e.frame);
    EXPECT_EQ(e.frame.caption(), cases[i].caption);
    // The frame must be a child of the tabstrip page named by the Editor's tab: page 1 for Main,
    // Q4MAX and RA4, page 2 for XBattle and GTR.
    EXPECT_EQ(e.frame.parent(), &all[i].form->tabstrip.page(all[i].tab));
    EXPECT_EQ(form.find("label_binds", 0), &e.label_binds[0]);
    EXPECT_EQ(e.label_binds[0].caption(), "Key");
    EXPECT_EQ(e.label_binds[1].caption(), "Command");
    EXPECT_EQ(e.binds_add.caption(), "Add Bind");
    EXPECT_EQ(e.binds_delete.caption(), "Delete Bind");
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &e.label_binds[0], &e.label_binds[1], &e.binds_key, &e.binds_commands_preset2,
             &e.binds_commands_preset, &e.binds_command, &e.binds_add, &e.binds_delete, &e.binds_list})
      EXPECT_EQ(c->parent(), &e.frame) << c->full_name();
    // Only the description list is shown; the command list stays hidden and is moved in step with
    // it.
    EXPECT_FALSE(e.binds_commands_preset.visible());
    EXPECT_TRUE(e.binds_commands_preset2.visible());
    // Only Main's form has a Clear All button; find must return nullptr on the mode forms.
    if (all[i].table == BindsWindow::Main) {
      EXPECT_EQ(form.find("binds_clear"), &e.binds_clear);
      EXPECT_EQ(e.binds_clear.caption(), "Clear All");
      EXPECT_EQ(e.binds_clear.parent(), &e.frame);
    } else {
      EXPECT_EQ(form.find("binds_clear"), nullptr);
    }
  }
}

TEST_F(Program, PlacesFollowTheLayoutWithTheNarrowerQ4maxFields) {
  struct Case {
    BindsEditor* e;
    ui::Layout frame, key, list;
  };
  // The three editors are spot-checked against fixed coordinates. Q4MAX's key field is 3615 wide
  // where GTR's is 3735, and its command field matches that 3615.
  const Case cases[] = {
      {&app.main().binds, {3720, 480, 6975, 6015}, {1320, 480, 2295, 315}, {3840, 360, 2895, 5325}},
      {&app.q4max().binds, {240, 600, 10335, 5910}, {1320, 840, 3615, 315}, {5280, 360, 4815, 5325}},
      {&app.gtr().binds, {240, 600, 10335, 5910}, {1320, 840, 3735, 315}, {5280, 360, 4815, 5325}},
  };
  auto same = [](const ui::Layout& a, const ui::Layout& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(same(c.e->frame.layout(), c.frame));
    EXPECT_TRUE(same(c.e->binds_key.layout(), c.key));
    EXPECT_TRUE(same(c.e->binds_list.layout(), c.list));
  }
  EXPECT_EQ(app.q4max().binds.binds_command.layout().width, 3615);
  EXPECT_EQ(app.q4max().binds.binds_add.layout().width, 1695);
  EXPECT_EQ(app.main().binds.binds_clear.layout().y, 2640);
}

TEST_F(Program, StartsFilledWithNothingChosen) {
  // Description counts per editor, in editors() order: 56 for Main up to 90 for Q4MAX.
  const size_t lengths[] = {56, 90, 87, 78, 57};
  auto all = editors();
  for (size_t i = 0; i < all.size(); ++i) {
    SCOPED_TRACE(all[i].window);
    BindsEditor& e = *all[i].editor;
    // Every key list holds all kKeyNameCount names, and entries 0, 88 and 100 are spot-checked,
    // but nothing in it is chosen and its text is empty.
    ASSERT_EQ(e.binds_key.items().size(), kKeyNameCount);
    EXPECT_EQ(e.binds_key.item(0), "F1");
    EXPECT_EQ(e.binds_key.item(88), "KP_UPARROW");
    EXPECT_EQ(e.binds_key.item(100), "MWHEELUP");
    EXPECT_EQ(e.binds_key.list_index(), -1);
    EXPECT_EQ(e.binds_key.text(), "");
    EXPECT_EQ(e.binds_commands_preset.items(), binds_commands_items(all[i].table));
    EXPECT_EQ(e.binds_commands_preset2.items(), binds_descriptions_items(all[i].table));
    EXPECT_EQ(e.binds_commands_preset2.items().size(), lengths[i]);
    expect_positions(e, -1, -1);
    EXPECT_EQ(e.binds_command.text(), "");
    // Only Main starts with lines in its list; the mode windows start empty.
    EXPECT_EQ(e.binds_list.items(), all[i].table == BindsWindow::Main ? kDefaults : Lines{});
    EXPECT_EQ(e.binds_list.list_index(), -1);
  }
}

TEST_F(Program, AddBindCleansKeyAndCommand) {
  struct Case {
    const char* key;
    const char* command;
    const char* line;  // nullptr: nothing added
    const char* key_after;
    const char* command_after;
  };
  // The key is trimmed of blanks at its ends, then stripped of quotes, then its inner blanks and
  // tabs become '_'. For example, "\" A \"" has no end blanks, loses its quotes to " A ", and
  // becomes "_A_". The command only loses its quotes. A key that cleans to empty adds nothing and
  // leaves both boxes as typed; otherwise both boxes show the cleaned text.
  const Case cases[] = {
      {"  two  words  ", "x", "bind two__words \"x\"", "two__words", "x"},
      {"\" A \"", "x", "bind _A_ \"x\"", "_A_", "x"},
      {"\tK", "x", "bind _K \"x\"", "_K", "x"},
      {" K\t ", "x", "bind K_ \"x\"", "K_", "x"},
      {"\t", "x", "bind _ \"x\"", "_", "x"},
      {"a\"b\"c", "x", "bind abc \"x\"", "abc", "x"},
      {"ESCAPE", "togglemenu", "bind ESCAPE \"togglemenu\"", "ESCAPE", "togglemenu"},
      {"K", " say \"hi\" there ", "bind K \" say hi there \"", "K", " say hi there "},
      {"K", "", "bind K \"\"", "K", ""},
      {"K", "\"\"", "bind K \"\"", "K", ""},
      {"", "x", nullptr, "", "x"},
      {"   ", "x", nullptr, "   ", "x"},
      {"  \"\"\"  ", "say \"hi\"", nullptr, "  \"\"\"  ", "say \"hi\""},
      {"\" ", "x", nullptr, "\" ", "x"},
      {" \" \" ", "x", "bind _ \"x\"", "_", "x"},  // the blank between the quotes is no end blank
  };
  // The cases run one after another on the same editor, so each expectation is built from the list
  // as the previous case left it.
  for (BindsEditor* e : {&app.main().binds, &app.ra4().binds}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.key);
      const Lines before = e->binds_list.items();
      e->binds_key.set_text(c.key);
      e->binds_command.set_text(c.command);
      e->binds_add.click();
      Lines expected = before;
      if (c.line) expected.push_back(c.line);
      EXPECT_EQ(e->binds_list.items(), expected);
      EXPECT_EQ(e->binds_key.text(), c.key_after);
      EXPECT_EQ(e->binds_command.text(), c.command_after);
    }
  }
}

// Two clicks give two identical lines at the end (3 defaults + 2 = 5), while the list selection
// stays on 1 and the key choice on 35.
TEST_F(Program, AddBindKeepsSelectionAndAllowsRepeats) {
  BindsEditor& e = app.main().binds;
  e.binds_list.user_choose(1);
  e.binds_key.user_choose(35);  // "A"
  e.binds_command.set_text("_attack");
  e.binds_add.click();
  e.binds_add.click();
  EXPECT_EQ(e.binds_list.list_count(), 5);
  EXPECT_EQ(e.binds_list.item(3), "bind A \"_attack\"");
  EXPECT_EQ(e.binds_list.item(4), "bind A \"_attack\"");
  EXPECT_EQ(e.binds_list.list_index(), 1);
  EXPECT_EQ(e.binds_key.list_index(), 35);
}

// After a delete, the selection stays at the same index if a line follows it, else moves to the
// previous line, and becomes -1 once the list is empty. With nothing selected, Delete Bind changes
// nothing.
TEST_F(Program, DeleteBindSelectsTheNextOrThePreviousLine) {
  struct Case {
    Lines lines;
    int selected;
    Lines after;
    int selected_after;
  };
  const Case cases[] = {
      {{"bind a \"1\"", "bind b \"2\"", "bind c \"3\""}, 1, {"bind a \"1\"", "bind c \"3\""}, 1},
      {{"bind a \"1\"", "bind b \"2\"", "bind c \"3\""}, 2, {"bind a \"1\"", "bind b \"2\""}, 1},
      {{"bind a \"1\"", "bind b \"2\"", "bind c \"3\""}, 0, {"bind b \"2\"", "bind c \"3\""}, 0},
      {{"bind a \"1\""}, 0, {}, -1},
      {{"bind a \"1\"", "bind b \"2\""}, -1, {"bind a \"1\"", "bind b \"2\""}, -1},
      {{}, -1, {}, -1},
  };
  BindsEditor& e = app.xbattle().binds;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selected);
    // Each case starts from the X-Battle reset, which empties the list.
    load_mode_defaults(app.xbattle());
    for (const std::string& line : c.lines) {
      // In a line such as bind a "1", character 5 is the key and character 8 is the one-letter
      // command, so adding them rebuilds exactly c.lines.
      e.binds_key.set_text(line.substr(5, 1));
      e.binds_command.set_text(line.substr(8, 1));
      e.binds_add.click();
    }
    ASSERT_EQ(e.binds_list.items(), c.lines);
    e.binds_list.user_choose(c.selected);
    e.binds_delete.click();
    EXPECT_EQ(e.binds_list.items(), c.after);
    EXPECT_EQ(e.binds_list.list_index(), c.selected_after);
  }
}

TEST_F(Program, DeleteBindRemovesQuotedKeyLinesToo) {
  BindsEditor& e = app.main().binds;
  e.binds_list.user_choose(2);
  e.binds_delete.click();
  e.binds_delete.click();
  EXPECT_EQ(e.binds_list.items(), Lines{kDefaults[0]});
  EXPECT_EQ(e.binds_list.list_index(), 0);
}

// A description-list state to start from before a reset: nothing chosen, a listed command,
// "Other..." with a typed command.
enum class Before { Untouched, Listed, Typed };

// Listed picks a description through the list; Typed types "+mine", which moves both lists to
// "Other...".
void prepare(BindsEditor& e, Before before, std::string_view description) {
  if (before == Before::Listed) e.binds_commands_preset2.user_choose(description_position(e, description));
  if (before == Before::Typed) type(e.binds_command, "+mine");
}

TEST_F(Program, ClearAllRestoresTheDefaultBinds) {
  struct Case {
    Before before;
    int extra_lines;
    const char* command_after;
  };
  // extra_lines 0 means the three defaults are deleted first, so the reset starts from an empty
  // list. The other cases add 40 or 3 copies of bind K "" to the defaults.
  const Case cases[] = {
      {Before::Untouched, 0, ""}, {Before::Listed, 40, ""}, {Before::Typed, 3, "+mine"}};
  // Both the button and "Load Mode Defaults" run it.
  for (bool by_menu : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message() << by_menu << " " << static_cast<int>(c.before));
      // Each case gets its own App, so no list lines or preset choices carry over from the
      // previous case.
      test::ScriptedHost h;
      App fresh{h};
      fresh.start();
      BindsEditor& e = fresh.main().binds;
      if (c.extra_lines == 0) {
        e.binds_list.user_choose(0);
        for (int i = 0; i < 3; ++i) e.binds_delete.click();
        ASSERT_EQ(e.binds_list.list_count(), 0);
      }
      e.binds_key.set_text("K");
      for (int i = 0; i < c.extra_lines; ++i) e.binds_add.click();
      e.binds_list.user_choose(e.binds_list.list_count() - 1);
      prepare(e, c.before, "Fire");
      // A key is chosen just before the reset so that its return to -1 can be seen.
      e.binds_key.user_choose(5);
      if (by_menu)
        load_mode_defaults(fresh.main());
      else
        e.binds_clear.click();
      // Both reset paths restore kDefaults and clear the key choice and text, but keep all key
      // names. They move both lists to index 0, "Other...", and keep the command only if it was
      // typed.
      EXPECT_EQ(e.binds_list.items(), kDefaults);
      EXPECT_EQ(e.binds_list.list_index(), -1);
      EXPECT_EQ(e.binds_key.list_index(), -1);
      EXPECT_EQ(e.binds_key.text(), "");
      EXPECT_EQ(e.binds_key.list_count(), static_cast<int>(kKeyNameCount));
      expect_positions(e, 0, 0);
      EXPECT_EQ(e.binds_commands_preset2.text(), "Other...");
      EXPECT_EQ(e.binds_command.text(), c.command_after);
    }
  }
}

TEST_F(Program, ModResetEmptiesTheListAndKeepsOnlyATypedCommand) {
  struct Case {
    Before before;
    const char* command_after;
  };
  const Case cases[] = {{Before::Untouched, ""}, {Before::Listed, ""}, {Before::Typed, "+mine"}};
  for (ModeWindow* w : mode_windows()) {
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message() << w->name() << " " << static_cast<int>(c.before));
      BindsEditor& e = w->binds;
      // The window is shared by all cases, so any "+mine" left by the previous case is cleared
      // first. The two added lines are then bind my_key "".
      e.binds_command.set_text("");
      e.binds_key.set_text(" my key ");
      e.binds_add.click();
      e.binds_add.click();
      e.binds_list.user_choose(1);
      prepare(e, c.before, "Jump");
      load_mode_defaults(*w);
      // A mode reset leaves the list empty rather than restoring lines, and otherwise matches the
      // Main reset.
      EXPECT_EQ(e.binds_list.items(), Lines{});
      EXPECT_EQ(e.binds_list.list_index(), -1);
      EXPECT_EQ(e.binds_key.text(), "");
      EXPECT_EQ(e.binds_key.list_index(), -1);
      expect_positions(e, 0, 0);
      EXPECT_EQ(e.binds_command.text(), c.command_after);
    }
  }
  // Main's list is not touched by a mod window's reset.
  EXPECT_EQ(app.main().binds.binds_list.items(), kDefaults);
}

TEST_F(Program, ResetFromTheStartEmptiesACommandSetWithoutTyping) {
  // D = C = -1 until the first choice; the reset's move to "Other..." then takes the box's text.
  BindsEditor& e = app.gtr().binds;
  // Text set by code is not typing, so the reset, which moves to "Other...", does not keep it.
  e.binds_command.set_text("pasted");
  load_mode_defaults(app.gtr());
  expect_positions(e, 0, 0);
  EXPECT_EQ(e.binds_command.text(), "");
}

TEST_F(Program, TypingSwitchesToOtherAndKeepsTheText) {
  struct Case {
    const char* description;  // nullptr: nothing chosen; "Other...": typed before
    const char* typed;
    const char* text_after;
  };
  // Typing onto a chosen description edits that description's command: backspace cuts "_attack" to
  // "_attac", and Enter leaves it as it is. With nothing chosen, Enter still switches to
  // "Other..." with an empty box. Typed quotes stay in the box; only Add Bind removes them.
  const Case cases[] = {
      {"Fire", "x", "_attackx"},
      {"Chat (Team)", " ", "clientMessageMode 1 "},
      {"Fire", "\b", "_attac"},
      {"Fire", "\r", "_attack"},
      {nullptr, "a", "a"},
      {nullptr, "\r", ""},
      {"Other...", "ab", "ab"},
      {"Jump", "\"q\"", "_moveUp\"q\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.description ? c.description : "-") << " " << c.typed);
    test::ScriptedHost h;
    App fresh{h};
    fresh.start();
    BindsEditor& e = fresh.main().binds;
    // A "Other..." case picks that entry first, so the typing starts from a box that is already
    // free text.
    if (c.description) e.binds_commands_preset2.user_choose(description_position(e, c.description));
    type(e.binds_command, c.typed);
    expect_positions(e, 0, 0);
    EXPECT_EQ(e.binds_command.text(), c.text_after);
  }
}

TEST_F(Program, TextSetByCodeIsNoKeyPress) {
  BindsEditor& e = app.q4max().binds;
  const int fire = description_position(e, "Fire");
  e.binds_commands_preset2.user_choose(fire);
  // set_text is not a key press, so both lists stay on "Fire".
  e.binds_command.set_text("pasted text");
  expect_positions(e, fire, fire);
  // Choosing the description already shown leaves the altered text alone.
  e.binds_commands_preset2.user_choose(fire);
  expect_positions(e, fire, fire);
  EXPECT_EQ(e.binds_command.text(), "pasted text");
}

// Each choice moves both lists to the same index and puts that index's command in the box. Index 0
// is "Other..." and empties the box each time it is chosen.
TEST_F(Program, ChoosingADescriptionSetsItsCommand) {
  BindsEditor& e = app.q4max().binds;
  struct Step {
    int position;
    const char* command_after;
  };
  // "pause" and "_button1" each stand twice with different descriptions.
  const Step steps[] = {
      {6, "pause"},     {83, "pause"}, {34, "_button1"}, {50, "_button1"}, {10, "weapon 0"},
      {0, ""},          {0, ""},       {89, "DoImpulse"}, {1, "abort"},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.position);
    e.binds_commands_preset2.user_choose(s.position);
    expect_positions(e, s.position, s.position);
    EXPECT_EQ(e.binds_command.text(), s.command_after);
  }
  EXPECT_EQ(e.binds_commands_preset2.text(), "Abort");
}

TEST_F(Program, ChosenAndTypedCommandsReachTheLine) {
  BindsEditor& e = app.ra4().binds;
  e.binds_key.user_choose(30);  // "SPACE"
  e.binds_commands_preset2.user_choose(description_position(e, "Chat (World)"));
  type(e.binds_command, " all");
  e.binds_add.click();
  // The chosen command "sayWorld" and the typed " all" form one command, while typing has switched
  // the lists to "Other..." (0, 0).
  EXPECT_EQ(e.binds_list.items(), Lines{"bind SPACE \"sayWorld all\""});
  expect_positions(e, 0, 0);
}

}  // namespace
}  // namespace vh::binds
