#pragma once
// The server settings window: tabs "Server", "Game", "Misc", the map rotation editor and the
// PunkBuster settings and lists.
#include <string>
#include <vector>

#include "server/map_rotation.h"
#include "server/pb_lists.h"
#include "server/pb_pages.h"
#include "ui/controls.h"
#include "ui/layout_rows.h"
#include "windows/settings_window.h"

namespace vh {

class Server : public SettingsWindow {
 public:
  explicit Server(App& app);

  // Tab "Server"
  ui::Frame frame_settings, frame_info, frame_network, frame_masters;
  ui::Controls<ui::CheckBox> server_chkb;
  // The array server_cmbb: (0) "Dedicated" and (1) "Server Rate" are fixed lists, (2) "Game Type"
  // an editable combo.
  ui::NamedAs<ui::DropDown, "server_cmbb", 0> server_cmbb0;
  ui::NamedAs<ui::DropDown, "server_cmbb", 1> server_cmbb1;
  ui::NamedAs<ui::ComboBox, "server_cmbb", 2> server_cmbb2;
  ui::Controls<ui::TextBox> server_tb;
  ui::Controls<ui::Label> label_server;
  ui::Controls<ui::TextBox> server_master;
  ui::Controls<ui::Label> label_server_master;
  ui::Label server_zombie_units, net_maxrate_units, net_snapdelay_units, net_clienttimeout_units,
      net_maxprediction_units;

  // Tab "Game"
  ui::Controls<ui::CheckBox> game_chkb;
  ui::Controls<ui::DropDown> game_cmbb;
  ui::Controls<ui::TextBox> game_tb;
  ui::Controls<ui::Label> label_game;
  ui::Label server_reviewpause_units, server_countdown_units, server_game_mapcycle_units;
  ui::Button go_player_bob;
  ui::Frame frame_vote;
  ui::Controls<ui::CheckBox> vote_flags;
  ui::Label vote_flags_total;  // hidden: the bit sum of the ticked vote flags

  // Tab "Misc"
  ui::Controls<ui::CheckBox> misc_chkb;
  ui::Controls<ui::TextBox> misc_tb;
  ui::Controls<ui::Label> label_misc;
  ui::Controls<ui::Label> label_misc_units;
  ui::Frame frame_misc_log, frame_misc_custominfo, frame_download;
  ui::Controls<ui::DropDown> misc_cmbb;
  ui::Controls<ui::TextBox> misc_custominfo;
  ui::Controls<ui::Label> label_misc_custominfo;
  ui::DropDown misc_download_cmbb;
  ui::Controls<ui::TextBox> misc_download_tb;
  ui::Controls<ui::Label> label_misc_download;

  // Tab "Mapcycle Script Generator"
  MapRotation rotation;

  // Tab "PB Config Generator"
  ui::TabStrip tabstrip_pb;
  PbPages pb;
  PbLists lists;
  ui::Button pb_cvars_gen;

  // "Load Mode Defaults" of the server window; the config reader calls it too.
  void item_default_Click();
  void item_export_Click();
  void go_player_bob_Click();
  void label_server_master_DblClick(int index);
  void misc_cmbb_Click(int index);
  void misc_download_cmbb_Click();
  void vote_flags_Click(int index);
  void map_gen_Click();
  void pb_cvars_gen_Click();

  void map_reset() { rotation.map_reset(); }
  void map_clear_Click() { rotation.map_clear_Click(); }
  void pb_stuff_clear_Click(int n) { lists.pb_stuff_clear_Click(n); }

 protected:
  void Form_Load() override;
  void Form_Unload() override;

 private:
  void build_menus();
  void build_server_tab();
  void build_game_tab();
  void build_misc_tab();
  void build_pb_tab();
  void attach_handlers();
  void attach_hover();
};

}  // namespace vh
