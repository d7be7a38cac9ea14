/*
 * Tests how showing a catalogue entry fills the status bars of the app's six settings windows, and
 * checks the free functions that turn an entry's type, flags and help into text. Each fixture test
 * starts a fresh App on a ScriptedHost. The main check is `expect_shown_in`. It fills every panel
 * with distinct text and snapshots all windows. It then calls show_cvar_info and requires that the
 * owning windows now hold the expected six texts and that every other window is unchanged.
 * Sections with no entries must reset every window to the captions. An index outside a section
 * must leave every bar alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "app/app.h"
#include "catalogue/catalogue.h"
#include "catalogue/entry_text.h"
#include "windows/status_bars.h"
#include "server/server_window.h"
#include "support/entries.h"
#include "support/scripted_host.h"
#include "windows/main_window.h"
#include "windows/mode_windows.h"

namespace vh {
namespace {

// StatusBar1 panels 1 to 5, then StatusBar2's one panel.
using Bars = std::array<std::string, 6>;

// The texts every window's bars must hold after a section with no entries; compared as a whole
// against bars() of each window.
const Bars kCaptions = {"Variable", "Default Value", "Type", "Range", "Flags", "Description"};

struct StatusDisplay : ::testing::Test {
  test::ScriptedHost host;
  // Members are initialised in declaration order, so host exists before app is built from it.
  App app{host};
  void SetUp() override { app.start(); }

  // Labels are what `owners` lists and failure messages use; the std::map visits windows in label
  // order.
  std::map<std::string, SettingsWindow*> windows() {
    return {{"Main", &app.main()},       {"Server", &app.server()}, {"Q4MAX", &app.q4max()},
            {"XBattle", &app.xbattle()}, {"RA4", &app.ra4()},       {"GTR", &app.gtr()}};
  }
  // Panels are numbered from 1; the order matches the layout of Bars.
  static Bars bars(const SettingsWindow& w) {
    return {w.StatusBar1.panel(1).text, w.StatusBar1.panel(2).text, w.StatusBar1.panel(3).text,
            w.StatusBar1.panel(4).text, w.StatusBar1.panel(5).text, w.StatusBar2.panel(1).text};
  }
  std::map<std::string, Bars> all_bars() {
    std::map<std::string, Bars> result;
    for (auto& [name, w] : windows()) result[name] = bars(*w);
    return result;
  }
  // Puts a distinct text into every panel of every window, so that any write shows.
  void scribble() {
    for (auto& [name, w] : windows()) {
      // Each text carries the window name and panel number, so no two panels start equal and a
      // value written to the wrong panel or window is caught.
      for (int p = 1; p <= 5; ++p) w->StatusBar1.set_text(p, name + " old " + std::to_string(p));
      w->StatusBar2.set_text(1, name + " old description");
    }
  }
  // Resolves the entry's name to its index in the section, then checks as for the index.
  void expect_shown_in(int section, const char* name, const std::vector<std::string>& owners, const Bars& shown) {
    expect_shown_in(section, test::index_of(section, name), owners, shown);
  }
  // Shows (section, index) and checks that exactly the named windows changed, all to `shown`.
  void expect_shown_in(int section, int index, const std::vector<std::string>& owners, const Bars& shown) {
    scribble();
    // Taken after scribbling, so windows that do not own the entry must still hold their "old"
    // texts.
    const auto before = all_bars();
    show_cvar_info(app, section, index);
    for (auto& [name, w] : windows()) {
      // For g_forceModel with owners {"Main", "Server"}, both must equal `shown` and the other
      // four keep their scribbled text.
      const bool owner = std::find(owners.begin(), owners.end(), name) != owners.end();
      EXPECT_EQ(bars(*w), owner ? shown : before.at(name)) << "(" << section << ", " << index << ") in " << name;
    }
  }
};

// Expected panels are name, default, type text, range, flags text and description, with "" where
// the entry has none, as in ui_name's range.
TEST_F(StatusDisplay, ShowsTheEntryInTheOwningWindow) {
  expect_shown_in(1, "ui_name", {"Main"}, {"ui_name", "Player", "String", "", "UI AR", "Player's name."});
  expect_shown_in(7, "s_playDefaultSound", {"Main"},
                  {"s_playDefaultSound", "1", "Boolean", "[ 0 | 1 ]", "AR", "Plays a beep in place of missing sounds."});
  expect_shown_in(7, "s_normalizeVoice", {"Main"},
                  {"s_normalizeVoice", "1", "Boolean", "[ 0 | 1 ]", "CH AR", "Evens out the volume of incoming voice chat."});
  expect_shown_in(1, "g_forceModel", {"Main", "Server"},
                  {"g_forceModel", "", "String", "", "AR", "Shows all other players with this model in non-team games."});
  expect_shown_in(
      12, "PB_SV_CvarWalk", {"Server"},
      {"PB_SV_CvarWalk", "0", "Integer", "", "", "Non-zero: the values of the cvars in returned cvar lists are logged automatically."});
  expect_shown_in(22, "r_ambientLightOnly", {"GTR"},
                  {"r_ambientLightOnly", "0", "String", "[ 0 | 1,2 ]", "AR", "Lights the world with ambient light only."});
}

TEST_F(StatusDisplay, EachSectionGoesToItsWindow) {
  // Sections 17, 18 and 24 are absent here; SectionsWithoutEntriesResetEveryWindow shows them
  // resetting every window instead.
  const std::map<int, std::string> owner = {
      {1, "Main"},   {2, "Main"},    {3, "Main"},    {4, "Main"},    {5, "Main"},  {6, "Main"},  {7, "Main"},
      {8, "Main"},   {9, "Server"},  {10, "Server"}, {11, "Server"}, {12, "Server"}, {13, "Q4MAX"},
      {14, "Q4MAX"}, {15, "XBattle"}, {16, "XBattle"}, {19, "Q4MAX"}, {20, "RA4"}, {21, "RA4"},
      {22, "GTR"},   {23, "GTR"}};
  for (auto [section, window] : owner) {
    // The first and the last entry that fills no other window's bars.
    int last = catalogue().count(section);
    while (has_trait(section, last, kGroupServerBars)) --last;
    // The expected texts are built from the catalogue entry with the same type_name and flags_text
    // used elsewhere, so only the routing to the window is under test.
    for (int index : {1, last}) {
      const cvar_info& e = catalogue().entry(section, index);
      expect_shown_in(section, index, {window},
                      {e.name, e.default_value, type_name(e.data_type), e.range, flags_text(e.flags), e.description});
    }
  }
}

TEST_F(StatusDisplay, ViewBobAndForcedModelEntriesAlsoFillTheServerBars) {
  // In section 1, ui_autoSwitch stays in Main, while the view-bob and forced-model entries below
  // also fill the Server window's bars.
  expect_shown_in(1, "ui_autoSwitch", {"Main"}, {"ui_autoSwitch", "1", "Boolean", "[ 0 | 1 ]", "UI AR",
                                    "Automatically switches to a newly picked-up weapon."});
  expect_shown_in(1, "pm_bobpitch", {"Main", "Server"}, {"pm_bobpitch", "0", "Floating-Point", "", "", "View pitch bobbing while walking."});
  expect_shown_in(1, "pm_crouchbob", {"Main", "Server"}, {"pm_crouchbob", "0", "Floating-Point", "", "", "View bob speed while crouched."});
  expect_shown_in(1, "g_forceStroggModel", {"Main", "Server"},
                  {"g_forceStroggModel", "", "String", "", "AR", "Shows all Strogg team players with this model."});
}

// Only panel 5 is read, with no scribbling, since each case writes that panel in its window.
TEST_F(StatusDisplay, FlagsPanelOfNamedEntries) {
  struct Case {
    int section;
    const char* name;
    const char* window;
    const char* flags;
  };
  // s_numberOfSpeakers has no flags and shows the empty text.
  const Case cases[] = {{9, "gui_configServerRate", "Server", "RO AR"}, {9, "net_master0", "Server", "RO"}, {7, "s_normalizeVoice", "Main", "CH AR"},
                        {9, "si_maxPlayers", "Server", "SI AR"},  {1, "ui_model_backup", "Main", "UI"},     {7, "s_numberOfSpeakers", "Main", ""}};
  for (const Case& c : cases) {
    show_cvar_info(app, c.section, test::index_of(c.section, c.name));
    EXPECT_EQ(windows().at(c.window)->StatusBar1.panel(5).text, c.flags) << c.section << " " << c.name;
  }
}

TEST_F(StatusDisplay, SectionsWithoutEntriesResetEveryWindow) {
  // Sections 0, 17, 18, 24, negative and extreme 16-bit values all count as sections without
  // entries, whatever the index, even 0 or 7.
  for (auto [section, index] : {std::pair{0, 0}, {0, 7}, {17, 1}, {18, 1}, {24, 1}, {-1, 1}, {-32768, 0}, {32767, 5}}) {
    scribble();
    show_cvar_info(app, section, index);
    for (auto& [name, w] : windows()) EXPECT_EQ(bars(*w), kCaptions) << "(" << section << ", " << index << ") in " << name;
  }
  // The Server window stays hidden after start, yet its bars were reset to the captions like the
  // rest.
  EXPECT_FALSE(app.server().visible());  // hidden windows are reset as well
}

TEST_F(StatusDisplay, AnIndexOutsideItsSectionLeavesEveryBarAlone) {
  // count + 1 is the first index past the last entry; together with 0 and -1 these are outside the
  // section, and unlike an unknown section nothing is written.
  const auto past_end = [](int section) { return std::pair{section, catalogue().count(section) + 1}; };
  for (auto [section, index] : {std::pair{1, 0}, past_end(1), past_end(12), past_end(21), {23, -1}}) {
    scribble();
    const auto before = all_bars();
    show_cvar_info(app, section, index);
    EXPECT_EQ(all_bars(), before) << "(" << section << ", " << index << ")";
  }
}

TEST(HelpInWords, TheDescriptionThenTheDefaultAndTheRangeThatAreThere) {
  const struct {
    int section;
    const char* name;  // nullptr: index 0 (of section 17: index 1)
    const char* words;
  } cases[] = {
      {7, "s_playDefaultSound", "Plays a beep in place of missing sounds. Default: 1. Range: [ 0 | 1 ]."},
      {1, "ui_name", "Player's name. Default: Player."},                                      // no range
      {1, "g_forceModel", "Shows all other players with this model in non-team games."},          // neither
      {4, "g_gunPitch", "Default: 0."},                                                          // a description of "."
      {12, "PB_SV_CvarWalk", "Non-zero: the values of the cvars in returned cvar lists are logged automatically. Default: 0."},
      {0, nullptr, ""},  // no entry: the captions' address
      {1, nullptr, ""},
      {17, nullptr, ""},
  };
  for (const auto& c : cases) {
    // A null name picks index 0, except in section 17, which has no entries and so gets index 1;
    // all of these give "".
    const int index = c.name ? test::index_of(c.section, c.name) : c.section == 17 ? 1 : 0;
    EXPECT_EQ(help_in_words(c.section, index), c.words) << c.section << " " << (c.name ? c.name : "");
  }
}

TEST(TypeName, Codes) {
  // Codes 1 to 4 have names; 0, 5, negatives and large values all give "".
  const std::pair<int, const char*> cases[] = {{1, "String"}, {2, "Floating-Point"}, {3, "Integer"}, {4, "Boolean"},
                                               {0, ""},       {5, ""},               {-1, ""},       {32767, ""}};
  for (auto [code, text] : cases) EXPECT_EQ(type_name(code), text) << code;
}

TEST(FlagsText, CodesInAscendingBitOrder) {
  // Each bit from 1 to 32 has a two-letter code, and set bits are joined by one blank from the
  // lowest up; for example 34 = 2 + 32 gives "SI AR".
  const std::pair<int, const char*> cases[] = {
      {0, ""},       {1, "UI"},     {2, "SI"},       {4, "CH"},       {8, "IN"},
      {16, "RO"},    {32, "AR"},    {33, "UI AR"},   {34, "SI AR"},   {36, "CH AR"},
      {48, "RO AR"}, {3, "UI SI"},  {63, "UI SI CH IN RO AR"},
  };
  for (auto [flags, text] : cases) EXPECT_EQ(flags_text(flags), text) << flags;
}

}  // namespace
}  // namespace vh
