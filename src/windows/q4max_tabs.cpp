// The Q4MAX window's tabs "Client", "Server" and "Mode Config Generator": every control with its
// caption, items and tool tip (its start value is its setting's default, given here only where it
// differs), one line per control down each column, placed in twips. Lists get their start entry
// from the load, not here.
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
void previews(ui::Form& form, ui::NamedArray<ui::Picture> pictures, ui::Container& parent, int x, int y) {
  for (int k = 0; k < kCrosshairCount; ++k) {
    ui::Picture& picture = *pictures[k];
    ui::place(form, &parent, {pictures[k], nullptr, nullptr, x, y, kCrosshairImageWidth, kCrosshairImageHeight});
    picture.set_image(crosshair_image(k));
    picture.set_visible(false);
  }
}

}  // namespace

void Q4MAX::build_client_tab() {
  ui::TabPage& page = tabstrip.page(0);
  ui::Rows left(*this, page, {.x = 120, .top = kPageTop, .label_column = 1800, .check_width = 3000}, kRows);
  left.check(VH_NAMED(game_blood), "Blood", "cg_blood");
  left.check(VH_NAMED(game_gibs), "Gibs", "cg_gibs");
  left.check(VH_NAMED(game_grenadesmoke), "Grenade Smoke", "cg_smoke_GL");
  left.check(VH_NAMED(game_rocketsmoke), "Rocket Smoke", "cg_smoke_RL");
  left.check(VH_NAMED(game_weaponfov), "Weapon FOV Effect", "cg_weaponFovEffect");
  left.check(VH_NAMED(rendering_vertex), "Vertex Lighting", "r_vertexLight");
  left.check(VH_NAMED(sound_ambient), "Ambient Sounds", "s_ambient");
  left.check(VH_NAMED(client_chkb[2]), "Ambient Effects", "cg_ambientEffects");
  left.check(VH_NAMED(client_chkb[3]), "Dead Bodies", "cg_deadBody");
  left.check(VH_NAMED(game_nochatbeep), "No Chat Beep", "cg_noChatBeep");
  left.check(VH_NAMED(client_chkb[4]), "Crosshair Blink", "g_crosshairBlink");
  left.check(VH_NAMED(client_chkb[0]), "HUD FPS Counter", "hud_FPS");
  left.check(VH_NAMED(client_chkb[1]), "Log XML Stats", "cg_logXMLStats");
  left.move_to(left.y() + 15);
  // "cpmhud1": the entry's default, "cmphud1", names no item.
  left.list(VH_NAMED(label_player_hud), "HUD Style", VH_NAMED(player_hud), kHudItems, "hud_style", 1500, 1);
  left.text(VH_NAMED(label_player_lagopos), "LagOMeter Position", VH_NAMED(player_lagopos), "hud_lagometerPosition", 1500);

  const int hitscan_top = left.y() + kGap;
  ui::place_frame(*this, VH_NAMED(frame_client_hitscan), page, "Hitscan Tints", "");
  ui::Rows hitscan(*this, frame_client_hitscan, {.x = 120, .top = kFrameTop, .label_column = 1150}, kRows);
  hitscan.list(VH_NAMED(label_client[0]), "Hitscan Tints", VH_NAMED(client_cmbb_0), kHitscanItems, "cg_useHitscanTint", 2810).set_font_size(ui::kSmallFont);
  hitscan.text(VH_NAMED(label_client[1]), "Enemy Tint", VH_NAMED(client_tb[0]), "cg_enemyHitscanTint", 1300);
  hitscan.text(VH_NAMED(label_client[2]), "Team Tint", VH_NAMED(client_tb[1]), "cg_teamHitscanTint", 1300);
  frame_client_hitscan.set_position(120, hitscan_top, 4200, frame_height(hitscan.y() - kPitch + kTextHeight));

  ui::place_frame(*this, VH_NAMED(frame_player_autoaction), page, "Auto Action", "ui_autoAction");
  ui::Rows auto_action(*this, frame_player_autoaction, {.x = 120, .top = kFrameTop}, kRows);
  auto_action.check(VH_NAMED(player_autoaction[0]), "Demo", "ui_autoAction", 1560);
  auto_action.check(VH_NAMED(player_autoaction[1]), "Screenshot", "ui_autoAction", 1560);
  frame_player_autoaction.set_position(4440, kPageTop, 1800, frame_height(auto_action.y() - kCheckPitch + kCheckHeight));

  constexpr int kRight = 6360, kRightWidth = 4360;
  ui::place_frame(*this, VH_NAMED(frame_brightskins), page, "Skins", "");
  ui::Rows skins(*this, frame_brightskins, {.x = 120, .top = kFrameTop, .label_column = 1500}, kRows);
  skins.check(VH_NAMED(player_forcemodels), "Force Models", "cg_forceModels", 1800, kPitch);
  skins.list(VH_NAMED(label_player_enemymodel), "Enemy Model", VH_NAMED(player_enemymodel), {}, "cg_enemyModel", 2600);
  skins.list(VH_NAMED(label_player_teammodel), "Team Model", VH_NAMED(player_teammodel), {}, "cg_teamModel", 2600);
  skins.check(VH_NAMED(player_forcecolors), "Force Colors", "cg_forceColors", 1800, kPitch);
  skins.text(VH_NAMED(label_player_enemycolor), "Enemy Color", VH_NAMED(player_enemycolor), "cg_enemyColor", 2600);
  skins.text(VH_NAMED(label_player_teamcolor), "Team Color", VH_NAMED(player_teamcolor), "cg_teamColor", 2600);
  const int skins_height = frame_height(skins.y() - kPitch + kTextHeight);
  frame_brightskins.set_position(kRight, kPageTop, kRightWidth, skins_height);

  // Two groups of three fields, each with its preview to the right.
  const int xhair_top = kPageTop + skins_height + kGap;
  ui::place_frame(*this, VH_NAMED(frame_client_xhair2), page, "Crosshairs", "");
  constexpr int kLabel = 1250, kField = 1300, kPictureX = 120 + kLabel + kField + 120;
  ui::Rows one(*this, frame_client_xhair2, {.x = 120, .top = kFrameTop, .label_column = kLabel}, kRows);
  // "0 - Auto": no row reads the list, which mirrors the client window's crosshair.
  one.list(VH_NAMED(label_client[6]), "Crosshair 1", VH_NAMED(client_cmbb_3), kCrosshair1Items, "g_crosshairCustom", kField, 0).set_font_size(ui::kSmallFont);
  client_cmbb_3.set_help_source([] {
    return std::string("The client window's custom crosshair: 0 - Auto clears its \"Use Custom\" (the game's own "
                       "crosshair), 1 to 18 tick it and choose its crosshair file, 19 - None stands for a file not "
                       "in this list.");
  });
  // The client window's crosshair colour, mirrored: no row of this window reads it, so its start stands here.
  one.field({.label = VH_NAMED(label_client[7]), .caption = "Color (RGBA)", .field = VH_NAMED(client_tb[3]),
             .tip = "g_crosshairColor", .start = "1 1 1 1"}, kField);
  one.list(VH_NAMED(label_client[8]), "Size", VH_NAMED(client_cmbb_4), kSizeItems, "g_crosshairSize", 900);
  client_cmbb_4.set_text("100");
  // Both stand for the client window's crosshair colour and size, written inside double quotes.
  client_tb[3].set_dropped("\"");
  client_cmbb_4.set_dropped("\"");
  previews(*this, VH_NAMED_ARRAY(game_xhair_image), frame_client_xhair2, kPictureX, kFrameTop);
  const int two_top = kFrameTop + kCrosshairImageHeight + kGap;
  ui::Rows two(*this, frame_client_xhair2, {.x = 120, .top = two_top, .label_column = kLabel}, kRows);
  // The load leaves crosshair 2 with none chosen.
  two.list(VH_NAMED(label_client[3]), "Crosshair 2", VH_NAMED(client_cmbb_1), kCrosshair2Items, "g_crosshairCustom2", kField, -1).set_font_size(ui::kSmallFont);
  two.text(VH_NAMED(label_client[4]), "Color (RGBA)", VH_NAMED(client_tb[2]), "g_crosshairColor2", kField);
  // "16": the entry's default, 100, is no item.
  two.list(VH_NAMED(label_client[5]), "Size", VH_NAMED(client_cmbb_2), kSizeItems, "g_crosshairSize2", 900, 0);
  previews(*this, VH_NAMED_ARRAY(game_xhair2_image), frame_client_xhair2, kPictureX, two_top);
  frame_client_xhair2.set_position(kRight, xhair_top, kRightWidth, frame_height(two_top + kCrosshairImageHeight));
}

