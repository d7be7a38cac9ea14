#include "windows/bob.h"

#include "app/app.h"
#include "binding/binding.h"
#include "windows/status_bars.h"
#include "windows/panel_rows.h"

namespace vh {

Bob::Bob(App& app) : ui::Form(app.host(), "Bob"), app_(app) {
  binding::start_from_defaults(*this, binding::Win::Bob);
  set_caption("Bob Settings");
  set_size(2925, 4440);
  has_close_box = false;
  min_box = false;
  const ui::RowStyle& s = kPanelRows;
  constexpr int kLeft = 90, kTop = 60, kWidth = 2685;
  ui::place(*this, nullptr, {VH_NAMED(frame_player_bob), "Bob Settings"});
  auto box = boxes();
  ui::Rows rows(*this, frame_player_bob, {.x = s.inset, .top = s.frame_top, .label_column = 1080,
                                          .width = kWidth - 2 * s.inset}, s);
  const ui::FieldSpec fields[8] = {
      {VH_NAMED(label_player_bobpitch), "Bob Pitch", VH_NAMED(player_bobpitch), "pm_bobpitch"},
      {VH_NAMED(label_player_bobroll), "Bob Roll", VH_NAMED(player_bobroll), "pm_bobroll"},
      {VH_NAMED(label_player_bobup), "Bob Up", VH_NAMED(player_bobup), "pm_bobup"},
      {VH_NAMED(label_player_runbob), "Run Bob", VH_NAMED(player_runbob), "pm_runbob"},
      {VH_NAMED(label_player_runpitch), "Run Pitch", VH_NAMED(player_runpitch), "pm_runpitch"},
      {VH_NAMED(label_player_runroll), "Run Roll", VH_NAMED(player_runroll), "pm_runroll"},
      {VH_NAMED(label_player_walkbob), "Walk Bob", VH_NAMED(player_walkbob), "pm_walkbob"},
      {VH_NAMED(label_player_crouchbob), "Crouch Bob", VH_NAMED(player_crouchbob), "pm_crouchbob"},
  };
  for (size_t i = 0; i < 8; ++i) {
    rows.field(fields[i]);
    box[i]->set_alignment(ui::Align::Center);
  }
  // Each box and its label show the box's entry, in the client's and the server's bars.
  attach_bound_hover(*this, app_, binding::client_rows(), binding::Win::Bob);
  const int frame_height = rows.bottom() + s.frame_bottom;
  frame_player_bob.set_position(kLeft, kTop, kWidth, frame_height);
  frame_player_bob.on_mouse_move = [this] { show_cvar_info(app_, 0, 0); };
  ui::place(*this, nullptr, {VH_NAMED(go_close), "Close", nullptr, kLeft, kTop + frame_height + s.frame_gap, 1200, s.button_height});
  go_close.on_click = [this] { go_close_Click(); };
  // The dialog is never destroyed: a window-manager close (the dialog shows no close box) or
  // Esc acts as "Close" and hides it.
  go_close.is_cancel = true;
}

std::array<ui::TextBox*, 8> Bob::boxes() {
  return {&player_bobpitch, &player_bobroll, &player_bobup,    &player_runbob,
          &player_runpitch, &player_runroll, &player_walkbob, &player_crouchbob};
}

}  // namespace vh
