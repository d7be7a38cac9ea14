/*
 * Checks the Q4MAX window's rows for catalogue sections 13, 14 and 19. The rows are checked for
 * catalogue order, for kinds that agree with the import types, and for forwards to same-named
 * entries in sections 15 and 16. Against a running app, the tests check control binding, start-up
 * values, loading defaults and conversion on apply then gather, including word lists and bit sums.
 * Gather masks decide which sections are refreshed, and the table cases run in order on one app.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "binding/binding.h"
#include "catalogue/catalogue.h"
#include "support/app_fixture.h"
#include "support/binding_checks.h"
#include "support/menus.h"
#include "support/scripted_host.h"
#include "windows/q4max_window.h"

namespace vh::binding {
namespace {

using test::state;
using test::where;

// The controls a row reads and sets: its control, or every member of its group (and the group's
// text box).
std::vector<ui::Control*> controls_of(App& app, const Row& r) {
  ui::Form& w = app.form(r.window);
  // A row without params, or with a group_size of 0, stands for one control. Otherwise it covers
  // group_size consecutive members of the named array, starting at first.
  const int members = r.params ? r.params->group_size : 0;
  if (members == 0) return {w.find(r.control, r.first)};
  std::vector<ui::Control*> controls;
  for (int i = 0; i < members; ++i) controls.push_back(w.find(r.control, r.first + i));
  // The group's optional text box is found by its own name and comes after the members.
  if (r.params->text_box) controls.push_back(w.find(r.params->text_box));
  return controls;
}

struct Q4maxBinding : test::AppTest {
  Q4MAX& q() { return app.q4max(); }
  // The X-Battle control that entry (section, index) is bound to.
  ui::Control* xbattle_control(int section, int index) {
    // Returns null for an entry without a row, so callers assert before dereferencing.
    const Row* r = app.binder().row(section, index);
    return r ? app.form(r->window).find(r->control, r->first) : nullptr;
  }
};

TEST(Q4maxRows, EveryEntryOfSections13_14_19HasOneRowInCatalogueOrder) {
  constexpr int kSections[] = {13, 14, 19};
  // Every row must target the Q4MAX window, whatever its section.
  for (const Row& r : q4max_rows()) EXPECT_EQ(r.window, Win::Q4MAX) << where(r);
  EXPECT_EQ(test::row_entries(q4max_rows()), test::catalogue_entries(kSections));
}

TEST(Q4maxRows, KindsAgreeWithImportTypes) {
  for (const Row& r : q4max_rows()) {
    const int type = catalogue().import_type(r.section, r.index);
    switch (r.kind) {
      case Kind::Check: EXPECT_EQ(type, kBoolean) << where(r); break;
      case Kind::ListPosition:
      case Kind::BitSum: EXPECT_EQ(type, kInteger) << where(r); break;
      case Kind::Keyword:
      case Kind::WordList:
      case Kind::Custom: EXPECT_EQ(type, kString) << where(r); break;
      case Kind::Text:
      case Kind::ComboText: EXPECT_NE(type, kBoolean) << where(r); break;
      // Any kind not named above fails, so a Q4MAX row of a new kind needs its own arm.
      default: ADD_FAILURE() << where(r) << ": no Q4MAX row uses this kind";
    }
  }
}

// A forwarding row has exactly one forward, to section 15 or 16, with the same cvar name and
// forward_first false. The sources are collected in row order and must equal the list below.
TEST(Q4maxRows, ForwardsLeadToTheXBattleEntryOfTheSameName) {
  std::vector<std::pair<int, int>> sources;
  for (const Row& r : q4max_rows()) {
    if (!r.params || r.params->forwards.empty()) continue;
    ASSERT_EQ(r.params->forwards.size(), 1u) << where(r);
    const Entry f = r.params->forwards[0];
    EXPECT_TRUE(f.section == 15 || f.section == 16) << where(r);
    EXPECT_EQ(catalogue().entry(f.section, forward_index(r, f)).name, catalogue().entry(r.section, r.index).name) << where(r);
    EXPECT_FALSE(r.params->forward_first) << where(r);
    sources.emplace_back(r.section, r.index);
  }
  const std::vector<std::pair<int, int>> expected = {{13, 7},  {14, 12}, {14, 19}, {14, 20}, {14, 21}, {14, 23},
                                                     {14, 24}, {14, 29}, {14, 31}, {14, 32}, {14, 33}, {14, 34}};
  EXPECT_EQ(sources, expected);
}

TEST_F(Q4maxBinding, EachRowNamesControlsOfItsKindWhoseToolTipIsTheCvar) {
  std::set<const ui::Control*> bound;
  for (const Row& r : q4max_rows()) {
    const std::string& cvar = catalogue().entry(r.section, r.index).name;
    // WordList, BitSum and Custom rows cover a group of check boxes. Every other row must resolve
    // to a single control.
    const bool group = r.kind == Kind::WordList || r.kind == Kind::BitSum || r.kind == Kind::Custom;
    for (ui::Control* c : controls_of(app, r)) {
      ASSERT_NE(c, nullptr) << where(r) << " " << r.control << "(" << r.first << ")";
      EXPECT_TRUE(bound.insert(c).second) << where(r) << ": " << c->full_name() << " bound twice";
      // server_modes_other is the text box of the si_modes group. It is exempt from the tool-tip
      // check and is expected to be a text box.
      if (c->name() != "server_modes_other") EXPECT_EQ(c->tool_tip(), cvar) << where(r) << " " << c->full_name();
      ui::Kind expected = ui::Kind::CheckBox;
      if (r.kind == Kind::Text || c->name() == "server_modes_other") expected = ui::Kind::TextBox;
      if (r.kind == Kind::ComboText) expected = ui::Kind::ComboBox;
      if (r.kind == Kind::ListPosition || r.kind == Kind::Keyword) expected = ui::Kind::DropDown;
      EXPECT_EQ(c->kind(), expected) << where(r) << " " << c->full_name();
      if (!group) EXPECT_EQ(controls_of(app, r).size(), 1u);
    }
  }
  // Every settings control of the window is bound, but the binds editor's, the "Crosshair 1"
  // group that mirrors the client window, and the brand's hidden twin.
  const std::set<const ui::Control*> unbound = {&q().client_cmbb_3, &q().client_tb[3], &q().client_cmbb_4,
                                                &q().server_brand2};
  for (ui::Control* c : q().controls()) {
    if (!test::holds_setting(*c)) continue;
    if (c->parent() == &q().binds.frame) continue;
    // A control must be either bound or in the unbound set, but not both and not neither.
    EXPECT_NE(bound.count(c), unbound.count(c)) << c->full_name();
  }
}

// The mask 512 + 256 gathers sections 13, 14 and 19. Exactly four entries start away from their
// defaults, and the expectations below give four of those start-up values.
TEST_F(Q4maxBinding, StartUpDiffersFromTheDefaultsOnlyWhereTheWindowSaysSo) {
  app.gather_values(512 + 256);
  const std::set<std::pair<int, int>> differ = {{13, 9}, {13, 26}, {13, 28}, {19, 19}};
  for (int s : {13, 14, 19})
    for (int i = 1; i <= catalogue().count(s); ++i)
      EXPECT_EQ(gathered(s, i) == catalogue().entry(s, i).default_value, !differ.count({s, i}))
          << s << "." << i << " " << gathered(s, i);
  EXPECT_EQ(gathered(13, test::index_of(13, "hud_style")), "cpmhud1");
  EXPECT_EQ(gathered(13, test::index_of(13, "g_crosshairCustom2")), "-1");  // "Crosshair 2": nothing chosen
  EXPECT_EQ(gathered(13, test::index_of(13, "g_crosshairSize2")), "16");
  EXPECT_EQ(gathered(19, test::index_of(19, "Countdown")), "10");
  EXPECT_EQ(q().server_brand.list_index(), -1);
  EXPECT_EQ(q().server_brand2.list_index(), -1);
}

TEST_F(Q4maxBinding, LoadModeDefaultsRestoresEveryEntryAndTheXBattleTwins) {
  for (int s : {13, 14, 19})
    for (int i = 1; i <= catalogue().count(s); ++i) app.cvar_apply(s, i, "0");
  q().server_modes_other.set_text("x");
  q().tabstrip.set_tab(2);

  test::find_menu(q(), "menu_file")->find("item_default")->click();

  app.gather_values(512 + 256);
  for (int s : {13, 14, 19})
    for (int i = 1; i <= catalogue().count(s); ++i)
      EXPECT_EQ(gathered(s, i), catalogue().entry(s, i).default_value) << s << "." << i;
  EXPECT_EQ(q().player_hud.text(), "cmphud1");
  EXPECT_EQ(q().client_cmbb_1.text(), "0 - None");
  EXPECT_EQ(q().client_cmbb_2.text(), "100");
  EXPECT_EQ(q().server_brand.text(), "Default");
  // After the reset, the hidden brand twin selects position 0, whereas at start-up it selected
  // nothing.
  EXPECT_EQ(q().server_brand2.list_index(), 0);
  EXPECT_EQ(q().server_modes_other.text(), "");
  for (const auto& box : q().modecfg_selfdamage) EXPECT_EQ(box.value(), 1);
  for (const auto& box : q().modecfg_teamdamage) EXPECT_EQ(box.value(), 1);
  EXPECT_EQ(q().tabstrip.tab(), 2);
  // Defaults also reach the X-Battle twin of each forwarded row, which must then show "1".
  for (const Row& r : q4max_rows()) {
    if (!r.params) continue;
    for (const Entry& f : r.params->forwards) {
      ui::Control* c = xbattle_control(f.section, forward_index(r, f));
      ASSERT_NE(c, nullptr) << f.section << "." << forward_index(r, f);
      EXPECT_EQ(state(*c), "1") << c->full_name();
    }
  }
}

// Worked rules. A word list matches any letter case and drops unknown words, and it gathers the
// known words in a fixed order and spelling: "  Ss   x  DEMO " gives "DEMO SS". For si_modes,
// known modes come first, in that order, and unmatched words follow from the Others box. A keyword
// matches any letter case and gathers in the list's lower-case spelling, while an unknown one
// gathers empty. A bit sum keeps only the group's bits, so 7 gives 3 for two boxes.
TEST_F(Q4maxBinding, ApplyThenGatherFollowsEachRowsRule) {
  struct Case {
    int section;
    const char* name;
    const char* value;
    const char* gathered;
  };
  // Applied in this order to one program.
  const Case cases[] = {
      // word lists without a text box
      {13, "ui_autoAction", "demo ss", "DEMO SS"},
      {13, "ui_autoAction", "SS", "SS"},
      {13, "ui_autoAction", "other", ""},
      {13, "ui_autoAction", "  Ss   x  DEMO ", "DEMO SS"},
      {14, "si_autoAction", "ss demo", "DEMO SS"},
      {14, "si_autoAction", "", ""},
      // si_modes: unmatched words go to "Others"
      {14, "si_modes", "ctf duel  foo bar", "Duel CTF foo bar"},
      {14, "si_modes", "foo  bar", "foo  bar"},
      {14, "si_modes", " tourney ICTF ", "Tourney iCTF"},
      {14, "si_modes", "", ""},
      // brand keyword
      {14, "si_brand", "cal", "cal"},
      {14, "si_brand", "GGL", "ggl"},
      {14, "si_brand", "Speakeasy", "speakeasy"},
      {14, "si_brand", "esl", ""},
      {14, "si_brand", "CPL", "cpl"},
      {14, "si_brand", "", ""},
      // list positions
      {19, "GameType", "7", "7"},
      {19, "GameType", "12", "7"},
      {19, "GameType", "-1", "0"},
      {19, "ArmorSystem", "1", "1"},
      {19, "ArmorSystem", "5", "1"},
      {13, "cg_useHitscanTint", "2.5", "2"},
      {13, "cg_useHitscanTint", "9", "5"},
      {13, "g_crosshairCustom2", "25", "18"},
      {13, "g_crosshairCustom2", "abc", "0"},
      // bit sums
      {19, "SelfDamage", "3", "3"},
      {19, "SelfDamage", "2", "2"},
      {19, "SelfDamage", "1", "1"},
      {19, "SelfDamage", "7", "3"},
      {19, "TeamDamage", "-2", "0"},
      {19, "TeamDamage", "2.5", "2"},
      // checks take Booleans
      {13, "cg_blood", "7", "1"},
      {13, "cg_blood", "-3", "0"},
      {14, "sv_logXMLStats", "1.5", "1"},
      // texts and editable lists
      {14, "vote_limit", "03", "3"},
      {14, "vote_limit", "abc", "3"},
      {19, "PowerupRespawn", "", ""},
      {19, "PowerupRespawn", "30", "30"},
      {19, "Countdown", "x", "5"},
      {13, "hud_lagometerPosition", " 1 2 ", " 1 2 "},
      {13, "hud_style", "MYHUD", "MYHUD"},
      {14, "si_mode", "iCTF", "iCTF"},
      {14, "ref_password", "secret", "secret"},
      {13, "g_crosshairSize2", "24", "24"},
  };
  // Each case gathers right after applying, so the written value reflects only that input.
  for (const Case& c : cases) {
    const int index = test::index_of(c.section, c.name);
    app.cvar_apply(c.section, index, c.value);
    app.gather_values(512 + 256);
    EXPECT_EQ(gathered(c.section, index), c.gathered) << c.section << " " << c.name << " \"" << c.value << "\"";
  }
}

TEST_F(Q4maxBinding, WordListsSetTheirBoxesAndText) {
  app.cvar_apply(14, test::index_of(14, "si_modes"), "ctf duel  foo bar");
  // "ctf duel  foo bar" ticks boxes 0 and 3 of the twelve, and the two unmatched words go to the
  // Others box.
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(q().server_modes[static_cast<size_t>(i)].value(), i == 0 || i == 3 ? 1 : 0) << i;
  EXPECT_EQ(q().server_modes_other.text(), "foo bar");
  app.cvar_apply(13, test::index_of(13, "ui_autoAction"), "ss");
  EXPECT_EQ(q().player_autoaction[0].value(), 0);
  EXPECT_EQ(q().player_autoaction[1].value(), 1);
  // Box i of a bit-sum group stands for 2 to the power i, so 2 ticks only box 1.
  app.cvar_apply(19, test::index_of(19, "SelfDamage"), "2");
  EXPECT_EQ(q().modecfg_selfdamage[0].value(), 0);
  EXPECT_EQ(q().modecfg_selfdamage[1].value(), 1);
}

TEST_F(Q4maxBinding, AppliedCrosshair2ShowsItsPreview) {
  // 25 is past the list's end, so it clamps to entry 18, whose preview is image 17 of the
  // zero-based array. A value of 0 hides every preview.
  app.cvar_apply(13, test::index_of(13, "g_crosshairCustom2"), "25");
  EXPECT_EQ(q().client_cmbb_1.text(), "18 - Q3 10");
  EXPECT_TRUE(q().game_xhair2_image[17].visible());
  app.cvar_apply(13, test::index_of(13, "g_crosshairCustom2"), "0");
  for (const auto& p : q().game_xhair2_image) EXPECT_FALSE(p.visible());
}

TEST_F(Q4maxBinding, ForwardsReachXBattleOneWay) {
  // 16.39 and 15.61 are the X-Battle controls that vote_allow_kick and s_ambient forward to.
  ui::Control* kick = xbattle_control(16, 39);
  ui::Control* ambient = xbattle_control(15, 61);
  ASSERT_NE(kick, nullptr);
  ASSERT_NE(ambient, nullptr);
  app.cvar_apply(14, test::index_of(14, "vote_allow_kick"), "0");
  EXPECT_EQ(q().server_voteflags[10].value(), 0);
  EXPECT_EQ(state(*kick), "0");
  app.cvar_apply(16, test::index_of(16, "vote_allow_kick"), "1");  // the X-Battle entry itself forwards nothing back
  EXPECT_EQ(q().server_voteflags[10].value(), 0);
  app.cvar_apply(13, test::index_of(13, "s_ambient"), "0");
  EXPECT_EQ(q().sound_ambient.value(), 0);
  EXPECT_EQ(state(*ambient), "0");
  // 14.22 vote_allow_mutespecs is Q4MAX's alone.
  app.gather_values(128 + 64);
  const auto before15 = app.options().cvar_values[15], before16 = app.options().cvar_values[16];
  app.cvar_apply(14, test::index_of(14, "vote_allow_mutespecs"), "0");
  app.gather_values(128 + 64);
  EXPECT_EQ(app.options().cvar_values[15], before15);
  EXPECT_EQ(app.options().cvar_values[16], before16);
  EXPECT_EQ(q().server_voteflags[12].value(), 0);
}

// Mask 256 gathers sections 14 and 19 but leaves 13 empty. Mask 512 gathers 13 and leaves 14 as
// the earlier gather wrote it, even though its box has since changed.
TEST_F(Q4maxBinding, EachServerBitGathersItsOwnSections) {
  q().game_blood.set_value(0);
  q().server_scorebot.set_value(0);
  q().modecfg_chkb[0].set_value(0);
  app.gather_values(256);
  EXPECT_EQ(gathered(13, test::index_of(13, "cg_blood")), "");
  EXPECT_EQ(gathered(14, test::index_of(14, "g_feedScoreBot")), "0");
  EXPECT_EQ(gathered(19, test::index_of(19, "ArmorDecay")), "0");
  q().server_scorebot.set_value(1);
  app.gather_values(512);
  EXPECT_EQ(gathered(13, test::index_of(13, "cg_blood")), "0");
  EXPECT_EQ(gathered(14, test::index_of(14, "g_feedScoreBot")), "0");  // kept from the earlier gather
}

}  // namespace
}  // namespace vh::binding