void Q4MAX::build_server_tab() {
  ui::TabPage& page = tabstrip.page(2);
  ui::Rows left(*this, page, {.x = 120, .top = kPageTop, .label_column = 1300}, kRows);
  left.check(VH_NAMED(server_scorebot), "Feed Score Bot", "g_feedScoreBot", 1600, kPitch);
  left.list(VH_NAMED(label_server_mode), "Initial Mode", VH_NAMED(server_mode), kModeItems, "si_mode", 1700);
  left.text(VH_NAMED(label_server_refpass), "Ref Password", VH_NAMED(server_refpass), "ref_password", 1700);
  // The load leaves the brand with none chosen.
  left.list(VH_NAMED(label_server_brand), "Brand", VH_NAMED(server_brand), kBrandItems, "si_brand", 1700, -1);
  // Never shown: the gameplay field and the brand's written values.
  const int hidden_row = left.y();
  left.text(VH_NAMED(label_server_gameplay), "Gameplay", VH_NAMED(server_gameplay), "si_gameplay", 900);
  ui::place(*this, &page, {VH_NAMED(server_brand2), nullptr, nullptr, 120 + 1300 + 900 + kGap, hidden_row, 1200, kListHeight});
  for (const char* word : kBrandWords) server_brand2.add_item(word);
  for (ui::Control* hidden : std::initializer_list<ui::Control*>{&label_server_gameplay, &server_gameplay, &server_brand2})
    hidden->set_visible(false);
  server_refpass.set_password(true);
  for (ui::TextBox* box : {&server_refpass, &server_gameplay}) box->set_alignment(ui::Align::Left);

  constexpr int kLeftWidth = 3540;
  const int auto_top = left.y() + kGap;
  ui::place_frame(*this, VH_NAMED(frame_server_autoaction), page, "Force Auto Action", "si_autoAction");
  ui::Rows auto_action(*this, frame_server_autoaction, {.x = 120, .top = kFrameTop}, kRows);
  auto_action.check(VH_NAMED(server_autoaction[0]), "Demo", "si_autoAction", 1560);
  auto_action.check(VH_NAMED(server_autoaction[1]), "Screenshot", "si_autoAction", 1560);
  server_autoaction[0].set_spoken_name("Force Demo");  // the client's auto actions are captioned alike
  server_autoaction[1].set_spoken_name("Force Screenshot");
  const int auto_height = frame_height(auto_action.y() - kCheckPitch + kCheckHeight);
  frame_server_autoaction.set_position(120, auto_top, kLeftWidth, auto_height);

  const int stats_top = auto_top + auto_height + kGap;
  ui::place_frame(*this, VH_NAMED(frame_server_stats), page, "XML Stats", "");
  ui::Rows stats(*this, frame_server_stats, {.x = 120, .top = kFrameTop, .label_column = 1250}, kRows);
  stats.check(VH_NAMED(server_chkb[0]), "Log XML Stats", "sv_logXMLStats", 1800, 300);
  server_chkb[0].set_spoken_name("Server Log XML Stats");  // the client's box is captioned alike
  stats.text(VH_NAMED(label_server[0]), "XSL Template", VH_NAMED(server_tb[0]), "fs_xslTemplate", 2050).set_font_size(ui::kSmallFont);
  server_tb[0].set_alignment(ui::Align::Left);
  frame_server_stats.set_position(120, stats_top, kLeftWidth, frame_height(stats.y() - kPitch + kTextHeight));

  // Middle column, at the bottom.
  constexpr int kMiddle = 3780, kMiddleWidth = 2220, kSmallFrame = frame_height(kFrameTop + kPitch + kTextHeight);
  constexpr int kVotingTop = kPageBottom - 120 - kSmallFrame, kTimeoutsTop = kVotingTop - kGap - kSmallFrame;
  ui::place_frame(*this, VH_NAMED(frame_server_timeouts), page, "Timeouts", "");
  frame_server_timeouts.set_position(kMiddle, kTimeoutsTop, kMiddleWidth, kSmallFrame);
  ui::Rows timeouts(*this, frame_server_timeouts, {.x = 120, .top = kFrameTop, .label_column = 1500}, kRows);
  timeouts.text(VH_NAMED(label_server[1]), "Max Timeouts", VH_NAMED(server_tb[1]), "sv_maxTimeouts", 480);
  timeouts.text(VH_NAMED(label_server[2]), "Max Length", VH_NAMED(server_tb[2]), "sv_timeoutMaxLength", 480);
  ui::place_frame(*this, VH_NAMED(frame_server_voting), page, "Voting Options", "");
  frame_server_voting.set_position(kMiddle, kVotingTop, kMiddleWidth, kSmallFrame);
  ui::Rows voting(*this, frame_server_voting, {.x = 120, .top = kFrameTop, .label_column = 1500}, kRows);
  voting.text(VH_NAMED(label_server_votelimit), "Vote Limit", VH_NAMED(server_votelimit), "vote_limit", 480);
  voting.text(VH_NAMED(label_server_votepercentage), "Pass %", VH_NAMED(server_votepercentage), "vote_percent", 480);

  // Right column: two columns of boxes in each frame.
  constexpr int kRight = 6120, kRightWidth = 4560, kBoxWidth = 2100, kSecondColumn = 120 + kBoxWidth + 120;
  constexpr int kModesPitch = 270, kModesRows = 6;
  ui::place_frame(*this, VH_NAMED(frame_server_modes), page, "Voteable Modes", "si_modes");
  ui::Rows modes_left(*this, frame_server_modes, {.x = 120, .top = kFrameTop}, kRows);
  ui::Rows modes_right(*this, frame_server_modes, {.x = kSecondColumn, .top = kFrameTop}, kRows);
  for (int i = 0; i < 12; ++i)
    (i < kModesRows ? modes_left : modes_right)
        .check(VH_NAMED_AT(server_modes, i), kModeBoxes[i], "si_modes", kBoxWidth, kModesPitch);
  const int others_top = kFrameTop + kModesRows * kModesPitch;
  ui::Rows others(*this, frame_server_modes, {.x = 120, .top = others_top, .label_column = 960}, kRows);
  others.text(VH_NAMED(label_server_modes), "Others", VH_NAMED(server_modes_other), "Other non-standard modes, space separated", kRightWidth - 240 - 960);
  label_server_modes.set_tool_tip("Other non-standard modes, space separated");
  server_modes_other.set_alignment(ui::Align::Left);
  const int modes_height = frame_height(others_top + kTextHeight);
  frame_server_modes.set_position(kRight, kPageTop, kRightWidth, modes_height);

  constexpr int kFlagsPitch = 255, kFlagsRows = 13;
  const int flags_top = kPageTop + modes_height + kGap;
  ui::place_frame(*this, VH_NAMED(frame_server_voteflags), page, "Votes Allowed", "");
  frame_server_voteflags.set_position(kRight, flags_top, kRightWidth, frame_height(kFrameTop + kFlagsRows * kFlagsPitch));
  ui::Rows flags_left(*this, frame_server_voteflags, {.x = 120, .top = kFrameTop}, kRows);
  ui::Rows flags_right(*this, frame_server_voteflags, {.x = kSecondColumn, .top = kFrameTop}, kRows);
  for (int i = 0; i < 26; ++i)
    (i < kFlagsRows ? flags_left : flags_right)
        .check(VH_NAMED_AT(server_voteflags, i), kVoteFlags[i].caption, kVoteFlags[i].tip, kBoxWidth, kFlagsPitch);
  // The mode config's settings are captioned as their votes are.
  for (int i = 0; i < 26; ++i)
    server_voteflags[static_cast<size_t>(i)].set_spoken_name(std::string(kVoteFlags[i].caption) + " Vote");
}

