// Where controls stand in each window, in pixels from the window's top left corner: a shift of a
// row, a column or a whole tab by one pixel fails here. VARNHOLD_UPDATE_GOLDEN=1 writes where
// they stand anew.
#include <gtest/gtest.h>

#include <QRect>
#include <QWidget>
#include <functional>
#include <string>

#include "app/app.h"
#include "qt/qt_host.h"
#include "qt/qt_support.h"
#include "support/entries.h"
#include "support/golden.h"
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
};

// A few controls of every tab kind: the first row, a later row, another column, a frame, a unit;
// where each stands (x, y, width, height) is the golden file positions/places.txt.
const Place kPlaces[] = {
    {WindowId::Main, 0, "label_player", 0},
    {WindowId::Main, 0, "label_player_name", -1},
    {WindowId::Main, 1, "frame_input_mouse", -1},
    {WindowId::Main, 1, "label_input", 7},
    {WindowId::Main, 1, "binds_clear", -1},
    {WindowId::Main, 2, "label_connection_socks", 2},
    {WindowId::Main, 2, "connection_tb", 12},
    {WindowId::Main, 3, "game_chkb", 0},
    {WindowId::Main, 3, "game_tb", 4},
    {WindowId::Main, 4, "frame_graphics_image", -1},
    {WindowId::Main, 4, "label_graphics_rendering", 0},
    {WindowId::Main, 5, "sound_chkb", 0},
    {WindowId::Main, 5, "sound_tb", 2},
    {WindowId::Main, 5, "label_sound_tb", 11},
    {WindowId::Main, 6, "label_misc", 0},
    {WindowId::Main, 6, "misc_chkb", 5},
    {WindowId::Main, 6, "misc_avi", 1},
    {WindowId::Main, 7, "frame_uv", -1},
    {WindowId::Bob, 0, "frame_player_bob", -1},
    {WindowId::Bob, 0, "label_player_bobpitch", -1},
    {WindowId::Bob, 0, "player_crouchbob", -1},
    {WindowId::Bob, 0, "go_close", -1},
    {WindowId::Server, 0, "frame_settings", -1},
    {WindowId::Server, 0, "label_server", 5},
    {WindowId::Server, 0, "server_chkb", 5},
    {WindowId::Server, 0, "server_tb", 13},
    {WindowId::Server, 1, "game_tb", 3},
    {WindowId::Server, 1, "vote_flags", 4},
    {WindowId::Server, 2, "label_misc_custominfo", 6},
    {WindowId::Server, 3, "map_settings", -1},
    {WindowId::Server, 3, "map_customcvars", 1},
    {WindowId::Server, 4, "tabstrip_pb", -1},
    {WindowId::Q4MAX, 0, "game_blood", -1},
    {WindowId::Q4MAX, 0, "frame_client_hitscan", -1},
    {WindowId::Q4MAX, 0, "label_player_enemycolor", -1},
    {WindowId::Q4MAX, 1, "frame_binds", -1},
    {WindowId::Q4MAX, 2, "label_server", 2},
    {WindowId::Q4MAX, 2, "server_modes", 9},
    {WindowId::Q4MAX, 3, "label_modecfg", 5},
    {WindowId::Q4MAX, 3, "modecfg_teamdamage", 0},
    {WindowId::XBattle, 0, "player_showteamhealth", -1},
    {WindowId::XBattle, 0, "label_player_drawtimer", -1},
    {WindowId::XBattle, 0, "player_enemylegs", -1},
    {WindowId::XBattle, 1, "frame_game_skipfx", -1},
    {WindowId::XBattle, 1, "game_weaponcfg_xhaircustomfile", 6},
    {WindowId::XBattle, 1, "label_client", 0},
    {WindowId::XBattle, 3, "server_tb", 2},
    {WindowId::XBattle, 3, "frame_server_vote_gametype", -1},
    {WindowId::GTR, 0, "label_player_ammobar", -1},
    {WindowId::GTR, 0, "frame_client_overlay", -1},
    {WindowId::GTR, 1, "game_weaponcfg_fov", 5},
    {WindowId::GTR, 2, "frame_binds", -1},
    {WindowId::GTR, 3, "label_server", 3},
    {WindowId::GTR, 3, "server_tb", 6},
    {WindowId::RA4, 0, "client_chkb", 0},
    {WindowId::RA4, 0, "client_tb", 1},
    {WindowId::RA4, 1, "frame_binds", -1},
    {WindowId::RA4, 2, "server_chkb", 0},
};

TEST(Positions, ControlsStandWhereTheirWindowsPlaceThem) {
  QtHost host{application()};
  App app{host};
  app.start();
  settle();
  ui::Form* shown = nullptr;
  std::string places;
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
    places += std::string(test::window_name(p.window)) + " tab " + std::to_string(p.tab) + " " + p.control +
              (p.index < 0 ? "" : "(" + std::to_string(p.index) + ")") + ": " + std::to_string(at.x()) + " " +
              std::to_string(at.y()) + " " + std::to_string(at.width()) + " " + std::to_string(at.height()) + "\n";
  }
  if (shown) shown->hide();
  settle();
  test::expect_golden("positions/places.txt", places);
}

}  // namespace
}  // namespace vh::qt
