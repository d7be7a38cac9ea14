// The X-Battle and GTR windows' shared behaviour: load, "Load Mode Defaults", the Skip World
// Effects total, the ScoreBot shading, hover help; and the placement helpers of the mod windows.
#include "windows/xbattle_gtr_window.h"

#include <algorithm>
#include <functional>
#include <string>

#include "app/app.h"
#include "binding/binding.h"
#include "catalogue/catalogue.h"
#include "windows/status_bars.h"

namespace vh {

using namespace mod_layout;

namespace {

// The crosshair numbers -1 to 17 of a weapon config, in list order.
constexpr const char* kCrosshairItems[] = {"-1",      "Blaster", "Grenade Launcher", "Lightning Gun", "Machinegun",
                                           "Nailgun", "Railgun", "Rocket Launcher",  "Shotgun",       "Q3 1",
                                           "Q3 2",    "Q3 3",    "Q3 4",             "Q3 5",          "Q3 6",
                                           "Q3 7",    "Q3 8",    "Q3 9",             "Q3 10"};

// The controls of a weapon grid row besides its label, by array name.
constexpr const char* kWeaponFields[] = {"game_weaponcfg_fov",     "game_weaponcfg_sens",
                                         "game_weaponcfg_showgun", "game_weaponcfg_xhaircustomfile",
                                         "game_weaponcfg_xhairsize", "game_weaponcfg_xhaircolor",
                                         "game_weaponcfg_maccel"};

}  // namespace

// Holds the window behaviour both mod windows share. The constructor starts the bound controls
// from their defaults; once every tab is built, finish connects the click handlers, hover help and
// text alignment, and keeps the two pointers the ScoreBot shading needs. Form_Load fills the binds
// editor and the crosshair lists. "Load Mode Defaults" resets the binds and applies the catalogue
// defaults of both sections. Free helpers do the shading, the default application and the text box
// centring.
void shade(ui::Control& field, const ui::CheckBox& governor) {
  field.set_back_color(governor.value() == 1 ? ui::BackColor::Window : ui::BackColor::ButtonFace);
}

void apply_section_defaults(App& app, int section) {
  const Catalogue& cat = catalogue();
  // Entries are numbered from 1 to count inclusive; a section with count 0 gets nothing.
  for (int i = 1; i <= cat.count(section); ++i) app.cvar_apply(section, i, cat.entry(section, i).default_value);
}

void centre_text_boxes(ui::Form& window, std::span<const binding::Row> rows, binding::Win win) {
  for (const binding::Row& row : rows) {
    // The binding table may hold other windows' rows; only this window's are used.
    if (row.window != win) continue;
    if (row.kind == binding::Kind::Text) {
      if (ui::Control* box = window.find(row.control, row.first)) box->set_alignment(ui::Align::Center);
    } else if (row.kind == binding::Kind::WeaponConfig) {
      for (const char* name : kWeaponFields) {
        ui::Control* c = window.find(name, row.first);
        // The maccel array may not exist; find then returns null and the name is skipped. Lists in
        // the grid keep their alignment.
        if (c && c->kind() == ui::Kind::TextBox) c->set_alignment(ui::Align::Center);
      }
    }
  }
}

BattleWindow::BattleWindow(App& app, const Shape& shape)
    : ModeWindow(app, shape.name, shape.caption, {"Client", "Client 2", "Binds", "Server"}, 3, 10905,
                 shape.mode_items, shape.binds_window, 2),
      client_section_(shape.client_section), server_section_(shape.server_section),
      win_(shape.win), rows_(shape.rows) {
  binding::start_from_defaults(*this, win_);
}

void BattleWindow::finish(ui::Controls<ui::CheckBox>& server_chkb, ui::TextBox& scorebot_refresh,
                          std::span<ui::Frame* const> reset_frames, std::span<ui::TextBox* const> left_aligned) {
  // Until finish stores these, both pointers stay null, so server_chkb_Click does nothing before
  // then.
  server_chkb_ = &server_chkb;
  scorebot_refresh_ = &scorebot_refresh;
  for (int i = 0; i < static_cast<int>(game_skipfx.size()); ++i)
    game_skipfx[static_cast<size_t>(i)].on_click = [this, i] { game_skipfx_Click(i); };
  for (int i = 0; i < static_cast<int>(server_chkb.size()); ++i)
    server_chkb[static_cast<size_t>(i)].on_click = [this, i] { server_chkb_Click(i); };
  attach_bound_hover(*this, app(), rows_, win_);
  attach_hover_resets(*this, reset_frames);
  centre_text_boxes(*this, rows_, win_);
  // This runs after centre_text_boxes, so these boxes end up left-aligned even if centring caught
  // them.
  for (ui::TextBox* box : left_aligned) box->set_alignment(ui::Align::Left);
}

void BattleWindow::Form_Load() {
  fill_binds_editor();
  select_start_positions();
  for (int k = 0; k < static_cast<int>(game_weaponcfg_xhaircustomfile.size()); ++k) {
    ui::DropDown& list = game_weaponcfg_xhaircustomfile[static_cast<size_t>(k)];
    list.clear();
    for (const char* item : kCrosshairItems) list.add_item(item);
    // Index 0 is "-1", so row 3 starts on index 4, "Machinegun"; ten rows reach index 10 of the 19
    // items.
    list.set_list_index(k + 1);  // row k starts on crosshair number k
  }
}

void BattleWindow::item_default_Click() {
  binds.reset();
  apply_section_defaults(app(), client_section_);
  apply_section_defaults(app(), server_section_);
}

void BattleWindow::game_skipfx_Click(int /*index*/) {
  // The caption serves as the accumulator, so it is reset first; every click recomputes the sum
  // over all boxes, which is why the index is ignored.
  game_skipfx_total.set_caption("0");
  for (int i = 0; i < static_cast<int>(game_skipfx.size()); ++i) {
    // Box i adds 2^i when ticked (value 1). With boxes 0 and 2 ticked the total is 1+4=5.
    const long long sum =
        std::stoll(game_skipfx_total.caption()) + (1LL << i) * game_skipfx[static_cast<size_t>(i)].value();
    game_skipfx_total.set_caption(std::to_string(sum));
  }
}

void BattleWindow::server_chkb_Click(int index) {
  // The size check keeps member 10 in range, and the null checks cover clicks before finish.
  if (index == 10 && scorebot_refresh_ && server_chkb_ && server_chkb_->size() > 10)
    shade(*scorebot_refresh_, (*server_chkb_)[10]);
}

}  // namespace vh
