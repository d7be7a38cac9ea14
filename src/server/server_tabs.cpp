// The controls of the server window's tabs "Server", "Game" and "Misc".
#include "catalogue/catalogue.h"
#include "server/layout.h"
#include "server/server_window.h"

namespace vh {

using namespace server_layout;

namespace {

// Each list's item position is its list index, counting from 0.
constexpr const char* kDedicatedItems[] = {"Not Dedicated", "Text Console Only", "Graphical"};
constexpr const char* kRateItems[] = {"128 kbps", "256 kbps", "384 kbps", "512 kbps", "768 kbps", "LAN speeds"};
constexpr const char* kGameTypeItems[] = {"singleplayer", "DM", "Team DM", "CTF", "Arena CTF", "Tourney"};
constexpr const char* kHitscanTintItems[] = {"No Tint", "DM Tint Only", "DM & Team Tint"};
// Index 0 "Off" is the case misc_cmbb_Click tests to gray the "Log File Name" box.
constexpr const char* kLogItems[] = {"Off", "Buffered", "Continuous"};
// Indices 0 and 1 gray the base URL and pak table boxes in misc_download_cmbb_Click; only index 2
// gives them window color.
constexpr const char* kDownloadItems[] = {"Off", "Redirect to si_serverURL", "Internal Download"};

}  // namespace

// Fills page 0 with four frames: settings and info on the upper row, network and master servers
// below. Frame positions follow the x, y, width, height pattern of the other placements. For
// example, the info frame's left edge at 4920 is 105 past the settings frame's right edge at 240 +
// 4575 = 4815, and the lower frames start at 4080 = 480 + 3495 + 105.
void Server::build_server_tab() {
  ui::TabPage& page = tabstrip.page(0);
  auto& L = label_server;
  auto& T = server_tb;

  ui::place_frame(*this, VH_NAMED(frame_settings), page, "Server Settings", "", 240, 480, 4575, 3495);
  ui::Rows settings_left(*this, frame_settings, {.x = 240, .top = 360, .pitch = 360}, kServerRows);
  ui::Rows settings_right(*this, frame_settings, {.x = 2400, .top = 360, .pitch = 360}, kServerRows);
  // Calls alternate between the left and right columns, so server_chkb indices 0 and 1 land on the
  // left and 2 and 3 on the right, unlike the call order.
  settings_left.check({VH_NAMED(server_chkb[0]), "LAN Server", "net_LANServer"}, 1950);
  settings_right.check({VH_NAMED(server_chkb[2]), "Allow Cheats", "net_allowCheats"}, 1950);
  settings_left.check({VH_NAMED(server_chkb[1]), "Force Internet", "net_forceInternet"}, 1950);
  settings_right.check({VH_NAMED(server_chkb[3]), "Allow Server Mod", "net_serverAllowServerMod"}, 1950);
  // These rows start at 1140, below the two check rows at 360 and 720 with their 360 pitch, and
  // use a wider 420 pitch.
  ui::Rows settings(*this, frame_settings, {.x = 240, .top = 1140, .label_column = 1800, .label_width = 1695, .pitch = 420}, kServerRows);
  // Drop-down fields use designated initializers because they also pass an item list. Text fields
  // use the positional form, optionally followed by a units label and its caption.
  settings.field({.label = VH_NAMED(label_server[0]), .caption = "Dedicated", .field = VH_NAMED(server_cmbb0), .tip = "net_serverDedicated", .items = kDedicatedItems}, 2295);
  settings.field({VH_NAMED(label_server[1]), "Draw Client", VH_NAMED(server_tb[0]), "net_serverDrawClient"}, 855);
  settings.field({VH_NAMED(label_server[2]), "Zombie Timeout", VH_NAMED(server_tb[1]), "net_serverZombieTimeout", VH_NAMED(server_zombie_units), "seconds"}, 855);
  settings.field({VH_NAMED(label_server[3]), "Max Clients", VH_NAMED(server_tb[2]), "si_maxPlayers"}, 855);
  settings.field({.label = VH_NAMED(label_server[4]), .caption = "Server Rate", .field = VH_NAMED(server_cmbb1), .tip = "gui_configServerRate", .items = kRateItems}, 2295);
  L[3].set_tool_tip("si_maxPlayers");

  ui::place_frame(*this, VH_NAMED(frame_info), page, "Server Info", "", 4920, 480, 5775, 3495);
  ui::Rows info(*this, frame_info, {.x = 240, .top = 300, .label_column = 1560, .label_width = 1455, .pitch = 375}, kServerRows);
  // With this cap, TextBox::assign_text cuts any server name longer than 32766 characters.
  T[3].set_max_length(32766);
  info.field({VH_NAMED(label_server[5]), "Server Name", VH_NAMED(server_tb[3]), "si_name"}, 1800);
  info.field({VH_NAMED(label_server[6]), "Time Limit", VH_NAMED(server_tb[4]), "si_timeLimit"}, 855);
  info.field({VH_NAMED(label_server[7]), "Frag Limit", VH_NAMED(server_tb[5]), "si_fragLimit"}, 855);
  info.field({VH_NAMED(label_server[8]), "Capture Limit", VH_NAMED(server_tb[6]), "si_captureLimit"}, 855);
  info.field({VH_NAMED(label_server[9]), "Tourney Limit", VH_NAMED(server_tb[7]), "si_tourneyLimit"}, 855);
  info.field({VH_NAMED(label_server[10]), "Min Players", VH_NAMED(server_tb[8]), "si_minPlayers"}, 855);
  info.field({VH_NAMED(label_server[11]), "Initial Map", VH_NAMED(server_tb[9]), "si_map"}, 1800);
  info.field({.label = VH_NAMED(label_server[12]), .caption = "Game Type", .field = VH_NAMED(server_cmbb2), .tip = "si_gameType", .items = kGameTypeItems}, 1800);
  L[10].set_tool_tip("si_minPlayers");
  // The check column shares the info frame with the fields, at x 3720 and with the same top and
  // pitch as the field rows.
  ui::Rows info_checks(*this, frame_info, {.x = 3720, .top = 300, .pitch = 375}, kServerRows);
  info_checks.check({VH_NAMED(server_chkb[4]), "Pure Server", "si_pure"}, 1935);
  info_checks.check({VH_NAMED(server_chkb[5]), "Allow Spectators", "si_spectators"}, 1935);
  info_checks.check({VH_NAMED(server_chkb[6]), "Team Damage", "si_teamDamage"}, 1935);
  info_checks.check({VH_NAMED(server_chkb[7]), "Password Protect", "si_usePass"}, 1935);
  info_checks.check({VH_NAMED(server_chkb[8]), "Warmup", "si_warmup"}, 1935);
  info_checks.check({VH_NAMED(server_chkb[9]), "Use Ready", "si_useReady"}, 1935);
  info_checks.check({VH_NAMED(server_chkb[10]), "Balance Teams", "si_autobalance"}, 1935);
  info_checks.check({VH_NAMED(server_chkb[11]), "Shuffle Teams", "si_shuffle"}, 1935);

  ui::place_frame(*this, VH_NAMED(frame_network), page, "Network Settings", "", 240, 4080, 4575, 2415);
  ui::Rows network(*this, frame_network, {.x = 240, .top = 360, .label_column = 2160, .label_width = 2115, .pitch = 390}, kServerRows);
  network.field({VH_NAMED(label_server[13]), "Max Client Rate", VH_NAMED(server_tb[10]), "net_serverMaxClientRate", VH_NAMED(net_maxrate_units), "Bytes/sec"}, 855);
  network.field({VH_NAMED(label_server[14]), "Snapshot Delay", VH_NAMED(server_tb[11]), "net_serverSnapshotDelay", VH_NAMED(net_snapdelay_units), "ms"}, 855);
  network.field({VH_NAMED(label_server[15]), "Max Usercmd Relays", VH_NAMED(server_tb[12]), "net_serverMaxUsercmdRelay"}, 855);
  network.field({VH_NAMED(label_server[16]), "Client Timeout", VH_NAMED(server_tb[13]), "net_serverClientTimeout", VH_NAMED(net_clienttimeout_units), "seconds"}, 855);
  network.field({VH_NAMED(label_server[17]), "Max Client Prediction", VH_NAMED(server_tb[14]), "net_clientMaxPrediction", VH_NAMED(net_maxprediction_units), "ms"}, 855);

  ui::place_frame(*this, VH_NAMED(frame_masters), page, "Master Servers", "", 4920, 4080, 5775, 2415);
  auto& M = server_master;
  ui::Rows masters(*this, frame_masters, {.x = 240, .top = 360, .label_column = 1800, .label_width = 1695, .pitch = 390}, kServerRows);
  masters.field({VH_NAMED(label_server_master[0]), "Master Server 0", VH_NAMED(server_master[0]), "net_master0"}, 3495);
  masters.field({VH_NAMED(label_server_master[1]), "Master Server 1", VH_NAMED(server_master[1]), "net_master1"}, 3495);
  masters.field({VH_NAMED(label_server_master[2]), "Master Server 2", VH_NAMED(server_master[2]), "net_master2"}, 3495);
  masters.field({VH_NAMED(label_server_master[3]), "Master Server 3", VH_NAMED(server_master[3]), "net_master3"}, 3495);
  masters.field({VH_NAMED(label_server_master[4]), "Master Server 4", VH_NAMED(server_master[4]), "net_master4"}, 3495);
  // The first master server starts disabled, locked and grayed. Double-clicking its label toggles
  // enabled and locked through label_server_master_DblClick.
  M[0].set_enabled(false);
  M[0].set_locked(true);
  M[0].set_fore_color(ui::ForeColor::GrayText);
}

// Fills page 1 with a column of checks, a field column, the "Bob Settings" button, a right-hand
// field column with its checks, and the vote flag frame.
void Server::build_game_tab() {
  ui::TabPage& page = tabstrip.page(1);
  auto& T = game_tb;
  auto& C = game_chkb;

  ui::Rows checks(*this, page, {.x = 360, .top = 600, .pitch = 360}, kServerRows);
  checks.check({VH_NAMED(game_chkb[0]), "Spectator Chat", "g_spectatorChat"}, 2655);
  checks.check({VH_NAMED(game_chkb[1]), "Allow Voting", "si_allowVoting"}, 2655);
  checks.check({VH_NAMED(game_chkb[2]), "Weapon Stay", "si_weaponStay"}, 2655);
  checks.check({VH_NAMED(game_chkb[3]), "Cylindrical Hitbox", "pm_useCylinder"}, 2655);
  checks.check({VH_NAMED(game_chkb[4]), "PunkBuster Server", "sv_punkbuster"}, 2655);
  ui::Rows left(*this, page, {.x = 360, .top = 2520, .label_column = 2160, .label_width = 2055, .pitch = 420}, kServerRows);
  left.field({.label = VH_NAMED(label_game[0]), .caption = "Allow Hitscan Tint", .field = VH_NAMED(game_cmbb[0]), .tip = "si_allowHitscanTint", .items = kHitscanTintItems}, 2055);
  left.field({VH_NAMED(label_game[1]), "Game Review Pause", VH_NAMED(game_tb[0]), "g_gameReviewPause", VH_NAMED(server_reviewpause_units), "seconds"}, 855);
  left.field({VH_NAMED(label_game[2]), "Countdown Time", VH_NAMED(game_tb[1]), "si_countDown", VH_NAMED(server_countdown_units), "seconds"}, 855);
  left.field({VH_NAMED(label_game[3]), "Mapcycle Script", VH_NAMED(game_tb[2]), "g_mapCycle", VH_NAMED(server_game_mapcycle_units), ".scriptcfg"}, 1695);
  left.field({VH_NAMED(label_game[4]), "Basic Mapcycle", VH_NAMED(game_tb[3]), "si_mapcycle"}, 2895);

  // go_player_bob_Click opens the Bob window as a modal dialog.
  ui::place(*this, &page, {VH_NAMED(go_player_bob), "Bob Settings", nullptr, 360, 6000, 1695, kButtonHeight});

  ui::Rows right(*this, page, {.x = 5880, .top = 600, .label_column = 2160, .label_width = 2055, .pitch = 420}, kServerRows);
  right.field({VH_NAMED(label_game[5]), "Game Password", VH_NAMED(game_tb[4]), "g_password"}, 2655);
  right.field({VH_NAMED(label_game[6]), "RCon Password", VH_NAMED(game_tb[5]), "net_serverRemoteConsolePassword"}, 2655);
  right.field({VH_NAMED(label_game[7]), "Private Password", VH_NAMED(game_tb[6]), "g_privatePassword"}, 2655);
  right.field({VH_NAMED(label_game[8]), "Private Player Slots", VH_NAMED(game_tb[7]), "si_privatePlayers"}, 855);
  // Indices 4 to 6 are the game, RCon and private passwords, so their text is masked; index 7, the
  // private slot count, is not.
  for (int i = 4; i <= 6; ++i) T[static_cast<size_t>(i)].set_password(true);
  ui::Rows right_checks(*this, page, {.x = 5880, .top = 2280, .pitch = 360}, kServerRows);
  right_checks.check({VH_NAMED(game_chkb[5]), "Sudden Death Restart", "si_suddenDeathRestart"}, 2415);
  // Shrinks only "Sudden Death Restart"; it is set right after that box is placed and before the
  // next one.
  C[5].set_font_size(6.75);
  right_checks.check({VH_NAMED(game_chkb[6]), "Voice Chat", "si_voiceChat"}, 2415);

  // The boxes below all carry the tip g_voteFlags, while the frame's own tip is si_voteFlags.
  ui::place_frame(*this, VH_NAMED(frame_vote), page, "Vote Disallow Flags", "", 8520, 3240, 2175, 3255);
  frame_vote.set_tool_tip("si_voteFlags");
  // The position i of each flag is its bit: "Kick" at index 4 stands for 1 << 4 = 16 in the sum.
  constexpr const char* kVoteFlags[11] = {"Map Restart", "Min Players", "Auto Balance", "Shuffle Teams",
                                          "Kick", "Map", "Gametype", "Time Limit", "Tourney Limit",
                                          "Capture Limit", "Frag Limit"};
  for (int i = 0; i < 11; ++i) {
    // Boxes are spaced 240 apart from y 300, so the last one, at i = 10, sits at 2700 and ends at
    // 2940, inside the frame's height of 3255.
    ui::place(*this, &frame_vote, {VH_NAMED_AT(vote_flags, i), kVoteFlags[i], "g_voteFlags", 120, 300 + i * 240, 1935, 240});
    // The name is copied into a std::string so the help lambda owns it. Control::help runs the
    // lambda later, long after this loop iteration has ended.
    const std::string vote = kVoteFlags[i];
    vote_flags[static_cast<size_t>(i)].set_spoken_name(vote + " Vote Disallowed");
    // Control::help runs this source once, on first request, and keeps the text. The bit value is
    // then fixed, for example "Adds 1024" for "Frag Limit".
    vote_flags[static_cast<size_t>(i)].set_help_source([vote, i] {
      return "Ticked: votes on " + vote + " are not allowed. Adds " + std::to_string(1 << i) +
             " to si_voteFlags, the mask of the votes not allowed on the server.";
    });
  }
  // A hidden label starting at "0"; vote_flags_Click rewrites it with the bit sum after each box
  // change.
  ui::place(*this, &frame_vote, {VH_NAMED(vote_flags_total), "0", nullptr, 1575, 60, 480, 195});
  vote_flags_total.set_back_color(ui::BackColor::Window);
  vote_flags_total.set_visible(false);
}

// Fills page 2 with left and middle check columns and their fields, and with the log, public info
// and download frames.
void Server::build_misc_tab() {
  ui::TabPage& page = tabstrip.page(2);
  auto& T = misc_tb;

  ui::Rows left_checks(*this, page, {.x = 360, .top = 600, .pitch = 360}, kServerRows);
  left_checks.check({VH_NAMED(misc_chkb[0]), "Allow Multiple Instances", "win_allowMultipleInstances"}, 2895);
  left_checks.check({VH_NAMED(misc_chkb[1]), "Log Multiplayer Stats", "com_logMPStats"}, 2895);
  left_checks.check({VH_NAMED(misc_chkb[2]), "Purge All", "com_purgeAll"}, 2895);
  left_checks.check({VH_NAMED(misc_chkb[3]), "Unique Warnings", "com_uniqueWarnings"}, 2895);
  left_checks.check({VH_NAMED(misc_chkb[4]), "Update Load Size", "com_updateLoadSize"}, 2895);
  ui::Rows left(*this, page, {.x = 360, .top = 2520, .label_column = 2040, .label_width = 1995, .pitch = 420}, kServerRows);
  // The label and box indices follow their array positions, not the layout order; this field uses
  // index 4 of label_misc and index 3 of misc_tb.
  left.field({VH_NAMED(label_misc[4]), "Demo Snapshot Delay", VH_NAMED(misc_tb[3]), "demo_snapshotDelay", VH_NAMED(label_misc_units[0]), "ms", 375}, 615);

  ui::Rows middle_checks(*this, page, {.x = 3600, .top = 600, .pitch = 360}, kServerRows);
  middle_checks.check({VH_NAMED(misc_chkb[5]), "Use SMP", "r_useSMP"}, 2655);
  middle_checks.check({VH_NAMED(misc_chkb[6]), "Force Generic SIMD", "com_forceGenericSIMD"}, 2655);
  middle_checks.check({VH_NAMED(misc_chkb[7]), "Precise Tic", "com_preciseTic"}, 2655);
  ui::Rows middle(*this, page, {.x = 3600, .top = 1800, .label_column = 1560, .label_width = 1455, .pitch = 420}, kServerRows);
  middle.field({VH_NAMED(label_misc[0]), "Fixed Tic", VH_NAMED(misc_tb[0]), "com_fixedTic"}, 855);
  middle.field({VH_NAMED(label_misc[1]), "Min Tics", VH_NAMED(misc_tb[1]), "com_minTics"}, 855);

  ui::place_frame(*this, VH_NAMED(frame_misc_log), page, "Server Log", "", 6720, 600, 3975, 1935);
  ui::Rows log_check(*this, frame_misc_log, {.x = 240, .top = 360, .pitch = 420}, kServerRows);
  log_check.check({VH_NAMED(misc_chkb[8]), "Game Log", "g_gamelog"}, 1815);
  ui::Rows log(*this, frame_misc_log, {.x = 240, .top = 780, .label_column = 1560, .label_width = 1455, .pitch = 420}, kServerRows);
  // List index 0 ("Off") is the state in which misc_cmbb_Click grays the "Log File Name" box.
  log.field({.label = VH_NAMED(label_misc[2]), .caption = "Logging", .field = VH_NAMED(misc_cmbb[0]), .tip = "logFile", .items = kLogItems}, 1935);
  log.field({VH_NAMED(label_misc[3]), "Log File Name", VH_NAMED(misc_tb[2]), "logFileName"}, 1935);
  // Starts in the gray that misc_cmbb_Click gives when Logging is "Off"; that handler recolors it
  // whenever the choice changes.
  T[2].set_back_color(ui::BackColor::ButtonFace);

  ui::place_frame(*this, VH_NAMED(frame_misc_custominfo), page, "Public Server Info", "", 6720, 2880, 3975, 3495);
  ui::Rows info(*this, frame_misc_custominfo, {.x = 240, .top = 360, .label_column = 1440, .label_width = 1335, .pitch = 375}, kServerRows);
  // These tips begin with a dot, unlike the cvar names used as tips elsewhere on the tabs.
  info.field({VH_NAMED(label_misc_custominfo[0]), "Admin", VH_NAMED(misc_custominfo[0]), ".Admin"}, 2055);
  info.field({VH_NAMED(label_misc_custominfo[1]), "Location", VH_NAMED(misc_custominfo[1]), ".Location"}, 2055);
  info.field({VH_NAMED(label_misc_custominfo[2]), "IRC", VH_NAMED(misc_custominfo[2]), ".IRC"}, 2055);
  info.field({VH_NAMED(label_misc_custominfo[3]), "URL", VH_NAMED(misc_custominfo[3]), ".URL"}, 2055);
  info.field({VH_NAMED(label_misc_custominfo[4]), "Email", VH_NAMED(misc_custominfo[4]), ".Email"}, 2055);
  info.field({VH_NAMED(label_misc_custominfo[5]), "CPU", VH_NAMED(misc_custominfo[5]), ".CPU"}, 2055);
  info.field({VH_NAMED(label_misc_custominfo[6]), "Connection", VH_NAMED(misc_custominfo[6]), ".Connection"}, 2055);
  info.field({VH_NAMED(label_misc_custominfo[7]), "Host", VH_NAMED(misc_custominfo[7]), ".Host"}, 2055);

  ui::place_frame(*this, VH_NAMED(frame_download), page, "Download Settings", "", 360, 4320, 4815, 2055);
  ui::Rows download(*this, frame_download, {.x = 240, .top = 360, .label_column = 1740, .label_width = 1695, .pitch = 420}, kServerRows);
  // misc_download_cmbb_Click recolors only the base URL and pak table boxes below; "Server URL"
  // keeps its color.
  download.field({.label = VH_NAMED(label_misc_download[0]), .caption = "Download Method", .field = VH_NAMED(misc_download_cmbb), .tip = "net_serverDownload", .items = kDownloadItems}, 2655);
  download.field({VH_NAMED(label_misc_download[1]), "Dl Base URL", VH_NAMED(misc_download_tb[0]), "net_serverDlBaseURL"}, 2655);
  download.field({VH_NAMED(label_misc_download[2]), "Dl Pak Table", VH_NAMED(misc_download_tb[1]), "net_serverDlTable"}, 2655);
  download.field({VH_NAMED(label_misc_download[3]), "Server URL", VH_NAMED(misc_download_tb[2]), "si_serverURL"}, 2655);
}

}  // namespace vh
