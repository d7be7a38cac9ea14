/*
 * Builds the GTR mode window by handing BattleWindow a spec: the window's name and caption, mode
 * menu items that switch to the Q4MAX, X-Battle and RA4 windows, its binds window, binding rows,
 * and client and server section numbers. The constructor then builds the Client, Client 2 and
 * Server tabs in that order and calls finish last. The finish call receives the frames and text
 * boxes that the tabs have already created.
 */
#include "windows/gtr_window.h"

#include "app/app.h"

namespace vh {

using namespace mod_layout;

namespace {

// Each array's order is the order the items take in its drop-down list.
constexpr const char* kHudItems[] = {"Q4 Style", "CPM Style"};
constexpr const char* kSpawnTypeItems[] = {"Furthest from killer (vq4)", "Furthest from corpse", "Random",
                                           "Random excluding 3 nearest to killer"};
constexpr const char* kAutoConfigItems[] = {"Quake4", "GTR", "CPM", "Q4W", "QW", "Server", "Voteable"};
constexpr const char* kTraineeItems[] = {"Off", "MG", "SG", "HB", "GL", "NG",
                                         "RL",  "RG", "LG", "Gauntlet", "All Weapons"};

}  // namespace

GTR::GTR(App& app)
    : BattleWindow(app, {.name = "GTR",
                         .caption = "Varnhold by dorv - GTR Mode",
                         .mode_items = {{"item_q4maxmode", "Q4&Max Mode", WindowId::Q4MAX},
                                        {"item_xbmmode", "&X-Battle Mode", WindowId::XBattle},
                                        {"item_ra4mode", "&RA4 Mode", WindowId::RA4}},
                         .binds_window = binds::BindsWindow::GTR,
                         .win = binding::Win::GTR,
                         .rows = binding::ra4_gtr_rows(),
                         .client_section = 22,
                         .server_section = 23}) {
  // Gives the shared client tab builder this window's own HUD drop-down, team colour box and
  // "Gimmik Mod" check box.
  build_client_tab({.player_hud = player_hud,
                    .hud_items = kHudItems,
                    .hud_tip = "hud_barStyle",
                    .player_teamforcecolors = player_teamforcecolors,
                    .client_chkb = client_chkb,
                    .gimmick_caption = "Gimmik Mod",
                    .gimmick_tip = "cl_gimmikMod"});
  build_client2_tab(VH_NAMED_ARRAY(label_game_weaponcfg_title), {});
  build_server_tab();
  // "Count" and "Length" stand in two frames.
  ui::Frame* const resets[] = {&frame_brightskins, &frame_client_overlay, &frame_game_weaponcfgs,
                               &frame_server_timeout, &frame_server_overtime};
  // server_tb[3] is left-aligned and, after finish, masked as a password field.
  ui::TextBox* const left_aligned[] = {&server_tb[3]};
  finish(server_chkb, server_tb[2], resets, left_aligned);
  server_tb[3].set_password(true);
}

// Combines this window's own left and middle rows with the shared server columns, then builds the
// left, middle and right columns in that order.
void GTR::build_server_tab() {
  auto& C = server_chkb;
  auto& T = server_tb;
  auto& L = label_server;
  // kShort is the width of the Round Limit field, and kListPitch is the pitch of each of the three
  // drop-down rows.
  constexpr int kShort = 720, kListPitch = 345;
  const ui::RowSpec own_left[] = {
      {.check = {VH_NAMED(server_chkb[4]), "First PU Random", "g_firstPUrandomSpawn"}},
      {.check = {VH_NAMED(server_chkb[5]), "Q4W Teleport Style", "g_teleportStyle"}},
      {.check = {VH_NAMED(server_chkb[6]), "Falling Damage", "match_fallingDamage"}},
      {.check = {VH_NAMED(server_chkb[7]), "Self Damage", "match_selfDamage"}},
      {.check = {VH_NAMED(server_chkb[8]), "Sudden Death Respawn", "match_respawnOnSD"}},
      {.field = {VH_NAMED(label_server[0]), "Round Limit", VH_NAMED(server_tb[0]), "si_roundLimit"}, .width = kShort},
  };
  // Uses drop-downs 0, 1 and 3; index 2 is given to the shared builder as overtime_type below.
  const ui::RowSpec own_middle[] = {
      {.field = {.label = VH_NAMED(label_server[3]), .caption = "Spawn Type", .field = VH_NAMED(server_cmbb[0]), .tip = "g_spawnType", .items = kSpawnTypeItems}, .pitch = kListPitch},
      {.field = {.label = VH_NAMED(label_server[4]), .caption = "Auto Config", .field = VH_NAMED(server_cmbb[1]), .tip = "g_autoConfig", .items = kAutoConfigItems}, .pitch = kListPitch},
      {.field = {.label = VH_NAMED(label_server[11]), .caption = "Trainee Mode", .field = VH_NAMED(server_cmbb[3]), .tip = "g_traineeMode", .items = kTraineeItems}, .pitch = kListPitch},
  };
  const ServerTab tab{C, T, L, server_cmbb, own_left, 1, own_middle, 5, 3,
                      {.timeout_count = 4, .timeout_length = 5, .timeout_labels = 6, .overtime_type = 2,
                       .overtime_count = 6, .overtime_length = 7, .overtime_labels = 8}};
  build_server_left(tab);
  build_server_middle(tab);
  build_server_right();
  // The "Sudden Death Respawn" box is set to the small font once the tab's columns are built.
  C[8].set_font_size(ui::kSmallFont);
}

}  // namespace vh
