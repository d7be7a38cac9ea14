/*
 * Builds the RA4 mode window. The constructor passes ModeWindow the caption, the three tabs and
 * the Modes menu's other three windows, then starts the bindings from their defaults, lays out the
 * Client and Server tabs, and wires status-bar help for the RA4 rows of the table it shares with
 * GTR. Form_Load fills the binds editor and picks each list's start. "Load Mode Defaults" empties
 * the binds editor and resets sections 20 and 21.
 */
#include "windows/ra4_window.h"

#include "app/app.h"
#include "binding/binding.h"
#include "windows/status_bars.h"
#include "windows/xbattle_gtr_window.h"

namespace vh {

using namespace mod_layout;

RA4::RA4(App& app)
    : ModeWindow(app, "RA4", "Varnhold by dorv - RA4 Mode", {"Client", "Binds", "Server"}, 2, 10935,
                 {{"item_q4maxmode", "Q4&MAX Mode", WindowId::Q4MAX},
                  {"item_xbattlemode", "&X-Battle Mode", WindowId::XBattle},
                  {"item_gtrmode", "&GTR Mode", WindowId::GTR}},
                 binds::BindsWindow::RA4, 1) {
  binding::start_from_defaults(*this, binding::Win::RA4);
  build_client_tab();
  build_server_tab();
  // The rows come from a table shared with the GTR window, so only rows tagged Win::RA4 get hover
  // help here.
  attach_bound_hover(*this, app, binding::ra4_gtr_rows(), binding::Win::RA4);
  // Moving the mouse over the Skins frame's own area, or over the tab strip and its pages, puts
  // the captions back in the bars.
  ui::Frame* const resets[] = {&frame_brightskins};
  attach_hover_resets(*this, resets);
}

void RA4::build_client_tab() {
  ui::TabPage& page = tabstrip.page(0);
  // In the left column, labels take the first 1680 of its width and check boxes are 2400 wide.
  ui::Rows left(*this, page, {.x = 120, .top = kPageTop, .label_column = 1680, .width = 4560}, kRows);
  left.set_check_width(2400);
  left.check({VH_NAMED(client_chkb[0]), "Ambient Light Only", "r_ambientOnly"});
  left.check({VH_NAMED(client_chkb[1]), "Force Hitscan Tint", "ra4_forceHitscanTint"});
  left.field({VH_NAMED(label_client[0]), "HUD Style", VH_NAMED(client_cmbb[0]), "ra4_hudStyle"});
  left.field({VH_NAMED(label_client[1]), "Scoreboard Style", VH_NAMED(client_cmbb[1]), "ra4_scoreBoardStyle"});
  left.skip(kRows.frame_gap);
  ui::Frame& trails = left.frame(VH_NAMED(frame_client_projectile), "Projectile Trails");
  ui::Rows t(*this, trails, left.inside(), kRows);
  // Both boxes edit ra4_projectileTrails, so they act as one group of that cvar and not as two
  // separate settings.
  t.checks_across({{VH_NAMED(client_chkb[2]), "Rocket", "ra4_projectileTrails"},
                   {VH_NAMED(client_chkb[3]), "Grenade", "ra4_projectileTrails"}},
                  1200);
  left.end_frame(trails, t);

  // The right column starts 60 above the page top, beside the left column.
  ui::Rows right(*this, page, {.x = 4920, .top = kPageTop - 60, .width = 5820}, kRows);
  ui::Frame& skins = right.frame(VH_NAMED(frame_brightskins), "Skins");
  ui::Rows s(*this, skins, right.inside(1500), kRows);
  // The model lists get the player models at start-up; a name of one's own may be typed.
  s.field({VH_NAMED(label_client[2]), "Enemy Model", VH_NAMED(client_cmbb[2]), "g_forceEnemyModel"});
  s.field({VH_NAMED(label_client[3]), "Enemy Color", VH_NAMED(client_tb[0]), "ra4_enemyColor"}, 1800);
  s.field({VH_NAMED(label_client[4]), "Team Model", VH_NAMED(client_cmbb[3]), "g_forceTeamModel"});
  s.field({VH_NAMED(label_client[5]), "Team Color", VH_NAMED(client_tb[1]), "ra4_teamColor"}, 1800);
  right.end_frame(skins, s);
  // These are set after the rows are built, so each model list first shows "0" until the models
  // are filled in.
  client_cmbb[2].set_text("0");
  client_cmbb[3].set_text("0");
  for (ui::TextBox& box : client_tb) box.set_alignment(ui::Align::Center);
}

void RA4::build_server_tab() {
  ui::Rows c(*this, tabstrip.page(2), {.x = 120, .top = kPageTop, .label_column = 1680, .width = 5160}, kRows);
  c.set_check_width(2400);
  c.check({VH_NAMED(server_chkb[0]), "Banlist As Whitelist", "si_banlistAsWhitelist"});
  c.field({VH_NAMED(label_server[0]), "Server Script", VH_NAMED(server_tb[0]), "ra4_serverScript"});
}

void RA4::Form_Load() {
  fill_binds_editor();
  // Each list's start, in layout order: none of this window's lists has one.
  select_start_positions();
}

void RA4::item_default_Click() {
  // This window has no default binds, so the editor is simply emptied before every entry of
  // sections 20 and 21 gets its default.
  binds.reset();
  apply_section_defaults(app(), 20);
  apply_section_defaults(app(), 21);
}

}  // namespace vh
