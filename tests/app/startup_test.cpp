/*
 * Tests the program as start-up leaves it and as its menus drive it, through a scripted host that
 * records created forms, modal dialogs and program ends. Each test gets a fresh host and app from
 * the Program fixture. The checks cover window creation order and visibility, captions, tabs and
 * status bars, moving between mode windows, how closing ends the program once, the About dialog,
 * exporting by the current tab, and the Bob dialog shared by two windows.
 */
#include <gtest/gtest.h>

#include "app/app.h"
#include "server/server_window.h"
#include "support/menus.h"
#include "support/scripted_host.h"
#include "windows/about.h"
#include "windows/bob.h"
#include "windows/main_window.h"
#include "windows/mode_windows.h"

namespace vh {
namespace {

// SetUp starts the app, so every test begins in the state start-up leaves.
struct Program : ::testing::Test {
  test::ScriptedHost host;
  // Declared after host, which is therefore built first and can be passed to App.
  App app{host};
  void SetUp() override { app.start(); }

  // The six windows with tab strips and status bars; Bob and About are not among them.
  std::vector<ui::Form*> settings_windows() {
    return {&app.main(), &app.server(), &app.q4max(), &app.xbattle(), &app.ra4(), &app.gtr()};
  }
  // Finds a menu item by menu name and item name and reports a missing one by both names.
  static ui::MenuItem& item(ui::Form& form, const std::string& menu, const std::string& name) {
    ui::MenuItem* found = test::find_menu(form, menu)->find(name);
    EXPECT_NE(found, nullptr) << menu << "/" << name;
    return *found;
  }
};

TEST_F(Program, StartsIntoTheClientWindowWithEveryOtherWindowHidden) {
  // The host's record of created forms must follow this order.
  EXPECT_EQ(host.created, (std::vector<std::string>{"Main", "Bob", "Server", "Q4MAX", "XBattle", "RA4", "GTR"}));
  EXPECT_TRUE(app.main().visible());
  for (ui::Form* form : settings_windows()) {
    if (form != &app.main()) EXPECT_FALSE(form->visible()) << form->name();
    // Every settings window, the client window included, starts on its first tab.
    EXPECT_EQ(static_cast<SettingsWindow*>(form)->tabstrip.tab(), 0) << form->name();
  }
  EXPECT_FALSE(app.bob().visible());
  EXPECT_EQ(app.options().set_command, "set");
  EXPECT_FALSE(app.options().drop_import);
}

TEST_F(Program, WindowsHaveTheirCaptionsTabsAndStatusBars) {
  struct Case {
    SettingsWindow* window;
    const char* caption;
    std::vector<std::string> tabs;
  };
  const Case cases[] = {
      {&app.main(), "Varnhold by dorv - Client Mode",
       {"Player", "Input", "Connection", "Game", "Graphics", "Sound", "Misc", "User Variables"}},
      {&app.server(), "Varnhold by dorv - Server Mode",
       {"Server", "Game", "Misc", "Mapcycle Script Generator", "PB Config Generator"}},
      {&app.q4max(), "Varnhold by dorv - Q4MAX Mode", {"Client", "Binds", "Server", "Mode Config Generator"}},
      {&app.xbattle(), "Varnhold by dorv - X-Battle Mode", {"Client", "Client 2", "Binds", "Server"}},
      {&app.gtr(), "Varnhold by dorv - GTR Mode", {"Client", "Client 2", "Binds", "Server"}},
      {&app.ra4(), "Varnhold by dorv - RA4 Mode", {"Client", "Binds", "Server"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.window->caption(), c.caption);
    // All six windows share one size.
    EXPECT_EQ(c.window->width(), 11160);
    EXPECT_EQ(c.window->height(), 7410);
    std::vector<std::string> tabs;
    for (int i = 0; i < c.window->tabstrip.tab_count(); ++i) tabs.push_back(c.window->tabstrip.page(i).caption());
    EXPECT_EQ(tabs, c.tabs) << c.caption;
    // Panels are indexed from 1: panel(5) below is the last of the five.
    EXPECT_EQ(c.window->StatusBar1.panel_count(), 5);
    EXPECT_EQ(c.window->StatusBar2.panel_count(), 1);
  }
  EXPECT_EQ(app.main().StatusBar1.panel(1).text, "Variable");
  EXPECT_EQ(app.main().StatusBar1.panel(5).tool_tip, "Flags (see the Help menu)");
  EXPECT_EQ(app.main().StatusBar1.panel(2).width, 3760);
  EXPECT_EQ(app.main().StatusBar2.panel(1).text, "Description");
  EXPECT_EQ(app.ra4().StatusBar1.panel(1).text, "");
  EXPECT_EQ(app.ra4().StatusBar1.panel(2).tool_tip, "Default value");
  EXPECT_EQ(app.ra4().tabstrip.layout().width, 10935);
  EXPECT_FALSE(item(app.main(), "menu_help", "item_help").enabled);
  EXPECT_FALSE(item(app.gtr(), "menu_help", "item_help").enabled);
}

// Walks Main → Q4MAX → Server → RA4 → XBattle → GTR → XBattle → Main, hiding the window each item
// is chosen from.
TEST_F(Program, ModesMenusShowTheTargetAndHideTheCurrentWindow) {
  item(app.main(), "menu_options", "item_q4maxmode").click();
  EXPECT_TRUE(app.q4max().visible());
  EXPECT_FALSE(app.main().visible());
  item(app.q4max(), "menu_modes", "item_gotoq4bases").click();
  EXPECT_TRUE(app.server().visible());
  EXPECT_FALSE(app.q4max().visible());
  item(app.server(), "menu_modes", "item_ra4mode").click();
  item(app.ra4(), "menu_modes", "item_xbattlemode").click();
  item(app.xbattle(), "menu_modes", "item_gtrmode").click();
  item(app.gtr(), "menu_modes", "item_xbmmode").click();
  item(app.xbattle(), "menu_modes", "item_gotoq4basec").click();
  int visible = 0;
  for (ui::Form* form : settings_windows()) visible += form->visible() ? 1 : 0;
  // After the walk only the client window is showing.
  EXPECT_EQ(visible, 1);
  EXPECT_TRUE(app.main().visible());
}

// Exit is chosen from RA4 while Main is hidden; it must still close every window and Bob and end
// the program once.
TEST_F(Program, ExitOfAHiddenClientWindowsModWindowEndsTheProgram) {
  item(app.main(), "menu_options", "item_ra4mode").click();
  item(app.ra4(), "menu_file", "item_exit").click();
  for (ui::Form* form : settings_windows()) EXPECT_TRUE(form->closed()) << form->name();
  EXPECT_TRUE(app.bob().closed());
  EXPECT_EQ(host.ended, 1);
}

TEST_F(Program, ClosingAnyWindowClosesAllOnce) {
  app.server().user_close();
  for (ui::Form* form : settings_windows()) EXPECT_TRUE(form->closed()) << form->name();
  EXPECT_EQ(host.ended, 1);
  // A second close after the program has ended must not end it again.
  app.main().close();
  EXPECT_EQ(host.ended, 1);
}

// Two showings must give two distinct About forms, closed once by OK and once by the user.
TEST_F(Program, AboutShowsTitleAndVersionAndIsCreatedAnewEachTime) {
  std::string caption, version;
  ui::Form* first = nullptr;
  host.expect_modal("About", [&](ui::Form& form) {
    auto& about = static_cast<About&>(form);
    caption = about.caption();
    version = about.lblVersion.caption();
    first = &form;
    about.cmdOK.click();
  });
  item(app.main(), "menu_help", "item_about").click();
  EXPECT_EQ(caption, "About brask");
  EXPECT_EQ(version, "Version 0.92");
  ui::Form* second = nullptr;
  host.expect_modal("About", [&](ui::Form& form) {
    second = &form;
    EXPECT_TRUE(static_cast<About&>(form).lblDescription.caption().find("Got a suggestion") != std::string::npos);
    form.user_close();
  });
  item(app.xbattle(), "menu_help", "item_about").click();
  EXPECT_NE(first, second);
}

// The export item picks a dialog by the current tab: on X-Battle, Binds (tab 2) gives the client
// export and Server (tab 3) the server one; Q4MAX's Mode Config Generator tab opens nothing.
TEST_F(Program, ModWindowsExportByTheCurrentTab) {
  struct Case {
    ModeWindow* window;
    int tab;
    const char* dialog;  // nullptr: nothing opens
  };
  const Case cases[] = {
      {&app.xbattle(), 2, "ExportC"}, {&app.xbattle(), 3, "ExportS"}, {&app.q4max(), 1, "ExportC"},
      {&app.q4max(), 2, "ExportS"},   {&app.q4max(), 3, nullptr},     {&app.ra4(), 2, "ExportS"},
      {&app.gtr(), 0, "ExportC"},
  };
  for (const auto& c : cases) {
    c.window->tabstrip.set_tab(c.tab);
    if (c.dialog) host.expect_modal(c.dialog, [](ui::Form& form) { form.user_close(); });
    // Counts modal dialogs before the click, so each case adds one or none.
    const size_t shown = host.modal_shown.size();
    item(*c.window, "menu_file", "item_export").click();
    EXPECT_EQ(host.modal_shown.size(), shown + (c.dialog ? 1 : 0)) << c.window->name() << " tab " << c.tab;
  }
}

// A value typed while opened from the client window must still be there when the server window
// opens Bob.
TEST_F(Program, BobIsOneDialogForClientAndServer) {
  host.expect_modal("Bob", [](ui::Form& form) {
    auto& bob = static_cast<Bob&>(form);
    EXPECT_EQ(bob.player_bobroll.text(), "0.002");
    bob.player_bobup.set_text("0.5");
    bob.go_close.click();
  });
  app.main().go_player_bob_Click();
  host.expect_modal("Bob", [](ui::Form& form) {
    EXPECT_EQ(static_cast<Bob&>(form).player_bobup.text(), "0.5");
    static_cast<Bob&>(form).go_close.click();
  });
  app.server().go_player_bob_Click();
  // Closing the dialog with go_close leaves the Bob form itself not closed.
  EXPECT_FALSE(app.bob().closed());
}

}  // namespace
}  // namespace vh
