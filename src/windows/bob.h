#pragma once
// The view-bob dialog, shared by the client and the server window.
#include <array>

#include "ui/form.h"

namespace vh {

class App;

class Bob : public ui::Form {
 public:
  explicit Bob(App& app);

  ui::Frame frame_player_bob;
  ui::Label label_player_bobpitch, label_player_bobroll, label_player_bobup, label_player_runbob,
      label_player_runpitch, label_player_runroll, label_player_walkbob, label_player_crouchbob;
  ui::TextBox player_bobpitch, player_bobroll, player_bobup, player_runbob, player_runpitch, player_runroll,
      player_walkbob, player_crouchbob;
  ui::Button go_close;

  // The eight boxes in entry order (the view-bob entries).
  std::array<ui::TextBox*, 8> boxes();

  void go_close_Click() { hide(); }

 private:
  App& app_;
};

}  // namespace vh
