// The Q4MAX window's reactions: the brand twin, the shading of "Skins", the crosshair previews,
// the Q4MAX side of the crosshair mirror with the client window, and the hover help.
#include <vector>

#include "app/app.h"
#include "binding/binding.h"
#include "catalogue/catalogue.h"
#include "windows/status_bars.h"
#include "windows/main_window.h"
#include "windows/q4max_window.h"

namespace vh {

namespace {

// Window colour while the governing box is ticked, button face otherwise; never disabled.
void shade(ui::Control& field, const ui::CheckBox& governor) {
  field.set_back_color(governor.value() == 1 ? ui::BackColor::Window : ui::BackColor::ButtonFace);
}

// Hides every picture of a preview stack, then shows picture k (none for k outside 0 to 17).
void show_preview(ui::Controls<ui::Picture>& pictures, int k) {
  for (ui::Picture& picture : pictures) picture.set_visible(false);
  if (k >= 0 && k < kCrosshairCount) pictures[static_cast<size_t>(k)].set_visible(true);
}

// Positions 1 to 18 of both crosshair lists stand for crosshair file position - 1.
constexpr int kNoneCrosshair = 19;  // "19 - None" of crosshair 1: a file that is no list entry
bool names_file(int position) { return position >= 1 && position <= kCrosshairCount; }

}  // namespace

void Q4MAX::attach_handlers() {
  server_brand.on_click = [this] { server_brand_Click(); };
  player_forcemodels.on_click = [this] { player_forcemodels_Click(); };
  player_forcecolors.on_click = [this] { player_forcecolors_Click(); };
  for (int i = 0; i < 5; ++i) client_cmbb(i).on_click = [this, i] { client_cmbb_Click(i); };
  client_cmbb_2.on_change = [this] { client_cmbb_Change(2); };
  client_cmbb_4.on_change = [this] { client_cmbb_Change(4); };
  for (int i = 0; i < static_cast<int>(client_tb.size()); ++i)
    client_tb[static_cast<size_t>(i)].on_change = [this, i] { client_tb_Change(i); };
  modecfg_gen.on_click = [this] { modecfg_gen_Click(); };
}

void Q4MAX::server_brand_Click() { server_brand2.set_list_index(server_brand.list_index()); }

void Q4MAX::player_forcemodels_Click() {
  shade(player_enemymodel, player_forcemodels);
  shade(player_teammodel, player_forcemodels);
}

void Q4MAX::player_forcecolors_Click() {
  shade(player_enemycolor, player_forcecolors);
  shade(player_teamcolor, player_forcecolors);
}

void Q4MAX::client_cmbb_Click(int index) {
  if (index == 1) {
    const int p = client_cmbb_1.list_index();
    show_preview(game_xhair2_image, names_file(p) ? p - 1 : -1);
  } else if (index == 3) {
    // Crosshair 1 stands for the client's "Use Custom" and crosshair file. Each step reads the
    // position anew, since the client's answer to the step before may have moved it.
    Main& main = app().main();
    ui::CheckBox& use_custom = main.game_chkb[9];
    ui::ComboBox& file = main.game_cmbb[0];
    int q = client_cmbb_3.list_index();
    show_preview(game_xhair_image, names_file(q) ? q - 1 : -1);
    if (q == 0 && use_custom.value() == 1) use_custom.set_value(0);
    else if (q >= 1 && q <= kNoneCrosshair && use_custom.value() == 0) use_custom.set_value(1);
    q = client_cmbb_3.list_index();
    if (q == kNoneCrosshair && file.list_index() >= 0) file.set_text("");
    q = client_cmbb_3.list_index();
    if (names_file(q) && file.list_index() != q - 1) file.set_list_index(q - 1);
  } else if (index == 4) {
    client_cmbb_Change(4);
  }
}

void Q4MAX::client_cmbb_Change(int index) {
  if (index != 4) return;
  ui::ComboBox& size = app().main().game_cmbb[1];
  if (size.text() != client_cmbb_4.text()) size.assign_text(client_cmbb_4.text());
}

void Q4MAX::client_tb_Change(int index) {
  if (index != 3) return;
  ui::TextBox& color = app().main().game_tb[2];
  if (color.text() != client_tb[3].text()) color.assign_text(client_tb[3].text());
}

void Q4MAX::attach_hover_help() {
  // Every control bound to one entry shows it; the groups of boxes show theirs as listed below.
  std::vector<binding::Row> singles;
  for (const binding::Row& row : binding::q4max_rows())
    if (row.kind != binding::Kind::WordList && row.kind != binding::Kind::BitSum && row.kind != binding::Kind::Custom)
      singles.push_back(row);
  attach_bound_hover(*this, app(), singles, binding::Win::Q4MAX);
  const HoverShows groups[] = {
      {&frame_player_autoaction, 13, "ui_autoAction"},   {&player_autoaction[0], 13, "ui_autoAction"},
      {&player_autoaction[1], 13, "ui_autoAction"},      {&frame_server_autoaction, 14, "si_autoAction"},
      {&frame_server_modes, 14, "si_modes"},             {&frame_modecfg_selfdamage, 19, "SelfDamage"},
      {&frame_modecfg_teamdamage, 19, "TeamDamage"},
  };
  attach_hover_shows(app(), groups);
  // These frames and the tab strip put the captions back into every settings window's bars.
  ui::Frame* const resets[] = {&frame_brightskins,    &frame_client_hitscan,  &frame_client_xhair2, &frame_server_stats,
                               &frame_server_timeouts, &frame_server_voting, &frame_server_voteflags};
  attach_hover_resets(*this, resets);
}

}  // namespace vh