void Q4MAX::build_modecfg_tab() {
  ui::TabPage& page = tabstrip.page(3);
  constexpr int kCheck = 2400, kSecond = 3480;
  ui::Rows left(*this, page, {.x = 120, .top = kPageTop, .label_column = 1500, .check_width = kCheck}, kRows);
  left.check(VH_NAMED(modecfg_chkb[0]), "Armor Decay", "ArmorDecay");
  left.check(VH_NAMED(modecfg_chkb[1]), "Drop Powerups", "DropPowerups");
  left.check(VH_NAMED(modecfg_chkb[2]), "Drop Weapons", "DropWeapons");
  left.check(VH_NAMED(modecfg_chkb[3]), "Falling Damage", "FallDamage");
  left.check(VH_NAMED(modecfg_chkb[4]), "Footsteps", "Footsteps");
  left.check(VH_NAMED(modecfg_chkb[5]), "Instagib", "Instagib");
  left.check(VH_NAMED(modecfg_chkb[6]), "Overtime", "Overtime");
  const int rows_top = left.y() + kGap / 2;
  left.move_to(rows_top);
  left.list(VH_NAMED(label_modecfg[0]), "Armor System", VH_NAMED(modecfg_cmbb[0]), kArmorSystemItems, "ArmorSystem", 1600);
  left.list(VH_NAMED(label_modecfg[1]), "Game Type", VH_NAMED(modecfg_cmbb[1]), kGameTypeItems, "GameType", 1600);
  left.text(VH_NAMED(label_modecfg[2]), "Time Limit", VH_NAMED(modecfg_tb[0]), "TimeLimit", 700);
  left.text(VH_NAMED(label_modecfg[3]), "Frag Limit", VH_NAMED(modecfg_tb[1]), "FragLimit", 700);
  left.text(VH_NAMED(label_modecfg[4]), "Capture Limit", VH_NAMED(modecfg_tb[2]), "CapLimit", 700);
  left.text(VH_NAMED(label_modecfg[5]), "Health", VH_NAMED(modecfg_tb[3]), "Health", 700);
  left.text(VH_NAMED(label_modecfg[6]), "Armor", VH_NAMED(modecfg_tb[4]), "Armor", 700);

  ui::Rows second(*this, page, {.x = kSecond, .top = kPageTop, .check_width = kCheck}, kRows);
  second.check(VH_NAMED(modecfg_chkb[7]), "Start Freeze", "StartFreeze");
  second.check(VH_NAMED(modecfg_chkb[8]), "Start Respawn", "StartRespawn");
  second.check(VH_NAMED(modecfg_chkb[9]), "Enemy Spectate", "EnemySpec");
  ui::Rows right(*this, page, {.x = kSecond, .top = rows_top, .label_column = 1740}, kRows);
  right.text(VH_NAMED(label_modecfg[7]), "Powerup Respawn", VH_NAMED(modecfg_tb[5]), "PowerupRespawn", 700);
  right.text(VH_NAMED(label_modecfg[8]), "Weapon Respawn", VH_NAMED(modecfg_tb[6]), "WeaponRespawn", 700);
  // 10 seconds, not the default's 5.
  right.field({.label = VH_NAMED(label_modecfg[9]), .caption = "Countdown", .field = VH_NAMED(modecfg_tb[7]),
               .tip = "Countdown", .start = "10"}, 700);

  // Side by side at the bottom middle; one bit sum each, Health 1 and Armor 2.
  struct Damage {
    ui::Named<ui::Frame> frame;
    const char* caption;
    ui::NamedArray<ui::CheckBox> boxes;
    const char* tip;
    int x;
  };
  const Damage damages[] = {
      {VH_NAMED(frame_modecfg_selfdamage), "Self Damage", VH_NAMED_ARRAY(modecfg_selfdamage), "SelfDamage", kSecond},
      {VH_NAMED(frame_modecfg_teamdamage), "Team Damage", VH_NAMED_ARRAY(modecfg_teamdamage), "TeamDamage", kSecond + 1920},
  };
  constexpr int kDamageTop = 4920, kDamageHeight = frame_height(kFrameTop + kCheckPitch + kCheckHeight);
  for (const Damage& d : damages) {
    ui::place_frame(*this, d.frame, page, d.caption, "", d.x, kDamageTop, 1800, kDamageHeight);
    ui::Rows boxes(*this, *d.frame, {.x = 120, .top = kFrameTop}, kRows);
    boxes.check(d.boxes[0], "Health", d.tip, 1560);
    boxes.check(d.boxes[1], "Armor", d.tip, 1560);
  }

  ui::place(*this, &page, {VH_NAMED(modecfg_gen), "Generate Mode Config >>", nullptr, 8160, 5760, 2520, 375});
}

}  // namespace vh
