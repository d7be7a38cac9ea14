#pragma once
// The GTR mode window: a copy of the X-Battle window with fewer controls and a server tab of
// its own.
#include "windows/xbattle_gtr_window.h"

namespace vh {

class GTR : public BattleWindow {
 public:
  explicit GTR(App& app);

  // Tab 0 "Client", besides the shared controls.
  ui::DropDown player_hud;  // "Q4 Style", "CPM Style"
  ui::Controls<ui::CheckBox> player_teamforcecolors;
  ui::Controls<ui::CheckBox> client_chkb;  // "Gimmik Mod"

  // Tab 1 "Client 2": the weapon grid has no mouse accel column.
  ui::Controls<ui::Label> label_game_weaponcfg_title;

  // Tab 3 "Server".
  ui::Controls<ui::CheckBox> server_chkb;
  ui::Controls<ui::DropDown> server_cmbb;
  ui::Controls<ui::TextBox> server_tb;
  ui::Controls<ui::Label> label_server;

 private:
  void build_server_tab();
};

}  // namespace vh
