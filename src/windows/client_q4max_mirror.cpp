// The client side of the crosshair mirror: the Q4MAX window's "Crosshair 1" position, size and
// colour follow the client's crosshair. Each step sets a Q4MAX control only when its value
// differs, so the exchange with the Q4MAX handlers ends once both sides agree.
#include "app/app.h"
#include "windows/main_window.h"
#include "windows/q4max_window.h"

namespace vh {

namespace {
constexpr int kNoneCrosshair = 19;  // Q4MAX's "19 - None": a file that is no list entry
}

// With u = "Use Custom" ticked, k = the file's list position and q = Q4MAX's crosshair 1:
// u clear sets q to 0; u ticked and k listed sets q to k + 1 (from "Use Custom" only while q
// is not 19); u ticked and k = -1 sets q to 19.
void Main::q4max_mirror_crosshair(bool use_custom_handler) {
  ui::DropDown& crosshair = app().q4max().client_cmbb_3;
  const int q = crosshair.list_index();
  const int k = game_cmbb[0].list_index();
  int target = 0;
  if (game_chkb[9].value() == 1) {
    if (k == -1) target = kNoneCrosshair;
    else if (use_custom_handler && q == kNoneCrosshair) return;
    else target = k + 1;
  }
  if (q != target) crosshair.set_list_index(target);
}

// Q4MAX's crosshair size takes the client's size text when it differs.
void Main::q4max_mirror_size() {
  ui::ComboBox& size = app().q4max().client_cmbb_4;
  if (size.text() != game_cmbb[1].text()) size.assign_text(game_cmbb[1].text());
}

// Q4MAX's crosshair colour takes the client's colour text when it differs.
void Main::q4max_mirror_color() {
  ui::TextBox& color = app().q4max().client_tb[3];
  if (color.text() != game_tb[2].text()) color.assign_text(game_tb[2].text());
}

}  // namespace vh
