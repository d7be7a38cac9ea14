#pragma once
// The GTR mode window: a copy of the X-Battle window with fewer controls and a server tab of
// its own.
#include <array>

#include "windows/xbattle_gtr_window.h"

namespace vh {

class GTR : public BattleWindow {
 public:
  explicit GTR(App& app);

  // Tab 0 "Client", besides the shared controls.
  ui::DropDown player_hud;  // "Q4 Style", "CPM Style"
  std::array<ui::CheckBox, 3> player_teamforcecolors;
  std::array<ui::CheckBox, 1> client_chkb;  // "Gimmik Mod"

  // Tab 1 "Client 2": the weapon grid has no mouse accel column.
  std::array<ui::Label, 6> label_game_weaponcfg_title;

  // Tab 3 "Server".
  std::array<ui::CheckBox, 11> server_chkb;
  std::array<ui::DropDown, 4> server_cmbb;
  std::array<ui::TextBox, 8> server_tb;
  std::array<ui::Label, 12> label_server;

 private:
  void build_server_tab();
};

}  // namespace vh
