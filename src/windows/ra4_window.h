#pragma once
// The RA4 mode window: RA4's client cvars on "Client", its server cvars on "Server", and a binds
// editor on "Binds".
#include "windows/mode_window.h"

namespace vh {

class RA4 : public ModeWindow {
 public:
  explicit RA4(App& app);
  void item_default_Click() override;

  // Tab 0 "Client".
  ui::Controls<ui::CheckBox> client_chkb;  // (2) "Rocket" and (3) "Grenade" in "Projectile Trails"
  ui::Controls<ui::ComboBox> client_cmbb;  // HUD and scoreboard styles; enemy and team models
  ui::Controls<ui::Label> label_client;
  ui::Controls<ui::TextBox> client_tb;     // enemy and team colour
  ui::Frame frame_client_projectile;
  ui::Frame frame_brightskins;

  // Tab 2 "Server".
  ui::Controls<ui::CheckBox> server_chkb;
  ui::Controls<ui::TextBox> server_tb;
  ui::Controls<ui::Label> label_server;

 protected:
  void Form_Load() override;

 private:
  void build_client_tab();
  void build_server_tab();
};

}  // namespace vh
