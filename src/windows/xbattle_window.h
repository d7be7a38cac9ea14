#pragma once
// The XBattle mode window: X-Battle's client cvars on "Client" and "Client 2", its server cvars
// on "Server", and a binds editor on "Binds".
#include <array>

#include "windows/xbattle_gtr_window.h"

namespace vh {

class XBattle : public BattleWindow {
 public:
  explicit XBattle(App& app);

  // Tab 0 "Client", besides the shared controls.
  ui::ComboBox player_hud;  // editable: "quake4", "xbm"
  std::array<ui::CheckBox, 4> player_teamforcecolors;
  std::array<ui::CheckBox, 8> client_chkb;
  std::array<ui::DropDown, 2> client_cmbb;  // "Rail Colors", "Alt Enemy Sounds"
  std::array<ui::TextBox, 3> client_tb;     // stats password, enemy rail colour, team rail colour
  std::array<ui::Label, 5> label_client;

  // Tab 1 "Client 2", besides the shared controls.
  ui::Frame frame_client_nomip;
  std::array<ui::CheckBox, 2> client_nomip;
  ui::Frame frame_client_stats;
  ui::Label label_player_statsuser;
  ui::TextBox player_statsuser;
  ui::Frame frame_client_follow, frame_client_follow_item;
  std::array<ui::CheckBox, 2> client_followitem;
  std::array<ui::Label, 7> label_game_weaponcfg_title;
  std::array<ui::TextBox, 10> game_weaponcfg_maccel;

  // Tab 3 "Server".
  std::array<ui::CheckBox, 15> server_chkb;
  std::array<ui::DropDown, 6> server_cmbb;
  std::array<ui::TextBox, 10> server_tb;
  std::array<ui::Label, 16> label_server;
  ui::Frame frame_server_team, frame_server_statslog, frame_server_vote, frame_server_vote_gametype;
  std::array<ui::CheckBox, 29> server_vote;
  std::array<ui::CheckBox, 9> server_vote_gametype;

 private:
  void build_client2_extras(ui::Rows& left);
  void build_server_tab();
};

}  // namespace vh
