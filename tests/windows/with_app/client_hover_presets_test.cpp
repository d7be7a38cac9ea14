/*
 * Checks what the client window's status bars show when controls are hovered or focused, and what
 * the machine presets change. Each hover case first calls show_cvar_info so the bar holds a known
 * value. It then moves the mouse over, or focuses, a control found by name and index, and reads
 * panel 1 of StatusBar1. Frames and the tab strip must reset the bars of all six settings windows,
 * and the Bob dialog writes to both the client and the server bars. The preset tests compare
 * snapshots of every control's state, colour and visibility, so a change to any control outside
 * kPresets shows up as a difference.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "app/app.h"
#include "windows/status_bars.h"
#include "server/server_window.h"
#include "support/app_fixture.h"
#include "support/menus.h"
#include "support/scripted_host.h"
#include "windows/bob.h"
#include "windows/main_window.h"
#include "windows/mode_windows.h"
#include "support/entries.h"

namespace vh {
namespace {

// Gives a control's value as one string: the text for text boxes, drop-downs and combo boxes, the
// number for check boxes, and the caption for any other kind.
std::string state(const ui::Control& c) {
  switch (c.kind()) {
    case ui::Kind::TextBox: return static_cast<const ui::TextBox&>(c).text();
    case ui::Kind::CheckBox: return std::to_string(static_cast<const ui::CheckBox&>(c).value());
    case ui::Kind::DropDown: return static_cast<const ui::DropDown&>(c).text();
    case ui::Kind::ComboBox: return static_cast<const ui::ComboBox&>(c).text();
    default: return c.caption();
  }
}

struct Client : test::AppTest {
  Main& main() { return app.main(); }
  // These are the six windows whose StatusBar1 a resetting frame hover must clear.
  std::vector<SettingsWindow*> settings_windows() {
    return {&app.main(), &app.server(), &app.q4max(), &app.xbattle(), &app.ra4(), &app.gtr()};
  }
  // Panel 1 of StatusBar1 holds the entry name that a hover shows.
  static std::string bar(SettingsWindow& w) { return w.StatusBar1.panel(1).text; }
};

enum class Event { Move, Focus };

TEST_F(Client, HoverShowsTheBoundEntryOfAControlOrItsLabel) {
  struct Case {
    const char* control;
    int index;
    Event event;
    const char* shown;  // StatusBar1 panel 1 afterwards; "sensitivity" where nothing is shown
  };
  // A label shows its field's entry as the field itself would. player_model and
  // graphics_rendering_mode show theirs only on focus, so a Move leaves the "sensitivity" that
  // show_cvar_info put there. label_game 3 and 4 show nothing.
  const Case cases[] = {
      {"player_tb", 0, Event::Move, "ui_name"},
      {"label_player", 0, Event::Move, "ui_name"},
      {"label_player", 7, Event::Move, "g_forceMarineModel"},
      {"player_model", 5, Event::Focus, "g_forceMarineModel"},
      {"player_model", 5, Event::Move, "sensitivity"},
      {"graphics_rendering_mode", -1, Event::Focus, "r_mode"},
      {"graphics_rendering_mode", -1, Event::Move, "sensitivity"},
      {"label_graphics_rendering_mode", -1, Event::Move, "r_mode"},
      {"label_game", 0, Event::Move, "g_brassTime"},
      {"label_game", 3, Event::Move, "sensitivity"},
      {"label_game", 4, Event::Move, "sensitivity"},
      {"game_tb", 4, Event::Move, "g_gunRoll"},
      {"game_tb", 8, Event::Move, "g_gunZ"},
      {"misc_chkb", 4, Event::Move, "r_useSMP"},
      {"connection_tb", 7, Event::Move, "demo_prediction"},
      {"connection_cmbb", 2, Event::Focus, "net_httpProxyMode"},
      {"label_connection_socks", 1, Event::Move, "net_socksPort"},
      {"lable_graphics_rendering_lightscale", -1, Event::Move, "r_lightScale"},
      {"label_graphics_image_downsizespeclimit", -1, Event::Move, "image_downSizeSpecularLimit"},
      {"label_sound_tb", 14, Event::Move, "s_voiceVolume"},
      {"label_misc_avi", 3, Event::Move, "com_aviDemoTics"},
      // Shows nothing: unit labels, the preview label, the "x", buttons, editors, pictures.
      {"label_connection_units", 0, Event::Move, "sensitivity"},
      {"graphics_image_cache_units", 1, Event::Move, "sensitivity"},
      {"graphics_rendering_refresh_units", -1, Event::Move, "sensitivity"},
      {"label_player_name", -1, Event::Move, "sensitivity"},
      {"label_graphics_rendering_x", -1, Event::Move, "sensitivity"},
      {"go_player_bob", -1, Event::Move, "sensitivity"},
      {"binds_list", -1, Event::Move, "sensitivity"},
      {"label_binds", 0, Event::Move, "sensitivity"},
      {"uv_var", 0, Event::Move, "sensitivity"},
      {"label_uv", 0, Event::Move, "sensitivity"},
      {"game_xhair_image", 0, Event::Move, "sensitivity"},
  };
  for (const Case& c : cases) {
    // The bar is reset before every case, so a control that shows nothing is recognised by the
    // leftover "sensitivity".
    show_cvar_info(app, 2, 4);
    ui::Control* control = main().find(c.control, c.index);
    ASSERT_NE(control, nullptr) << c.control << "(" << c.index << ")";
    if (c.event == Event::Move) control->mouse_move();
    else control->got_focus();
    EXPECT_EQ(bar(main()), c.shown) << control->full_name();
  }
  // Focus also puts the entry's description text into panel 1 of StatusBar2.
  main().graphics_image_filter.got_focus();
  EXPECT_EQ(main().StatusBar2.panel(1).text, "Texture filtering mode.");
}

TEST_F(Client, FramesAndTheTabStripResetEverySettingsWindowsBars) {
  struct Case {
    ui::Control* control;
    bool resets;
  };
  Main& m = main();
  // Every frame here resets the bars except the last three: binds.frame, frame_sound_voice and
  // frame_uv leave them alone.
  const Case cases[] = {
      {&m.frame_input_mouse, true},       {&m.frame_input_keys, true},        {&m.frame_socks, true},
      {&m.frame_connection_http, true},   {&m.frame_connection_proxy, true},  {&m.frame_game_xhair, true},
      {&m.frame_graphics_image, true},    {&m.frame_graphics_rendering, true}, {&m.frame_misc_console, true},
      {&m.frame_misc_windows, true},      {&m.frame_misc_avidemo, true},      {&m.tabstrip, true},
      {&m.tabstrip.page(5), true},        {&m.binds.frame, false},            {&m.frame_sound_voice, false},
      {&m.frame_uv, false},
  };
  for (const Case& c : cases) {
    // Every bar is set to "x" first, so both a reset ("Variable" and "Description") and no reset
    // can be told apart.
    for (SettingsWindow* w : settings_windows()) w->StatusBar1.set_text(1, "x");
    m.StatusBar2.set_text(1, "x");
    c.control->mouse_move();
    for (SettingsWindow* w : settings_windows())
      EXPECT_EQ(bar(*w), c.resets ? "Variable" : "x") << c.control->full_name() << " in " << w->name();
    EXPECT_EQ(m.StatusBar2.panel(1).text, c.resets ? "Description" : "x") << c.control->full_name();
  }
}

TEST_F(Client, BobHoverShowsItsEntriesInTheClientAndServerBars) {
  Bob& bob = app.bob();
  const std::pair<ui::Control*, const char*> cases[] = {
      {&bob.player_bobpitch, "pm_bobpitch"},
      {&bob.label_player_runroll, "pm_runroll"},
      {&bob.player_crouchbob, "pm_crouchbob"},
      {&bob.label_player_crouchbob, "pm_crouchbob"},
  };
  for (const auto& [control, cvar] : cases) {
    // Each Bob control must reach the client bar and the server bar alike.
    show_cvar_info(app, 0, 0);
    control->mouse_move();
    EXPECT_EQ(bar(main()), cvar) << control->name();
    EXPECT_EQ(bar(app.server()), cvar) << control->name();
  }
  // Bob's own frame resets both bars to "Variable", as the client's frames do.
  bob.frame_player_bob.mouse_move();
  EXPECT_EQ(bar(main()), "Variable");
  EXPECT_EQ(bar(app.server()), "Variable");
}

// Every value-holding control of the client window: its state, colour and visibility.
std::map<std::string, std::string> snapshot(Main& m) {
  // Entries are keyed by full_name, so the members of a control array stay apart. Any BackColor
  // other than Window is recorded as "face".
  std::map<std::string, std::string> s;
  for (ui::Control* c : m.controls()) {
    s[c->full_name()] = state(*c) + (c->back_color() == ui::BackColor::Window ? "|window" : "|face") +
                        (c->visible() ? "|shown" : "|hidden");
  }
  return s;
}

// The preset table: control, then the state after presets 0 (Low) to 3 (Ultra).
struct PresetRow {
  const char* control;
  int index;
  std::array<const char*, 4> shown;
};
// The table has exactly 18 rows, one per control a preset sets; the preset test's name counts on
// this.
const PresetRow kPresets[] = {
    {"graphics_rendering_mode", -1, {"640x480", "640x480", "800x600", "1024x768"}},
    {"graphics_rendering_tb", 0, {"0.33", "0.66", "1", "1.2"}},
    {"graphics_image_anisotropy", -1, {"1x (None)", "1x (None)", "4x", "8x"}},
    {"graphics_image_downsize", -1, {"1", "0", "0", "0"}},
    {"graphics_image_downsizelimit", -1, {"256", "256", "256", "256"}},
    {"graphics_image_downsizebump", -1, {"1", "0", "0", "0"}},
    {"graphics_image_downsizebumplimit", -1, {"256", "256", "256", "256"}},
    {"graphics_image_downsizespecular", -1, {"1", "0", "0", "0"}},
    {"graphics_image_downsizespeclimit", -1, {"64", "64", "64", "256"}},
    {"graphics_image_ignorehq", -1, {"1", "1", "1", "0"}},
    {"graphics_image_compression", -1, {"1", "1", "1", "0"}},
    {"graphics_image_normalcompression", -1, {"RXGB", "RXGB", "RXGB", "None"}},
    {"graphics_image_precompressed", -1, {"1", "1", "1", "0"}},
    {"graphics_rendering_skipnewambient", -1, {"1", "1", "0", "0"}},
    {"graphics_rendering_chkb", 1, {"1", "1", "1", "0"}},
    {"game_tb", 0, {"0", "0", "1", "2"}},
    {"sound_tb", 9, {"1", "1", "1", "0"}},
    {"misc_chkb", 1, {"1", "1", "1", "1"}},
};

TEST_F(Client, PresetsSetExactlyTheirEighteenControls) {
  const char* r_mode[] = {"3", "3", "4", "5"};
  const char* anisotropy[] = {"1", "1", "4", "8"};
  // Each preset runs on a newly started App, so it begins from the start-up state and not from the
  // previous preset.
  for (int preset = 0; preset < 4; ++preset) {
    test::ScriptedHost fresh_host;
    App fresh{fresh_host};
    fresh.start();
    Main& m = fresh.main();
    auto before = snapshot(m);
    test::find_menu(m, "menu_presets")->find("item_preset", preset)->click();
    auto after = snapshot(m);
    // Each row is checked and then removed from both snapshots. What remains must be equal, so a
    // change to any other control fails.
    for (const PresetRow& row : kPresets) {
      ui::Control* c = m.find(row.control, row.index);
      EXPECT_EQ(state(*c), row.shown[static_cast<size_t>(preset)]) << c->full_name() << " preset " << preset;
      before.erase(c->full_name());
      after.erase(c->full_name());
    }
    EXPECT_EQ(after, before) << "preset " << preset << " changed another control";
    // The limit lists follow their downsize boxes.
    const auto shading = preset == 0 ? ui::BackColor::Window : ui::BackColor::ButtonFace;
    EXPECT_EQ(m.graphics_image_downsizelimit.back_color(), shading);
    EXPECT_EQ(m.graphics_image_downsizebumplimit.back_color(), shading);
    EXPECT_EQ(m.graphics_image_downsizespeclimit.back_color(), shading);
    EXPECT_FALSE(m.graphics_rendering_custwidth.visible());
    // gather_values copies the control values into options. The r_mode and anisotropy arrays give
    // the gathered value for each preset; for example, "800x600" gathers as "4" and "4x" as "4".
    fresh.gather_values(2048);
    EXPECT_EQ(fresh.options().cvar_values[6][static_cast<size_t>(test::index_of(6, "r_mode"))], r_mode[preset]);
    EXPECT_EQ(fresh.options().cvar_values[5][static_cast<size_t>(test::index_of(5, "image_anisotropy"))], anisotropy[preset]);
  }
}

TEST_F(Client, UltraAfterLowUnshadesAndAPresetTwiceChangesNothing) {
  Main& m = main();
  // Ultra after Low clears the downsize boxes, which must shade the limit lists again while their
  // texts stay "256".
  m.execMachineSpec(0);
  m.execMachineSpec(3);
  for (ui::CheckBox* box : {&m.graphics_image_downsize, &m.graphics_image_downsizebump, &m.graphics_image_downsizespecular})
    EXPECT_EQ(box->value(), 0);
  for (ui::ComboBox* limit : {&m.graphics_image_downsizelimit, &m.graphics_image_downsizebumplimit,
                              &m.graphics_image_downsizespeclimit}) {
    EXPECT_EQ(limit->back_color(), ui::BackColor::ButtonFace);
    EXPECT_EQ(limit->text(), "256");
  }
  const auto once = snapshot(m);
  // Applying preset 3 a second time leaves the snapshot equal. Presets 4 and -1, outside 0 to 3,
  // change nothing either.
  m.execMachineSpec(3);
  EXPECT_EQ(snapshot(m), once);
  m.execMachineSpec(4);
  m.execMachineSpec(-1);
  EXPECT_EQ(snapshot(m), once);
}

}  // namespace
}  // namespace vh
