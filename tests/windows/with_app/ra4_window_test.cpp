// The RA4 window driven as a user would: start-up, "Load Mode Defaults", the projectile trails
// bit sum and hover help.
#include <gtest/gtest.h>

#include <string>

#include "app/app.h"
#include "catalogue/catalogue.h"
#include "support/app_fixture.h"
#include "support/hover_checks.h"
#include "support/menus.h"
#include "support/scripted_host.h"
#include "windows/ra4_window.h"
#include "support/entries.h"

namespace vh {
namespace {

struct Ra4Window : test::AppTest {
  RA4& r() { return app.ra4(); }
  // Gathers values, then compares every entry of sections 20 and 21, numbered from 1 up to the
  // catalogue's count, with its catalogue default. The when text labels which moment failed.
  void expect_defaults(const char* when) {
    app.gather_values(8 + 4);
    for (int s : {20, 21})
      for (int i = 1; i <= catalogue().count(s); ++i)
        EXPECT_EQ(gathered(s, i), catalogue().entry(s, i).default_value) << when << " " << s << "." << i;
  }
};

// Both model lists hold the 17 models yet show "0" with no selection, so their text is not one of
// the list items.
TEST_F(Ra4Window, StartsOnTheDefaultsWithTheModelListsFilled) {
  expect_defaults("start-up");
  for (const ui::ComboBox* list : {&r().client_cmbb[2], &r().client_cmbb[3]}) {
    ASSERT_EQ(list->list_count(), 17) << list->full_name();
    EXPECT_EQ(list->item(0), "model_player_marine");
    EXPECT_EQ(list->item(16), "model_player_corpse");
    EXPECT_EQ(list->text(), "0");
    EXPECT_EQ(list->list_index(), -1);
  }
  // client_cmbb 0 and 1 start with empty lists.
  EXPECT_EQ(r().client_cmbb[0].list_count(), 0);
  EXPECT_EQ(r().client_cmbb[1].list_count(), 0);
  EXPECT_GT(r().binds.binds_key.list_count(), 0);
  EXPECT_EQ(r().binds.frame.caption(), "Rocket Arena 4 Binds");
  for (const ui::TextBox* box : {&r().client_tb[0], &r().client_tb[1]}) EXPECT_EQ(box->alignment(), ui::Align::Center);
  EXPECT_EQ(r().server_tb[0].alignment(), ui::Align::Left);
}

// Changes binds, a model list, a text box, a check box and the server script, then loads defaults.
// The tab stays where it was and the model list keeps its 17 items.
TEST_F(Ra4Window, LoadModeDefaultsResetsTheBindsAndEveryControl) {
  r().binds.binds_key.set_text("F2");
  r().binds.binds_command.set_text("say gg");
  r().binds.binds_add_Click();
  r().binds.binds_commands_preset2.user_choose(1);
  r().client_cmbb[2].user_choose(16);
  r().client_cmbb[0].set_text("mine");
  r().client_chkb[3].user_click();
  r().server_tb[0].set_text("x.script");
  r().tabstrip.set_tab(2);
  test::find_menu(r(), "menu_file")->find("item_default")->click();
  expect_defaults("after Load Mode Defaults");
  EXPECT_EQ(r().binds.binds_list.list_count(), 0);
  EXPECT_EQ(r().binds.binds_key.list_index(), -1);
  EXPECT_EQ(r().binds.binds_commands_preset2.list_index(), 0);
  EXPECT_EQ(r().tabstrip.tab(), 2);
  EXPECT_EQ(r().client_cmbb[2].list_count(), 17);
}

TEST_F(Ra4Window, ProjectileTrailsGatherTheirBitSum) {
  struct Case {
    int rocket, grenade;
    const char* gathered;
  };
  // The rocket box adds 1 and the grenade box adds 2 to one value, so both ticked give "3".
  const Case cases[] = {{0, 1, "2"}, {1, 0, "1"}, {0, 0, "0"}, {1, 1, "3"}};
  for (const Case& c : cases) {
    r().client_chkb[2].set_value(c.rocket);
    r().client_chkb[3].set_value(c.grenade);
    // Values are gathered with mask 8, then the ra4_projectileTrails entry of section 20 is read.
    app.gather_values(8);
    EXPECT_EQ(gathered(20, test::index_of(20, "ra4_projectileTrails")), c.gathered) << c.rocket << c.grenade;
  }
}

// "-" marks a control that leaves the bar unchanged. client_cmbb 1 shows its entry only on focus,
// and the tab strip resets the bar to "Variable" like the skins frame.
TEST_F(Ra4Window, HoverShowsEntriesAndTheSkinsFrameResets) {
  const test::Hover cases[] = {
      {"client_chkb", 0, false, "r_ambientOnly"},
      {"client_chkb", 2, false, "-"},
      {"client_chkb", 3, false, "-"},
      {"frame_client_projectile", -1, false, "ra4_projectileTrails"},
      {"label_client", 5, false, "ra4_teamColor"},
      {"label_client", 1, false, "ra4_scoreBoardStyle"},
      {"client_cmbb", 1, true, "ra4_scoreBoardStyle"},
      {"client_cmbb", 1, false, "-"},
      {"client_cmbb", 2, true, "g_forceEnemyModel"},
      {"client_tb", 0, false, "ra4_enemyColor"},
      {"server_chkb", 0, false, "si_banlistAsWhitelist"},
      {"label_server", 0, false, "ra4_serverScript"},
      {"frame_binds", -1, false, "-"},
      {"binds_list", -1, false, "-"},
      {"frame_brightskins", -1, false, "Variable"},
  };
  test::expect_hover(r(), cases);
  r().StatusBar1.set_text(1, "-");
  r().tabstrip.mouse_move();
  EXPECT_EQ(r().StatusBar1.panel(1).text, "Variable");
}

}  // namespace
}  // namespace vh
