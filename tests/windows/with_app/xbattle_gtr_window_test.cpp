// The X-Battle and GTR windows driven as a user would: start-up states, "Load Mode Defaults",
// the Skip World Effects total, the ScoreBot shading, hover help, fonts and layout.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "catalogue/catalogue.h"
#include "common/text.h"
#include "support/app_fixture.h"
#include "support/hover_checks.h"
#include "support/layout_checks.h"
#include "support/menus.h"
#include "support/scripted_host.h"
#include "windows/gtr_window.h"
#include "windows/main_window.h"
#include "windows/ra4_window.h"
#include "windows/xbattle_window.h"
#include "support/entries.h"

namespace vh {
namespace {

using Entry = std::pair<int, int>;

// gather collects values for a mask and returns every entry of the listed sections keyed by
// (section, index), so whole sections can be compared as one map.
struct ModWindow : test::AppTest {
  XBattle& x() { return app.xbattle(); }
  GTR& g() { return app.gtr(); }
  static void load_mode_defaults(ui::Form& w) { test::find_menu(w, "menu_file")->find("item_default")->click(); }
  std::map<Entry, std::string> gather(int mask, std::initializer_list<int> sections) {
    app.gather_values(mask);
    std::map<Entry, std::string> out;
    for (int s : sections)
      for (int i = 1; i <= catalogue().count(s); ++i) out[{s, i}] = gathered(s, i);
    return out;
  }
};

// Entries whose gathered text is the default in upper case: colours (apply upper-cases them,
// the start texts are upper case) and the weapon configs (gather upper-cases their colour).
std::set<Entry> cased_entries() {
  // Colour entries are listed one by one, then 15.43 to 15.52 and 22.41 to 22.50 are added as ten
  // weapon configs in each section.
  std::set<Entry> out = {{15, 24}, {15, 25}, {15, 26}, {15, 28}, {15, 29}, {15, 30},
                         {22, 24}, {22, 25}, {22, 26}, {22, 28}, {22, 29}, {22, 30}};
  for (int k = 0; k < 10; ++k) {
    out.insert({15, 43 + k});
    out.insert({22, 41 + k});
  }
  return out;
}

// The expected text for each gathered entry is the catalogue default, upper-cased for cased
// entries and replaced by an otherwise entry when one is given; 16.18 is fixed last.
void expect_defaults(const std::map<Entry, std::string>& values, const std::set<Entry>& cased,
                     const std::map<Entry, std::string>& otherwise, const char* when) {
  for (const auto& [entry, value] : values) {
    const std::string& def = catalogue().entry(entry.first, entry.second).default_value;
    std::string expected = cased.count(entry) ? to_upper_ascii(def) : def;
    // The override comes after casing, so start texts given in otherwise are compared exactly as
    // written.
    if (auto it = otherwise.find(entry); it != otherwise.end()) expected = it->second;
    if (entry == Entry{16, 18}) expected = "Voteable";  // the list caption the default "VoteAble" selects
    EXPECT_EQ(value, expected) << when << " " << entry.first << "." << entry.second << " "
                               << catalogue().entry(entry.first, entry.second).name;
  }
}

TEST_F(ModWindow, StartStatesAreTheDefaultsButFourXBattleBoxesAndTheRailColours) {
  // "Allow Late Joining" starts clear, the three "Team Settings" boxes ticked; the rail colour
  // boxes start in upper case while apply keeps their defaults' letters.
  const std::map<Entry, std::string> start = {
      {{16, 6}, "0"}, {{16, 60}, "1"}, {{16, 61}, "1"}, {{16, 62}, "1"}, {{15, 54}, "FF0000"}, {{15, 55}, "0000FF"}};
  // The mask 128 + 64 + 2 + 1 goes with sections 15, 16, 22 and 23. Later tests pair 128 + 64 with
  // 15 and 16, and 2 + 1 with 22 and 23.
  expect_defaults(gather(128 + 64 + 2 + 1, {15, 16, 22, 23}), cased_entries(), start, "start-up");
  EXPECT_EQ(x().player_hud.text(), "quake4");
  EXPECT_EQ(x().game_weaponcfg_xhaircustomfile[0].text(), "Blaster");
  EXPECT_EQ(x().game_weaponcfg_xhaircustomfile[9].text(), "Q3 2");
  EXPECT_EQ(g().game_weaponcfg_xhaircustomfile[9].text(), "Q3 2");
  ASSERT_EQ(g().game_weaponcfg_xhaircustomfile[4].list_count(), 19);
  EXPECT_EQ(g().game_weaponcfg_xhaircustomfile[4].item(18), "Q3 10");
  EXPECT_EQ(x().game_weaponcfg_xhairsize[0].text(), "48");
  EXPECT_EQ(x().game_weaponcfg_xhairsize[1].list_index(), 1);  // "24", one of its suggestions
  EXPECT_EQ(g().server_cmbb[1].text(), "GTR");
  EXPECT_EQ(g().server_cmbb[2].text(), "Sudden Death");
  EXPECT_EQ(g().server_cmbb[3].text(), "Off");
  // The Skip World Effects total starts at "0" and hidden.
  EXPECT_EQ(x().game_skipfx_total.caption(), "0");
  EXPECT_FALSE(x().game_skipfx_total.visible());
}

// Binds are changed in both windows so that loading X-Battle's defaults can be seen to leave GTR's
// binds alone.
TEST_F(ModWindow, LoadModeDefaultsResetsBindsAndSectionsAndXBattlesReachesGtr) {
  for (ModeWindow* w : {static_cast<ModeWindow*>(&x()), static_cast<ModeWindow*>(&g())}) {
    w->binds.binds_key.set_text("F1");
    w->binds.binds_command.set_text("say hi");
    w->binds.binds_add_Click();
    w->binds.binds_commands_preset2.user_choose(2);
    w->tabstrip.set_tab(1);
  }
  // One server box and one weapon field are changed, so the reset has something to undo.
  x().server_chkb[3].user_click();
  x().game_weaponcfg_fov[2].set_text("100");
  load_mode_defaults(x());
  EXPECT_EQ(x().binds.binds_list.list_count(), 0);
  EXPECT_EQ(x().binds.binds_key.list_index(), -1);
  EXPECT_EQ(x().binds.binds_commands_preset2.list_index(), 0);
  EXPECT_EQ(x().binds.binds_commands_preset.list_index(), 0);
  EXPECT_EQ(x().tabstrip.tab(), 1);
  EXPECT_EQ(g().binds.binds_list.list_count(), 1);  // GTR's binds stay
  // The four boxes whose start differs take their defaults; rail colours keep the defaults' case.
  const std::map<Entry, std::string> none;
  expect_defaults(gather(128 + 64, {15, 16}), cased_entries(), none, "X-Battle defaults");
  // GTR's shared settings now hold X-Battle's defaults.
  EXPECT_EQ(g().player_enemylegs.text(), "FF0000");
  EXPECT_EQ(g().player_teamintensity.text(), "1");
  EXPECT_EQ(g().server_cmbb[1].text(), "Voteable");
  EXPECT_EQ(g().player_hud.text(), "Q4 Style");  // "quake4" is no number
  EXPECT_EQ(g().server_chkb[4].value(), 0);      // g_firstPUrandomSpawn has no X-Battle twin

  // This snapshot of X-Battle's sections is compared after GTR's reset, showing the copying runs
  // only from X-Battle to GTR.
  const auto xbattle_before = gather(128 + 64, {15, 16});
  load_mode_defaults(g());
  EXPECT_EQ(g().binds.binds_list.list_count(), 0);
  expect_defaults(gather(2 + 1, {22, 23}), cased_entries(), none, "GTR defaults");
  EXPECT_EQ(gathered(22, test::index_of(22, "cl_weaponConfig0")), "-1 -1 -1 0 48 00D8FF");
  EXPECT_EQ(gather(128 + 64, {15, 16}), xbattle_before);
}

// Each box adds 2 to the power of its index to the total: boxes 0 and 2 give 1 + 4 = 5, all five
// give 31.
TEST_F(ModWindow, SkipWorldEffectsTotalFollowsTheBoxes) {
  for (BattleWindow* w : {static_cast<BattleWindow*>(&x()), static_cast<BattleWindow*>(&g())}) {
    w->game_skipfx[0].user_click();
    w->game_skipfx[2].user_click();
    EXPECT_EQ(w->game_skipfx_total.caption(), "5") << w->name();
    for (int i : {1, 3, 4}) w->game_skipfx[static_cast<size_t>(i)].user_click();
    EXPECT_EQ(w->game_skipfx_total.caption(), "31") << w->name();
    // Clicks every box, which at this point unticks all five and brings the total back to 0.
    for (ui::CheckBox& box : w->game_skipfx) box.user_click();
    EXPECT_EQ(w->game_skipfx_total.caption(), "0") << w->name();
  }
  // 20 = 4 + 16, so applying it ticks boxes 2 and 4 in both windows and the total shows 20.
  app.cvar_apply(15, test::index_of(15, "r_skipWorldFX"), "20");  // also reaches GTR's boxes
  for (BattleWindow* w : {static_cast<BattleWindow*>(&x()), static_cast<BattleWindow*>(&g())}) {
    EXPECT_EQ(w->game_skipfx[2].value(), 1) << w->name();
    EXPECT_EQ(w->game_skipfx[4].value(), 1) << w->name();
    EXPECT_EQ(w->game_skipfx_total.caption(), "20") << w->name();
  }
}

// Case holds references, so the array is built by aggregate initialisation from the live controls.
// section and index name the entry gathered for the refresh field.
TEST_F(ModWindow, ScoreBotSupportShadesTheRefreshField) {
  struct Case {
    BattleWindow* window;
    ui::CheckBox& support;
    ui::TextBox& refresh;
    ui::TextBox& other;  // the box after it, which no shading touches
    int section, index;  // the refresh field's entry
  };
  const Case cases[] = {{&x(), x().server_chkb[10], x().server_tb[3], x().server_tb[4], 16, 15},
                        {&g(), g().server_chkb[10], g().server_tb[2], g().server_tb[3], 23, 15}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.refresh.back_color(), ui::BackColor::Window);
    // Ticking ScoreBot support greys the refresh field but leaves it enabled, and its text is
    // still gathered: "30" comes back as typed.
    c.support.user_click();
    EXPECT_EQ(c.refresh.back_color(), ui::BackColor::ButtonFace) << c.window->name();
    EXPECT_EQ(c.other.back_color(), ui::BackColor::Window) << c.window->name();
    EXPECT_TRUE(c.refresh.enabled());
    c.refresh.set_text("30");
    app.gather_values(64 + 1);
    EXPECT_EQ(gathered(c.section, c.index), "30");
    // A second click returns the field to the window colour.
    c.support.user_click();
    EXPECT_EQ(c.refresh.back_color(), ui::BackColor::Window) << c.window->name();
  }
  app.cvar_apply(16, test::index_of(16, "si_scoreBotSupport"), "0");  // and its forward
  // Applying "0" greys the refresh field in both windows.
  EXPECT_EQ(x().server_tb[3].back_color(), ui::BackColor::ButtonFace);
  EXPECT_EQ(g().server_tb[2].back_color(), ui::BackColor::ButtonFace);
}

// Hover: what StatusBar1's first panel shows afterwards: a cvar name, "Variable" after a reset,
// or "-" (the mark it had) when the control does nothing.
using test::expect_hover;
using test::Hover;

// Where a control reacts only one way, it appears with both true and false, for example player_hud
// giving cl_hud on focus and "-" on mouse move.
TEST_F(ModWindow, XBattleHoverShowsEntriesAndFramesReset) {
  const Hover cases[] = {
      {"game_blood", -1, false, "cl_blood"},
      {"client_chkb", 1, false, "cl_altsimpleItems"},
      {"player_hud", -1, true, "cl_hud"},
      {"player_hud", -1, false, "-"},
      {"label_player_hud", -1, false, "cl_hud"},
      {"label_client", 1, false, "cl_teamRails"},
      {"label_client", 0, false, "cl_statsPassword"},
      {"Label1", -1, false, "cl_enemyColorIntensity"},
      {"player_lagopos", -1, false, "hud_lagometerPosition"},
      {"player_teamforcecolors", 0, false, "-"},
      {"frame_forceteamcolors", -1, false, "cl_teamForceColors"},
      {"frame_player_autoaction", -1, false, "cl_autoAction"},
      {"player_autoaction", 2, false, "-"},
      {"frame_game_skipfx", -1, false, "r_skipWorldFX"},
      {"game_skipfx", 2, false, "-"},
      {"frame_client_nomip", -1, false, "cl_nomip"},
      {"client_nomip", 0, false, "-"},
      {"frame_client_follow_item", -1, false, "cl_followItem"},
      {"client_followitem", 1, false, "-"},
      {"client_chkb", 3, false, "cl_followPU"},
      {"frame_server_autoaction", -1, false, "si_autoAction"},
      {"server_autoaction", 0, false, "-"},
      {"frame_server_vote_gametype", -1, false, "vote_allow_gametype"},
      {"server_vote_gametype", 3, false, "-"},
      {"server_vote", 7, false, "vote_allow_freemodels"},
      {"server_vote", 8, false, "vote_allow_instagib"},
      {"server_vote", 28, false, "vote_allow_allcaptain"},
      {"server_chkb", 12, false, "team_allCaptain"},
      {"label_server", 15, false, "g_PUbehavior"},
      {"label_server", 3, false, "si_scoreBotRefreshRate"},
      {"server_cmbb", 2, true, "g_autoConfig"},
      {"game_weaponcfg_xhairsize", 3, true, "cl_weaponConfig3"},
      {"game_weaponcfg_xhaircustomfile", 0, true, "cl_weaponConfig0"},
      {"label_game_weaponcfg", 3, false, "cl_weaponConfig3"},
      {"game_weaponcfg_maccel", 9, false, "cl_weaponConfig9"},
      {"game_weaponcfg_xhaircolor", 5, false, "cl_weaponConfig5"},
      {"game_weaponcfgs", -1, false, "cl_weaponConfigs"},
      {"label_game_weaponcfg_title", 0, false, "-"},
      {"Label2", -1, false, "-"},
      {"frame_server_team", -1, false, "-"},
      {"frame_binds", -1, false, "-"},
      {"binds_key", -1, true, "-"},
      {"frame_brightskins", -1, false, "Variable"},
      {"frame_client_overlay", -1, false, "Variable"},
      {"frame_game_weaponcfgs", -1, false, "Variable"},
      {"frame_client_follow", -1, false, "Variable"},
      {"frame_client_stats", -1, false, "Variable"},
      {"frame_server_timeout", -1, false, "Variable"},
      {"frame_server_overtime", -1, false, "Variable"},
      {"frame_server_statslog", -1, false, "Variable"},
      {"frame_server_vote", -1, false, "Variable"},
      {"tabstrip", -1, false, "Variable"},
      {"tab_page", 1, false, "Variable"},
  };
  expect_hover(x(), cases);
  // A reset puts the captions back into every settings window.
  app.main().StatusBar1.set_text(1, "-");
  x().frame_brightskins.mouse_move();
  EXPECT_EQ(app.main().StatusBar1.panel(1).text, "Variable");
  // GTR's description bar is reset too, though only an X-Battle frame was hovered.
  EXPECT_EQ(g().StatusBar2.panel(1).text, "Description");
}

// GTR uses many of X-Battle's control names but maps some to other entries, for example player_hud
// to hud_barStyle.
TEST_F(ModWindow, GtrHoverShowsEntriesAndFramesReset) {
  const Hover cases[] = {
      {"client_chkb", 0, false, "cl_gimmikMod"},
      {"player_hud", -1, true, "hud_barStyle"},
      {"frame_game_skipfx", -1, false, "r_skipWorldFX"},
      {"frame_forceteamcolors", -1, false, "cl_teamForceColors"},
      {"player_teamforcecolors", 2, false, "-"},
      {"frame_player_autoaction", -1, false, "cl_autoAction"},
      {"frame_server_autoaction", -1, false, "si_autoAction"},
      {"label_server", 11, false, "g_traineeMode"},
      {"server_cmbb", 3, true, "g_traineeMode"},
      {"server_tb", 3, false, "net_serverRefereePassword"},
      {"label_server", 9, false, "match_overtimeCount"},
      {"label_game_weaponcfg", 9, false, "cl_weaponConfig9"},
      {"label_game_weaponcfg_title", 5, false, "-"},
      {"Label2", -1, false, "-"},
      {"frame_binds", -1, false, "-"},
      {"frame_brightskins", -1, false, "Variable"},
      {"frame_client_overlay", -1, false, "Variable"},
      {"frame_game_weaponcfgs", -1, false, "Variable"},
      {"frame_server_timeout", -1, false, "Variable"},
      {"frame_server_overtime", -1, false, "Variable"},
      {"tabstrip", -1, false, "Variable"},
  };
  expect_hover(g(), cases);
}

// Whole sets of names are compared, so a missing or an extra password box, left-aligned box or
// small-font control fails.
TEST_F(ModWindow, PasswordsAlignmentAndSmallFonts) {
  struct Expect {
    BattleWindow* window;
    std::set<std::string> passwords;
    std::set<std::string> left_aligned;  // settings text boxes; all others centre
    std::set<std::string> small;         // controls in the smaller font
  };
  // Indices 0 to 9 of three weapon-config arrays give 30 small-font names, shared by both windows.
  std::set<std::string> grid_small;
  for (int k = 0; k < 10; ++k)
    for (const char* name : {"label_game_weaponcfg", "game_weaponcfg_xhaircustomfile", "game_weaponcfg_xhaircolor"})
      grid_small.insert(std::string(name) + "(" + std::to_string(k) + ")");
  // with takes a by value, so adding b leaves x_small and g_small unchanged.
  auto with = [](std::set<std::string> a, const std::set<std::string>& b) {
    a.insert(b.begin(), b.end());
    return a;
  };
  std::set<std::string> x_small = {"client_cmbb(0)", "client_cmbb(1)", "server_cmbb(0)", "server_chkb(3)",
                                   "server_chkb(11)", "server_chkb(12)", "server_chkb(13)", "server_chkb(14)",
                                   "server_vote(0)", "server_vote(11)", "server_vote(17)"};
  for (int i = 0; i < 9; ++i) x_small.insert("server_vote_gametype(" + std::to_string(i) + ")");
  for (int i = 0; i < 7; ++i) x_small.insert("label_game_weaponcfg_title(" + std::to_string(i) + ")");
  std::set<std::string> g_small = {"server_cmbb(0)", "server_chkb(3)", "server_chkb(8)"};
  for (int i = 0; i < 6; ++i) g_small.insert("label_game_weaponcfg_title(" + std::to_string(i) + ")");
  const Expect expects[] = {
      {&x(), {"client_tb(0)", "server_tb(4)"}, {"player_statsuser", "client_tb(0)", "server_tb(4)", "server_tb(9)"},
       with(x_small, grid_small)},
      {&g(), {"server_tb(3)"}, {"server_tb(3)"}, with(g_small, grid_small)},
  };
  for (const Expect& e : expects) {
    std::set<std::string> passwords, left, small;
    for (ui::Control* c : e.window->controls()) {
      // Font size is read before the kind test, so labels, check boxes and the binds frame's
      // controls count as small too; the binds skip applies only to text boxes.
      if (c->font_size() == 6.75) small.insert(c->full_name());
      if (c->kind() != ui::Kind::TextBox || c->parent() == &e.window->binds.frame) continue;
      const auto& box = static_cast<const ui::TextBox&>(*c);
      if (box.password()) passwords.insert(c->full_name());
      // Any text box that is not left-aligned must be centred.
      if (box.alignment() == ui::Align::Left) left.insert(c->full_name());
      else EXPECT_EQ(box.alignment(), ui::Align::Center) << c->full_name();
    }
    EXPECT_EQ(passwords, e.passwords) << e.window->name();
    EXPECT_EQ(left, e.left_aligned) << e.window->name();
    EXPECT_EQ(small, e.small) << e.window->name();
  }
}

// Each full name may appear only once, and each control array's indices must run from 0 without
// holes. The largest index plus one must equal the count, so {0, 1, 3} gives 4 against 3 and
// fails.
TEST_F(ModWindow, EveryControlIsSetUpOnceAndArraysHaveNoGaps) {
  for (ModeWindow* w : {static_cast<ModeWindow*>(&x()), static_cast<ModeWindow*>(&g()),
                        static_cast<ModeWindow*>(&app.ra4())}) {
    std::set<std::string> names;
    std::map<std::string, std::set<int>> arrays;
    for (const ui::Control* c : w->controls()) {
      EXPECT_TRUE(names.insert(c->full_name()).second) << w->name() << " " << c->full_name() << " set up twice";
      if (c->index() >= 0) arrays[c->name()].insert(c->index());
    }
    for (const auto& [name, indices] : arrays)
      EXPECT_EQ(*indices.rbegin() + 1, static_cast<int>(indices.size())) << w->name() << " " << name << " has a gap";
  }
}

// Pages place their controls from the tab control's corner, below its tab row.
TEST_F(ModWindow, PlacedControlsStayInsideTheirContainerAndApartFromEachOther) {
  // Pages are measured as the tab strip size minus kBorder, and hidden controls are skipped.
  // Children of frames must sit at or below kFrameCaption, 270.
  constexpr int kTabRow = 420, kBorder = 60, kFrameCaption = 270;
  for (ModeWindow* w : {static_cast<ModeWindow*>(&x()), static_cast<ModeWindow*>(&g()),
                        static_cast<ModeWindow*>(&app.ra4())}) {
    for (const ui::Container* container : test::containers_of(*w, w->tabstrip, w->binds.frame)) {
      const bool page = container->kind() == ui::Kind::TabPage;
      const int top = page ? kTabRow : 0;
      const int width = page ? w->tabstrip.layout().width - kBorder : container->layout().width;
      const int height = page ? w->tabstrip.layout().height - kBorder : container->layout().height;
      std::vector<const ui::Control*> children;
      for (const ui::Control* c : container->children())
        if (c != &w->binds.frame && c->visible()) children.push_back(c);
      for (size_t i = 0; i < children.size(); ++i) {
        const ui::Layout a = children[i]->layout();
        const std::string name = w->name() + " " + children[i]->full_name();
        // ASSERT stops the whole test at the first unplaced control, since the bound and overlap
        // checks below would mean nothing for it.
        ASSERT_TRUE(a.x >= 0 && a.y >= top && a.width > 0 && a.height > 0) << name << " has no place";
        if (!page) EXPECT_GE(a.y, kFrameCaption) << name << " sits on the top border of " << container->full_name();
        EXPECT_TRUE(a.x + a.width <= width && a.y + a.height <= height) << name << " reaches past " << container->full_name();
        for (size_t j = i + 1; j < children.size(); ++j) {
          const ui::Layout b = children[j]->layout();
          const bool overlap = test::overlap(a, b);
          EXPECT_FALSE(overlap) << name << " overlaps " << children[j]->full_name();
        }
      }
    }
  }
}

}  // namespace
}  // namespace vh
