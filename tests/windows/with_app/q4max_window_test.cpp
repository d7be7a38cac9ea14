/*
 * Drives the Q4MAX settings window through a full App started by the test fixture. It checks the
 * start-up state, control styling, per-tab export, the brand twin list, shading by the force
 * boxes, the crosshair links with the main window, Load Mode Defaults, status-bar hover help and
 * layout. Most tests act through user-style calls (user_click, user_choose, set_text, mouse_move)
 * or push a config value with cvar_apply, then read other controls to see the change carried
 * across. The crosshair tests depend on state split over two windows: the "Use Custom" box and
 * file list sit on the main window, while crosshair 1 and its preview stack sit on the Q4MAX
 * window, and each side updates the other. The layout test builds its own App and walks every
 * container of the window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "catalogue/catalogue.h"
#include "support/app_fixture.h"
#include "support/layout_checks.h"
#include "support/menus.h"
#include "support/scripted_host.h"
#include "windows/client_crosshair.h"
#include "windows/main_window.h"
#include "windows/q4max_window.h"
#include "support/entries.h"

namespace vh {
namespace {

// The index of the one visible picture of a preview stack, -1 for none; -2 for more than one.
int shown(const ui::Controls<ui::Picture>& pictures) {
  // Starting at -1 lets a stack with no visible picture report none; the first visible index found
  // is kept in k.
  int k = -1;
  for (int i = 0; i < kCrosshairCount; ++i) {
    if (!pictures[static_cast<size_t>(i)].visible()) continue;
    // A second visible picture ends the scan at once with -2, so pictures 2 and 5 both shown give
    // -2 without looking further.
    if (k != -1) return -2;
    k = i;
  }
  return k;
}

// Crosshair tests work across two windows: the client-side "Use Custom" box and file list live on
// the main window, crosshair 1 on the Q4MAX window.
struct Q4maxWindow : test::AppTest {
  Q4MAX& q() { return app.q4max(); }
  Main& m() { return app.main(); }
  ui::CheckBox& use_custom() { return m().game_chkb[9]; }
  ui::ComboBox& file() { return m().game_cmbb[0]; }
  ui::DropDown& crosshair1() { return q().client_cmbb_3; }
  // Clicks the item_default entry under menu_file, the same path a user takes for Load Mode
  // Defaults.
  void load_mode_defaults() { test::find_menu(q(), "menu_file")->find("item_default")->click(); }
  // What the bars show: StatusBar1 panel 1.
  std::string shown_cvar() { return q().StatusBar1.panel(1).text; }
};

// The window is built at start-up but stays hidden and opens on the first tab. Its server tab is
// 2, matching the position of "Server" in the caption list.
TEST_F(Q4maxWindow, ShellAndStartUp) {
  EXPECT_EQ(q().caption(), "Varnhold by dorv - Q4MAX Mode");
  EXPECT_FALSE(q().visible());
  ASSERT_EQ(q().tabstrip.tab_count(), 4);
  const char* tabs[] = {"Client", "Binds", "Server", "Mode Config Generator"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(q().tabstrip.page(i).caption(), tabs[i]);
  EXPECT_EQ(q().tabstrip.tab(), 0);
  EXPECT_EQ(q().server_tab(), 2);
  // The load's selections; crosshair 2 and the brand stay unchosen.
  EXPECT_EQ(q().player_hud.text(), "cpmhud1");
  EXPECT_EQ(q().client_cmbb_0.text(), "DM, Orange/Green for Team games");
  EXPECT_EQ(q().client_cmbb_2.text(), "16");
  EXPECT_EQ(crosshair1().text(), "0 - Auto");
  EXPECT_EQ(q().client_cmbb_1.list_index(), -1);
  EXPECT_EQ(q().server_brand.list_index(), -1);
  EXPECT_EQ(q().server_mode.text(), "");
  EXPECT_EQ(q().modecfg_cmbb[0].text(), "Default");
  EXPECT_EQ(q().modecfg_cmbb[1].text(), "FFA");
  // The client's start-up size reaches crosshair 1; its colour is the client's.
  EXPECT_EQ(q().client_cmbb_4.text(), "32");
  EXPECT_EQ(q().client_tb[3].text(), "1 1 1 1");
  // No preview shows in either stack, in line with "0 - Auto" for crosshair 1 and no choice for
  // crosshair 2.
  EXPECT_EQ(shown(q().game_xhair_image), -1);
  EXPECT_EQ(shown(q().game_xhair2_image), -1);
  // Both model lists hold the 17 player models.
  for (const ui::ComboBox* list : {&q().player_enemymodel, &q().player_teammodel}) {
    ASSERT_EQ(list->list_count(), 17);
    EXPECT_EQ(list->item(0), "model_player_marine");
    EXPECT_EQ(list->item(16), "model_player_corpse");
    // The lists are filled but nothing is picked, so their text is empty.
    EXPECT_EQ(list->text(), "");
  }
  // The bind key list arrives filled, while the list of added binds starts empty.
  EXPECT_GT(q().binds.binds_key.list_count(), 0);
  EXPECT_EQ(q().binds.binds_list.list_count(), 0);
}

// Checks styling fixed when the window is built: the referee password box masks input, three
// server controls stay hidden, and text boxes centre their text apart from four left-aligned ones.
TEST_F(Q4maxWindow, ControlsLookAsTheWindowSays) {
  EXPECT_TRUE(q().server_refpass.password());
  for (const ui::Control* c : std::initializer_list<const ui::Control*>{&q().server_gameplay, &q().label_server_gameplay,
                                                                       &q().server_brand2})
    EXPECT_FALSE(c->visible()) << c->full_name();
  // Text boxes centre their text but these four.
  for (ui::Control* c : q().controls()) {
    // Only text boxes are checked, and those inside the binds frame are skipped, leaving their
    // alignment unchecked here.
    if (c->kind() != ui::Kind::TextBox || c->parent() == &q().binds.frame) continue;
    const bool left = c == &q().server_tb[0] || c == &q().server_refpass || c == &q().server_gameplay ||
                      c == &q().server_modes_other;
    EXPECT_EQ(c->alignment(), left ? ui::Align::Left : ui::Align::Center) << c->full_name();
  }
  for (const ui::Control* c : std::initializer_list<const ui::Control*>{&q().client_cmbb_0, &q().client_cmbb_1,
                                                                       &q().client_cmbb_3, &q().server_tb[0]})
    EXPECT_EQ(c->font_size(), 6.75) << c->full_name();
  // Each crosshair list caption starts with its own index, 0 to 19 for crosshair 1 and 0 to 18 for
  // crosshair 2.
  ASSERT_EQ(crosshair1().list_count(), 20);
  EXPECT_EQ(crosshair1().item(9), "9 - Q3 1");
  EXPECT_EQ(crosshair1().item(19), "19 - None");
  ASSERT_EQ(q().client_cmbb_1.list_count(), 19);
  EXPECT_EQ(q().client_cmbb_1.item(0), "0 - None");
  EXPECT_EQ(q().client_cmbb_1.item(18), "18 - Q3 10");
  // The twin brand list holds lower-case words after an empty first entry;
  // BrandTwinFollowsTheBrand relies on this order.
  const char* brand2[] = {"", "cal", "cpl", "ggl", "speakeasy"};
  ASSERT_EQ(q().server_brand2.list_count(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(q().server_brand2.item(i), brand2[i]);
  EXPECT_EQ(q().server_voteflags[12].caption(), "Mute Spectators");
  EXPECT_EQ(q().server_voteflags[13].caption(), "Nextmap");
  EXPECT_EQ(q().server_modes[6].caption(), "CTFS");
  EXPECT_EQ(q().frame_server_modes.tool_tip(), "si_modes");
  EXPECT_EQ(q().server_modes_other.tool_tip(), "Other non-standard modes, space separated");
  EXPECT_EQ(q().client_cmbb_3.tool_tip(), "g_crosshairCustom");
  EXPECT_EQ(q().modecfg_gen.caption(), "Generate Mode Config >>");
  EXPECT_EQ(q().label_modecfg[9].caption(), "Countdown");
  // The label tied to modecfg_tb[7] is label_modecfg[9], so label and box indices don't line up on
  // this tab.
  EXPECT_EQ(q().modecfg_tb[7].label(), &q().label_modecfg[9]);
}

// Export opens a modal chosen by the current tab. The host expects them in order: ExportC for tabs
// 0 and 1, then ExportS for tab 2. Each callback just closes the form it is given.
TEST_F(Q4maxWindow, ExportByTab) {
  host.expect_modal("ExportC", [](ui::Form& f) { f.close(); });
  host.expect_modal("ExportC", [](ui::Form& f) { f.close(); });
  host.expect_modal("ExportS", [](ui::Form& f) { f.close(); });
  ui::MenuItem* item = test::find_menu(q(), "menu_file")->find("item_export");
  for (int tab = 0; tab < 4; ++tab) {
    q().tabstrip.set_tab(tab);
    item->click();  // tab 3 opens nothing
  }
  // Three modals for four clicks confirms that tab 3 opened none.
  EXPECT_EQ(host.modal_shown.size(), 3u);
}

// Choosing a brand by hand moves the hidden twin list to the same index. The order 3, 0, 4, 1 goes
// both up and down and passes through the empty first entry.
TEST_F(Q4maxWindow, BrandTwinFollowsTheBrand) {
  const char* words[] = {"", "cal", "cpl", "ggl", "speakeasy"};
  for (int i : {3, 0, 4, 1}) {
    q().server_brand.user_choose(i);
    EXPECT_EQ(q().server_brand2.list_index(), i);
    EXPECT_EQ(q().server_brand2.text(), words[i]);
  }
  // A config value in upper case still finds its twin: the brand box keeps the text "GGL" while
  // the twin shows its lower-case entry "ggl".
  app.cvar_apply(14, test::index_of(14, "si_brand"), "GGL");
  EXPECT_EQ(q().server_brand.text(), "GGL");
  EXPECT_EQ(q().server_brand2.text(), "ggl");
}

TEST_F(Q4maxWindow, ForceBoxesShadeTheirFieldsOnly) {
  using ui::BackColor;
  struct Case {
    ui::CheckBox* box;
    std::vector<ui::Control*> shaded;
  };
  // Each force box lists the two fields it shades, and the other case's fields act as the control
  // group.
  const Case cases[] = {
      {&q().player_forcemodels, {&q().player_enemymodel, &q().player_teammodel}},
      {&q().player_forcecolors, {&q().player_enemycolor, &q().player_teamcolor}},
  };
  for (const Case& c : cases) {
    for (ui::Control* f : c.shaded) EXPECT_EQ(f->back_color(), BackColor::Window);
    // Ticking greys the fields' background but leaves them enabled.
    c.box->user_click();
    for (ui::Control* f : c.shaded) {
      EXPECT_EQ(f->back_color(), BackColor::ButtonFace) << f->full_name();
      EXPECT_TRUE(f->enabled());
    }
    for (const Case& other : cases)
      if (&other != &c)
        for (ui::Control* f : other.shaded) EXPECT_EQ(f->back_color(), BackColor::Window) << f->full_name();
    // Applying "1" to entry 12 (models box) or 15 (colours box) of section 13 brings the fields
    // back to the window colour, so shading follows applied values as well as clicks.
    app.cvar_apply(13, c.box == &q().player_forcemodels ? 12 : 15, "1");
    for (ui::Control* f : c.shaded) EXPECT_EQ(f->back_color(), BackColor::Window);
  }
}

// With file entry 0 chosen, ticking "Use Custom" on the main window shows that file in both
// preview stacks and sets crosshair 1 one entry past it, "1 - Blaster".
TEST_F(Q4maxWindow, TickingUseCustomShowsTheFileOnBothSides) {
  file().user_choose(0);
  use_custom().user_click();
  EXPECT_TRUE(m().game_xhair_image[0].visible());
  EXPECT_EQ(crosshair1().text(), "1 - Blaster");
  EXPECT_EQ(shown(q().game_xhair_image), 0);
  // A path typed in capitals selects its entry.
  file().set_text("GFX/GUIS/CROSSHAIRS/CROSSHAIR_RAILGUN.TGA");
  // The typed text is replaced by the listed path. Crosshair 1 moves to 6, again file index 5 plus
  // one, and the preview index matches the file index.
  EXPECT_EQ(file().text(), kCrosshairPaths[5]);
  EXPECT_EQ(crosshair1().list_index(), 6);
  EXPECT_EQ(shown(q().game_xhair_image), 5);
  // An unlisted path: "19 - None", no preview on either side.
  file().set_text("gfx/mine.tga");
  EXPECT_EQ(crosshair1().list_index(), 19);
  EXPECT_EQ(shown(m().game_xhair_image), -1);
  EXPECT_EQ(shown(q().game_xhair_image), -1);
  // An unlisted path leaves "Use Custom" ticked even though no preview can be shown.
  EXPECT_EQ(use_custom().value(), 1);
  // The same through a config value.
  file().user_choose(2);
  // Goes through cvar_apply on the entry named g_crosshairCustomFile in section 4 instead of
  // through the combo box.
  app.cvar_apply(4, test::index_of(4, "g_crosshairCustomFile"), "gfx/other.tga");
  EXPECT_EQ(crosshair1().list_index(), 19);
  EXPECT_EQ(use_custom().value(), 1);
  // Clearing "Use Custom": "0 - Auto".
  use_custom().user_click();
  EXPECT_EQ(crosshair1().list_index(), 0);
}

// Choices made in crosshair 1 are written back to the main window's box and file list.
TEST_F(Q4maxWindow, CrosshairOneDrivesTheClient) {
  file().user_choose(3);
  crosshair1().user_choose(19);  // the client's file is listed
  EXPECT_EQ(use_custom().value(), 1);
  // Picking "19 - None" ticks "Use Custom" and empties the file box.
  EXPECT_EQ(file().text(), "");
  EXPECT_EQ(crosshair1().list_index(), 19);

  file().user_choose(4);  // answers with "5 - NG"
  EXPECT_EQ(crosshair1().list_index(), 5);
  // Choosing "0 - Auto" clears the box but keeps the file text, and both previews hide.
  crosshair1().user_choose(0);
  EXPECT_EQ(use_custom().value(), 0);
  EXPECT_EQ(file().text(), kCrosshairPaths[4]);
  EXPECT_EQ(shown(m().game_xhair_image), -1);
  EXPECT_EQ(shown(q().game_xhair_image), -1);

  // "Use Custom" clear, file at entry 4: choosing entry 9 ticks the box, whose answer wins.
  crosshair1().user_choose(9);
  EXPECT_EQ(use_custom().value(), 1);
  // Index 5 is the box's answer for file entry 4, overriding the 9 just chosen. Both previews
  // follow the file and show picture 4.
  EXPECT_EQ(crosshair1().list_index(), 5);
  EXPECT_EQ(file().list_index(), 4);
  EXPECT_EQ(shown(q().game_xhair_image), 4);
  EXPECT_EQ(shown(m().game_xhair_image), 4);
  // Choosing it again moves the client's file.
  crosshair1().user_choose(9);
  // With "Use Custom" already ticked, index 9 maps to file entry 8, one less, and both previews
  // move to 8.
  EXPECT_EQ(file().list_index(), 8);
  EXPECT_EQ(shown(m().game_xhair_image), 8);
  EXPECT_EQ(shown(q().game_xhair_image), 8);
}

// Size and colour are mirrored as text: a change on either window copies the same text to the
// other. This includes "77", "x" and empty strings, so nothing is validated or reformatted on the
// way.
TEST_F(Q4maxWindow, SizeAndColourTravelBothWays) {
  struct Case {
    bool from_client;
    const char* size;
    const char* colour;
  };
  // The cases alternate direction, so each side is tested after the other has written.
  const Case cases[] = {{true, "24", "1 0 0 1"}, {false, "40", "0 1 0 1"}, {false, "77", "x"}, {true, "", ""}};
  for (const Case& c : cases) {
    if (c.from_client) {
      m().game_cmbb[1].set_text(c.size);
      m().game_tb[2].set_text(c.colour);
    } else {
      q().client_cmbb_4.set_text(c.size);
      q().client_tb[3].set_text(c.colour);
    }
    EXPECT_EQ(m().game_cmbb[1].text(), c.size);
    EXPECT_EQ(q().client_cmbb_4.text(), c.size);
    EXPECT_EQ(m().game_tb[2].text(), c.colour);
    EXPECT_EQ(q().client_tb[3].text(), c.colour);
  }
  // Picking list entry 1 on the Q4MAX side sends its text, "24", to the main window as well.
  q().client_cmbb_4.user_choose(1);
  EXPECT_EQ(m().game_cmbb[1].text(), "24");
}

// Crosshair 2 drives only its own preview, which shows the list index minus one: 7 shows picture
// 6, 18 shows 17, and 0 shows none. The client's box, file and crosshair 1 keep their values.
TEST_F(Q4maxWindow, CrosshairTwoHasOnlyItsPreview) {
  file().user_choose(2);
  q().client_cmbb_1.user_choose(7);
  EXPECT_EQ(shown(q().game_xhair2_image), 6);
  q().client_cmbb_1.user_choose(0);
  EXPECT_EQ(shown(q().game_xhair2_image), -1);
  q().client_cmbb_1.user_choose(18);
  EXPECT_EQ(shown(q().game_xhair2_image), 17);
  EXPECT_EQ(use_custom().value(), 0);
  EXPECT_EQ(file().list_index(), 2);
  EXPECT_EQ(crosshair1().list_index(), 0);
}

// Before loading defaults, sets up a bind, a custom mode, a ticked custom crosshair, a colour, and
// tab 3 on both windows.
TEST_F(Q4maxWindow, LoadModeDefaultsResetsBindsSectionsAndTheClientCrosshair) {
  q().binds.binds_key.set_text("x");
  q().binds.binds_command.set_text("kill");
  q().binds.binds_add_Click();
  q().server_modes_other.set_text("foo");
  file().user_choose(1);
  use_custom().user_click();
  m().game_tb[2].set_text("0 0 0 1");
  q().tabstrip.set_tab(3);
  m().tabstrip.set_tab(3);

  load_mode_defaults();

  // The bind list is emptied and both bind pickers return to their starting selection.
  EXPECT_EQ(q().binds.binds_list.list_count(), 0);
  EXPECT_EQ(q().binds.binds_key.list_index(), -1);
  EXPECT_EQ(q().binds.binds_commands_preset2.list_index(), 0);
  EXPECT_EQ(q().server_modes_other.text(), "");
  // Defaults clear "Use Custom" but leave the file choice. Size and colour become "100" and "1 1 1
  // 1" on both windows, while the tab and the hidden state are left alone.
  EXPECT_EQ(use_custom().value(), 0);
  EXPECT_EQ(file().list_index(), 1);  // the file stays
  EXPECT_EQ(m().game_tb[2].text(), "1 1 1 1");
  EXPECT_EQ(m().game_cmbb[1].text(), "100");
  EXPECT_EQ(crosshair1().list_index(), 0);
  EXPECT_EQ(q().client_cmbb_4.text(), "100");
  EXPECT_EQ(q().tabstrip.tab(), 3);
  EXPECT_FALSE(q().visible());
  EXPECT_EQ(q().modecfg_tb[7].text(), "5");
}

// Each control is driven the way it reacts (focus for lists, mouse move for the rest), then
// StatusBar1 panel 1 is checked. The bar is set to "marker" before each case so that "no change"
// can be told apart from a reset.
TEST_F(Q4maxWindow, HoverShowsTheEntryOfEachControl) {
  struct Case {
    ui::Control* control;
    bool focus;        // lists show on focus, the rest on mouse move
    const char* cvar;  // "" leaves the bars as they were
  };
  const Case cases[] = {
      {&q().game_blood, false, "cg_blood"},
      {&q().label_player_lagopos, false, "hud_lagometerPosition"},
      {&q().player_hud, true, "hud_style"},
      {&q().player_autoaction[1], false, "ui_autoAction"},
      {&q().frame_player_autoaction, false, "ui_autoAction"},
      {&q().server_autoaction[0], false, ""},
      {&q().frame_server_autoaction, false, "si_autoAction"},
      {&q().server_modes[3], false, ""},
      {&q().label_server_modes, false, ""},
      {&q().server_modes_other, false, ""},
      {&q().frame_server_modes, false, "si_modes"},
      {&q().server_voteflags[0], false, "vote_allow_armordecay"},
      {&q().server_voteflags[25], false, "vote_allow_weaponrespawn"},
      {&q().server_refpass, false, "ref_password"},
      {&q().label_server_brand, false, "si_brand"},
      {&q().server_brand, true, "si_brand"},
      {&q().client_cmbb_1, true, "g_crosshairCustom2"},
      {&q().label_client[5], false, "g_crosshairSize2"},
      {&q().client_cmbb_3, true, ""},
      {&q().client_tb[3], false, ""},
      {&q().label_client[8], false, ""},
      {&q().game_xhair_image[0], false, ""},
      {&q().binds.frame, false, ""},
      {&q().binds.binds_key, true, ""},
      {&q().modecfg_tb[7], false, "Countdown"},
      {&q().label_modecfg[1], false, "GameType"},
      {&q().modecfg_cmbb[1], true, "GameType"},
      {&q().frame_modecfg_selfdamage, false, "SelfDamage"},
      {&q().frame_modecfg_teamdamage, false, "TeamDamage"},
      {&q().modecfg_selfdamage[0], false, ""},
      {&q().modecfg_gen, false, ""},
  };
  for (const Case& c : cases) {
    app.q4max().StatusBar1.set_text(1, "marker");
    if (c.focus) c.control->got_focus();
    else c.control->mouse_move();
    // An empty cvar means the hover must leave "marker" in place.
    EXPECT_EQ(shown_cvar(), *c.cvar ? c.cvar : "marker") << c.control->full_name();
    if (c.focus) {  // lists show nothing on mouse move
      app.q4max().StatusBar1.set_text(1, "marker");
      c.control->mouse_move();
      EXPECT_EQ(shown_cvar(), "marker") << c.control->full_name();
    }
  }
}

// Hovering game_blood first puts a cvar into the bar, so the reset to "Variable" and "Description"
// is visible. The main window's bar is checked as well, since these frames reset it too.
TEST_F(Q4maxWindow, FramesAndTabsResetEveryWindowsBars) {
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &q().frame_brightskins, &q().frame_client_hitscan, &q().frame_client_xhair2, &q().frame_server_stats,
           &q().frame_server_timeouts, &q().frame_server_voting, &q().frame_server_voteflags, &q().tabstrip}) {
    q().game_blood.mouse_move();
    c->mouse_move();
    EXPECT_EQ(shown_cvar(), "Variable") << c->full_name();
    EXPECT_EQ(m().StatusBar1.panel(1).text, "Variable");
    EXPECT_EQ(q().StatusBar2.panel(1).text, "Description");
  }
}

}  // namespace
}  // namespace vh

namespace vh {
namespace {

using test::overlap;
using test::Rect;
using test::rect;

// Builds its own App on a ScriptedHost and starts it, then checks every container found for the
// window.
TEST(Q4maxLayout, EveryControlIsPlacedInsideItsContainerApartFromTheOthers) {
  // Page positions count from the tab strip's corner (10905 x 6735 twips), tab captions included.
  constexpr int kPageWidth = 10785, kPageHeight = 6615, kTabRow = 420;
  test::ScriptedHost host;
  App app{host};
  app.start();
  Q4MAX& q = app.q4max();
  const auto containers = test::containers_of(q, q.tabstrip, q.binds.frame);
  for (const ui::Container* container : containers) {
    const bool page = container->kind() == ui::Kind::TabPage;
    const int width = page ? kPageWidth : container->layout().width;
    const int height = page ? kPageHeight : container->layout().height;
    std::vector<const ui::Control*> children;
    for (const ui::Control* c : container->children()) {
      // The binds frame, already passed to containers_of, is left out as a child.
      if (c == &q.binds.frame) continue;
      // The previews of one stack share one place.
      if ((c->name() == "game_xhair_image" || c->name() == "game_xhair2_image") && c->index() > 0) continue;
      // An unplaced control still joins the list, so the size and overlap checks below report it
      // too.
      EXPECT_TRUE(c->layout().x >= 0 && c->layout().y >= 0) << c->full_name() << " is not placed";
      children.push_back(c);
    }
    // Each pair is compared once, with j > i: n children give n(n-1)/2 overlap checks, for example
    // 45 for 10.
    for (size_t i = 0; i < children.size(); ++i) {
      const Rect a = rect(*children[i]);
      EXPECT_TRUE(a.w > 0 && a.h > 0) << children[i]->full_name();
      EXPECT_TRUE(a.x + a.w <= width && a.y + a.h <= height) << children[i]->full_name() << " reaches past " << container->full_name();
      // Only tab pages have a tab row; frames are checked against their own size alone.
      if (page) EXPECT_GE(a.y, kTabRow) << children[i]->full_name() << " stands in the tab row";
      for (size_t j = i + 1; j < children.size(); ++j)
        EXPECT_FALSE(overlap(a, rect(*children[j]))) << children[i]->full_name() << " overlaps " << children[j]->full_name();
    }
  }
}

}  // namespace
}  // namespace vh
