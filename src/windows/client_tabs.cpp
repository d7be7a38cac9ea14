// The client window's eight tabs: every control with its caption, items, start value and tool
// tip, one line per control in row order down each column (left column first), placed in twips.
// On the Input, Connection, Game and Graphics tabs units, gun fields and limit lists stand beside
// their fields, and the Input tab shares its page with the binds editor's fixed frame; the Player,
// Sound, Misc and User Variables tabs have the panel look, with their columns side by side.
#include <span>

#include "ui/layout_rows.h"
#include "windows/panel_rows.h"
#include "windows/client_crosshair.h"
#include "windows/main_window.h"

namespace vh {

namespace {

using Items = std::span<const char* const>;

constexpr const char* kSmoothItems[] = {"Off",       "2 samples", "3 samples", "4 samples",
                                        "5 samples", "6 samples", "7 samples", "8 samples"};
constexpr const char* kVerbosityItems[] = {"Normal", "Verbose", "Very Verbose"};
constexpr const char* kDownloadItems[] = {"Never", "Prompt", "Always"};
constexpr const char* kProxyModeItems[] = {"Don't use", "Read settings from environment", "Use CVar settings"};
constexpr const char* kGunViewItems[] = {"Q3 Style", "Shouldered Style"};
constexpr const char* kCrosshairSizeItems[] = {"16", "24", "32", "40", "48"};
constexpr const char* kAnisotropyItems[] = {"1x (None)", "2x", "4x", "8x", "16x"};
constexpr const char* kFilterItems[] = {"GL_LINEAR_MIPMAP_LINEAR",   "GL_LINEAR_MIPMAP_NEAREST",
                                        "GL_NEAREST_MIPMAP_LINEAR",  "GL_NEAREST_MIPMAP_NEAREST",
                                        "GL_LINEAR",                 "GL_NEAREST"};
constexpr const char* kLimitItems[] = {"64", "32", "16", "8", "4", "2", "1", "0"};
constexpr const char* kNormalCompressionItems[] = {"None", "256 Color", "RXGB"};
constexpr const char* kResolutionItems[] = {"Custom...", "320x240",  "400x300",   "512x384",   "640x480",
                                            "800x600",   "1024x768", "1152x864", "1280x1024", "1600x1200"};
constexpr const char* kAspectItems[] = {"4:3", "16:9", "16:10"};
constexpr const char* kAntiAliasItems[] = {"None", "2x", "4x", "6x (ATI Only)", "8x", "16x"};
constexpr const char* kDemoCompressionItems[] = {"None [fast/fast/large]", "LZW [fast/fast/medium-small]",
                                                 "LZSS [slow/fast/small]", "Huffman [fast/slow/medium]"};
constexpr const char* kTimestampItems[] = {"Off", "Milliseconds", "Seconds"};
constexpr const char* kUsageStatsItems[] = {"Don't Report", "Report & Prompt", "Report, No Prompt"};

constexpr int kNameMaxLength = 32766;
constexpr double kSmallFont = 6.75;

void fill(ui::ItemList& list, Items items) {
  for (const char* item : items) list.add_item(item);
}

// The client window's look: taller text and check boxes, labels centred on their fields, a wider
// caption band and gap at frames, unit labels as wide as their captions.
constexpr ui::RowStyle kRows{.text_height = 300, .check_height = 270, .line_height = 210, .check_drop = 15,
                             .frame_top = 300, .frame_gap = 120, .unit_width = 0};
constexpr int kCheckBoxWidth = 300;  // the box beside a check box's caption
constexpr int kPanelTop = 435;  // the panel tabs' first row
constexpr int kButtonWidth = 1200;
constexpr int kSmallCheckHeight = 255;  // a check box in the small font

// A column of rows: labels at x, fields label_column further right and field_width wide; check
// boxes end a box's width past the field column's start.
constexpr ui::ColumnSpec grid(int x, int y, int label_column, int field_width, int pitch = 0) {
  return {.x = x, .top = y, .label_column = label_column, .width = label_column + field_width, .pitch = pitch,
          .check_width = label_column + kCheckBoxWidth};
}

}  // namespace

void Main::build_player_tab() {
  ui::Rows r(*this, tabstrip.page(0), {.x = 120, .top = kPanelTop, .label_column = 1275, .width = 5250}, kPanelRows);
  r.text(label_player[0], "label_player", 0, "Name", player_tb[0], "player_tb", 0, "ui_name", "Player");
  r.text(label_player[1], "label_player", 1, "Clan", player_tb[1], "player_tb", 1, "ui_clan", "");
  r.list(label_player[2], "label_player", 2, "Model", player_model[0], "player_model", 0, "ui_model", {});
  r.list(label_player[3], "label_player", 3, "Backup Model", player_model[1], "player_model", 1, "ui_model_backup", {});
  r.list(label_player[4], "label_player", 4, "Marine Model", player_model[2], "player_model", 2, "ui_model_marine", {});
  r.list(label_player[5], "label_player", 5, "Strogg Model", player_model[3], "player_model", 3, "ui_model_strogg", {});
  r.check(player_chkb[0], "player_chkb", 0, "Always Run", "in_alwaysRun", 1);
  r.check(player_toggle[0], "player_toggle", 0, "Toggle Run", "in_toggleRun", 0);
  r.check(player_toggle[1], "player_toggle", 1, "Toggle Crouch", "in_toggleCrouch", 0);
  r.check(player_toggle[2], "player_toggle", 2, "Toggle Zoom", "in_toggleZoom", 0);
  r.plain(go_player_bob, "go_player_bob", -1, kButtonWidth).set_caption("Bob Settings");
  r.column({.x = 5550, .top = kPanelTop, .label_column = 1635, .width = 5235});
  r.plain(label_player_name, "label_player_name", -1);
  r.text(label_player[9], "label_player", 9, "Hitscan Tint (HSV)", player_tb[2], "player_tb", 2, "ui_hitscanTint", "120.0 0.6 1.0");
  r.check(player_chkb[1], "player_chkb", 1, "Show Gun", "ui_showGun", 1);
  r.check(player_chkb[2], "player_chkb", 2, "Auto Reload", "ui_autoReload", 1);
  r.check(player_chkb[3], "player_chkb", 3, "Auto Weapon Switch", "ui_autoSwitch", 1);
  r.list(label_player[6], "label_player", 6, "Force Model", player_model[4], "player_model", 4, "g_forceModel", {});
  r.list(label_player[7], "label_player", 7, "Force Marine", player_model[5], "player_model", 5, "g_forceMarineModel", {});
  r.list(label_player[8], "label_player", 8, "Force Strogg", player_model[6], "player_model", 6, "g_forceStroggModel", {});
  for (int i = 0; i < 3; ++i) player_tb[static_cast<size_t>(i)].set_max_length(kNameMaxLength);
}

void Main::build_input_tab() {
  // Placed left of the binds editor's frame, which stands at a fixed place on this page.
  ui::Rows page(*this, tabstrip.page(1), {.x = 120, .top = 480, .width = 3480}, kRows);
  ui::Frame& mouse = page.frame(frame_input_mouse, "frame_input_mouse", "Mouse Settings");
  ui::Rows m(*this, mouse, grid(120, kRows.frame_top, 1800, 1440, 330), kRows);
  m.check(input_chkb[0], "input_chkb", 0, "Enable Mouse", "in_mouse", 1);
  m.check(input_chkb[1], "input_chkb", 1, "Free Look", "in_freeLook", 1);
  m.list(label_input[0], "label_input", 0, "Smooth Mouse", input_cmbb[0], "input_cmbb", 0, "m_smooth", kSmoothItems);
  m.text(label_input[1], "label_input", 1, "Sensitivity", input_tb[0], "input_tb", 0, "sensitivity", "5");
  m.text(label_input[2], "label_input", 2, "Zoom Sensitivity %", input_tb[1], "input_tb", 1, "pm_zoomedSlow", "100");
  m.text(label_input[3], "label_input", 3, "Mouse Acceleration", input_tb[2], "input_tb", 2, "m_accel", "0");
  m.text(label_input[4], "label_input", 4, "Mouse Pitch Speed", input_tb[3], "input_tb", 3, "m_pitch", "0.022");
  m.text(label_input[5], "label_input", 5, "Mouse Yaw Speed", input_tb[4], "input_tb", 4, "m_yaw", "0.022");
  m.text(label_input[6], "label_input", 6, "Strafe Scale", input_tb[5], "input_tb", 5, "m_strafeScale", "6.25");
  m.list(label_input[7], "label_input", 7, "Strafe Smooth", input_cmbb[1], "input_cmbb", 1, "m_strafeSmooth", kSmoothItems);
  page.end_frame(mouse, m);
  ui::Frame& keys = page.frame(frame_input_keys, "frame_input_keys", "Key Settings");
  ui::Rows k(*this, keys, grid(120, kRows.frame_top, 1800, 1440, 330), kRows);
  k.text(label_input[8], "label_input", 8, "Key Pitch Speed", input_tb[6], "input_tb", 6, "in_pitchspeed", "140");
  k.text(label_input[9], "label_input", 9, "Key Yaw Speed", input_tb[7], "input_tb", 7, "in_yawspeed", "140");
  k.text(label_input[10], "label_input", 10, "Angle Speed Key", input_tb[8], "input_tb", 8, "in_anglespeedkey", "1.5");
  page.end_frame(keys, k);
}

void Main::build_connection_tab() {
  ui::Rows r(*this, tabstrip.page(2), grid(120, 480, 2100, 1200), kRows);
  r.text(label_connection[0], "label_connection", 0, "Max Rate (Downstream)", connection_tb[0], "connection_tb", 0, "net_clientMaxRate", "16000");
  r.caption(label_connection_units[0], "label_connection_units", 0, "Bytes/sec");
  r.text(label_connection[4], "label_connection", 4, "Usercmd Backups", connection_tb[4], "connection_tb", 4, "net_clientUsercmdBackup", "2");
  r.text(label_connection[2], "label_connection", 2, "Prediction", connection_tb[2], "connection_tb", 2, "net_clientPrediction", "10");
  r.caption(label_connection_units[1], "label_connection_units", 1, "ms");
  r.text(label_connection[9], "label_connection", 9, "Demo Prediction", connection_tb[7], "connection_tb", 7, "demo_prediction", "26");
  r.caption(label_connection_units[2], "label_connection_units", 2, "ms");
  r.text(label_connection[3], "label_connection", 3, "Error Decay", connection_tb[3], "connection_tb", 3, "net_predictionErrorDecay", "112");
  r.caption(label_connection_units[3], "label_connection_units", 3, "ms");
  r.text(label_connection[1], "label_connection", 1, "Force Latency", connection_tb[1], "connection_tb", 1, "net_forceLatency", "0");
  r.caption(label_connection_units[4], "label_connection_units", 4, "ms");
  r.text(label_connection[5], "label_connection", 5, "Force Drop", connection_tb[5], "connection_tb", 5, "net_forceDrop", "0");
  r.caption(label_connection_units[5], "label_connection_units", 5, "%");
  r.text(label_connection[6], "label_connection", 6, "Server Timeout", connection_tb[6], "connection_tb", 6, "net_clientServerTimeout", "60");
  r.caption(label_connection_units[6], "label_connection_units", 6, "seconds");
  r.list(label_connection[7], "label_connection", 7, "Verbosity", connection_cmbb[0], "connection_cmbb", 0, "net_verbose", kVerbosityItems);
  r.list(label_connection[8], "label_connection", 8, "Download", connection_cmbb[1], "connection_cmbb", 1, "net_clientDownload", kDownloadItems);
  r.check(connection_chkb[0], "connection_chkb", 0, "Show LagOMeter", "net_clientLagOMeter", 0);
  r.column({.x = 4620, .top = 480, .width = 5400});
  const ui::ColumnSpec inner = grid(120, kRows.frame_top, 1300, 3800);
  ui::Rows s(*this, r.frame(frame_socks, "frame_socks", "SOCKS Settings"), inner, kRows);
  s.check(connection_socks_chkb[0], "connection_socks_chkb", 0, "Enabled", "net_socksEnabled", 0);
  s.text(label_connection_socks[0], "label_connection_socks", 0, "Server", connection_socks_tb[0], "connection_socks_tb", 0, "net_socksServer", "");
  s.text(label_connection_socks[1], "label_connection_socks", 1, "Port", connection_socks_tb[1], "connection_socks_tb", 1, "net_socksPort", "1080");
  s.text(label_connection_socks[2], "label_connection_socks", 2, "Username", connection_socks_tb[2], "connection_socks_tb", 2, "net_socksUsername", "");
  s.text(label_connection_socks[3], "label_connection_socks", 3, "Password", connection_socks_tb[3], "connection_socks_tb", 3, "net_socksPassword", "");
  r.end_frame(frame_socks, s);
  ui::Rows h(*this, r.frame(frame_connection_http, "frame_connection_http", "Http Authentication"), inner, kRows);
  h.text(label_connection[10], "label_connection", 10, "Username", connection_tb[8], "connection_tb", 8, "net_httpUser", "");
  h.text(label_connection[11], "label_connection", 11, "Password", connection_tb[9], "connection_tb", 9, "net_httpPassword", "");
  r.end_frame(frame_connection_http, h);
  ui::Rows p(*this, r.frame(frame_connection_proxy, "frame_connection_proxy", "Download Proxy Server"), inner, kRows);
  p.text(label_connection[12], "label_connection", 12, "Address:Port", connection_tb[10], "connection_tb", 10, "net_httpProxy", "");
  p.list(label_connection[13], "label_connection", 13, "Config Mode", connection_cmbb[2], "connection_cmbb", 2, "net_httpProxyMode", kProxyModeItems);
  p.text(label_connection[14], "label_connection", 14, "Username", connection_tb[11], "connection_tb", 11, "net_httpProxyUser", "");
  p.text(label_connection[15], "label_connection", 15, "Password", connection_tb[12], "connection_tb", 12, "net_httpProxyPassword", "");
  r.end_frame(frame_connection_proxy, p);
  for (ui::TextBox* box : {&connection_socks_tb[3], &connection_tb[9], &connection_tb[12]}) box->set_password(true);
  for (ui::TextBox& box : connection_socks_tb) box.set_back_color(ui::BackColor::ButtonFace);
}

void Main::build_game_tab() {
  ui::Rows r(*this, tabstrip.page(3), grid(120, 480, 2000, 1920), kRows);
  r.check(game_chkb[0], "game_chkb", 0, "Decals", "g_decals", 1);
  r.check(game_chkb[1], "game_chkb", 1, "Double Vision", "g_doubleVision", 1);
  r.check(game_chkb[2], "game_chkb", 2, "Muzzle Flash", "g_muzzleFlash", 1);
  r.check(game_chkb[3], "game_chkb", 3, "Projectile Lights", "g_projectileLights", 1);
  r.check(game_chkb[4], "game_chkb", 4, "Show Player Shadow", "g_showPlayerShadow", 0);
  r.check(game_chkb[5], "game_chkb", 5, "Show HUD", "g_showHud", 1);
  r.check(game_chkb[6], "game_chkb", 6, "Simple Items", "g_simpleItems", 0);
  r.check(game_chkb[7], "game_chkb", 7, "No Item Shadows", "g_skipItemShadowsMP", 0);
  r.check(game_chkb[8], "game_chkb", 8, "No Player Shadows", "g_skipPlayerShadowsMP", 0);
  r.text(label_game[0], "label_game", 0, "Brass Time (seconds)", game_tb[0], "game_tb", 0, "g_brassTime", "1", 900);
  r.text(label_game[1], "label_game", 1, "FOV", game_tb[1], "game_tb", 1, "g_fov", "90", 900);
  r.list(label_game[2], "label_game", 2, "Gun View Style", game_cmbb_2, "game_cmbb", 2, "g_gunViewStyle", kGunViewItems);
  constexpr int kGunWidth = 600;
  r.text(label_game[3], "label_game", 3, "Gun Pitch/Roll/Yaw", game_tb[3], "game_tb", 3, "g_gunPitch", "0", kGunWidth);
  r.beside(game_tb[4], "game_tb", 4, "g_gunRoll", kGunWidth);
  r.beside(game_tb[5], "game_tb", 5, "g_gunYaw", kGunWidth);
  r.text(label_game[4], "label_game", 4, "Gun Offset X/Y/Z", game_tb[6], "game_tb", 6, "g_gunX", "0", kGunWidth);
  r.beside(game_tb[7], "game_tb", 7, "g_gunY", kGunWidth);
  r.beside(game_tb[8], "game_tb", 8, "g_gunZ", kGunWidth);
  for (int i : {4, 5, 7, 8}) game_tb[static_cast<size_t>(i)].set_text("0");
  r.column({.x = 4200, .top = 480, .width = 120 + 1700 + 4350 + 120});
  ui::Frame& frame = r.frame(frame_game_xhair, "frame_game_xhair", "Crosshair Setup");
  ui::Rows x(*this, frame, grid(120, kRows.frame_top, 1700, 4350), kRows);
  x.check(game_chkb[9], "game_chkb", 9, "Use Custom", "g_crosshairCustom", 0);
  x.list(label_game_xhair[0], "label_game_xhair", 0, "Custom Crosshair", game_cmbb[0], "game_cmbb", 0, "g_crosshairCustomFile", kCrosshairPaths);
  x.text(label_game_xhair[1], "label_game_xhair", 1, "Color (RGBA)", game_tb[2], "game_tb", 2, "g_crosshairColor", "1 1 1 1", 1500);
  x.list(label_game_xhair[2], "label_game_xhair", 2, "Size", game_cmbb[1], "game_cmbb", 1, "g_crosshairSize", kCrosshairSizeItems, 900);
  game_cmbb[0].set_font_size(kSmallFont);
  game_cmbb[0].set_back_color(ui::BackColor::ButtonFace);
  // The previews share one place below the fields, at most one of them visible.
  const int top = x.bottom() + kRows.field_pitch / 2;
  for (int k = 0; k < kCrosshairCount; ++k) {
    ui::Picture& picture = game_xhair_image[static_cast<size_t>(k)];
    x.fixed(picture, "game_xhair_image", k, 120 + 1700, top, kCrosshairImageWidth, kCrosshairImageHeight);
    picture.set_image(crosshair_image(k));
    picture.set_visible(false);
  }
  r.end_frame(frame, x);
}

void Main::build_graphics_tab() {
  ui::Rows page(*this, tabstrip.page(4), {.x = 60, .top = 480, .width = 5040}, kRows);
  ui::Frame& image = page.frame(frame_graphics_image, "frame_graphics_image", "Image Settings");
  ui::Rows i(*this, image, grid(120, kRows.frame_top, 1900, 2925), kRows);
  constexpr int kShortList = 1500, kNumber = 900, kDownsizeCheck = 2500, kPairCheck = 2300;
  i.list(label_graphics_image_anisotropy, "label_graphics_image_anisotropy", -1, "Anisotropy", graphics_image_anisotropy, "graphics_image_anisotropy", -1, "image_anisotropy", kAnisotropyItems, kShortList);
  i.list(label_graphics_image_filter, "label_graphics_image_filter", -1, "Image Filter", graphics_image_filter, "graphics_image_filter", -1, "image_filter", kFilterItems);
  i.text(label_graphics_image_lodbias, "label_graphics_image_lodbias", -1, "LOD Bias", graphics_image_lodbias, "graphics_image_lodbias", -1, "image_lodbias", "0", kNumber);
  i.check(graphics_image_usecache, "graphics_image_usecache", -1, "Use Cache", "image_useCache", 0);
  i.text(label_graphics_image_cachemax, "label_graphics_image_cachemax", -1, "Cache Size", graphics_image_cachemax, "graphics_image_cachemax", -1, "image_cacheMegs", "100", kNumber);
  i.caption(graphics_image_cache_units[0], "graphics_image_cache_units", 0, "MB");
  i.text(label_graphics_image_cachemin, "label_graphics_image_cachemin", -1, "Min Cache Size", graphics_image_cachemin, "graphics_image_cachemin", -1, "image_cacheMinK", "30", kNumber);
  i.caption(graphics_image_cache_units[1], "graphics_image_cache_units", 1, "KB");
  // Each downsize box with its "Limit:" list beside it.
  struct Downsize {
    ui::CheckBox& box;
    const char* box_name;
    const char* caption;
    const char* box_cvar;
    ui::Label& label;
    const char* label_name;
    ui::ComboBox& limit;
    const char* limit_name;
    const char* limit_cvar;
  };
  const Downsize downsizes[] = {
      {graphics_image_downsize, "graphics_image_downsize", "Downsize Normal Maps", "image_downSize",
       label_graphics_image_downsizelimit, "label_graphics_image_downsizelimit", graphics_image_downsizelimit,
       "graphics_image_downsizelimit", "image_downSizeLimit"},
      {graphics_image_downsizebump, "graphics_image_downsizebump", "Downsize Bump Maps", "image_downSizeBump",
       label_graphics_image_downsizebumplimit, "label_graphics_image_downsizebumplimit",
       graphics_image_downsizebumplimit, "graphics_image_downsizebumplimit", "image_downSizeBumpLimit"},
      {graphics_image_downsizespecular, "graphics_image_downsizespecular", "Downsize Specular Maps",
       "image_downSizeSpecular", label_graphics_image_downsizespeclimit, "label_graphics_image_downsizespeclimit",
       graphics_image_downsizespeclimit, "graphics_image_downsizespeclimit", "image_downSizeSpecularLimit"},
  };
  for (const Downsize& d : downsizes) {
    i.check(d.box, d.box_name, -1, d.caption, d.box_cvar, 0, kDownsizeCheck);
    i.caption(d.label, d.label_name, -1, "Limit:");
    i.beside(d.limit, d.limit_name, -1, d.limit_cvar, kNumber).set_label(&d.label);
    fill(d.limit, kLimitItems);
    d.limit.set_text("0");  // the last of the items
    d.limit.set_back_color(ui::BackColor::ButtonFace);
  }
  i.check(graphics_image_useall, "graphics_image_useall", -1, "Use All Formats", "image_useAllFormats", 1, kPairCheck);
  i.check_beside(graphics_image_compression, "graphics_image_compression", -1, "Use Compression", "image_useCompression", 1, kPairCheck);
  i.check(graphics_image_precompressed, "graphics_image_precompressed", -1, "Use Pre-compressed", "image_usePreCompressedTextures", 1, kPairCheck);
  i.check_beside(graphics_image_bgloads, "graphics_image_bgloads", -1, "Show Background Loads", "image_showBackgroundLoads", 0, kPairCheck);
  i.check(graphics_image_preload, "graphics_image_preload", -1, "Preload", "image_preload", 1, kPairCheck);
  i.check_beside(graphics_image_ignorehq, "graphics_image_ignorehq", -1, "Ignore HQ", "image_ignoreHighQuality", 0, kPairCheck);
  i.list(label_graphics_image_normalcompression, "label_graphics_image_normalcompression", -1, "Normal Compression", graphics_image_normalcompression, "graphics_image_normalcompression", -1, "image_useNormalCompression", kNormalCompressionItems, kShortList);
  graphics_image_cachemax.set_back_color(ui::BackColor::ButtonFace);
  graphics_image_cachemin.set_back_color(ui::BackColor::ButtonFace);
  page.end_frame(image, i);

  page.column({.x = 5160, .top = 480, .width = 5640});
  ui::Frame& rendering = page.frame(frame_graphics_rendering, "frame_graphics_rendering", "Rendering Settings");
  ui::Rows d(*this, rendering, grid(120, kRows.frame_top, 1250, 1500), kRows);
  constexpr int kCustomWidth = 600;
  d.list(label_graphics_rendering_mode, "label_graphics_rendering_mode", -1, "Resolution", graphics_rendering_mode, "graphics_rendering_mode", -1, "r_mode", kResolutionItems);
  // The custom size, width "x" height, beside the list; shown only for "Custom...".
  d.beside(graphics_rendering_custwidth, "graphics_rendering_custwidth", -1, "r_customWidth", kCustomWidth);
  d.caption(label_graphics_rendering_x, "label_graphics_rendering_x", -1, "x");
  d.beside(graphics_rendering_custheight, "graphics_rendering_custheight", -1, "r_customHeight", kCustomWidth);
  for (ui::Control* custom : std::initializer_list<ui::Control*>{&graphics_rendering_custwidth, &label_graphics_rendering_x,
                                                                 &graphics_rendering_custheight})
    custom->set_visible(false);
  d.list(label_graphics_rendering_aspect, "label_graphics_rendering_aspect", -1, "Aspect Ratio", graphics_rendering_aspect, "graphics_rendering_aspect", -1, "r_aspectRatio", kAspectItems);
  d.list(label_graphics_rendering_aa, "label_graphics_rendering_aa", -1, "Anti-aliasing", graphics_rendering_aa, "graphics_rendering_aa", -1, "r_multiSamples", kAntiAliasItems);
  d.text(label_graphics_rendering_refresh, "label_graphics_rendering_refresh", -1, "Refresh Rate", graphics_rendering_refresh, "graphics_rendering_refresh", -1, "r_displayRefresh", "0", kNumber);
  d.caption(graphics_rendering_refresh_units, "graphics_rendering_refresh_units", -1, "Hz");
  d.text(label_graphics_rendering_brightness, "label_graphics_rendering_brightness", -1, "Brightness", graphics_rendering_brightness, "graphics_rendering_brightness", -1, "r_brightness", "1.2", kNumber);
  d.text(label_graphics_rendering_gamma, "label_graphics_rendering_gamma", -1, "Gamma", graphics_rendering_gamma, "graphics_rendering_gamma", -1, "r_gamma", "1", kNumber);
  d.text(lable_graphics_rendering_lightscale, "lable_graphics_rendering_lightscale", -1, "Light Scale", graphics_rendering_lightscale, "graphics_rendering_lightscale", -1, "r_lightScale", "2", kNumber);
  d.text(label_graphics_rendering_lightradius, "label_graphics_rendering_lightradius", -1, "Light Radius", graphics_rendering_lightradius, "graphics_rendering_lightradius", -1, "r_lightSourceRadius", "0", kNumber);
  d.text(label_graphics_rendering_lightdetail, "label_graphics_rendering_lightdetail", -1, "Light Detail", graphics_rendering_lightdetail, "graphics_rendering_lightdetail", -1, "r_lightDetailLevel", "0", kNumber);
  d.text(label_graphics_rendering[0], "label_graphics_rendering", 0, "Effects Scale", graphics_rendering_tb[0], "graphics_rendering_tb", 0, "bse_scale", "1", kNumber);
  d.column(grid(3100, kRows.frame_top + kRows.field_pitch, 2000, 0));  // below the resolution row
  d.check(graphics_rendering_skipbump, "graphics_rendering_skipbump", -1, "No Bump Maps", "r_skipBump", 0);
  d.check(graphics_rendering_skipspec, "graphics_rendering_skipspec", -1, "No Specular Maps", "r_skipSpecular", 0);
  d.check(graphics_rendering_skipnewambient, "graphics_rendering_skipnewambient", -1, "No New Ambient", "r_skipNewAmbient", 0);
  d.check(graphics_rendering_fullscreen, "graphics_rendering_fullscreen", -1, "Fullscreen", "r_fullscreen", 1);
  d.check(graphics_rendering_jitter, "graphics_rendering_jitter", -1, "Jittered Sampling", "r_jitter", 0);
  d.check(graphics_rendering_chkb[0], "graphics_rendering_chkb", 0, "Strict Resolution", "r_strictResolutionMatch", 1);
  d.check(graphics_rendering_swapinterval, "graphics_rendering_swapinterval", -1, "Vertical Sync", "r_swapInterval", 0);
  d.check(graphics_rendering_finish, "graphics_rendering_finish", -1, "r_finish", "r_finish", 0);
  d.check(graphics_rendering_shadows, "graphics_rendering_shadows", -1, "Shadows", "r_shadows", 1);
  d.check(graphics_rendering_optimizedshadows, "graphics_rendering_optimizedshadows", -1, "Optimized Shadows", "r_useOptimizedShadows", 1);
  d.check(graphics_rendering_simpleinteraction, "graphics_rendering_simpleinteraction", -1, "Simple Interaction", "r_useSimpleInteraction", 0);
  d.check(graphics_rendering_nv20, "graphics_rendering_nv20", -1, "NV20 Mono Lights", "r_useNV20MonoLights", 1);
  d.check(graphics_rendering_mega, "graphics_rendering_mega", -1, "Skip Blend Lights", "r_skipBlendLights", 0);
  d.check(graphics_rendering_debris, "graphics_rendering_debris", -1, "Debris Effect", "bse_debris", 1);
  d.check(graphics_rendering_chkb[1], "graphics_rendering_chkb", 1, "Force Load Images", "r_forceLoadImages", 0);
  page.end_frame(rendering, d);
}

void Main::build_sound_tab() {
  ui::Rows r(*this, tabstrip.page(5), {.x = 120, .top = kPanelTop, .width = 3435}, kPanelRows);
  r.check(sound_chkb[0], "sound_chkb", 0, "No Sound", "s_noSound", 0);
  r.check(sound_chkb[1], "sound_chkb", 1, "Force 22kHz", "s_force22kHz", 0);
  r.check(sound_chkb[2], "sound_chkb", 2, "Reverse Channels", "s_reverse", 0);
  r.check(sound_chkb[3], "sound_chkb", 3, "Play Default Sound", "s_playDefaultSound", 1);
  r.check(sound_chkb[4], "sound_chkb", 4, "Frequency Shift", "s_frequencyShift", 1);
  r.check(sound_chkb[5], "sound_chkb", 5, "Occlusion", "s_useOcclusion", 1);
  r.check(sound_chkb[6], "sound_chkb", 6, "Quadratic Falloff", "s_quadraticFalloff", 0);
  r.check(sound_chkb[7], "sound_chkb", 7, "Use EAX Reverb", "s_useEAXReverb", 0);
  r.check(sound_chkb[8], "sound_chkb", 8, "Mute EAX Reverb", "s_muteEAXReverb", 0);
  r.check(sound_chkb[9], "sound_chkb", 9, "Use EAX Occlusion", "s_useEAXOcclusion", 0);
  r.check(sound_chkb[10], "sound_chkb", 10, "Use OpenAL", "s_useOpenAL", 0);
  ui::CheckBox& deferred = r.check(sound_chkb[11], "sound_chkb", 11, "OpenAL Deferred Settings", "s_useDeferredSettings", 1);
  deferred.set_font_size(kSmallFont);
  const ui::Layout& at = deferred.layout();
  deferred.set_position(at.x, at.y, at.width, kSmallCheckHeight);
  r.column({.x = 3735, .top = kPanelTop, .label_column = 2070, .width = 3435});
  r.text(label_sound_tb[0], "label_sound_tb", 0, "Number of Speakers", sound_tb[0], "sound_tb", 0, "s_numberOfSpeakers", "2");
  r.text(label_sound_tb[1], "label_sound_tb", 1, "Master Volume", sound_tb[1], "sound_tb", 1, "s_volume", "0.5");
  r.text(label_sound_tb[2], "label_sound_tb", 2, "Music Volume", sound_tb[2], "sound_tb", 2, "s_musicVolume", "0.5");
  r.text(label_sound_tb[3], "label_sound_tb", 3, "Max Channels Mixed", sound_tb[3], "sound_tb", 3, "s_maxChannelsMixed", "24");
  r.text(label_sound_tb[4], "label_sound_tb", 4, "Global Fraction", sound_tb[4], "sound_tb", 4, "s_globalFraction", "0.8");
  r.text(label_sound_tb[5], "label_sound_tb", 5, "Sub Fraction", sound_tb[5], "sound_tb", 5, "s_subFraction", "0.5");
  r.text(label_sound_tb[6], "label_sound_tb", 6, "Speaker Fraction", sound_tb[6], "sound_tb", 6, "s_speakerFraction", "0.65");
  r.text(label_sound_tb[7], "label_sound_tb", 7, "Radio Chatter Fraction", sound_tb[7], "sound_tb", 7, "s_radioChatterFraction", "0.9");
  r.text(label_sound_tb[8], "label_sound_tb", 8, "Min Stereo Sounds", sound_tb[8], "sound_tb", 8, "s_minStereo", "12");
  r.text(label_sound_tb[9], "label_sound_tb", 9, "Max Sounds Per Shader", sound_tb[9], "sound_tb", 9, "s_maxSoundsPerShader", "0");
  r.text(label_sound_tb[10], "label_sound_tb", 10, "Door Distance Add", sound_tb[10], "sound_tb", 10, "s_doorDistanceAdd", "150");
  r.text(label_sound_tb[11], "label_sound_tb", 11, "Spatialization Decay", sound_tb[11], "sound_tb", 11, "s_spatializationDecay", "2");
  r.column({.x = 7350, .top = kPanelTop, .width = 3435});
  ui::Frame& voice = r.frame(frame_sound_voice, "frame_sound_voice", "Voice Chat");
  ui::Rows v(*this, voice, r.inside(1380), kPanelRows);
  v.check(sound_chkb[12], "sound_chkb", 12, "Normalize Voice", "s_normalizeVoice", 1);
  v.check(sound_chkb[13], "sound_chkb", 13, "Voice Chat Echo", "s_voiceChatEcho", 0);
  v.check(sound_chkb[14], "sound_chkb", 14, "Voice Chat Receive", "s_voiceChatReceive", 1);
  v.check(sound_chkb[15], "sound_chkb", 15, "Voice Chat Send", "s_voiceChatSend", 1);
  v.check(sound_chkb[16], "sound_chkb", 16, "Voice Chat Test", "s_voiceChatTest", 0);
  v.text(label_sound_tb[12], "label_sound_tb", 12, "Mic Input Level", sound_tb[12], "sound_tb", 12, "s_micInputLevel", "6");
  v.text(label_sound_tb[13], "label_sound_tb", 13, "Voice Latency", sound_tb[13], "sound_tb", 13, "s_voiceLatency", "100");
  v.text(label_sound_tb[14], "label_sound_tb", 14, "Voice Volume", sound_tb[14], "sound_tb", 14, "s_voiceVolume", "1.0");
  r.end_frame(voice, v);
}

void Main::build_misc_tab() {
  ui::Rows r(*this, tabstrip.page(6), {.x = 120, .top = kPanelTop, .label_column = 2055, .width = 4515}, kPanelRows);
  r.list(label_misc[0], "label_misc", 0, "Demo Compression", misc_cmbb[0], "misc_cmbb", 0, "com_compressDemos", kDemoCompressionItems).set_font_size(kSmallFont);
  r.check(misc_chkb[0], "misc_chkb", 0, "Preload Demos", "com_preloadDemos", 0);
  r.check(misc_chkb[1], "misc_chkb", 1, "Purge All", "com_purgeAll", 0);
  r.check(misc_chkb[2], "misc_chkb", 2, "Log Multiplayer Stats", "com_logMPStats", 0);
  r.check(misc_chkb[3], "misc_chkb", 3, "Show Framerate", "com_showFPS", 0);
  r.check(misc_chkb[4], "misc_chkb", 4, "Use SMP", "r_useSMP", 0);
  r.check(misc_chkb[11], "misc_chkb", 11, "PunkBuster Client", "cl_punkbuster", 0);
  r.text(label_misc[1], "label_misc", 1, "Game Access Password", misc_tb[0], "misc_tb", 0, "password", "");
  r.text(label_misc[2], "label_misc", 2, "RCon Access Password", misc_tb[1], "misc_tb", 1, "net_clientRemoteConsolePassword", "");
  r.text(label_misc[6], "label_misc", 6, "Private Password", misc_tb[4], "misc_tb", 4, "privatePassword", "");
  r.list(label_misc[7], "label_misc", 7, "Report Usage Stats", misc_cmbb[2], "misc_cmbb", 2, "net_reportUsageStatistics", kUsageStatsItems);
  for (ui::TextBox* box : {&misc_tb[0], &misc_tb[1], &misc_tb[4]}) box->set_password(true);
  r.column({.x = 4815, .top = kPanelTop, .width = 3270});
  ui::Frame& console = r.frame(frame_misc_console, "frame_misc_console", "Console");
  ui::Rows c(*this, console, r.inside(1560), kPanelRows);
  c.check(misc_chkb[5], "misc_chkb", 5, "Allow Console", "com_allowConsole", 0);
  c.check(misc_chkb[6], "misc_chkb", 6, "No Console Print", "con_noPrint", 1);
  c.text(label_misc[3], "label_misc", 3, "Console Speed", misc_tb[2], "misc_tb", 2, "con_speed", "3");
  c.text(label_misc[4], "label_misc", 4, "Notify Time", misc_tb[3], "misc_tb", 3, "con_notifyTime", "3");
  c.list(label_misc[5], "label_misc", 5, "Timestamp Prints", misc_cmbb[1], "misc_cmbb", 1, "com_timestampPrints", kTimestampItems);
  r.end_frame(console, c);
  ui::Frame& windows = r.frame(frame_misc_windows, "frame_misc_windows", "Windows Settings");
  ui::Rows w(*this, windows, r.inside(), kPanelRows);
  w.check(misc_chkb[7], "misc_chkb", 7, "Allow Multiple Instances", "win_allowMultipleInstances", 0);
  w.check(misc_chkb[8], "misc_chkb", 8, "No Task Keys", "win_noTaskKeys", 0);
  w.check(misc_chkb[9], "misc_chkb", 9, "Allow Alt+Tab", "win_allowAltTab", 0);
  w.check(misc_chkb[10], "misc_chkb", 10, "Timer Update", "win_timerUpdate", 0);
  r.end_frame(windows, w);
  r.column({.x = 8265, .top = kPanelTop, .width = 2520});
  ui::Frame& avidemo = r.frame(frame_misc_avidemo, "frame_misc_avidemo", "aviDemo Settings");
  ui::Rows a(*this, avidemo, r.inside(1335), kPanelRows);
  a.text(label_misc_avi[0], "label_misc_avi", 0, "Width (pixels)", misc_avi[0], "misc_avi", 0, "com_aviDemoWidth", "256");
  a.text(label_misc_avi[1], "label_misc_avi", 1, "Height (pixels)", misc_avi[1], "misc_avi", 1, "com_aviDemoHeight", "256");
  a.text(label_misc_avi[2], "label_misc_avi", 2, "Samples", misc_avi[2], "misc_avi", 2, "com_aviDemoSamples", "16");
  a.text(label_misc_avi[3], "label_misc_avi", 3, "Tics", misc_avi[3], "misc_avi", 3, "com_aviDemoTics", "2");
  r.end_frame(avidemo, a);
}

void Main::build_user_variables_tab() {
  ui::Rows page(*this, tabstrip.page(7), {.x = 120, .top = kPanelTop, .width = 10665}, kPanelRows);
  ui::Frame& frame = page.frame(frame_uv, "frame_uv", "User-Defined Variables");
  ui::Rows u(*this, frame, page.inside(930), kPanelRows);
  u.text(label_uv[0], "label_uv", 0, "Var Name", uv_var[0], "uv_var", 0, "", "");
  u.text(label_uv[1], "label_uv", 1, "Value", uv_var[1], "uv_var", 1, "", "");
  u.plain(uv_button[0], "uv_button", 0, kButtonWidth).set_caption("Create Var");
  u.plain(uv_button[1], "uv_button", 1, kButtonWidth).set_caption("Delete Var");
  u.plain(uv_list, "uv_list", -1, -1, 2880);
  u.plain(label_uv_note, "label_uv_note", -1).set_caption("Note: All user-defined variables must begin with \"ua_\".");
  page.end_frame(frame, u);
}

}  // namespace vh
