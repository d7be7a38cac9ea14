#pragma once
// The Q4MAX mode window: tabs "Client", "Binds", "Server" and "Mode Config Generator".
#include <string>

#include "platform/textfile.h"
#include "ui/controls.h"
#include "ui/layout_rows.h"
#include "windows/client_crosshair.h"
#include "windows/mode_window.h"

namespace vh {

class Q4MAX : public ModeWindow {
 public:
  explicit Q4MAX(App& app);

  // Tab 0 "Client", left column.
  ui::CheckBox game_blood, game_gibs, game_grenadesmoke, game_rocketsmoke, game_weaponfov, rendering_vertex,
      sound_ambient, game_nochatbeep;
  ui::Controls<ui::CheckBox> client_chkb;
  ui::Label label_player_hud, label_player_lagopos;
  ui::ComboBox player_hud;
  ui::TextBox player_lagopos;
  ui::Frame frame_client_hitscan;
  ui::Controls<ui::Label> label_client;
  ui::Controls<ui::TextBox> client_tb;
  // The array client_cmbb(0) to client_cmbb(4) mixes fixed and editable lists.
  ui::NamedAs<ui::DropDown, "client_cmbb", 0> client_cmbb_0;  // hitscan tints
  ui::NamedAs<ui::DropDown, "client_cmbb", 1> client_cmbb_1;  // crosshair 2
  ui::NamedAs<ui::ComboBox, "client_cmbb", 2> client_cmbb_2;  // crosshair 2 size
  ui::NamedAs<ui::DropDown, "client_cmbb", 3> client_cmbb_3;  // crosshair 1: the client window's crosshair
  ui::NamedAs<ui::ComboBox, "client_cmbb", 4> client_cmbb_4;  // crosshair 1 size
  // Tab 0, middle column.
  ui::Frame frame_player_autoaction;
  ui::Controls<ui::CheckBox> player_autoaction;
  // Tab 0, right column.
  ui::Frame frame_brightskins;
  ui::CheckBox player_forcemodels, player_forcecolors;
  ui::Label label_player_enemymodel, label_player_teammodel, label_player_enemycolor, label_player_teamcolor;
  ui::ComboBox player_enemymodel, player_teammodel;
  ui::TextBox player_enemycolor, player_teamcolor;
  ui::Frame frame_client_xhair2;
  ui::Controls<ui::Picture> game_xhair_image;   // crosshair 1, one place
  ui::Controls<ui::Picture> game_xhair2_image;  // crosshair 2, one place

  // Tab 2 "Server".
  ui::CheckBox server_scorebot;
  ui::Label label_server_mode, label_server_refpass, label_server_brand, label_server_gameplay;
  ui::ComboBox server_mode;
  ui::TextBox server_refpass;
  ui::DropDown server_brand;
  ui::DropDown server_brand2;  // hidden: the written value of each brand
  ui::TextBox server_gameplay;  // hidden
  ui::Frame frame_server_autoaction;
  ui::Controls<ui::CheckBox> server_autoaction;
  ui::Frame frame_server_stats;
  ui::Controls<ui::CheckBox> server_chkb;
  ui::Controls<ui::Label> label_server;
  ui::Controls<ui::TextBox> server_tb;
  ui::Frame frame_server_timeouts, frame_server_voting;
  ui::Label label_server_votelimit, label_server_votepercentage;
  ui::TextBox server_votelimit, server_votepercentage;
  ui::Frame frame_server_modes;
  ui::Controls<ui::CheckBox> server_modes;
  ui::Label label_server_modes;
  ui::TextBox server_modes_other;
  ui::Frame frame_server_voteflags;
  ui::Controls<ui::CheckBox> server_voteflags;  // member i edits section 14 entry 10 + i

  // Tab 3 "Mode Config Generator".
  ui::Controls<ui::CheckBox> modecfg_chkb;
  ui::Controls<ui::DropDown> modecfg_cmbb;
  ui::Controls<ui::TextBox> modecfg_tb;
  ui::Controls<ui::Label> label_modecfg;
  ui::Frame frame_modecfg_selfdamage, frame_modecfg_teamdamage;
  ui::Controls<ui::CheckBox> modecfg_selfdamage, modecfg_teamdamage;
  ui::Button modecfg_gen;

  // "Load Mode Defaults": binds editor, sections 13, 14 and 19, then crosshair 1.
  void item_default_Click() override;
  // Writes the mode config of the tab "Mode Config Generator" to path.
  platform::WriteResult modecfg_generate(const std::string& path, const std::string& mode_name);

  // Reactions.
  void server_brand_Click();
  void player_forcemodels_Click();
  void player_forcecolors_Click();
  void client_cmbb_Click(int index);
  void client_cmbb_Change(int index);
  void client_tb_Change(int index);
  void modecfg_gen_Click();

  // The member index of client_cmbb.
  ui::ItemList& client_cmbb(int index);

 protected:
  void Form_Load() override;

 private:
  void build_client_tab();
  void build_server_tab();
  void build_modecfg_tab();
  void attach_handlers();
  void attach_hover_help();
};

}  // namespace vh
