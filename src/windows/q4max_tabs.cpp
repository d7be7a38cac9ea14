// The Q4MAX window's tabs "Client", "Server" and "Mode Config Generator": every control with its
// caption, items, start value and tool tip, one line per control down each column, placed in
// twips. Lists get their start entry from the load, not here.
#include <initializer_list>
#include <span>
#include <string>

#include "ui/layout_rows.h"
#include "windows/q4max_window.h"

namespace vh {

namespace {

using Items = std::span<const char* const>;

constexpr const char* kHudItems[] = {"osphud1", "cpmhud1", "cpmhud5"};
constexpr const char* kHitscanItems[] = {"None", "DM Only", "DM, Orange/Green for Team games",
                                         "DM, Enemy/Team colors for Team games", "DM, Custom tints for Team games",
                                         "DM, Custom, excluding local clients"};
constexpr const char* kCrosshair1Items[] = {
    "0 - Auto",    "1 - Blaster", "2 - GL",      "3 - LG",      "4 - MG",      "5 - NG",      "6 - RG",
    "7 - RL",      "8 - SG",      "9 - Q3 1",    "10 - Q3 2",   "11 - Q3 3",   "12 - Q3 4",   "13 - Q3 5",
    "14 - Q3 6",   "15 - Q3 7",   "16 - Q3 8",   "17 - Q3 9",   "18 - Q3 10",  "19 - None"};
constexpr const char* kCrosshair2Items[] = {
    "0 - None",    "1 - Blaster", "2 - GL",      "3 - LG",      "4 - MG",      "5 - NG",      "6 - RG",
    "7 - RL",      "8 - SG",      "9 - Q3 1",    "10 - Q3 2",   "11 - Q3 3",   "12 - Q3 4",   "13 - Q3 5",
    "14 - Q3 6",   "15 - Q3 7",   "16 - Q3 8",   "17 - Q3 9",   "18 - Q3 10"};
constexpr const char* kSizeItems[] = {"16", "24", "32", "40", "48"};
constexpr const char* kModeItems[] = {"FFA", "DM", "TDM", "CTF", "ACTF", "CA", "ATDM", "iCTF", "iFFA", "iTDM"};
constexpr const char* kBrandItems[] = {"Default", "CAL", "CPL", "GGL", "Speakeasy"};
constexpr const char* kBrandWords[] = {"", "cal", "cpl", "ggl", "speakeasy"};
constexpr const char* kArmorSystemItems[] = {"Default", "Strength Tiered"};
constexpr const char* kGameTypeItems[] = {"FFA", "Tourney", "TDM", "CTF", "Arena CTF", "Clan Arena", "CaptureStrike",
                                          "Duel"};

// "Voteable Modes": caption of box i.
constexpr const char* kModeBoxes[12] = {"Duel", "TDM", "FFA", "CTF", "ACTF", "CA",
                                        "CTFS", "Tourney", "ATDM", "iTDM", "iFFA", "iCTF"};

// "Votes Allowed": caption and tool tip of box i.
struct VoteFlag {
  const char* caption;
  const char* tip;
};
constexpr VoteFlag kVoteFlags[26] = {
    {"Armor Decay", "vote_allow_armordecay"},     {"Armor System", "vote_allow_armorsystem"},
    {"Auto Balance", "vote_allow_autobalance"},   {"Drop Powerups", "vote_allow_droppowerups"},
    {"Drop Weapons", "vote_allow_dropweapons"},   {"Fall Damage", "vote_allow_falldamage"},
    {"Footsteps", "vote_allow_footsteps"},        {"Gameplay", "vote_allow_gameplay"},
    {"Hook", "vote_allow_hook"},                  {"Instagib", "vote_allow_instagib"},
    {"Kick", "vote_allow_kick"},                  {"Map", "vote_allow_map"},
    {"Mute Spectators", "vote_allow_mutespecs"},  {"Nextmap", "vote_allow_nextmap"},
    {"Overtime", "vote_allow_overtime"},          {"Powerup Respawn", "vote_allow_poweruprespawn"},
    {"Random", "vote_allow_random"},              {"Referee", "vote_allow_referee"},
    {"Remove", "vote_allow_remove"},              {"Restart", "vote_allow_restart"},
    {"Score Limit", "vote_allow_scorelimit"},     {"Self Damage", "vote_allow_selfdamage"},
    {"Team Damage", "vote_allow_teamdamage"},     {"Time Limit", "vote_allow_timelimit"},
    {"Warmup", "vote_allow_warmup"},              {"Weapon Respawn", "vote_allow_weaponrespawn"},
};

constexpr double kSmallFont = 6.75;
using ui::kCheckHeight;
using ui::kListHeight;
using ui::kTextHeight;
// Every text box centres its start text; the pages set the few that do not.
constexpr ui::RowStyle kRows{.check_pitch = 270, .centre = ui::RowStyle::Centre::All};
constexpr int kPitch = kRows.field_pitch;
constexpr int kCheckPitch = kRows.check_pitch;
constexpr int kFrameTop = kRows.frame_top;
constexpr int kGap = kRows.gap;
// Page positions count from the tab strip's corner: the rows start below the tab captions and
// end inside the strip.
constexpr int kPageTop = 480;
constexpr int kPageBottom = 6615;

// A frame's height for inner rows that end at bottom.
constexpr int frame_height(int bottom) { return bottom + kRows.frame_bottom; }

// One preview stack: 18 hidden pictures in one place.
void previews(ui::Form& form, std::array<ui::Picture, kCrosshairCount>& pictures, const char* name,
              ui::Container& parent, int x, int y) {
  for (int k = 0; k < kCrosshairCount; ++k) {
    ui::Picture& picture = pictures[static_cast<size_t>(k)];
    picture.setup(form, name, k, &parent);
    picture.set_image(crosshair_image(k));
    picture.set_position(x, y, kCrosshairImageWidth, kCrosshairImageHeight);
    picture.set_visible(false);
  }
}

}  // namespace

void Q4MAX::build_client_tab() {
  ui::TabPage& page = tabstrip.page(0);
  ui::Rows left(*this, page, {.x = 120, .top = kPageTop, .label_column = 1800, .check_width = 3000}, kRows);
  left.check(game_blood, "game_blood", -1, "Blood", "cg_blood", 1);
  left.check(game_gibs, "game_gibs", -1, "Gibs", "cg_gibs", 1);
  left.check(game_grenadesmoke, "game_grenadesmoke", -1, "Grenade Smoke", "cg_smoke_GL", 1);
  left.check(game_rocketsmoke, "game_rocketsmoke", -1, "Rocket Smoke", "cg_smoke_RL", 1);
  left.check(game_weaponfov, "game_weaponfov", -1, "Weapon FOV Effect", "cg_weaponFovEffect", 1);
  left.check(rendering_vertex, "rendering_vertex", -1, "Vertex Lighting", "r_vertexLight", 0);
  left.check(sound_ambient, "sound_ambient", -1, "Ambient Sounds", "s_ambient", 1);
  left.check(client_chkb[2], "client_chkb", 2, "Ambient Effects", "cg_ambientEffects", 1);
  left.check(client_chkb[3], "client_chkb", 3, "Dead Bodies", "cg_deadBody", 1);
  left.check(game_nochatbeep, "game_nochatbeep", -1, "No Chat Beep", "cg_noChatBeep", 0);
  left.check(client_chkb[4], "client_chkb", 4, "Crosshair Blink", "g_crosshairBlink", 1);
  left.check(client_chkb[0], "client_chkb", 0, "HUD FPS Counter", "hud_FPS", 0);
  left.check(client_chkb[1], "client_chkb", 1, "Log XML Stats", "cg_logXMLStats", 1);
  left.move_to(left.y() + 15);
  left.list(label_player_hud, "label_player_hud", -1, "HUD Style", player_hud, "player_hud", -1, "hud_style", kHudItems, 1500);
  left.text(label_player_lagopos, "label_player_lagopos", -1, "LagOMeter Position", player_lagopos, "player_lagopos", -1, "hud_lagometerPosition", "10 380", 1500);

  const int hitscan_top = left.y() + kGap;
  ui::place_frame(*this, frame_client_hitscan, "frame_client_hitscan", page, "Hitscan Tints", "");
  ui::Rows hitscan(*this, frame_client_hitscan, {.x = 120, .top = kFrameTop, .label_column = 1150}, kRows);
  hitscan.list(label_client[0], "label_client", 0, "Hitscan Tints", client_cmbb_0, "client_cmbb", 0, "cg_useHitscanTint", kHitscanItems, 2810).set_font_size(kSmallFont);
  hitscan.text(label_client[1], "label_client", 1, "Enemy Tint", client_tb[0], "client_tb", 0, "cg_enemyHitscanTint", "120 1 1", 1300);
  hitscan.text(label_client[2], "label_client", 2, "Team Tint", client_tb[1], "client_tb", 1, "cg_teamHitscanTint", "0 1 1", 1300);
  frame_client_hitscan.set_position(120, hitscan_top, 4200, frame_height(hitscan.y() - kPitch + kTextHeight));

  ui::place_frame(*this, frame_player_autoaction, "frame_player_autoaction", page, "Auto Action", "ui_autoAction");
  ui::Rows auto_action(*this, frame_player_autoaction, {.x = 120, .top = kFrameTop}, kRows);
  auto_action.check(player_autoaction[0], "player_autoaction", 0, "Demo", "ui_autoAction", 0, 1560);
  auto_action.check(player_autoaction[1], "player_autoaction", 1, "Screenshot", "ui_autoAction", 0, 1560);
  frame_player_autoaction.set_position(4440, kPageTop, 1800, frame_height(auto_action.y() - kCheckPitch + kCheckHeight));

  constexpr int kRight = 6360, kRightWidth = 4360;
  ui::place_frame(*this, frame_brightskins, "frame_brightskins", page, "Skins", "");
  ui::Rows skins(*this, frame_brightskins, {.x = 120, .top = kFrameTop, .label_column = 1500}, kRows);
  skins.check(player_forcemodels, "player_forcemodels", -1, "Force Models", "cg_forceModels", 1, 1800, kPitch);
  skins.list(label_player_enemymodel, "label_player_enemymodel", -1, "Enemy Model", player_enemymodel, "player_enemymodel", -1, "cg_enemyModel", {}, 2600);
  skins.list(label_player_teammodel, "label_player_teammodel", -1, "Team Model", player_teammodel, "player_teammodel", -1, "cg_teamModel", {}, 2600);
  skins.check(player_forcecolors, "player_forcecolors", -1, "Force Colors", "cg_forceColors", 1, 1800, kPitch);
  skins.text(label_player_enemycolor, "label_player_enemycolor", -1, "Enemy Color", player_enemycolor, "player_enemycolor", -1, "cg_enemyColor", "0 255 0", 2600);
  skins.text(label_player_teamcolor, "label_player_teamcolor", -1, "Team Color", player_teamcolor, "player_teamcolor", -1, "cg_teamColor", "255 0 0", 2600);
  const int skins_height = frame_height(skins.y() - kPitch + kTextHeight);
  frame_brightskins.set_position(kRight, kPageTop, kRightWidth, skins_height);

  // Two groups of three fields, each with its preview to the right.
  const int xhair_top = kPageTop + skins_height + kGap;
  ui::place_frame(*this, frame_client_xhair2, "frame_client_xhair2", page, "Crosshairs", "");
  constexpr int kLabel = 1250, kField = 1300, kPictureX = 120 + kLabel + kField + 120;
  ui::Rows one(*this, frame_client_xhair2, {.x = 120, .top = kFrameTop, .label_column = kLabel}, kRows);
  one.list(label_client[6], "label_client", 6, "Crosshair 1", client_cmbb_3, "client_cmbb", 3, "g_crosshairCustom", kCrosshair1Items, kField).set_font_size(kSmallFont);
  one.text(label_client[7], "label_client", 7, "Color (RGBA)", client_tb[3], "client_tb", 3, "g_crosshairColor", "1 1 1 1", kField);
  one.list(label_client[8], "label_client", 8, "Size", client_cmbb_4, "client_cmbb", 4, "g_crosshairSize", kSizeItems, 900);
  client_cmbb_4.set_text("100");
  // Both stand for the client window's crosshair colour and size, written inside double quotes.
  client_tb[3].set_dropped("\"");
  client_cmbb_4.set_dropped("\"");
  previews(*this, game_xhair_image, "game_xhair_image", frame_client_xhair2, kPictureX, kFrameTop);
  const int two_top = kFrameTop + kCrosshairImageHeight + kGap;
  ui::Rows two(*this, frame_client_xhair2, {.x = 120, .top = two_top, .label_column = kLabel}, kRows);
  two.list(label_client[3], "label_client", 3, "Crosshair 2", client_cmbb_1, "client_cmbb", 1, "g_crosshairCustom2", kCrosshair2Items, kField).set_font_size(kSmallFont);
  two.text(label_client[4], "label_client", 4, "Color (RGBA)", client_tb[2], "client_tb", 2, "g_crosshairColor2", "1 1 1 1", kField);
  two.list(label_client[5], "label_client", 5, "Size", client_cmbb_2, "client_cmbb", 2, "g_crosshairSize2", kSizeItems, 900);
  previews(*this, game_xhair2_image, "game_xhair2_image", frame_client_xhair2, kPictureX, two_top);
  frame_client_xhair2.set_position(kRight, xhair_top, kRightWidth, frame_height(two_top + kCrosshairImageHeight));
}

void Q4MAX::build_server_tab() {
  ui::TabPage& page = tabstrip.page(2);
  ui::Rows left(*this, page, {.x = 120, .top = kPageTop, .label_column = 1300}, kRows);
  left.check(server_scorebot, "server_scorebot", -1, "Feed Score Bot", "g_feedScoreBot", 1, 1600, kPitch);
  left.list(label_server_mode, "label_server_mode", -1, "Initial Mode", server_mode, "server_mode", -1, "si_mode", kModeItems, 1700);
  left.text(label_server_refpass, "label_server_refpass", -1, "Ref Password", server_refpass, "server_refpass", -1, "ref_password", "", 1700);
  left.list(label_server_brand, "label_server_brand", -1, "Brand", server_brand, "server_brand", -1, "si_brand", kBrandItems, 1700);
  // Never shown: the gameplay field and the brand's written values.
  const int hidden_row = left.y();
  left.text(label_server_gameplay, "label_server_gameplay", -1, "Gameplay", server_gameplay, "server_gameplay", -1, "si_gameplay", "", 900);
  server_brand2.setup(*this, "server_brand2", -1, &page);
  for (const char* word : kBrandWords) server_brand2.add_item(word);
  server_brand2.set_position(120 + 1300 + 900 + kGap, hidden_row, 1200, kListHeight);
  for (ui::Control* hidden : std::initializer_list<ui::Control*>{&label_server_gameplay, &server_gameplay, &server_brand2})
    hidden->set_visible(false);
  server_refpass.set_password(true);
  for (ui::TextBox* box : {&server_refpass, &server_gameplay}) box->set_alignment(ui::Align::Left);

  constexpr int kLeftWidth = 3540;
  const int auto_top = left.y() + kGap;
  ui::place_frame(*this, frame_server_autoaction, "frame_server_autoaction", page, "Force Auto Action", "si_autoAction");
  ui::Rows auto_action(*this, frame_server_autoaction, {.x = 120, .top = kFrameTop}, kRows);
  auto_action.check(server_autoaction[0], "server_autoaction", 0, "Demo", "si_autoAction", 0, 1560);
  auto_action.check(server_autoaction[1], "server_autoaction", 1, "Screenshot", "si_autoAction", 0, 1560);
  const int auto_height = frame_height(auto_action.y() - kCheckPitch + kCheckHeight);
  frame_server_autoaction.set_position(120, auto_top, kLeftWidth, auto_height);

  const int stats_top = auto_top + auto_height + kGap;
  ui::place_frame(*this, frame_server_stats, "frame_server_stats", page, "XML Stats", "");
  ui::Rows stats(*this, frame_server_stats, {.x = 120, .top = kFrameTop, .label_column = 1250}, kRows);
  stats.check(server_chkb[0], "server_chkb", 0, "Log XML Stats", "sv_logXMLStats", 0, 1800, 300);
  stats.text(label_server[0], "label_server", 0, "XSL Template", server_tb[0], "server_tb", 0, "fs_xslTemplate", "../../../basics/styl.xsl", 2050).set_font_size(kSmallFont);
  server_tb[0].set_alignment(ui::Align::Left);
  frame_server_stats.set_position(120, stats_top, kLeftWidth, frame_height(stats.y() - kPitch + kTextHeight));

  // Middle column, at the bottom.
  constexpr int kMiddle = 3780, kMiddleWidth = 2220, kSmallFrame = frame_height(kFrameTop + kPitch + kTextHeight);
  constexpr int kVotingTop = kPageBottom - 120 - kSmallFrame, kTimeoutsTop = kVotingTop - kGap - kSmallFrame;
  ui::place_frame(*this, frame_server_timeouts, "frame_server_timeouts", page, "Timeouts", "");
  frame_server_timeouts.set_position(kMiddle, kTimeoutsTop, kMiddleWidth, kSmallFrame);
  ui::Rows timeouts(*this, frame_server_timeouts, {.x = 120, .top = kFrameTop, .label_column = 1500}, kRows);
  timeouts.text(label_server[1], "label_server", 1, "Max Timeouts", server_tb[1], "server_tb", 1, "sv_maxTimeouts", "5", 480);
  timeouts.text(label_server[2], "label_server", 2, "Max Length", server_tb[2], "server_tb", 2, "sv_timeoutMaxLength", "60", 480);
  ui::place_frame(*this, frame_server_voting, "frame_server_voting", page, "Voting Options", "");
  frame_server_voting.set_position(kMiddle, kVotingTop, kMiddleWidth, kSmallFrame);
  ui::Rows voting(*this, frame_server_voting, {.x = 120, .top = kFrameTop, .label_column = 1500}, kRows);
  voting.text(label_server_votelimit, "label_server_votelimit", -1, "Vote Limit", server_votelimit, "server_votelimit", -1, "vote_limit", "3", 480);
  voting.text(label_server_votepercentage, "label_server_votepercentage", -1, "Pass %", server_votepercentage, "server_votepercentage", -1, "vote_percent", "51", 480);

  // Right column: two columns of boxes in each frame.
  constexpr int kRight = 6120, kRightWidth = 4560, kBoxWidth = 2100, kSecondColumn = 120 + kBoxWidth + 120;
  constexpr int kModesPitch = 270, kModesRows = 6;
  ui::place_frame(*this, frame_server_modes, "frame_server_modes", page, "Voteable Modes", "si_modes");
  ui::Rows modes_left(*this, frame_server_modes, {.x = 120, .top = kFrameTop}, kRows);
  ui::Rows modes_right(*this, frame_server_modes, {.x = kSecondColumn, .top = kFrameTop}, kRows);
  for (int i = 0; i < 12; ++i)
    (i < kModesRows ? modes_left : modes_right)
        .check(server_modes[static_cast<size_t>(i)], "server_modes", i, kModeBoxes[i], "si_modes", 0, kBoxWidth, kModesPitch);
  const int others_top = kFrameTop + kModesRows * kModesPitch;
  ui::Rows others(*this, frame_server_modes, {.x = 120, .top = others_top, .label_column = 960}, kRows);
  others.text(label_server_modes, "label_server_modes", -1, "Others", server_modes_other, "server_modes_other", -1,
              "Other non-standard modes, space separated", "", kRightWidth - 240 - 960);
  label_server_modes.set_tool_tip("Other non-standard modes, space separated");
  server_modes_other.set_alignment(ui::Align::Left);
  const int modes_height = frame_height(others_top + kTextHeight);
  frame_server_modes.set_position(kRight, kPageTop, kRightWidth, modes_height);

  constexpr int kFlagsPitch = 255, kFlagsRows = 13;
  const int flags_top = kPageTop + modes_height + kGap;
  ui::place_frame(*this, frame_server_voteflags, "frame_server_voteflags", page, "Votes Allowed", "");
  frame_server_voteflags.set_position(kRight, flags_top, kRightWidth, frame_height(kFrameTop + kFlagsRows * kFlagsPitch));
  ui::Rows flags_left(*this, frame_server_voteflags, {.x = 120, .top = kFrameTop}, kRows);
  ui::Rows flags_right(*this, frame_server_voteflags, {.x = kSecondColumn, .top = kFrameTop}, kRows);
  for (int i = 0; i < 26; ++i)
    (i < kFlagsRows ? flags_left : flags_right)
        .check(server_voteflags[static_cast<size_t>(i)], "server_voteflags", i, kVoteFlags[i].caption, kVoteFlags[i].tip, 1,
               kBoxWidth, kFlagsPitch);
}

void Q4MAX::build_modecfg_tab() {
  ui::TabPage& page = tabstrip.page(3);
  constexpr int kCheck = 2400, kSecond = 3480;
  ui::Rows left(*this, page, {.x = 120, .top = kPageTop, .label_column = 1500, .check_width = kCheck}, kRows);
  left.check(modecfg_chkb[0], "modecfg_chkb", 0, "Armor Decay", "ArmorDecay", 1);
  left.check(modecfg_chkb[1], "modecfg_chkb", 1, "Drop Powerups", "DropPowerups", 1);
  left.check(modecfg_chkb[2], "modecfg_chkb", 2, "Drop Weapons", "DropWeapons", 0);
  left.check(modecfg_chkb[3], "modecfg_chkb", 3, "Falling Damage", "FallDamage", 1);
  left.check(modecfg_chkb[4], "modecfg_chkb", 4, "Footsteps", "Footsteps", 1);
  left.check(modecfg_chkb[5], "modecfg_chkb", 5, "Instagib", "Instagib", 0);
  left.check(modecfg_chkb[6], "modecfg_chkb", 6, "Overtime", "Overtime", 0);
  const int rows_top = left.y() + kGap / 2;
  left.move_to(rows_top);
  left.list(label_modecfg[0], "label_modecfg", 0, "Armor System", modecfg_cmbb[0], "modecfg_cmbb", 0, "ArmorSystem", kArmorSystemItems, 1600);
  left.list(label_modecfg[1], "label_modecfg", 1, "Game Type", modecfg_cmbb[1], "modecfg_cmbb", 1, "GameType", kGameTypeItems, 1600);
  left.text(label_modecfg[2], "label_modecfg", 2, "Time Limit", modecfg_tb[0], "modecfg_tb", 0, "TimeLimit", "0", 700);
  left.text(label_modecfg[3], "label_modecfg", 3, "Frag Limit", modecfg_tb[1], "modecfg_tb", 1, "FragLimit", "0", 700);
  left.text(label_modecfg[4], "label_modecfg", 4, "Capture Limit", modecfg_tb[2], "modecfg_tb", 2, "CapLimit", "0", 700);
  left.text(label_modecfg[5], "label_modecfg", 5, "Health", modecfg_tb[3], "modecfg_tb", 3, "Health", "125", 700);
  left.text(label_modecfg[6], "label_modecfg", 6, "Armor", modecfg_tb[4], "modecfg_tb", 4, "Armor", "0", 700);

  ui::Rows second(*this, page, {.x = kSecond, .top = kPageTop, .check_width = kCheck}, kRows);
  second.check(modecfg_chkb[7], "modecfg_chkb", 7, "Start Freeze", "StartFreeze", 0);
  second.check(modecfg_chkb[8], "modecfg_chkb", 8, "Start Respawn", "StartRespawn", 0);
  second.check(modecfg_chkb[9], "modecfg_chkb", 9, "Enemy Spectate", "EnemySpec", 1);
  ui::Rows right(*this, page, {.x = kSecond, .top = rows_top, .label_column = 1740}, kRows);
  right.text(label_modecfg[7], "label_modecfg", 7, "Powerup Respawn", modecfg_tb[5], "modecfg_tb", 5, "PowerupRespawn", "", 700);
  right.text(label_modecfg[8], "label_modecfg", 8, "Weapon Respawn", modecfg_tb[6], "modecfg_tb", 6, "WeaponRespawn", "", 700);
  right.text(label_modecfg[9], "label_modecfg", 9, "Countdown", modecfg_tb[7], "modecfg_tb", 7, "Countdown", "10", 700);

  // Side by side at the bottom middle; one bit sum each, Health 1 and Armor 2.
  struct Damage {
    ui::Frame& frame;
    const char* frame_name;
    const char* caption;
    std::array<ui::CheckBox, 2>& boxes;
    const char* name;
    const char* tip;
    int x;
  };
  const Damage damages[] = {
      {frame_modecfg_selfdamage, "frame_modecfg_selfdamage", "Self Damage", modecfg_selfdamage, "modecfg_selfdamage", "SelfDamage", kSecond},
      {frame_modecfg_teamdamage, "frame_modecfg_teamdamage", "Team Damage", modecfg_teamdamage, "modecfg_teamdamage", "TeamDamage", kSecond + 1920},
  };
  constexpr int kDamageTop = 4920, kDamageHeight = frame_height(kFrameTop + kCheckPitch + kCheckHeight);
  for (const Damage& d : damages) {
    ui::place_frame(*this, d.frame, d.frame_name, page, d.caption, "");
    d.frame.set_position(d.x, kDamageTop, 1800, kDamageHeight);
    ui::Rows boxes(*this, d.frame, {.x = 120, .top = kFrameTop}, kRows);
    boxes.check(d.boxes[0], d.name, 0, "Health", d.tip, 1, 1560);
    boxes.check(d.boxes[1], d.name, 1, "Armor", d.tip, 1, 1560);
  }

  modecfg_gen.setup(*this, "modecfg_gen", -1, &page);
  modecfg_gen.set_caption("Generate Mode Config >>");
  modecfg_gen.set_position(8160, 5760, 2520, 375);
}

}  // namespace vh
