// The tabs the X-Battle and GTR windows share, built once for both: every control with its
// caption, items and tool tip (its start value is its setting's default, given here only where it
// differs), in row order down each column. The X-Battle window's extra rows stand where its
// tables put them; the GTR window passes none.
#include <string>

#include "windows/xbattle_gtr_window.h"

namespace vh {

using namespace mod_layout;

namespace {

using Items = std::span<const char* const>;

// Builds the controls of the Client, Client 2 and Server tabs for both mod windows, mostly through
// ui::Rows column builders that place each row below the last in call order and open frames
// holding their own inner Rows. On the Client tab, whether the ClientTab carries a drop-down array
// decides if the extra rows go in, and they go in mid-column so later rows shift down. On Client
// 2, the Skip World Effects frame uses a column builder, while the weapon grid is placed at fixed
// coordinates and its frame is sized last, from the left column's width. The server builders
// return their Rows so the caller can add its own frames to a column before starting the next one.
constexpr const char* kAmmoBarItems[] = {"Bottom-Left Bar", "Number on HUD", "Both"};
constexpr const char* kVisibleItems[] = {"Never", "3 seconds", "Always"};
constexpr const char* kHighlightItems[] = {"Border Only", "Blue", "Grey"};
constexpr const char* kWeaponSwitchItems[] = {"Middle", "Left", "Right", "Middle (Q3 OSP)"};
constexpr const char* kDrawTimerItems[] = {"Off", "Countdown Timer", "Countup Timer"};
constexpr const char* kRailColorItems[] = {"Individual player colors", "Team color",
                                           "cl_teamColorRail / cl_enemyColorRail"};
constexpr const char* kEnemySoundItems[] = {"Q4 Default", "Alternate 1", "Alternate 2"};
constexpr const char* kOverlayItems[] = {"Off", "Upper Right", "Lower Right", "Lower Left"};
constexpr const char* kOvertimeItems[] = {"None", "Sudden Death", "Timed/Sudden Death", "Timed"};
// The sizes offered in each grid row's crosshair size combo box; build_client2_tab starts row 0 on
// "48" and the others on "24".
constexpr const char* kCrosshairSizeItems[] = {"16", "24", "32", "40", "48"};

// The weapon grid: row labels, the weapon each names (the label's spoken name; its fields are
// named by it and their column), start colours, then the columns.
struct WeaponRowSpec {
  const char* label;
  const char* weapon;
  const char* color;
};
// One entry per grid row, read by index 0 to 9 in build_client2_tab, so the table needs at least
// ten entries. The colour is that row's starting crosshair colour.
constexpr WeaponRowSpec kWeaponRows[] = {
    {"Gauntlet", "Gauntlet", "00D8FF"},
    {"Machinegun", "Machinegun", "FFFF00"},
    {"Shotgun", "Shotgun", "FF8C00"},
    {"Hyperblaster", "Hyperblaster", "0073FF"},
    {"Grenade Lau...", "Grenade Launcher", "338F12"},
    {"Nailgun", "Nailgun", "99CCCC"},
    {"Rocket Laun...", "Rocket Launcher", "FF0000"},
    {"Railgun", "Railgun", "00FF00"},
    {"Lightning Gun", "Lightning Gun", "FFFF99"},
    {"Dark Matter ...", "Dark Matter Gun", "C433FF"},
};
// Index c picks kGridX[c] and kGridWidth[c] as well, so these three arrays must keep the same
// length; the last title is left out when no mouse accel fields are passed.
constexpr const char* kWeaponTitles[] = {"FOV", "Sens", "Show Gun", "Crosshair", "Crosshair Size",
                                         "Crosshair Color", "Mouse Accel"};
// Left edge and width of the grid's label column and of its seven field columns, in the frame.
constexpr int kGridLabelX = 120, kGridLabelWidth = 1260;
// Each column leaves a 60-twip gap after the previous one: the label column ends at 120+1260=1380
// and the first field column starts at 1440; 1440+570=2010 is followed by 2070, and 3330+1500=4830
// by 4890.
constexpr int kGridX[] = {1440, 2070, 2700, 3330, 4890, 5670, 6600};
constexpr int kGridWidth[] = {570, 570, 570, 1500, 720, 870, 720};
constexpr int kGridTitleY = 870, kGridTitleHeight = 390;
// Row k's top is 1290+360k, so row 9 sits at 4530; the frame's height works out to
// 1290+10*360+75=4965.
constexpr int kGridTop = 1290, kGridPitch = 360;

}  // namespace

void BattleWindow::build_client_tab(const ClientTab& t) {
  ui::TabPage& page = tabstrip.page(0);
  // Only client_cmbb is tested, yet under xb the code also uses client_tb, label_client and
  // members 1 and 4 to 7 of client_chkb, so a caller passes either all of the extras or none.
  const bool xb = static_cast<bool>(t.client_cmbb);  // the X-Battle window's extra rows

  constexpr int kPitch = 270;  // the client tab's check boxes
  // Check rows here are 270 apart, not kRows' 255; labels take the first 1680 twips of the
  // 2520-wide column.
  ui::Rows left(*this, page, {.x = 120, .top = kPageTop, .label_column = 1680, .width = 2520, .check_pitch = kPitch}, kRows);
  left.check({VH_NAMED(game_blood), "Blood", "cl_blood"});
  left.check({VH_NAMED(game_gibs), "Gibs", "cl_gibs"});
  left.check({VH_NAMED(game_grenadetrail), "Grenade Smoke Trail", "cl_grenadeTrail"});
  left.check({VH_NAMED(game_nailtrail), "Nail Smoke Trail", "cl_nailTrail"});
  left.check({VH_NAMED(game_rockettrail), "Rocket Smoke Trail", "cl_rocketTrail"});
  left.check({VH_NAMED(game_tinyrail), "Tiny Rail Trail", "cl_tinyRailTrail"});
  // The client_chkb indices don't follow screen order: [4] comes before [5] to [7], [1] comes
  // further down, and [0] is in the middle column.
  if (xb) left.check({VH_NAMED(t.client_chkb[4]), "Muzzle Flash", "cl_muzzleFlash"});
  left.check({VH_NAMED(player_weaponbob), "Weapon Bobbing", "cl_weaponBobbing"});
  left.check({VH_NAMED(player_viewbob), "View Bobbing", "cl_viewBobbing"});
  left.check({VH_NAMED(sound_althitsounds), "Q3-style Hit Sounds", "s_altHitSounds"});
  if (xb) {
    left.check({VH_NAMED(t.client_chkb[5]), "Ambient Sounds", "s_ambient"});
    left.check({VH_NAMED(t.client_chkb[6]), "Ammo Check on Switch", "cl_ammoCheck"});
    left.check({VH_NAMED(t.client_chkb[7]), "Q3-Style Zoom", "cl_q3Zoom"});
  }
  left.check({VH_NAMED(player_ammocolor), "Color Ammo", "hud_ammoColor"});
  if (xb) left.check({VH_NAMED(t.client_chkb[1]), "Alt Simple Items", "cl_altSimpleItems"});
  left.check({VH_NAMED(player_showjumps), "Show Jumps", "hud_showJumps"});
  left.check({VH_NAMED(player_showspeed), "Show Speed", "hud_showSpeed"});
  left.check({VH_NAMED(player_showteamhealth), "Show Team Health", "hud_showTeamHealth"});
  // Text box fields take the column's default field width and pitch, unlike the lists below.
  left.field({VH_NAMED(label_player_lagopos), "LagOMeter Position", VH_NAMED(player_lagopos), "hud_lagometerPosition"});
  left.field({VH_NAMED(label_rendering_ambientonly), "Ambient Light Only", VH_NAMED(rendering_ambientonly), "r_ambientLightOnly"});

  ui::Rows mid(*this, page, {.x = 2820, .top = kPageTop, .label_column = 1740, .width = 4080, .check_pitch = kPitch, .check_width = 2700}, kRows);
  constexpr int kListPitch = 345;
  // Every drop-down in the middle column goes through this lambda, so all list rows get a 345
  // pitch, taller than kRows' 330 field pitch; -1 is passed as the width.
  auto list = [&](ui::Named<ui::Label> label, const char* caption, ui::Named<ui::ItemList> l, Items items,
                  const char* tip) {
    mid.field({.label = label, .caption = caption, .field = l, .tip = tip, .items = items}, -1, kListPitch);
  };
  list(VH_NAMED(label_player_ammobar), "Ammo Bar", VH_NAMED(player_ammobar), kAmmoBarItems, "hud_ammoBar");
  list(VH_NAMED(label_player_ammovisible), "Ammo Visible", VH_NAMED(player_ammovisible), kVisibleItems, "hud_ammoVisible");
  // The HUD list's control, items and tip come from the window, because player_hud belongs to each
  // window and isn't built the same way in both.
  list(VH_NAMED(label_player_hud), "HUD", VH_NAMED(t.player_hud), t.hud_items, t.hud_tip);
  list(VH_NAMED(label_player_weaponhighlight), "Weapon Hightlight", VH_NAMED(player_weaponhighlight), kHighlightItems, "hud_weaponHighlight");
  list(VH_NAMED(label_player_weaponswitch), "Weapon Position", VH_NAMED(player_weaponswitch), kWeaponSwitchItems, "hud_weaponSwitch");
  list(VH_NAMED(label_player_weaponvisible), "Weapon Visible", VH_NAMED(player_weaponvisible), kVisibleItems, "hud_weaponVisible");
  list(VH_NAMED(label_player_drawtimer), "Draw Timer", VH_NAMED(player_drawtimer), kDrawTimerItems, "hud_drawTimer");
  if (xb) {
    list(t.label_client[1], "Rail Colors", t.client_cmbb[0], kRailColorItems, "cl_teamRails");
    list(t.label_client[4], "Alt Enemy Sounds", t.client_cmbb[1], kEnemySoundItems, "s_altEnemySounds");
    // The small font goes to every member of the client_cmbb array, not only to the two lists
    // placed above.
    for (ui::DropDown& l : *t.client_cmbb.members) l.set_font_size(ui::kSmallFont);
  }
  mid.check({VH_NAMED(player_editmaplocations), "Edit Map Locations", "cl_editMapLocations"});
  mid.check({VH_NAMED(game_jpeg), "Use JPEG Screenshots", "cl_useScreenShotJPEG"});
  // This check box is in both windows, with a caption and tip the window supplies.
  mid.check({VH_NAMED(t.client_chkb[0]), t.gimmick_caption, t.gimmick_tip});
  mid.skip(kRows.frame_gap);
  // Each frame opened on a column is closed by end_frame on that same column, with the inner Rows,
  // before the column places anything else; every frame in this file keeps that pairing.
  ui::Frame& overlay = mid.frame(VH_NAMED(frame_client_overlay), "Team Overlay");
  ui::Rows o(*this, overlay, mid.inside(1500), kRows);
  o.set_check_width(1800);
  o.field({.label = VH_NAMED(label_player_teamoverlay), .caption = "Draw Overlay", .field = VH_NAMED(player_teamoverlay), .tip = "hud_drawTeamOverlay", .items = kOverlayItems}, -1, kListPitch);
  // The Alpha box is 900 wide, narrower than the overlay list above it.
  o.field({VH_NAMED(label_player_overlayalpha), "Alpha", VH_NAMED(player_overlayalpha), "hud_teamOverlayAlpha"}, 900);
  o.check({VH_NAMED(player_drawself), "Draw Self", "hud_teamOverlayDrawSelf"});
  mid.end_frame(overlay, o);

  // The right column starts at 420, 60 twips above the other columns, as do the other columns here
  // that open with a frame. It spans 7020 to 10740, the right edge the weapon grid also reaches.
  ui::Rows right(*this, page, {.x = 7020, .top = kPageTop - 60, .width = 3720}, kRows);
  ui::Frame& skins = right.frame(VH_NAMED(frame_brightskins), "Skins");
  ui::Rows s(*this, skins, right.inside(2220), kRows);
  // A null start leaves the control on its setting's default; only the two rail colours pass one.
  // Each colour box is 1140 wide.
  auto color = [&](ui::Named<ui::Label> label, const char* caption, ui::Named<ui::TextBox> box, const char* tip,
                   const char* start = nullptr) {
    s.field({.label = label, .caption = caption, .field = box, .tip = tip, .start = start}, 1140);
  };
  color(VH_NAMED(label_player_enemylegs), "Enemy Legs Color", VH_NAMED(player_enemylegs), "cl_enemyColorLegs");
  color(VH_NAMED(label_player_enemyarms), "Enemy Arms Color", VH_NAMED(player_enemyarms), "cl_enemyColorArms");
  color(VH_NAMED(label_player_enemytorso), "Enemy Torso Color", VH_NAMED(player_enemytorso), "cl_enemyColorTorso");
  // The rail colours start in upper case, unlike their defaults (the other colours' rows put
  // theirs in upper case).
  if (xb) color(t.label_client[2], "Enemy Rail Color", t.client_tb[1], "cl_enemyColorRail", "FF0000");
  color(VH_NAMED(Label1), "Enemy Color Intensity", VH_NAMED(player_enemyintensity), "cl_enemyColorIntensity");
  color(VH_NAMED(label_player_teamlegs), "Team Legs Color", VH_NAMED(player_teamlegs), "cl_teamColorLegs");
  color(VH_NAMED(label_player_teamarms), "Team Arms Color", VH_NAMED(player_teamarms), "cl_teamColorArms");
  color(VH_NAMED(label_player_teamtorso), "Team Torso Color", VH_NAMED(player_teamtorso), "cl_teamColorTorso");
  if (xb) color(t.label_client[3], "Team Rail Color", t.client_tb[2], "cl_teamColorRail", "0000FF");
  color(VH_NAMED(label_player_teamintensity), "Team Color Intensity", VH_NAMED(player_teamintensity), "cl_teamColorIntensity");
  s.skip(kRows.frame_gap);
  ui::Frame& force = s.frame(VH_NAMED(frame_forceteamcolors), "Force Team Colors");
  ui::Rows f(*this, force, s.inside(), kRows);
  constexpr int kForceBox = 1260;
  // All the force-colour boxes share the tip cl_teamForceColors, so one setting is spread across
  // them. The boxes are 1260 wide, two to a row, 270 apart.
  f.checks_across({{VH_NAMED(t.player_teamforcecolors[0]), "Legs", "cl_teamForceColors"},
                   {VH_NAMED(t.player_teamforcecolors[1]), "Arms", "cl_teamForceColors"}},
                  kForceBox, kPitch);
  // With the extra rows the second row is Torso and Rail; without them Torso stands alone, and
  // member 3 is never placed.
  if (xb)
    f.checks_across({{VH_NAMED(t.player_teamforcecolors[2]), "Torso", "cl_teamForceColors"},
                     {VH_NAMED(t.player_teamforcecolors[3]), "Rail", "cl_teamForceColors"}},
                    kForceBox, kPitch);
  else
    f.checks_across({{VH_NAMED(t.player_teamforcecolors[2]), "Torso", "cl_teamForceColors"}}, kForceBox, kPitch);
  s.end_frame(force, f);
  right.end_frame(skins, s);
  ui::Frame& autoaction = right.frame(VH_NAMED(frame_player_autoaction), "Auto Action", "cl_autoAction");
  // This inner Rows is built from an explicit spec using kRows' inset and frame_top, not from
  // inside(); each Auto Action box carries the frame's tip.
  ui::Rows a(*this, autoaction, {.x = kRows.inset, .top = kRows.frame_top, .width = 1800, .check_pitch = kPitch}, kRows);
  a.check({VH_NAMED(player_autoaction[0]), "Stats Dump", "cl_autoAction"});
  a.check({VH_NAMED(player_autoaction[1]), "Screenshot", "cl_autoAction"});
  a.check({VH_NAMED(player_autoaction[2]), "Demo", "cl_autoAction"});
  right.end_frame(autoaction, a);
}

// Titles are indexed by grid column; an empty maccel drops both the last title and the last field
// column.
ui::Rows BattleWindow::build_client2_tab(ui::NamedArray<ui::Label> titles, ui::NamedArray<ui::TextBox> maccel) {
  ui::TabPage& page = tabstrip.page(1);
  ui::Rows left(*this, page, {.x = 120, .top = kPageTop - 60, .width = 3000}, kRows);
  ui::Frame& skipfx = left.frame(VH_NAMED(frame_game_skipfx), "Skip World Effects", "r_skipWorldFX");
  ui::Rows x(*this, skipfx, {.x = kRows.inset, .top = kRows.frame_top, .width = 1980}, kRows);
  // The loop count 5 must match the captions and the game_skipfx members placed. Box i stands for
  // bit i of the hidden total.
  const char* captions[] = {"Glow FX", "Item Spawn FX", "Jump Pad FX", "Teleporter FX", "Fog/Spark FX"};
  for (int i = 0; i < 5; ++i)
    x.check({VH_NAMED_AT(game_skipfx, i), captions[i], "r_skipWorldFX"});
  // This hidden label, beside the boxes, holds the bit sum that game_skipfx_Click recomputes; its
  // starting "0" matches no box being ticked.
  ui::place(*this, &skipfx, {VH_NAMED(game_skipfx_total), "0", nullptr, 2220, kRows.frame_top, 540, 255}).set_visible(false);
  left.end_frame(skipfx, x);

  // The grid frame is placed without a position here, because its final position depends on the
  // left column's width, which is only known once the column above is built.
  ui::Frame& grid = frame_game_weaponcfgs;
  ui::place(*this, &page, {VH_NAMED(frame_game_weaponcfgs), "Weapon Configs"});
  place_check(*this, grid, {VH_NAMED(game_weaponcfgs), "Enable Weapon Configs", "cl_weaponConfigs"},
              kGridLabelX, 300, 2580);
  ui::place(*this, &grid, {VH_NAMED(Label2), "Note: A value of \"-1\" indicates no change from current value.", nullptr, kGridLabelX, 600, 7200, 255});
  // The last column, "Mouse Accel", stands only with its fields.
  const size_t columns = std::size(kWeaponTitles) - (maccel ? 0 : 1);
  for (size_t c = 0; c < columns; ++c) {
    // Titles sit on one row at y 870, 390 high, centred in their column's width.
    ui::Control& title = ui::place(*this, &grid, {titles[static_cast<int>(c)], kWeaponTitles[c], nullptr, kGridX[c], kGridTitleY, kGridWidth[c], kGridTitleHeight});
    title.set_alignment(ui::Align::Center);
    title.set_font_size(ui::kSmallFont);
  }
  // Ten rows, one per kWeaponRows entry. All the fields in row k share the tip cl_weaponConfigk,
  // for example cl_weaponConfig3 for Hyperblaster.
  for (int k = 0; k < 10; ++k) {
    const auto i = static_cast<size_t>(k);
    const int y = kGridTop + k * kGridPitch;
    const std::string tip = "cl_weaponConfig" + std::to_string(k);
    // The label is placed 30 twips below the row top so its text lines up with the taller fields
    // beside it.
    ui::Control& row = ui::place(*this, &grid, {VH_NAMED_AT(label_game_weaponcfg, k), kWeaponRows[i].label, nullptr, kGridLabelX, y + 30, kGridLabelWidth, 255});
    row.set_font_size(ui::kSmallFont);
    row.set_spoken_name(kWeaponRows[i].weapon);  // the caption is cut short of the whole weapon
    auto field = [&](ui::Named<ui::Control> c, size_t column) {
      // Text boxes are 285 high and the lists 315. The spoken name joins the whole weapon and the
      // column title, such as "Rocket Launcher Crosshair Size".
      ui::place(*this, &grid, {c, nullptr, tip.c_str(), kGridX[column], y, kGridWidth[column], c->kind() == ui::Kind::TextBox ? 285 : 315})
          .set_spoken_name(std::string(kWeaponRows[i].weapon) + " " + kWeaponTitles[column]);
    };
    field(VH_NAMED_AT(game_weaponcfg_fov, k), 0);
    // "-1" is the "no change" value the note above describes; fov, sens, showgun and mouse accel
    // start on it.
    game_weaponcfg_fov[i].set_text("-1");
    field(VH_NAMED_AT(game_weaponcfg_sens, k), 1);
    game_weaponcfg_sens[i].set_text("-1");
    field(VH_NAMED_AT(game_weaponcfg_showgun, k), 2);
    game_weaponcfg_showgun[i].set_text("-1");
    field(VH_NAMED_AT(game_weaponcfg_xhaircustomfile, k), 3);  // filled by the load
    game_weaponcfg_xhaircustomfile[i].set_font_size(ui::kSmallFont);
    field(VH_NAMED_AT(game_weaponcfg_xhairsize, k), 4);
    fill(game_weaponcfg_xhairsize[i], kCrosshairSizeItems);
    // Row 0, Gauntlet, starts at 48 and the other rows at 24.
    game_weaponcfg_xhairsize[i].set_text(k == 0 ? "48" : "24");
    field(VH_NAMED_AT(game_weaponcfg_xhaircolor, k), 5);
    game_weaponcfg_xhaircolor[i].set_text(kWeaponRows[i].color);
    game_weaponcfg_xhaircolor[i].set_font_size(ui::kSmallFont);
    if (maccel) {
      field(maccel[k], 6);
      maccel[k]->set_text("-1");
    }
  }
  // The grid starts one inset right of the left column's right edge and stretches to 10740, so its
  // width is 10740 minus that start.
  const int right = left.x() + left.width() + kRows.inset;
  grid.set_position(right, kPageTop - 60, 10740 - right, kGridTop + 10 * kGridPitch + kRows.frame_bottom);
  // The returned column sits below the Skip World Effects frame, so the caller continues it there.
  return left;
}

// The indices in f choose members of the passed arrays; each frame's labels are consecutive,
// starting at the index given.
void BattleWindow::build_timeouts_overtime(ui::Rows& column, ui::NamedArray<ui::TextBox> tb,
                                           ui::NamedArray<ui::Label> label, ui::NamedArray<ui::DropDown> cmbb,
                                           const OvertimeFields& f) {
  constexpr int kShort = 720;
  ui::Frame& timeouts = column.frame(VH_NAMED(frame_server_timeout), "Timeouts");
  ui::Rows t(*this, timeouts, column.inside(900), kRows);
  // Count and Length boxes are 720 wide; the Type list keeps the default width and pitch.
  t.field({label[f.timeout_labels], "Count", tb[f.timeout_count], "match_timeoutCount"}, kShort);
  t.field({label[f.timeout_labels + 1], "Length", tb[f.timeout_length], "match_timeoutLength"}, kShort);
  column.end_frame(timeouts, t);
  ui::Frame& overtime = column.frame(VH_NAMED(frame_server_overtime), "Overtime");
  ui::Rows o(*this, overtime, column.inside(900), kRows);
  o.field({.label = label[f.overtime_labels], .caption = "Type", .field = cmbb[f.overtime_type], .tip = "match_overtime", .items = kOvertimeItems});
  o.field({label[f.overtime_labels + 1], "Count", tb[f.overtime_count], "match_overtimeCount"}, kShort);
  o.field({label[f.overtime_labels + 2], "Length", tb[f.overtime_length], "match_overtimeLength"}, kShort);
  column.end_frame(overtime, o);
  // "Count" and "Length" stand in both frames: each is spoken with its frame's caption.
  ui::set_spoken_names({{*tb[f.timeout_count], "Timeout Count"},
                        {*tb[f.timeout_length], "Timeout Length"},
                        {*tb[f.overtime_count], "Overtime Count"},
                        {*tb[f.overtime_length], "Overtime Length"}});
}

void BattleWindow::build_force_autoaction(ui::Rows& column) {
  ui::Frame& frame = column.frame(VH_NAMED(frame_server_autoaction), "Force Autoaction", "si_autoAction");
  ui::Rows a(*this, frame, column.inside(), kRows);
  constexpr int kBox = 1560;
  // Stats Dump and Screenshot share the first row; Demo stands alone on the second. Each box is
  // 1560 wide.
  a.checks_across({{VH_NAMED(server_autoaction[0]), "Stats Dump", "si_autoAction"},
                   {VH_NAMED(server_autoaction[1]), "Screenshot", "si_autoAction"}},
                  kBox);
  a.checks_across({{VH_NAMED(server_autoaction[2]), "Demo", "si_autoAction"}}, kBox);
  // The client's auto actions are captioned alike.
  constexpr const char* kForced[] = {"Force Stats Dump", "Force Screenshot", "Force Demo"};
  // The loop sets three spoken names, so server_autoaction needs at least three members.
  for (size_t i = 0; i < std::size(kForced); ++i) server_autoaction[i].set_spoken_name(kForced[i]);
  column.end_frame(frame, a);
}

ui::Rows BattleWindow::build_server_left(const ServerTab& t) {
  const auto T = VH_NAMED_ARRAY(t.server_tb);
  const auto L = VH_NAMED_ARRAY(t.label_server);
  constexpr int kShort = 720;
  // label_server and server_tb share this index: r is Max Respawn Time and r+1 is ScoreBot
  // Refresh.
  const int r = t.respawn;
  ui::Rows left(*this, tabstrip.page(3), {.x = 120, .top = kPageTop, .label_column = 1680, .width = 3120}, kRows);
  left.set_check_width(2400);
  left.check({VH_NAMED(t.server_chkb[0]), "Free Models", "si_freeModels"});
  left.check({VH_NAMED(t.server_chkb[1]), "Lock Marine Team", "g_lockMarine"});
  left.check({VH_NAMED(t.server_chkb[2]), "Lock Strogg Team", "g_lockStrogg"});
  left.check({VH_NAMED(t.server_chkb[3]), "Only Armor Team Dmg", "g_onlyArmorTD"}).set_font_size(ui::kSmallFont);
  // The window's own rows go between the four shared check boxes and "Alt Min Respawn Limit".
  left.rows(t.left);
  left.check({VH_NAMED(t.server_chkb[9]), "Alt Min Respawn Limit", "g_altMinRespawnLimit"});
  left.field({L[r], "Max Respawn Time", T[r], "g_maxRespawnTime"}, kShort);
  left.check({VH_NAMED(t.server_chkb[10]), "ScoreBot Support", "si_scoreBotSupport"});
  left.field({L[r + 1], "ScoreBot Refresh", T[r + 1], "si_scoreBotRefreshRate"}, kShort);
  L[r + 1]->set_alignment(ui::Align::Right);
  return left;
}

ui::Rows BattleWindow::build_server_middle(const ServerTab& t) {
  // The middle column starts at 3360, 120 twips past the left column's edge of 120+3120=3240.
  ui::Rows mid(*this, tabstrip.page(3), {.x = 3360, .top = kPageTop, .label_column = 1440, .width = 3240}, kRows);
  mid.rows(t.middle);
  // The small font is set once the window's rows are placed, since server_cmbb[0] is among them.
  t.server_cmbb[0].set_font_size(ui::kSmallFont);
  const int l = t.refpass_label, b = t.refpass_tb;
  // Ref Password uses the same 345 pitch as the list rows.
  mid.field({VH_NAMED_AT(t.label_server, l), "Ref Password", VH_NAMED_AT(t.server_tb, b), "net_serverRefereePassword"}, -1, 345);
  mid.skip(kRows.frame_gap);
  build_timeouts_overtime(mid, VH_NAMED_ARRAY(t.server_tb), VH_NAMED_ARRAY(t.label_server), VH_NAMED_ARRAY(t.server_cmbb), t.overtime);
  return mid;
}

ui::Rows BattleWindow::build_server_right() {
  // Spans 6720 to 10740, the same right edge as the client tab's right column.
  ui::Rows right(*this, tabstrip.page(3), {.x = 6720, .top = kPageTop - 60, .width = 4020}, kRows);
  build_force_autoaction(right);
  return right;
}

}  // namespace vh
