#pragma once
// The RA4 mode window: RA4's client cvars on "Client", its server cvars on "Server", and a binds
// editor on "Binds".
#include <array>

#include "windows/mode_window.h"

namespace vh {

class RA4 : public ModeWindow {
 public:
  explicit RA4(App& app);
  void item_default_Click() override;

  // Tab 0 "Client".
  std::array<ui::CheckBox, 4> client_chkb;  // (2) "Rocket" and (3) "Grenade" in "Projectile Trails"
  std::array<ui::ComboBox, 4> client_cmbb;  // HUD and scoreboard styles; enemy and team models
  std::array<ui::Label, 6> label_client;
  std::array<ui::TextBox, 2> client_tb;     // enemy and team colour
  ui::Frame frame_client_projectile;
  ui::Frame frame_brightskins;

  // Tab 2 "Server".
  std::array<ui::CheckBox, 1> server_chkb;
  std::array<ui::TextBox, 1> server_tb;
  std::array<ui::Label, 1> label_server;

 protected:
  void Form_Load() override;

 private:
  void build_client_tab();
  void build_server_tab();
};

}  // namespace vh
