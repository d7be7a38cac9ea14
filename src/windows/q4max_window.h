#pragma once
// The Q4MAX mode window: tabs "Client", "Binds", "Server" and "Mode Config Generator".
#include <array>
#include <string>

#include "platform/textfile.h"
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
  std::array<ui::CheckBox, 5> client_chkb;
  ui::Label label_player_hud, label_player_lagopos;
  ui::ComboBox player_hud;
  ui::TextBox player_lagopos;
  ui::Frame frame_client_hitscan;
  std::array<ui::Label, 9> label_client;
  std::array<ui::TextBox, 4> client_tb;
  // The array client_cmbb(0) to client_cmbb(4) mixes fixed and editable lists.
  ui::NamedAs<ui::DropDown, "client_cmbb", 0> client_cmbb_0;  // hitscan tints
  ui::NamedAs<ui::DropDown, "client_cmbb", 1> client_cmbb_1;  // crosshair 2
  ui::NamedAs<ui::ComboBox, "client_cmbb", 2> client_cmbb_2;  // crosshair 2 size
  ui::NamedAs<ui::DropDown, "client_cmbb", 3> client_cmbb_3;  // crosshair 1: the client window's crosshair
  ui::NamedAs<ui::ComboBox, "client_cmbb", 4> client_cmbb_4;  // crosshair 1 size
  // Tab 0, middle column.
  ui::Frame frame_player_autoaction;
  std::array<ui::CheckBox, 2> player_autoaction;
  // Tab 0, right column.
  ui::Frame frame_brightskins;
  ui::CheckBox player_forcemodels, player_forcecolors;
  ui::Label label_player_enemymodel, label_player_teammodel, label_player_enemycolor, label_player_teamcolor;
  ui::ComboBox player_enemymodel, player_teammodel;
  ui::TextBox player_enemycolor, player_teamcolor;
  ui::Frame frame_client_xhair2;
  std::array<ui::Picture, kCrosshairCount> game_xhair_image;   // crosshair 1, one place
  std::array<ui::Picture, kCrosshairCount> game_xhair2_image;  // crosshair 2, one place

  // Tab 2 "Server".
  ui::CheckBox server_scorebot;
  ui::Label label_server_mode, label_server_refpass, label_server_brand, label_server_gameplay;
  ui::ComboBox server_mode;
  ui::TextBox server_refpass;
  ui::DropDown server_brand;
  ui::DropDown server_brand2;  // hidden: the written value of each brand
  ui::TextBox server_gameplay;  // hidden
  ui::Frame frame_server_autoaction;
  std::array<ui::CheckBox, 2> server_autoaction;
  ui::Frame frame_server_stats;
  std::array<ui::CheckBox, 1> server_chkb;
  std::array<ui::Label, 3> label_server;
  std::array<ui::TextBox, 3> server_tb;
  ui::Frame frame_server_timeouts, frame_server_voting;
  ui::Label label_server_votelimit, label_server_votepercentage;
  ui::TextBox server_votelimit, server_votepercentage;
  ui::Frame frame_server_modes;
  std::array<ui::CheckBox, 12> server_modes;
  ui::Label label_server_modes;
  ui::TextBox server_modes_other;
  ui::Frame frame_server_voteflags;
  std::array<ui::CheckBox, 26> server_voteflags;  // member i edits section 14 entry 10 + i

  // Tab 3 "Mode Config Generator".
  std::array<ui::CheckBox, 10> modecfg_chkb;
  std::array<ui::DropDown, 2> modecfg_cmbb;
  std::array<ui::TextBox, 8> modecfg_tb;
  std::array<ui::Label, 10> label_modecfg;
  ui::Frame frame_modecfg_selfdamage, frame_modecfg_teamdamage;
  std::array<ui::CheckBox, 2> modecfg_selfdamage, modecfg_teamdamage;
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
