/*
 * Checks how the client window's rows bind catalogue sections 1 to 8 to controls. The rows must
 * match the catalogue in order and kind, and must name distinct controls whose tool tip is the
 * cvar. The AppTest fixture drives one app in which cvar_apply sets a control and gather_values
 * reads the controls back into the option values. The table cases run in order on that single app,
 * so an input that a row rejects leaves whatever an earlier case set.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "app/app.h"
#include "binding/binding.h"
#include "catalogue/catalogue.h"
#include "support/app_fixture.h"
#include "support/binding_checks.h"
#include "support/menus.h"
#include "support/scripted_host.h"
#include "windows/bob.h"
#include "windows/client_crosshair.h"
#include "windows/main_window.h"

namespace vh::binding {
namespace {

using test::state;
using test::where;

// Looks up controls by the row's window, control name and first array member.
struct ClientBinding : test::AppTest {
  // The result may be null when no control matches. Callers assert on it before using it.
  ui::Control* control_of(const Row& r) { return app.form(r.window).find(r.control, r.first); }
  // Dereferences both the row and the control, so it may only be used for an entry that has a row.
  ui::Control& control_of(int section, int index) { return *control_of(*app.binder().row(section, index)); }
};

// row_entries and catalogue_entries are compared as sequences, so a missing, doubled or reordered
// row fails.
TEST(ClientRows, EveryEntryOfSectionsOneToEightHasOneRowInCatalogueOrder) {
  constexpr int kSections[] = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_EQ(test::row_entries(client_rows()), test::catalogue_entries(kSections));
}

TEST(ClientRows, KindsAgreeWithImportTypes) {
  // Check boxes take Booleans, except the two tri-state boxes of Integer entries.
  const std::set<std::pair<int, int>> tri_state = {{8, 5}, {8, 6}};
  for (const Row& r : client_rows()) {
    const int type = catalogue().import_type(r.section, r.index);
    switch (r.kind) {
      case Kind::Check:
        EXPECT_EQ(type, tri_state.count({r.section, r.index}) ? kInteger : kBoolean) << where(r);
        break;
      case Kind::ListPosition:
      case Kind::ValueList:
      case Kind::PowerOfTwo:
        EXPECT_EQ(type, kInteger) << where(r);
        break;
      case Kind::Keyword:
        EXPECT_EQ(type, kString) << where(r);
        break;
      case Kind::Text:
      case Kind::ComboText:
        EXPECT_NE(type, kBoolean) << where(r);
        break;
      // Any kind not named above fails here, so a client row of a new kind needs its own arm.
      default:
        ADD_FAILURE() << where(r) << ": no client row uses this kind";
    }
  }
}

// Each forward must resolve, through forward_index, to an entry whose cvar name is the source
// row's name.
TEST(ClientRows, ForwardsLeadToTheSameCvar) {
  int forwards = 0;
  for (const Row& r : client_rows()) {
    if (!r.params) continue;
    for (const Entry& f : r.params->forwards) {
      ++forwards;
      EXPECT_EQ(catalogue().entry(f.section, forward_index(r, f)).name, catalogue().entry(r.section, r.index).name);
    }
  }
  EXPECT_EQ(forwards, 1);  // r_useSMP to the server window's
}

// The kind mapping mirrors the row kinds: Text maps to a text box, Check to a check box and
// ComboText to a combo box. Every other kind, such as ListPosition, ValueList, PowerOfTwo or
// Keyword, maps to a drop-down.
TEST_F(ClientBinding, EachRowNamesOneControlOfItsKindWhoseToolTipIsTheCvar) {
  std::set<const ui::Control*> bound;
  for (const Row& r : client_rows()) {
    ui::Control* c = control_of(r);
    ASSERT_NE(c, nullptr) << where(r) << " " << r.control << "(" << r.first << ")";
    EXPECT_TRUE(bound.insert(c).second) << where(r) << ": " << c->full_name() << " bound twice";
    EXPECT_EQ(c->tool_tip(), catalogue().entry(r.section, r.index).name) << where(r) << " " << c->full_name();
    ui::Kind expected = ui::Kind::DropDown;
    if (r.kind == Kind::Text) expected = ui::Kind::TextBox;
    if (r.kind == Kind::Check) expected = ui::Kind::CheckBox;
    if (r.kind == Kind::ComboText) expected = ui::Kind::ComboBox;
    EXPECT_EQ(c->kind(), expected) << where(r) << " " << c->full_name();
  }
  // Every settings control of the client window is bound; only the binds and user-variable
  // editors hold controls of their own.
  Main& main = app.main();
  // Runs the reverse check: every control that holds a setting must be in the bound set, apart
  // from those under the binds frame and the user-variable frame.
  for (ui::Control* c : main.controls()) {
    if (!test::holds_setting(*c)) continue;
    if (c->parent() == &main.binds.frame || c->parent() == &main.frame_uv) continue;
    EXPECT_TRUE(bound.count(c)) << c->full_name() << " is bound to no entry";
  }
}

// 2048 is the gather mask whose result is read back here for sections 1 to 8.
TEST_F(ClientBinding, StartUpValuesAreTheDefaultsButTheCustomResolution) {
  app.gather_values(2048);
  for (int s = 1; s <= 8; ++s) {
    for (int i = 1; i <= catalogue().count(s); ++i) {
      const bool custom_size = s == 6 && (i == 2 || i == 3);  // start empty
      EXPECT_EQ(gathered(s, i), custom_size ? "" : catalogue().entry(s, i).default_value)
          << s << "." << i << " " << catalogue().entry(s, i).name;
    }
  }
}

// Puts every entry and the side editors into a non-default state first, so that the defaults menu
// item has something to reset everywhere.
TEST_F(ClientBinding, LoadModeDefaultsRestoresEveryEntryAndGatherReturnsThem) {
  for (int s = 1; s <= 8; ++s)
    for (int i = 1; i <= catalogue().count(s); ++i) app.cvar_apply(s, i, "7");
  Main& main = app.main();
  // The binds list is emptied and one user variable is added through its button. After the reset,
  // the binds list must hold 3 items again and the user-variable list none.
  main.binds.binds_list.clear();
  main.uv_var[0].set_text("ua_x");
  main.uv_var[1].set_text("1");
  main.uv_button_Click(0);
  // The tab and window visibility are checked afterwards to show that loading defaults keeps them.
  main.tabstrip.set_tab(4);

  test::find_menu(main, "menu_file")->find("item_default")->click();

  app.gather_values(2048);
  for (int s = 1; s <= 8; ++s)
    for (int i = 1; i <= catalogue().count(s); ++i)
      EXPECT_EQ(gathered(s, i), catalogue().entry(s, i).default_value) << s << "." << i;
  // Shown texts of the list controls after the reset, read through state.
  const std::pair<const char*, const char*> lists[] = {
      {"input_cmbb", "Off"},
      {"graphics_rendering_mode", "640x480"},
      {"graphics_image_anisotropy", "1x (None)"},
      {"graphics_image_filter", "GL_LINEAR_MIPMAP_LINEAR"},
      {"graphics_rendering_aa", "None"},
      {"graphics_image_normalcompression", "RXGB"},
  };
  for (const auto& [name, text] : lists) {
    // input_cmbb is looked up as member 0 of its array, and its member 1 is checked separately
    // below. Every other name is passed -1.
    ui::Control* c = main.find(name, std::string(name) == "input_cmbb" ? 0 : -1);
    EXPECT_EQ(state(*c), text) << name;
  }
  EXPECT_EQ(main.input_cmbb[1].text(), "4 samples");
  EXPECT_EQ(app.bob().player_bobroll.text(), "0.002");
  EXPECT_EQ(main.binds.binds_list.list_count(), 3);
  EXPECT_EQ(main.uv_list.list_count(), 0);
  EXPECT_EQ(main.uv_var[0].text(), "");
  EXPECT_EQ(main.uv_var[1].text(), "");
  EXPECT_EQ(main.tabstrip.tab(), 4);
  EXPECT_TRUE(main.visible());
}

// Worked rules. A list position clamps to the list and gathers the item's value: m_smooth 10 shows
// the last item and gathers 8, and 0 shows "Off", which gathers 1. A power of two goes to the
// nearer power, and a tie goes up: 3 gives 4x, 5 gives 4x and 6 gives 8x. A value list takes the
// largest listed value not above the input: 15 gives 8x, and anything below 2 gives None. A
// keyword must match exactly, or the control keeps its previous keyword.
TEST_F(ClientBinding, ApplyThenGatherFollowsEachRowsRule) {
  struct Case {
    int section;
    const char* name;
    const char* value;
    const char* shown;     // the control's state afterwards
    const char* gathered;  // what gather then writes
  };
  // Applied in this order to one program; a case may rely on the state the earlier left.
  const Case cases[] = {
      // list position, offset 1
      {2, "m_smooth", "10", "8 samples", "8"},
      {2, "m_smooth", "0", "Off", "1"},
      {2, "m_smooth", "-5", "Off", "1"},
      {2, "m_strafeSmooth", "4", "4 samples", "4"},
      {2, "m_strafeSmooth", "2.5", "2 samples", "2"},
      // list position, offset -1
      {6, "r_mode", "-1", "Custom...", "-1"},
      {6, "r_mode", "-5", "Custom...", "-1"},
      {6, "r_mode", "12", "1600x1200", "8"},
      {6, "r_mode", "3", "640x480", "3"},
      // list position, offset 0
      {3, "net_httpProxyMode", "5", "Use CVar settings", "2"},
      {3, "net_httpProxyMode", "-2", "Don't use", "0"},
      {5, "image_useNormalCompression", "7", "RXGB", "2"},
      {8, "com_timestampPrints", "-1", "Off", "0"},
      {8, "net_reportUsageStatistics", "abc", "Report & Prompt", "1"},
      // power of two
      {5, "image_anisotropy", "12", "16x", "16"},
      {5, "image_anisotropy", "0", "1x (None)", "1"},
      {5, "image_anisotropy", "3", "4x", "4"},
      {5, "image_anisotropy", "5", "4x", "4"},
      {5, "image_anisotropy", "6", "8x", "8"},
      {5, "image_anisotropy", "2.5", "2x", "2"},
      {5, "image_anisotropy", "40000", "16x", "16"},
      // keyword, exact
      {5, "image_filter", "GL_LINEAR", "GL_LINEAR", "GL_LINEAR"},
      {5, "image_filter", "gl_nearest", "GL_LINEAR", "GL_LINEAR"},
      {5, "image_filter", " GL_NEAREST", "GL_LINEAR", "GL_LINEAR"},
      {5, "image_filter", "GL_NEAREST", "GL_NEAREST", "GL_NEAREST"},
      // value list
      {6, "r_multiSamples", "3", "2x", "2"},
      {6, "r_multiSamples", "100", "16x", "16"},
      {6, "r_multiSamples", "6", "6x (ATI Only)", "6"},
      {6, "r_multiSamples", "15", "8x", "8"},
      {6, "r_multiSamples", "1", "None", "0"},
      {6, "r_multiSamples", "-4", "None", "0"},
      // check: Boolean, and the tri-state Integer boxes
      {4, "g_crosshairCustom", "7", "1", "1"},
      {4, "g_crosshairCustom", "abc", "0", "0"},
      {5, "image_downSize", "0.5", "0", "0"},
      {8, "com_showFPS", "2", "2", "2"},
      {8, "com_showFPS", "5", "2", "2"},
      {8, "com_showFPS", "-1", "0", "0"},
      {8, "com_showFPS", "1.5", "2", "2"},
      {8, "r_useSMP", "1", "1", "1"},
      // text: Integer rewrites, Float keeps its text, String is untouched
      {3, "net_socksPort", "65535", "65535", "65535"},
      {3, "net_socksPort", "03", "3", "3"},
      {3, "net_socksPort", "abc", "1080", "1080"},
      {3, "net_clientMaxRate", "2.5", "2", "2"},
      {7, "s_numberOfSpeakers", "6.5", "6", "6"},
      {5, "image_lodbias", "1e2", "1e2", "1e2"},
      {5, "image_lodbias", " 1.5 ", " 1.5 ", " 1.5 "},
      {5, "image_lodbias", "abc", "0", "0"},
      {1, "ui_name", " Name ", " Name ", " Name "},
      {1, "pm_bobroll", "0.5", "0.5", "0.5"},
      // combo text
      {1, "ui_model", "my_model", "my_model", "my_model"},
      {4, "g_crosshairSize", "24", "24", "24"},
      {5, "image_downSizeLimit", "256", "256", "256"},
      {4, "g_crosshairCustomFile", "GFX/GUIS/CROSSHAIRS/CROSSHAIR_Q3_1.TGA", kCrosshairPaths[8], kCrosshairPaths[8]},
      {4, "g_crosshairCustomFile", "my/own.tga", "my/own.tga", "my/own.tga"},
  };
  // Every case gathers right after applying, so both the shown state and the written value reflect
  // that one input.
  for (const Case& c : cases) {
    const int index = test::index_of(c.section, c.name);
    app.cvar_apply(c.section, index, c.value);
    app.gather_values(2048);
    const auto where = std::to_string(c.section) + " " + c.name + " \"" + c.value + "\"";
    EXPECT_EQ(state(control_of(c.section, index)), c.shown) << where;
    EXPECT_EQ(gathered(c.section, index), c.gathered) << where;
  }
}

// Only the port box changes, which shows that the four socks entries are bound to separate members
// of connection_socks_tb.
TEST_F(ClientBinding, SocksEntriesEachHaveTheirOwnBox) {
  Main& main = app.main();
  main.connection_socks_tb[0].set_text("proxy.example");
  main.connection_socks_tb[2].set_text("me");
  main.connection_socks_tb[3].set_text("secret");
  app.cvar_apply(3, test::index_of(3, "net_socksPort"), "1081");
  EXPECT_EQ(main.connection_socks_tb[1].text(), "1081");
  EXPECT_EQ(main.connection_socks_tb[0].text(), "proxy.example");
  EXPECT_EQ(main.connection_socks_tb[2].text(), "me");
  EXPECT_EQ(main.connection_socks_tb[3].text(), "secret");
}

// cvar_apply writes into controls that are hidden or on other windows and also triggers their
// reactions. An r_mode of -1 shows the custom size boxes, image_downSizeBump enables its limit
// box, and ui_name updates the name label without its leading ^1.
TEST_F(ClientBinding, ApplyReachesHiddenControlsAndTheirReactions) {
  Main& main = app.main();
  app.cvar_apply(6, test::index_of(6, "r_customWidth"), "1920");  // hidden while the resolution is not "Custom..."
  EXPECT_FALSE(main.graphics_rendering_custwidth.visible());
  EXPECT_EQ(main.graphics_rendering_custwidth.text(), "1920");
  app.cvar_apply(6, test::index_of(6, "r_mode"), "-1");
  EXPECT_TRUE(main.graphics_rendering_custwidth.visible());
  EXPECT_TRUE(main.label_graphics_rendering_x.visible());
  EXPECT_TRUE(main.graphics_rendering_custheight.visible());
  app.cvar_apply(5, test::index_of(5, "image_downSizeBump"), "1");
  EXPECT_EQ(main.graphics_image_downsizebumplimit.back_color(), ui::BackColor::Window);
  app.cvar_apply(3, test::index_of(3, "net_socksEnabled"), "1");
  EXPECT_EQ(main.connection_socks_tb[2].back_color(), ui::BackColor::Window);
  app.cvar_apply(1, test::index_of(1, "ui_name"), "^1Dorv");
  EXPECT_EQ(main.label_player_name.caption(), "Dorv");
  app.cvar_apply(1, catalogue().index_of(1, "pm_bobup"), "0.25");
  EXPECT_EQ(app.bob().player_bobup.text(), "0.25");
  // The bob window's text changes while the window itself stays hidden.
  EXPECT_FALSE(app.bob().visible());
}

// A listed crosshair file selects list position 6 and shows preview image 6. An unlisted file
// clears the selection and hides every preview, while the custom check box stays ticked.
TEST_F(ClientBinding, AppliedCrosshairFileUpdatesThePreview) {
  Main& main = app.main();
  app.cvar_apply(4, test::index_of(4, "g_crosshairCustom"), "1");
  app.cvar_apply(4, test::index_of(4, "g_crosshairCustomFile"), kCrosshairPaths[6]);
  EXPECT_EQ(main.game_cmbb[0].list_index(), 6);
  EXPECT_TRUE(main.game_xhair_image[6].visible());
  app.cvar_apply(4, test::index_of(4, "g_crosshairCustomFile"), "gfx/mine.tga");
  EXPECT_EQ(main.game_cmbb[0].list_index(), -1);
  for (const ui::Picture& p : main.game_xhair_image) EXPECT_FALSE(p.visible());
  EXPECT_EQ(main.game_chkb[9].value(), 1);
}

// A zero or negative mask fills nothing. 2048 fills section 1 and section 8 but leaves section 9
// empty from index 1 on.
TEST_F(ClientBinding, GatherFillsOnlyTheSelectedSections) {
  app.gather_values(0);
  EXPECT_EQ(gathered(1, test::index_of(1, "ui_name")), "");
  app.gather_values(-2048);
  EXPECT_EQ(gathered(1, test::index_of(1, "ui_name")), "");
  app.gather_values(2048);
  EXPECT_EQ(gathered(1, test::index_of(1, "ui_name")), "Player");
  EXPECT_EQ(gathered(8, test::index_of(8, "net_reportUsageStatistics")), "1");
  for (size_t i = 1; i < app.options().cvar_values[9].size(); ++i) EXPECT_EQ(app.options().cvar_values[9][i], "");
  app.main().player_tb[0].set_text("Other");
  // Mask 1024 does not cover section 1, so the changed name box is not read back.
  app.gather_values(1024);
  EXPECT_EQ(gathered(1, test::index_of(1, "ui_name")), "Player");  // kept from the earlier gather
}

}  // namespace
}  // namespace vh::binding
