// Where controls stand in each window, in pixels from the window's top left corner: a shift of a
// row, a column or a whole tab by one pixel fails here.
#include <gtest/gtest.h>

#include <QRect>
#include <QWidget>
#include <functional>
#include <string>

#include "app/app.h"
#include "qt/qt_host.h"
#include "qt/qt_support.h"
#include "server/server_window.h"
#include "windows/bob.h"
#include "windows/main_window.h"
#include "windows/mode_windows.h"

namespace vh::qt {
namespace {

struct Place {
  WindowId window;
  int tab;
  const char* control;
  int index;
  QRect rect;  // x, y, width, height
};

// A few controls of every tab kind: the first row, a later row, another column, a frame, a unit.
const Place kPlaces[] = {
    {WindowId::Main, 0, "label_player", 0, {16, 60, 77, 13}},
    {WindowId::Main, 0, "label_player_name", -1, {378, 55, 349, 13}},
    {WindowId::Main, 1, "frame_input_mouse", -1, {16, 58, 232, 246}},
    {WindowId::Main, 1, "label_input", 7, {24, 279, 116, 17}},
    {WindowId::Main, 1, "binds_clear", -1, {344, 234, 81, 25}},
    {WindowId::Main, 2, "label_connection_socks", 2, {324, 150, 83, 17}},
    {WindowId::Main, 2, "connection_tb", 12, {411, 376, 253, 20}},
    {WindowId::Main, 3, "game_chkb", 0, {16, 59, 153, 18}},
    {WindowId::Main, 3, "game_tb", 4, {193, 334, 40, 20}},
    {WindowId::Main, 4, "frame_graphics_image", -1, {12, 58, 336, 325}},
    {WindowId::Main, 4, "label_graphics_rendering", 0, {360, 288, 79, 17}},
    {WindowId::Main, 5, "sound_chkb", 0, {16, 55, 229, 19}},
    {WindowId::Main, 5, "sound_tb", 2, {395, 107, 91, 22}},
    {WindowId::Main, 5, "label_sound_tb", 11, {257, 346, 130, 13}},
    {WindowId::Main, 6, "label_misc", 0, {16, 60, 129, 13}},
    {WindowId::Main, 6, "misc_chkb", 5, {338, 78, 200, 19}},
    {WindowId::Main, 6, "misc_avi", 1, {657, 104, 61, 22}},
    {WindowId::Main, 7, "frame_uv", -1, {16, 55, 711, 341}},
    {WindowId::Bob, 0, "frame_player_bob", -1, {6, 4, 179, 234}},
    {WindowId::Bob, 0, "label_player_bobpitch", -1, {15, 32, 64, 13}},
    {WindowId::Bob, 0, "player_crouchbob", -1, {87, 209, 89, 22}},
    {WindowId::Bob, 0, "go_close", -1, {6, 242, 80, 21}},
    {WindowId::Server, 0, "frame_settings", -1, {24, 58, 305, 233}},
    {WindowId::Server, 0, "label_server", 5, {352, 80, 97, 17}},
    {WindowId::Server, 0, "server_chkb", 5, {584, 103, 129, 17}},
    {WindowId::Server, 0, "server_tb", 13, {184, 400, 57, 19}},
    {WindowId::Server, 1, "game_tb", 3, {176, 306, 193, 19}},
    {WindowId::Server, 1, "vote_flags", 4, {584, 326, 129, 16}},
    {WindowId::Server, 2, "label_misc_custominfo", 6, {472, 394, 89, 17}},
    {WindowId::Server, 3, "map_settings", -1, {24, 58, 697, 184}},
    {WindowId::Server, 3, "map_customcvars", 1, {504, 136, 97, 19}},
    {WindowId::Server, 4, "tabstrip_pb", -1, {24, 58, 697, 377}},
    {WindowId::Q4MAX, 0, "game_blood", -1, {16, 58, 200, 17}},
    {WindowId::Q4MAX, 0, "frame_client_hitscan", -1, {16, 343, 280, 89}},
    {WindowId::Q4MAX, 0, "label_player_enemycolor", -1, {440, 170, 96, 17}},
    {WindowId::Q4MAX, 1, "frame_binds", -1, {24, 66, 689, 394}},
    {WindowId::Q4MAX, 2, "label_server", 2, {268, 366, 96, 17}},
    {WindowId::Q4MAX, 2, "server_modes", 9, {572, 130, 140, 17}},
    {WindowId::Q4MAX, 3, "label_modecfg", 5, {16, 303, 96, 17}},
    {WindowId::Q4MAX, 3, "modecfg_teamdamage", 0, {376, 372, 104, 17}},
    {WindowId::XBattle, 0, "player_showteamhealth", -1, {16, 364, 168, 17}},
    {WindowId::XBattle, 0, "label_player_drawtimer", -1, {196, 198, 112, 17}},
    {WindowId::XBattle, 0, "player_enemylegs", -1, {632, 72, 76, 19}},
    {WindowId::XBattle, 1, "frame_game_skipfx", -1, {16, 54, 200, 108}},
    {WindowId::XBattle, 1, "game_weaponcfg_xhaircustomfile", 6, {446, 284, 100, 21}},
    {WindowId::XBattle, 1, "label_client", 0, {24, 269, 72, 17}},
    {WindowId::XBattle, 3, "server_tb", 2, {128, 295, 48, 19}},
    {WindowId::XBattle, 3, "frame_server_vote_gametype", -1, {464, 375, 252, 71}},
    {WindowId::GTR, 0, "label_player_ammobar", -1, {196, 60, 112, 17}},
    {WindowId::GTR, 0, "frame_client_overlay", -1, {196, 277, 272, 85}},
    {WindowId::GTR, 1, "game_weaponcfg_fov", 5, {320, 260, 38, 19}},
    {WindowId::GTR, 2, "frame_binds", -1, {24, 66, 689, 394}},
    {WindowId::GTR, 3, "label_server", 3, {232, 60, 92, 17}},
    {WindowId::GTR, 3, "server_tb", 6, {300, 265, 48, 19}},
    {WindowId::RA4, 0, "client_chkb", 0, {16, 58, 160, 17}},
    {WindowId::RA4, 0, "client_tb", 1, {444, 138, 120, 19}},
    {WindowId::RA4, 1, "frame_binds", -1, {24, 66, 689, 394}},
    {WindowId::RA4, 2, "server_chkb", 0, {16, 58, 160, 17}},
};

TEST(Positions, ControlsStandWhereTheirWindowsPlaceThem) {
  QtHost host{application()};
  App app{host};
  app.start();
  settle();
  ui::Form* shown = nullptr;
  for (const Place& p : kPlaces) {
    ui::Form& form = app.form(p.window);
    if (&form != shown) {
      if (shown) shown->hide();
      form.show();
      shown = &form;
    }
    if (p.window != WindowId::Bob) app.settings_window(p.window).tabstrip.set_tab(p.tab);
    settle();
    const ui::Control* control = form.find(p.control, p.index);
    ASSERT_NE(control, nullptr) << p.control;
    const QWidget* widget = host.widget(*control);
    ASSERT_NE(widget, nullptr) << control->full_name();
    const QRect at(widget->mapTo(host.window(form), QPoint(0, 0)), widget->size());
    EXPECT_EQ(at, p.rect) << form.name() << " tab " << p.tab << " " << control->full_name();
  }
  if (shown) shown->hide();
  settle();
}

}  // namespace
}  // namespace vh::qt
