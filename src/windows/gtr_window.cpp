#include "windows/gtr_window.h"

#include "app/app.h"

namespace vh {

using namespace mod_layout;

namespace {

constexpr double kSmallFont = 6.75;

constexpr const char* kHudItems[] = {"Q4 Style", "CPM Style"};
constexpr const char* kSpawnTypeItems[] = {"Furthest from killer (vq4)", "Furthest from corpse", "Random",
                                           "Random excluding 3 nearest to killer"};
constexpr const char* kAutoConfigItems[] = {"Quake4", "GTR", "CPM", "Q4W", "QW", "Server", "Voteable"};
constexpr const char* kTraineeItems[] = {"Off", "MG", "SG", "HB", "GL", "NG",
                                         "RL",  "RG", "LG", "Gauntlet", "All Weapons"};

// The load's selections, in order.
constexpr StartPosition kStartPositions[] = {
    {"player_ammobar", -1, 0},         {"player_ammovisible", -1, 2},   {"player_hud", -1, 0},
    {"player_teamoverlay", -1, 1},     {"player_weaponswitch", -1, 0},  {"player_weaponvisible", -1, 2},
    {"player_weaponhighlight", -1, 0}, {"player_drawtimer", -1, 1},     {"server_cmbb", 0, 0},
    {"server_cmbb", 1, 1},             {"server_cmbb", 2, 1},           {"server_cmbb", 3, 0},
};

}  // namespace

GTR::GTR(App& app)
    : BattleWindow(app, {"GTR",
                         "Varnhold by dorv - GTR Mode",
                         {{"item_q4maxmode", "Q4&Max Mode", to_q4max},
                          {"item_xbmmode", "&X-Battle Mode", to_xbattle},
                          {"item_ra4mode", "&RA4 Mode", to_ra4}},
                         binds::BindsWindow::GTR,
                         binding::Win::GTR,
                         binding::ra4_gtr_rows(),
                         22,
                         23,
                         kStartPositions}) {
  build_client_tab({player_hud, kHudItems, "hud_barStyle", player_teamforcecolors, "00FF00", "FFFFFF", "0",
                    client_chkb, "Gimmik Mod", "cl_gimmikMod", {}, {}, {}});
  build_client2_tab(label_game_weaponcfg_title, {});
  build_server_tab();
  ui::Frame* const resets[] = {&frame_brightskins, &frame_client_overlay, &frame_game_weaponcfgs,
                               &frame_server_timeout, &frame_server_overtime};
  ui::TextBox* const left_aligned[] = {&server_tb[3]};
  finish(server_chkb, server_tb[2], resets, left_aligned);
  server_tb[3].set_password(true);
}

void GTR::build_server_tab() {
  ui::TabPage& page = tabstrip.page(3);
  auto& C = server_chkb;
  auto& T = server_tb;
  auto& L = label_server;
  auto add_items = [](ui::ItemList& list, std::span<const char* const> items) {
    for (const char* item : items) list.add_item(item);
  };

  ui::Rows left(*this, page, {.x = 120, .top = kPageTop, .label_column = 1680, .width = 3120}, kRows);
  left.set_check_width(2400);
  constexpr int kShort = 720;
  left.check({&C[0], "server_chkb", 0, "Free Models", 0, "si_freeModels"});
  left.check({&C[1], "server_chkb", 1, "Lock Marine Team", 0, "g_lockMarine"});
  left.check({&C[2], "server_chkb", 2, "Lock Strogg Team", 0, "g_lockStrogg"});
  left.check({&C[3], "server_chkb", 3, "Only Armor Team Dmg", 1, "g_onlyArmorTD"});
  left.check({&C[4], "server_chkb", 4, "First PU Random", 0, "g_firstPUrandomSpawn"});
  left.check({&C[5], "server_chkb", 5, "Q4W Teleport Style", 0, "g_teleportStyle"});
  left.check({&C[6], "server_chkb", 6, "Falling Damage", 1, "match_fallingDamage"});
  left.check({&C[7], "server_chkb", 7, "Self Damage", 1, "match_selfDamage"});
  left.check({&C[8], "server_chkb", 8, "Sudden Death Respawn", 1, "match_respawnOnSD"});
  left.field({&L[0], "label_server", 0, "Round Limit", &T[0], "server_tb", 0, "7", "si_roundLimit"}, kShort);
  left.check({&C[9], "server_chkb", 9, "Alt Min Respawn Limit", 0, "g_altMinRespawnLimit"});
  left.field({&L[1], "label_server", 1, "Max Respawn Time", &T[1], "server_tb", 1, "10", "g_maxRespawnTime"}, kShort);
  left.check({&C[10], "server_chkb", 10, "ScoreBot Support", 1, "si_scoreBotSupport"});
  left.field({&L[2], "label_server", 2, "ScoreBot Refresh", &T[2], "server_tb", 2, "10", "si_scoreBotRefreshRate"}, kShort);
  L[2].set_alignment(ui::Align::Right);

  ui::Rows mid(*this, page, {.x = 3360, .top = kPageTop, .label_column = 1440, .width = 3240}, kRows);
  mid.field({&L[3], "label_server", 3, "Spawn Type", &server_cmbb[0], "server_cmbb", 0, nullptr, "g_spawnType"}, -1, 345);
  add_items(server_cmbb[0], kSpawnTypeItems);
  mid.field({&L[4], "label_server", 4, "Auto Config", &server_cmbb[1], "server_cmbb", 1, nullptr, "g_autoConfig"}, -1, 345);
  add_items(server_cmbb[1], kAutoConfigItems);
  mid.field({&L[11], "label_server", 11, "Trainee Mode", &server_cmbb[3], "server_cmbb", 3, nullptr, "g_traineeMode"}, -1, 345);
  add_items(server_cmbb[3], kTraineeItems);
  mid.field({&L[5], "label_server", 5, "Ref Password", &T[3], "server_tb", 3, "", "net_serverRefereePassword"}, -1, 345);
  mid.skip(kRows.frame_gap);
  build_timeouts_overtime(mid, T, L, server_cmbb,
                          {.timeout_count = 4, .timeout_length = 5, .timeout_labels = 6, .overtime_type = 2,
                           .overtime_count = 6, .overtime_length = 7, .overtime_labels = 8});

  ui::Rows right(*this, page, {.x = 6720, .top = kPageTop - 60, .width = 4020}, kRows);
  build_force_autoaction(right);

  for (ui::Control* c : {static_cast<ui::Control*>(&server_cmbb[0]), static_cast<ui::Control*>(&C[3]),
                         static_cast<ui::Control*>(&C[8])})
    c->set_font_size(kSmallFont);
}

}  // namespace vh
