/*
 * Builds the X-Battle mode window. The constructor hands the base window its mode menu items,
 * binding rows and section numbers, then fills the "Client", "Client 2" and "Server" tabs in that
 * order, names some boxes for speech, and calls finish before marking two text boxes as passwords.
 * The tables in the anonymous namespace supply list items, vote captions and tips, and the Game
 * Type grid. Each build step works through a ui::Rows cursor: a column's cursor is returned,
 * extended with nested frames, and closed with end_frame, so later frames stack below earlier
 * ones.
 */
#include "windows/xbattle_window.h"

#include <algorithm>
#include <initializer_list>

#include "app/app.h"

namespace vh {

using namespace mod_layout;

namespace {

// Items of the editable player_hud combo box, passed to build_client_tab as hud_items.
constexpr const char* kHudItems[] = {"quake4", "xbm"};
constexpr const char* kFirstPowerupItems[] = {"Normal", "Random with icon", "Random, no icon"};
constexpr const char* kSpawnTypeItems[] = {"Furthest from killer (vq4)", "Furthest from corpse", "Random",
                                           "Random excluding 3 nearest to killer"};
constexpr const char* kWeaponSwitchItems[] = {"Wait for Reload", "VQ4"};
constexpr const char* kAutoConfigItems[] = {"Quake4", "XBattle", "ClanBase", "Kuh3Liga", "Server", "Voteable"};
constexpr const char* kStatsLogItems[] = {"Off", "Non-Synced", "Synced"};

// "Votes Allowed": server_vote(i), caption, tool tip.
struct Vote {
  const char* caption;
  const char* tip;
};
// The array index is the server_vote box index, so order matters: build_server_tab places boxes by
// these indices and the constructor names boxes 3, 7, 8, 17, 18, 23 and 28 for speech. The table
// has 29 entries, 0 to 28.
constexpr Vote kVotes[] = {
    {"Min Respawn Time", "vote_allow_altminrespawnlimit"},  // 0
    {"Auto Balance", "vote_allow_autobalance"},
    {"Capture Limit", "vote_allow_capturelimit"},
    {"Falling Damage", "vote_allow_fallingdamage"},
    {"Fast Switch", "vote_allow_fastswitch"},
    {"1st PU Respawn", "vote_allow_pubehavior"},           // 5
    {"Frag Limit", "vote_allow_fraglimit"},
    {"Free Models", "vote_allow_freemodels"},
    {"Instagib", "vote_allow_instagib"},
    {"Kick", "vote_allow_kick"},
    {"Map", "vote_allow_map"},                             // 10
    {"Max Respawn time", "vote_allow_maxrespawntime"},
    {"Min Players", "vote_allow_minplayers"},
    {"Nextmap", "vote_allow_nextmap"},
    {"Overtime", "vote_allow_overtime"},
    {"Referee", "vote_allow_ref"},                         // 15
    {"Restart", "vote_allow_restart"},
    {"Round Limit", "vote_allow_roundlimit"},
    {"Self Damage", "vote_allow_selfdamage"},
    {"Set Config", "vote_allow_setconfig"},
    {"Shaft in Water", "vote_allow_shaftinwater"},         // 20
    {"Shuffle Teams", "vote_allow_shuffleteams"},
    {"Box Jumps", "vote_allow_smoothboxjumps"},
    {"Spawn Type", "vote_allow_spawntype"},
    {"Team Damage", "vote_allow_teamdamage"},
    {"Time Limit", "vote_allow_timelimit"},                // 25
    {"Tourney Limit", "vote_allow_tourneylimit"},
    {"Warmup", "vote_allow_warmup"},
    {"All Captain", "vote_allow_allcaptain"},
};

// "Game Type": caption, place in its three columns, shown; "Reserved" boxes are hidden.
struct GameType {
  const char* caption;
  int column, row;
  bool visible;
  const char* tip;
};
// The array index is the server_vote_gametype box index, while column and row only give the grid
// cell: index 4, a hidden "Reserved", sits in column 2, row 1. FFA and Tourney carry an empty tip,
// unlike the rest.
constexpr GameType kGameTypes[] = {
    {"FFA", 0, 0, true, ""},
    {"Tourney", 0, 1, true, ""},
    {"TDM", 0, 2, true, "vote_allow_gametype"},
    {"CTF", 1, 0, true, "vote_allow_gametype"},
    {"Reserved", 2, 1, false, "vote_allow_gametype"},
    {"Arena CTF", 1, 1, true, "vote_allow_gametype"},
    {"Reserved", 2, 2, false, "vote_allow_gametype"},
    {"Clan Arena", 1, 2, true, "vote_allow_gametype"},
    {"Duel", 2, 0, true, "vote_allow_gametype"},
};

}  // namespace

// The options name the three other mode windows its menu can switch to, and the binding rows that
// feed this window's controls their start values.
XBattle::XBattle(App& app)
    : BattleWindow(app, {.name = "XBattle",
                         .caption = "Varnhold by dorv - X-Battle Mode",
                         .mode_items = {{"item_q4maxmode", "Q4&Max Mode", WindowId::Q4MAX},
                                        {"item_gtrmode", "&GTR Mode", WindowId::GTR},
                                        {"item_ra4mode", "&RA4 Mode", WindowId::RA4}},
                         .binds_window = binds::BindsWindow::XBattle,
                         .win = binding::Win::XBattle,
                         .rows = binding::xbattle_rows(),
                         .client_section = 15,
                         .server_section = 16}) {
  // The Client tab gets this window's own HUD list and tip, and its named control arrays.
  build_client_tab({.player_hud = player_hud,
                    .hud_items = kHudItems,
                    .hud_tip = "cl_hud",
                    .player_teamforcecolors = player_teamforcecolors,
                    .client_chkb = client_chkb,
                    .gimmick_caption = "Gimmick Mod",
                    .gimmick_tip = "cl_gimmickMod",
                    .client_cmbb = VH_NAMED_ARRAY(client_cmbb),
                    .client_tb = VH_NAMED_ARRAY(client_tb),
                    .label_client = VH_NAMED_ARRAY(label_client)});
  // build_client2_tab returns the cursor of the Client 2 left column, so the extras below continue
  // under what it placed.
  ui::Rows left = build_client2_tab(VH_NAMED_ARRAY(label_game_weaponcfg_title), VH_NAMED_ARRAY(game_weaponcfg_maccel));
  build_client2_extras(left);
  // The server tab is built last, after both client tabs, and before the spoken names and finish,
  // which refer to its boxes.
  build_server_tab();
  // Some votes and the hidden game types are captioned as other boxes of the window.
  ui::set_spoken_names({
      {server_vote[3], "Falling Damage Vote"},
      {server_vote[7], "Free Models Vote"},
      {server_vote[8], "Instagib Vote"},
      {server_vote[17], "Round Limit Vote"},
      {server_vote[18], "Self Damage Vote"},
      {server_vote[23], "Spawn Type Vote"},
      {server_vote[28], "All Captain Vote"},
      {server_vote_gametype[4], "Reserved 1"},
      {server_vote_gametype[6], "Reserved 2"},
  });
  // These frames, the left-aligned text boxes and the server controls below are handed to finish
  // only after every tab exists, so each pointer names a control already set up.
  ui::Frame* const resets[] = {&frame_brightskins,    &frame_client_overlay,  &frame_game_weaponcfgs,
                               &frame_client_follow,  &frame_client_stats,    &frame_server_timeout,
                               &frame_server_overtime, &frame_server_statslog, &frame_server_vote};
  ui::TextBox* const left_aligned[] = {&player_statsuser, &client_tb[0], &server_tb[4], &server_tb[9]};
  finish(server_chkb, server_tb[3], resets, left_aligned);
  // client_tb[0] is the stats "Password" field from build_client2_extras, and server_tb[4] is a
  // server field; both are also in left_aligned.
  client_tb[0].set_password(true);
  server_tb[4].set_password(true);
}

// Appends the No Mip, Stats and Follow frames to the left column of Client 2, each with its own
// inner Rows cursor; Follow also nests a Follow Item frame.
void XBattle::build_client2_extras(ui::Rows& left) {
  ui::Frame& nomip = left.frame(VH_NAMED(frame_client_nomip), "No Mip", "cl_nomip");
  // This inner cursor starts at the frame's inset and top with a fixed 1980 width, not at
  // left.inside().
  ui::Rows n(*this, nomip, {.x = kRows.inset, .top = kRows.frame_top, .width = 1980}, kRows);
  n.check({VH_NAMED(client_nomip[0]), "LG Shaft", "cl_nomip"});
  n.check({VH_NAMED(client_nomip[1]), "Rail Trail", "cl_nomip"});
  left.end_frame(nomip, n);

  ui::Frame& stats = left.frame(VH_NAMED(frame_client_stats), "Stats");
  ui::Rows s(*this, stats, left.inside(1140), kRows);
  s.field({VH_NAMED(label_player_statsuser), "Username", VH_NAMED(player_statsuser), "cl_statsUsername"});
  s.field({VH_NAMED(label_client[0]), "Password", VH_NAMED(client_tb[0]), "cl_statsPassword"});
  left.end_frame(stats, s);

  ui::Frame& follow = left.frame(VH_NAMED(frame_client_follow), "Follow");
  ui::Rows f(*this, follow, left.inside(), kRows);
  // The width is set before the first check, so both Follow checks take it.
  f.set_check_width(1980);
  f.check({VH_NAMED(client_chkb[2]), "Follow Killer", "cl_followKiller"});
  f.check({VH_NAMED(client_chkb[3]), "Follow PU", "cl_followPU"});
  ui::Frame& item = f.frame(VH_NAMED(frame_client_follow_item), "Follow Item", "cl_followItem");
  ui::Rows i(*this, item, {.x = kRows.inset, .top = kRows.frame_top, .width = 1980}, kRows);
  i.check({VH_NAMED(client_followitem[0]), "Red Armor", "cl_followItem"});
  i.check({VH_NAMED(client_followitem[1]), "Mega Health", "cl_followItem"});
  f.end_frame(item, i);
  // Instead of handing over f, the Follow frame is closed at f's cursor minus one frame gap, since
  // the last thing f placed was the nested Follow Item frame.
  left.end_frame(follow, f.y() - kRows.frame_gap);
}

void XBattle::build_server_tab() {
  // Short aliases for the server arrays, also passed into ServerTab below.
  auto& C = server_chkb;
  auto& T = server_tb;
  auto& L = label_server;
  // kShort is the width of the two text fields in own_left; kListPitch is the row pitch of each
  // list field.
  constexpr int kShort = 720, kListPitch = 345;
  const ui::RowSpec own_left[] = {
      {.check = {VH_NAMED(server_chkb[4]), "Allow Shaft in Water", "g_allowShaftInWater"}},
      // Unticked, unlike its default.
      {.check = {.box = VH_NAMED(server_chkb[5]), .caption = "Allow Late Joining", .tip = "match_lateJoin", .start = 0}},
      {.check = {VH_NAMED(server_chkb[6]), "Instagib", "g_instaGib"}},
      {.check = {VH_NAMED(server_chkb[7]), "Falling Damage", "match_fallingDamage"}},
      {.check = {VH_NAMED(server_chkb[8]), "Self Damage", "match_selfDamage"}},
      {.field = {.label = VH_NAMED(label_server[15]), .caption = "First Powerup", .field = VH_NAMED(server_cmbb[5]), .tip = "g_PUbehavior", .items = kFirstPowerupItems}, .pitch = kListPitch},
      {.field = {VH_NAMED(label_server[0]), "Round Limit", VH_NAMED(server_tb[0]), "si_roundLimit"}, .width = kShort},
      {.field = {VH_NAMED(label_server[1]), "Smooth Box Jumps", VH_NAMED(server_tb[1]), "pm_smoothBoxJumps"}, .width = kShort},
  };
  const ui::RowSpec own_middle[] = {
      {.field = {.label = VH_NAMED(label_server[4]), .caption = "Spawn Type", .field = VH_NAMED(server_cmbb[0]), .tip = "g_spawnType", .items = kSpawnTypeItems}, .pitch = kListPitch},
      {.field = {.label = VH_NAMED(label_server[5]), .caption = "Weapon Switch", .field = VH_NAMED(server_cmbb[1]), .tip = "g_fastWeaponSwitch", .items = kWeaponSwitchItems}, .pitch = kListPitch},
      {.field = {.label = VH_NAMED(label_server[6]), .caption = "Auto Config", .field = VH_NAMED(server_cmbb[2]), .tip = "g_autoConfig", .items = kAutoConfigItems}, .pitch = kListPitch},
  };
  // Bundles the shared server arrays with this window's extra rows for the left and middle
  // columns. The trailing struct gives, by index into those arrays, the controls that serve as
  // timeout and overtime fields and labels.
  const ServerTab tab{C, T, L, server_cmbb, own_left, 2, own_middle, 7, 4,
                      {.timeout_count = 5, .timeout_length = 6, .timeout_labels = 8, .overtime_type = 3,
                       .overtime_count = 7, .overtime_length = 8, .overtime_labels = 10}};
  // The shared left column comes first; Team Settings is appended after one frame gap.
  ui::Rows left = build_server_left(tab);
  left.skip(kRows.frame_gap);
  ui::Frame& team = left.frame(VH_NAMED(frame_server_team), "Team Settings");
  ui::Rows t(*this, team, {.x = kRows.inset, .top = kRows.frame_top, .width = 2280}, kRows);
  // Ticked, unlike their defaults.
  t.check({.box = VH_NAMED(server_chkb[12]), .caption = "All Captain", .tip = "team_allCaptain", .start = 1});
  t.check({.box = VH_NAMED(server_chkb[13]), .caption = "No Controls", .tip = "team_noControls", .start = 1});
  t.check({.box = VH_NAMED(server_chkb[14]), .caption = "No Team Ready", .tip = "team_noTeamReady", .start = 1});
  left.end_frame(team, t);

  // The shared middle column, then the Stats Log frame under it.
  ui::Rows mid = build_server_middle(tab);
  ui::Frame& statslog = mid.frame(VH_NAMED(frame_server_statslog), "Stats Log");
  ui::Rows s(*this, statslog, mid.inside(900), kRows);
  s.set_check_width(2100);
  s.field({VH_NAMED(label_server[13]), "Path", VH_NAMED(server_tb[9]), "fs_statsPath"});
  // The Method list takes the list pitch like the other list fields.
  s.field({.label = VH_NAMED(label_server[14]), .caption = "Method", .field = VH_NAMED(server_cmbb[4]), .tip = "g_statsLog", .items = kStatsLogItems}, -1, kListPitch);
  s.check({VH_NAMED(server_chkb[11]), "Log Empty Games", "g_statsLogEmptyGames"});
  mid.end_frame(statslog, s);

  // The shared right column; Votes Allowed is appended under it.
  ui::Rows right = build_server_right();
  ui::Frame& votes = right.frame(VH_NAMED(frame_server_vote), "Votes Allowed", "g_voteFlags");
  constexpr int kVotePitch = 240;
  // Two vote columns share the Votes Allowed frame: the left starts at the inset, the right at x =
  // 2100.
  ui::Rows v_left(*this, votes, {.x = kRows.inset, .top = kRows.frame_top, .width = 1920}, kRows);
  ui::Rows v_right(*this, votes, {.x = 2100, .top = kRows.frame_top, .width = 1800}, kRows);
  // Places vote box i with kVotes[i]'s caption and tip at the vote pitch, so box index and table
  // index always agree.
  auto vote = [&](ui::Rows& column, int i) {
    const Vote& v = kVotes[i];
    column.check({VH_NAMED_AT(server_vote, i), v.caption, v.tip}, -1, kVotePitch);
  };
  // All Captain (index 28) heads the left column, followed by 0 to 12, which gives the left column
  // 14 boxes and the right column 15 (13 to 27).
  vote(v_left, 28);
  for (int i = 0; i <= 12; ++i) vote(v_left, i);
  for (int i = 13; i <= 27; ++i) vote(v_right, i);
  // The Game Type frame starts 30 below whichever vote column reaches lower.
  const int types_top = std::max(v_left.y(), v_right.y()) + 30;
  ui::Frame& types = frame_server_vote_gametype;
  // The frame is placed inside Votes Allowed first, so its boxes can be placed in it; its position
  // and size are set once all nine boxes are in.
  ui::place(*this, &votes, {VH_NAMED(frame_server_vote_gametype), "Game Type", "vote_allow_gametype"});
  constexpr int kTypeWidth = 1140;
  // Nine boxes, one per kGameTypes entry.
  for (int i = 0; i < 9; ++i) {
    const GameType& g = kGameTypes[i];
    ui::CheckBox& box = server_vote_gametype[static_cast<size_t>(i)];
    // Each cell is 1140 wide plus a 60 gap, one vote pitch high. For Duel (column 2, row 0): x =
    // inset + 2 × 1200 = inset + 2400, y = frame_top.
    place_check(*this, types, {VH_NAMED_AT(server_vote_gametype, i), g.caption, g.tip},
                kRows.inset + g.column * (kTypeWidth + 60), kRows.frame_top + g.row * kVotePitch, kTypeWidth,
                kVotePitch);
    // Hidden "Reserved" boxes still get a place and keep their index, so the boxes after them keep
    // theirs.
    box.set_visible(g.visible);
    box.set_font_size(ui::kSmallFont);
  }
  // Three rows of boxes: height = frame_top + 3 × 240 + frame_bottom. The width is the right
  // column's width less an inset on each side.
  types.set_position(kRows.inset, types_top, right.width() - 2 * kRows.inset,
                     kRows.frame_top + 3 * kVotePitch + kRows.frame_bottom);
  // Votes Allowed ends at the bottom of the nested Game Type frame.
  right.end_frame(votes, types_top + types.layout().height);

  // Small font for Log Empty Games, the three Team Settings checks, and votes 0, 11 and 17, after
  // all of them are placed.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&C[11], &C[12], &C[13], &C[14],
                                                            &server_vote[0], &server_vote[11], &server_vote[17]})
    c->set_font_size(ui::kSmallFont);
}

}  // namespace vh
