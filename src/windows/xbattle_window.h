#pragma once
// The XBattle mode window: X-Battle's client cvars on "Client" and "Client 2", its server cvars
// on "Server", and a binds editor on "Binds".
#include "windows/xbattle_gtr_window.h"

namespace vh {

class XBattle : public BattleWindow {
 public:
  explicit XBattle(App& app);

  // Tab 0 "Client", besides the shared controls.
  ui::ComboBox player_hud;  // editable: "quake4", "xbm"
  ui::Controls<ui::CheckBox> player_teamforcecolors;
  ui::Controls<ui::CheckBox> client_chkb;
  ui::Controls<ui::DropDown> client_cmbb;  // "Rail Colors", "Alt Enemy Sounds"
  ui::Controls<ui::TextBox> client_tb;     // stats password, enemy rail colour, team rail colour
  ui::Controls<ui::Label> label_client;

  // Tab 1 "Client 2", besides the shared controls.
  ui::Frame frame_client_nomip;
  ui::Controls<ui::CheckBox> client_nomip;
  ui::Frame frame_client_stats;
  ui::Label label_player_statsuser;
  ui::TextBox player_statsuser;
  ui::Frame frame_client_follow, frame_client_follow_item;
  ui::Controls<ui::CheckBox> client_followitem;
  ui::Controls<ui::Label> label_game_weaponcfg_title;
  ui::Controls<ui::TextBox> game_weaponcfg_maccel;

  // Tab 3 "Server".
  ui::Controls<ui::CheckBox> server_chkb;
  ui::Controls<ui::DropDown> server_cmbb;
  ui::Controls<ui::TextBox> server_tb;
  ui::Controls<ui::Label> label_server;
  ui::Frame frame_server_team, frame_server_statslog, frame_server_vote, frame_server_vote_gametype;
  ui::Controls<ui::CheckBox> server_vote;
  ui::Controls<ui::CheckBox> server_vote_gametype;

 private:
  void build_client2_extras(ui::Rows& left);
  void build_server_tab();
};

}  // namespace vh
