// The client window's eight tabs: every control with its caption, items and tool tip (its start
// value is its setting's default), one line per control in row order down each column (left
// column first), placed in twips.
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
  r.text(VH_NAMED(label_player[0]), "Name", VH_NAMED(player_tb[0]), "ui_name");
  r.text(VH_NAMED(label_player[1]), "Clan", VH_NAMED(player_tb[1]), "ui_clan");
  r.list(VH_NAMED(label_player[2]), "Model", VH_NAMED(player_model[0]), {}, "ui_model");
  r.list(VH_NAMED(label_player[3]), "Backup Model", VH_NAMED(player_model[1]), {}, "ui_model_backup");
  r.list(VH_NAMED(label_player[4]), "Marine Model", VH_NAMED(player_model[2]), {}, "ui_model_marine");
  r.list(VH_NAMED(label_player[5]), "Strogg Model", VH_NAMED(player_model[3]), {}, "ui_model_strogg");
  r.check(VH_NAMED(player_chkb[0]), "Always Run", "in_alwaysRun");
  r.check(VH_NAMED(player_toggle[0]), "Toggle Run", "in_toggleRun");
  r.check(VH_NAMED(player_toggle[1]), "Toggle Crouch", "in_toggleCrouch");
  r.check(VH_NAMED(player_toggle[2]), "Toggle Zoom", "in_toggleZoom");
  r.plain(VH_NAMED(go_player_bob), kButtonWidth).set_caption("Bob Settings");
  r.column({.x = 5550, .top = kPanelTop, .label_column = 1635, .width = 5235});
  r.plain(VH_NAMED(label_player_name));
  r.text(VH_NAMED(label_player[9]), "Hitscan Tint (HSV)", VH_NAMED(player_tb[2]), "ui_hitscanTint");
  r.check(VH_NAMED(player_chkb[1]), "Show Gun", "ui_showGun");
  r.check(VH_NAMED(player_chkb[2]), "Auto Reload", "ui_autoReload");
  r.check(VH_NAMED(player_chkb[3]), "Auto Weapon Switch", "ui_autoSwitch");
  r.list(VH_NAMED(label_player[6]), "Force Model", VH_NAMED(player_model[4]), {}, "g_forceModel");
  r.list(VH_NAMED(label_player[7]), "Force Marine", VH_NAMED(player_model[5]), {}, "g_forceMarineModel");
  r.list(VH_NAMED(label_player[8]), "Force Strogg", VH_NAMED(player_model[6]), {}, "g_forceStroggModel");
  for (int i = 0; i < 3; ++i) player_tb[static_cast<size_t>(i)].set_max_length(kNameMaxLength);
}

void Main::build_input_tab() {
  // Placed left of the binds editor's frame, which stands at a fixed place on this page.
  ui::Rows page(*this, tabstrip.page(1), {.x = 120, .top = 480, .width = 3480}, kRows);
  ui::Frame& mouse = page.frame(VH_NAMED(frame_input_mouse), "Mouse Settings");
  ui::Rows m(*this, mouse, grid(120, kRows.frame_top, 1800, 1440, 330), kRows);
  m.check(VH_NAMED(input_chkb[0]), "Enable Mouse", "in_mouse");
  m.check(VH_NAMED(input_chkb[1]), "Free Look", "in_freeLook");
  m.list(VH_NAMED(label_input[0]), "Smooth Mouse", VH_NAMED(input_cmbb[0]), kSmoothItems, "m_smooth");
  m.text(VH_NAMED(label_input[1]), "Sensitivity", VH_NAMED(input_tb[0]), "sensitivity");
  m.text(VH_NAMED(label_input[2]), "Zoom Sensitivity %", VH_NAMED(input_tb[1]), "pm_zoomedSlow");
  m.text(VH_NAMED(label_input[3]), "Mouse Acceleration", VH_NAMED(input_tb[2]), "m_accel");
  m.text(VH_NAMED(label_input[4]), "Mouse Pitch Speed", VH_NAMED(input_tb[3]), "m_pitch");
  m.text(VH_NAMED(label_input[5]), "Mouse Yaw Speed", VH_NAMED(input_tb[4]), "m_yaw");
  m.text(VH_NAMED(label_input[6]), "Strafe Scale", VH_NAMED(input_tb[5]), "m_strafeScale");
  m.list(VH_NAMED(label_input[7]), "Strafe Smooth", VH_NAMED(input_cmbb[1]), kSmoothItems, "m_strafeSmooth");
  page.end_frame(mouse, m);
  ui::Frame& keys = page.frame(VH_NAMED(frame_input_keys), "Key Settings");
  ui::Rows k(*this, keys, grid(120, kRows.frame_top, 1800, 1440, 330), kRows);
  k.text(VH_NAMED(label_input[8]), "Key Pitch Speed", VH_NAMED(input_tb[6]), "in_pitchspeed");
  k.text(VH_NAMED(label_input[9]), "Key Yaw Speed", VH_NAMED(input_tb[7]), "in_yawspeed");
  k.text(VH_NAMED(label_input[10]), "Angle Speed Key", VH_NAMED(input_tb[8]), "in_anglespeedkey");
  page.end_frame(keys, k);
}

void Main::build_connection_tab() {
  ui::Rows r(*this, tabstrip.page(2), grid(120, 480, 2100, 1200), kRows);
  r.text(VH_NAMED(label_connection[0]), "Max Rate (Downstream)", VH_NAMED(connection_tb[0]), "net_clientMaxRate");
  r.caption(VH_NAMED(label_connection_units[0]), "Bytes/sec");
  r.text(VH_NAMED(label_connection[4]), "Usercmd Backups", VH_NAMED(connection_tb[4]), "net_clientUsercmdBackup");
  r.text(VH_NAMED(label_connection[2]), "Prediction", VH_NAMED(connection_tb[2]), "net_clientPrediction");
  r.caption(VH_NAMED(label_connection_units[1]), "ms");
  r.text(VH_NAMED(label_connection[9]), "Demo Prediction", VH_NAMED(connection_tb[7]), "demo_prediction");
  r.caption(VH_NAMED(label_connection_units[2]), "ms");
  r.text(VH_NAMED(label_connection[3]), "Error Decay", VH_NAMED(connection_tb[3]), "net_predictionErrorDecay");
  r.caption(VH_NAMED(label_connection_units[3]), "ms");
  r.text(VH_NAMED(label_connection[1]), "Force Latency", VH_NAMED(connection_tb[1]), "net_forceLatency");
  r.caption(VH_NAMED(label_connection_units[4]), "ms");
  r.text(VH_NAMED(label_connection[5]), "Force Drop", VH_NAMED(connection_tb[5]), "net_forceDrop");
  r.caption(VH_NAMED(label_connection_units[5]), "%");
  r.text(VH_NAMED(label_connection[6]), "Server Timeout", VH_NAMED(connection_tb[6]), "net_clientServerTimeout");
  r.caption(VH_NAMED(label_connection_units[6]), "seconds");
  r.list(VH_NAMED(label_connection[7]), "Verbosity", VH_NAMED(connection_cmbb[0]), kVerbosityItems, "net_verbose");
  r.list(VH_NAMED(label_connection[8]), "Download", VH_NAMED(connection_cmbb[1]), kDownloadItems, "net_clientDownload");
  r.check(VH_NAMED(connection_chkb[0]), "Show LagOMeter", "net_clientLagOMeter");
  r.column({.x = 4620, .top = 480, .width = 5400});
  const ui::ColumnSpec inner = grid(120, kRows.frame_top, 1300, 3800);
  ui::Rows s(*this, r.frame(VH_NAMED(frame_socks), "SOCKS Settings"), inner, kRows);
  s.check(VH_NAMED(connection_socks_chkb[0]), "Enabled", "net_socksEnabled");
  s.text(VH_NAMED(label_connection_socks[0]), "Server", VH_NAMED(connection_socks_tb[0]), "net_socksServer");
  s.text(VH_NAMED(label_connection_socks[1]), "Port", VH_NAMED(connection_socks_tb[1]), "net_socksPort");
  s.text(VH_NAMED(label_connection_socks[2]), "Username", VH_NAMED(connection_socks_tb[2]), "net_socksUsername");
  s.text(VH_NAMED(label_connection_socks[3]), "Password", VH_NAMED(connection_socks_tb[3]), "net_socksPassword");
  r.end_frame(frame_socks, s);
  ui::Rows h(*this, r.frame(VH_NAMED(frame_connection_http), "Http Authentication"), inner, kRows);
  h.text(VH_NAMED(label_connection[10]), "Username", VH_NAMED(connection_tb[8]), "net_httpUser");
  h.text(VH_NAMED(label_connection[11]), "Password", VH_NAMED(connection_tb[9]), "net_httpPassword");
  r.end_frame(frame_connection_http, h);
  ui::Rows p(*this, r.frame(VH_NAMED(frame_connection_proxy), "Download Proxy Server"), inner, kRows);
  p.text(VH_NAMED(label_connection[12]), "Address:Port", VH_NAMED(connection_tb[10]), "net_httpProxy");
  p.list(VH_NAMED(label_connection[13]), "Config Mode", VH_NAMED(connection_cmbb[2]), kProxyModeItems, "net_httpProxyMode");
  p.text(VH_NAMED(label_connection[14]), "Username", VH_NAMED(connection_tb[11]), "net_httpProxyUser");
  p.text(VH_NAMED(label_connection[15]), "Password", VH_NAMED(connection_tb[12]), "net_httpProxyPassword");
  r.end_frame(frame_connection_proxy, p);
  for (ui::TextBox* box : {&connection_socks_tb[3], &connection_tb[9], &connection_tb[12]}) box->set_password(true);
  for (ui::TextBox& box : connection_socks_tb) box.set_back_color(ui::BackColor::ButtonFace);
}

void Main::build_game_tab() {
  ui::Rows r(*this, tabstrip.page(3), grid(120, 480, 2000, 1920), kRows);
  r.check(VH_NAMED(game_chkb[0]), "Decals", "g_decals");
  r.check(VH_NAMED(game_chkb[1]), "Double Vision", "g_doubleVision");
  r.check(VH_NAMED(game_chkb[2]), "Muzzle Flash", "g_muzzleFlash");
  r.check(VH_NAMED(game_chkb[3]), "Projectile Lights", "g_projectileLights");
  r.check(VH_NAMED(game_chkb[4]), "Show Player Shadow", "g_showPlayerShadow");
  r.check(VH_NAMED(game_chkb[5]), "Show HUD", "g_showHud");
  r.check(VH_NAMED(game_chkb[6]), "Simple Items", "g_simpleItems");
  r.check(VH_NAMED(game_chkb[7]), "No Item Shadows", "g_skipItemShadowsMP");
  r.check(VH_NAMED(game_chkb[8]), "No Player Shadows", "g_skipPlayerShadowsMP");
  r.text(VH_NAMED(label_game[0]), "Brass Time (seconds)", VH_NAMED(game_tb[0]), "g_brassTime", 900);
  r.text(VH_NAMED(label_game[1]), "FOV", VH_NAMED(game_tb[1]), "g_fov", 900);
  r.list(VH_NAMED(label_game[2]), "Gun View Style", VH_NAMED(game_cmbb_2), kGunViewItems, "g_gunViewStyle");
  constexpr int kGunWidth = 600;
  r.text(VH_NAMED(label_game[3]), "Gun Pitch/Roll/Yaw", VH_NAMED(game_tb[3]), "g_gunPitch", kGunWidth);
  r.beside(VH_NAMED(game_tb[4]), "g_gunRoll", kGunWidth);
  r.beside(VH_NAMED(game_tb[5]), "g_gunYaw", kGunWidth);
  r.text(VH_NAMED(label_game[4]), "Gun Offset X/Y/Z", VH_NAMED(game_tb[6]), "g_gunX", kGunWidth);
  r.beside(VH_NAMED(game_tb[7]), "g_gunY", kGunWidth);
  r.beside(VH_NAMED(game_tb[8]), "g_gunZ", kGunWidth);
  for (int i : {4, 5, 7, 8}) game_tb[static_cast<size_t>(i)].set_text("0");
  // Each gun label names the three fields of its row.
  for (int i : {4, 5}) game_tb[static_cast<size_t>(i)].set_label(&label_game[3]);
  for (int i : {7, 8}) game_tb[static_cast<size_t>(i)].set_label(&label_game[4]);
  r.column({.x = 4200, .top = 480, .width = 120 + 1700 + 4350 + 120});
  ui::Frame& frame = r.frame(VH_NAMED(frame_game_xhair), "Crosshair Setup");
  ui::Rows x(*this, frame, grid(120, kRows.frame_top, 1700, 4350), kRows);
  x.check(VH_NAMED(game_chkb[9]), "Use Custom", "g_crosshairCustom");
  x.list(VH_NAMED(label_game_xhair[0]), "Custom Crosshair", VH_NAMED(game_cmbb[0]), kCrosshairPaths, "g_crosshairCustomFile");
  x.text(VH_NAMED(label_game_xhair[1]), "Color (RGBA)", VH_NAMED(game_tb[2]), "g_crosshairColor", 1500);
  x.list(VH_NAMED(label_game_xhair[2]), "Size", VH_NAMED(game_cmbb[1]), kCrosshairSizeItems, "g_crosshairSize", 900);
  game_cmbb[0].set_font_size(ui::kSmallFont);
  game_cmbb[0].set_back_color(ui::BackColor::ButtonFace);
  // The previews share one place below the fields, at most one of them visible.
  const int top = x.bottom() + kRows.field_pitch / 2;
  for (int k = 0; k < kCrosshairCount; ++k) {
    ui::Picture& picture = game_xhair_image[static_cast<size_t>(k)];
    x.fixed(VH_NAMED_AT(game_xhair_image, k), 120 + 1700, top, kCrosshairImageWidth, kCrosshairImageHeight);
    picture.set_image(crosshair_image(k));
    picture.set_visible(false);
  }
  r.end_frame(frame, x);
}

void Main::build_graphics_tab() {
  ui::Rows page(*this, tabstrip.page(4), {.x = 60, .top = 480, .width = 5040}, kRows);
  ui::Frame& image = page.frame(VH_NAMED(frame_graphics_image), "Image Settings");
  ui::Rows i(*this, image, grid(120, kRows.frame_top, 1900, 2925), kRows);
  constexpr int kShortList = 1500, kNumber = 900, kDownsizeCheck = 2500, kPairCheck = 2300;
  i.list(VH_NAMED(label_graphics_image_anisotropy), "Anisotropy", VH_NAMED(graphics_image_anisotropy), kAnisotropyItems, "image_anisotropy", kShortList);
  i.list(VH_NAMED(label_graphics_image_filter), "Image Filter", VH_NAMED(graphics_image_filter), kFilterItems, "image_filter");
  i.text(VH_NAMED(label_graphics_image_lodbias), "LOD Bias", VH_NAMED(graphics_image_lodbias), "image_lodbias", kNumber);
  i.check(VH_NAMED(graphics_image_usecache), "Use Cache", "image_useCache");
  i.text(VH_NAMED(label_graphics_image_cachemax), "Cache Size", VH_NAMED(graphics_image_cachemax), "image_cacheMegs", kNumber);
  i.caption(VH_NAMED(graphics_image_cache_units[0]), "MB");
  i.text(VH_NAMED(label_graphics_image_cachemin), "Min Cache Size", VH_NAMED(graphics_image_cachemin), "image_cacheMinK", kNumber);
  i.caption(VH_NAMED(graphics_image_cache_units[1]), "KB");
  // Each downsize box with its "Limit:" list beside it.
  struct Downsize {
    ui::CheckSpec box;
    ui::Named<ui::Label> label;
    ui::Named<ui::ComboBox> limit;
    const char* limit_cvar;
  };
  const Downsize downsizes[] = {
      {{VH_NAMED(graphics_image_downsize), "Downsize Normal Maps", "image_downSize"}, VH_NAMED(label_graphics_image_downsizelimit), VH_NAMED(graphics_image_downsizelimit), "image_downSizeLimit"},
      {{VH_NAMED(graphics_image_downsizebump), "Downsize Bump Maps", "image_downSizeBump"}, VH_NAMED(label_graphics_image_downsizebumplimit), VH_NAMED(graphics_image_downsizebumplimit), "image_downSizeBumpLimit"},
      {{VH_NAMED(graphics_image_downsizespecular), "Downsize Specular Maps", "image_downSizeSpecular"}, VH_NAMED(label_graphics_image_downsizespeclimit), VH_NAMED(graphics_image_downsizespeclimit), "image_downSizeSpecularLimit"},
  };
  for (const Downsize& d : downsizes) {
    i.check(d.box, kDownsizeCheck);
    i.caption(d.label, "Limit:");
    i.beside(d.limit, d.limit_cvar, kNumber).set_label(d.label.control);
    fill(*d.limit, kLimitItems);
    d.limit->set_text("0");  // the last of the items
    d.limit->set_back_color(ui::BackColor::ButtonFace);
  }
  i.check(VH_NAMED(graphics_image_useall), "Use All Formats", "image_useAllFormats", kPairCheck);
  i.check_beside(VH_NAMED(graphics_image_compression), "Use Compression", "image_useCompression", kPairCheck);
  i.check(VH_NAMED(graphics_image_precompressed), "Use Pre-compressed", "image_usePreCompressedTextures", kPairCheck);
  i.check_beside(VH_NAMED(graphics_image_bgloads), "Show Background Loads", "image_showBackgroundLoads", kPairCheck);
  i.check(VH_NAMED(graphics_image_preload), "Preload", "image_preload", kPairCheck);
  i.check_beside(VH_NAMED(graphics_image_ignorehq), "Ignore HQ", "image_ignoreHighQuality", kPairCheck);
  i.list(VH_NAMED(label_graphics_image_normalcompression), "Normal Compression", VH_NAMED(graphics_image_normalcompression), kNormalCompressionItems, "image_useNormalCompression", kShortList);
  graphics_image_cachemax.set_back_color(ui::BackColor::ButtonFace);
  graphics_image_cachemin.set_back_color(ui::BackColor::ButtonFace);
  page.end_frame(image, i);

  page.column({.x = 5160, .top = 480, .width = 5640});
  ui::Frame& rendering = page.frame(VH_NAMED(frame_graphics_rendering), "Rendering Settings");
  ui::Rows d(*this, rendering, grid(120, kRows.frame_top, 1250, 1500), kRows);
  constexpr int kCustomWidth = 600;
  d.list(VH_NAMED(label_graphics_rendering_mode), "Resolution", VH_NAMED(graphics_rendering_mode), kResolutionItems, "r_mode");
  // The custom size, width "x" height, beside the list; shown only for "Custom...".
  d.beside(VH_NAMED(graphics_rendering_custwidth), "r_customWidth", kCustomWidth);
  d.caption(VH_NAMED(label_graphics_rendering_x), "x");
  d.beside(VH_NAMED(graphics_rendering_custheight), "r_customHeight", kCustomWidth);
  for (ui::Control* custom : std::initializer_list<ui::Control*>{&graphics_rendering_custwidth, &label_graphics_rendering_x,
                                                                 &graphics_rendering_custheight})
    custom->set_visible(false);
  d.list(VH_NAMED(label_graphics_rendering_aspect), "Aspect Ratio", VH_NAMED(graphics_rendering_aspect), kAspectItems, "r_aspectRatio");
  d.list(VH_NAMED(label_graphics_rendering_aa), "Anti-aliasing", VH_NAMED(graphics_rendering_aa), kAntiAliasItems, "r_multiSamples");
  d.text(VH_NAMED(label_graphics_rendering_refresh), "Refresh Rate", VH_NAMED(graphics_rendering_refresh), "r_displayRefresh", kNumber);
  d.caption(VH_NAMED(graphics_rendering_refresh_units), "Hz");
  d.text(VH_NAMED(label_graphics_rendering_brightness), "Brightness", VH_NAMED(graphics_rendering_brightness), "r_brightness", kNumber);
  d.text(VH_NAMED(label_graphics_rendering_gamma), "Gamma", VH_NAMED(graphics_rendering_gamma), "r_gamma", kNumber);
  d.text(VH_NAMED(lable_graphics_rendering_lightscale), "Light Scale", VH_NAMED(graphics_rendering_lightscale), "r_lightScale", kNumber);
  d.text(VH_NAMED(label_graphics_rendering_lightradius), "Light Radius", VH_NAMED(graphics_rendering_lightradius), "r_lightSourceRadius", kNumber);
  d.text(VH_NAMED(label_graphics_rendering_lightdetail), "Light Detail", VH_NAMED(graphics_rendering_lightdetail), "r_lightDetailLevel", kNumber);
  d.text(VH_NAMED(label_graphics_rendering[0]), "Effects Scale", VH_NAMED(graphics_rendering_tb[0]), "bse_scale", kNumber);
  d.column(grid(3100, kRows.frame_top + kRows.field_pitch, 2000, 0));  // below the resolution row
  d.check(VH_NAMED(graphics_rendering_skipbump), "No Bump Maps", "r_skipBump");
  d.check(VH_NAMED(graphics_rendering_skipspec), "No Specular Maps", "r_skipSpecular");
  d.check(VH_NAMED(graphics_rendering_skipnewambient), "No New Ambient", "r_skipNewAmbient");
  d.check(VH_NAMED(graphics_rendering_fullscreen), "Fullscreen", "r_fullscreen");
  d.check(VH_NAMED(graphics_rendering_jitter), "Jittered Sampling", "r_jitter");
  d.check(VH_NAMED(graphics_rendering_chkb[0]), "Strict Resolution", "r_strictResolutionMatch");
  d.check(VH_NAMED(graphics_rendering_swapinterval), "Vertical Sync", "r_swapInterval");
  d.check(VH_NAMED(graphics_rendering_finish), "r_finish", "r_finish");
  d.check(VH_NAMED(graphics_rendering_shadows), "Shadows", "r_shadows");
  d.check(VH_NAMED(graphics_rendering_optimizedshadows), "Optimized Shadows", "r_useOptimizedShadows");
  d.check(VH_NAMED(graphics_rendering_simpleinteraction), "Simple Interaction", "r_useSimpleInteraction");
  d.check(VH_NAMED(graphics_rendering_nv20), "NV20 Mono Lights", "r_useNV20MonoLights");
  d.check(VH_NAMED(graphics_rendering_mega), "Skip Blend Lights", "r_skipBlendLights");
  d.check(VH_NAMED(graphics_rendering_debris), "Debris Effect", "bse_debris");
  d.check(VH_NAMED(graphics_rendering_chkb[1]), "Force Load Images", "r_forceLoadImages");
  page.end_frame(rendering, d);
}

void Main::build_sound_tab() {
  ui::Rows r(*this, tabstrip.page(5), {.x = 120, .top = kPanelTop, .width = 3435}, kPanelRows);
  r.check(VH_NAMED(sound_chkb[0]), "No Sound", "s_noSound");
  r.check(VH_NAMED(sound_chkb[1]), "Force 22kHz", "s_force22kHz");
  r.check(VH_NAMED(sound_chkb[2]), "Reverse Channels", "s_reverse");
  r.check(VH_NAMED(sound_chkb[3]), "Play Default Sound", "s_playDefaultSound");
  r.check(VH_NAMED(sound_chkb[4]), "Frequency Shift", "s_frequencyShift");
  r.check(VH_NAMED(sound_chkb[5]), "Occlusion", "s_useOcclusion");
  r.check(VH_NAMED(sound_chkb[6]), "Quadratic Falloff", "s_quadraticFalloff");
  r.check(VH_NAMED(sound_chkb[7]), "Use EAX Reverb", "s_useEAXReverb");
  r.check(VH_NAMED(sound_chkb[8]), "Mute EAX Reverb", "s_muteEAXReverb");
  r.check(VH_NAMED(sound_chkb[9]), "Use EAX Occlusion", "s_useEAXOcclusion");
  r.check(VH_NAMED(sound_chkb[10]), "Use OpenAL", "s_useOpenAL");
  ui::CheckBox& deferred = r.check(VH_NAMED(sound_chkb[11]), "OpenAL Deferred Settings", "s_useDeferredSettings");
  deferred.set_font_size(ui::kSmallFont);
  const ui::Layout& at = deferred.layout();
  deferred.set_position(at.x, at.y, at.width, kSmallCheckHeight);
  r.column({.x = 3735, .top = kPanelTop, .label_column = 2070, .width = 3435});
  r.text(VH_NAMED(label_sound_tb[0]), "Number of Speakers", VH_NAMED(sound_tb[0]), "s_numberOfSpeakers");
  r.text(VH_NAMED(label_sound_tb[1]), "Master Volume", VH_NAMED(sound_tb[1]), "s_volume");
  r.text(VH_NAMED(label_sound_tb[2]), "Music Volume", VH_NAMED(sound_tb[2]), "s_musicVolume");
  r.text(VH_NAMED(label_sound_tb[3]), "Max Channels Mixed", VH_NAMED(sound_tb[3]), "s_maxChannelsMixed");
  r.text(VH_NAMED(label_sound_tb[4]), "Global Fraction", VH_NAMED(sound_tb[4]), "s_globalFraction");
  r.text(VH_NAMED(label_sound_tb[5]), "Sub Fraction", VH_NAMED(sound_tb[5]), "s_subFraction");
  r.text(VH_NAMED(label_sound_tb[6]), "Speaker Fraction", VH_NAMED(sound_tb[6]), "s_speakerFraction");
  r.text(VH_NAMED(label_sound_tb[7]), "Radio Chatter Fraction", VH_NAMED(sound_tb[7]), "s_radioChatterFraction");
  r.text(VH_NAMED(label_sound_tb[8]), "Min Stereo Sounds", VH_NAMED(sound_tb[8]), "s_minStereo");
  r.text(VH_NAMED(label_sound_tb[9]), "Max Sounds Per Shader", VH_NAMED(sound_tb[9]), "s_maxSoundsPerShader");
  r.text(VH_NAMED(label_sound_tb[10]), "Door Distance Add", VH_NAMED(sound_tb[10]), "s_doorDistanceAdd");
  r.text(VH_NAMED(label_sound_tb[11]), "Spatialization Decay", VH_NAMED(sound_tb[11]), "s_spatializationDecay");
  r.column({.x = 7350, .top = kPanelTop, .width = 3435});
  ui::Frame& voice = r.frame(VH_NAMED(frame_sound_voice), "Voice Chat");
  ui::Rows v(*this, voice, r.inside(1380), kPanelRows);
  v.check(VH_NAMED(sound_chkb[12]), "Normalize Voice", "s_normalizeVoice");
  v.check(VH_NAMED(sound_chkb[13]), "Voice Chat Echo", "s_voiceChatEcho");
  v.check(VH_NAMED(sound_chkb[14]), "Voice Chat Receive", "s_voiceChatReceive");
  v.check(VH_NAMED(sound_chkb[15]), "Voice Chat Send", "s_voiceChatSend");
  v.check(VH_NAMED(sound_chkb[16]), "Voice Chat Test", "s_voiceChatTest");
  v.text(VH_NAMED(label_sound_tb[12]), "Mic Input Level", VH_NAMED(sound_tb[12]), "s_micInputLevel");
  v.text(VH_NAMED(label_sound_tb[13]), "Voice Latency", VH_NAMED(sound_tb[13]), "s_voiceLatency");
  v.text(VH_NAMED(label_sound_tb[14]), "Voice Volume", VH_NAMED(sound_tb[14]), "s_voiceVolume");
  r.end_frame(voice, v);
}

void Main::build_misc_tab() {
  ui::Rows r(*this, tabstrip.page(6), {.x = 120, .top = kPanelTop, .label_column = 2055, .width = 4515}, kPanelRows);
  r.list(VH_NAMED(label_misc[0]), "Demo Compression", VH_NAMED(misc_cmbb[0]), kDemoCompressionItems, "com_compressDemos").set_font_size(ui::kSmallFont);
  r.check(VH_NAMED(misc_chkb[0]), "Preload Demos", "com_preloadDemos");
  r.check(VH_NAMED(misc_chkb[1]), "Purge All", "com_purgeAll");
  r.check(VH_NAMED(misc_chkb[2]), "Log Multiplayer Stats", "com_logMPStats");
  r.check(VH_NAMED(misc_chkb[3]), "Show Framerate", "com_showFPS");
  r.check(VH_NAMED(misc_chkb[4]), "Use SMP", "r_useSMP");
  r.check(VH_NAMED(misc_chkb[11]), "PunkBuster Client", "cl_punkbuster");
  r.text(VH_NAMED(label_misc[1]), "Game Access Password", VH_NAMED(misc_tb[0]), "password");
  r.text(VH_NAMED(label_misc[2]), "RCon Access Password", VH_NAMED(misc_tb[1]), "net_clientRemoteConsolePassword");
  r.text(VH_NAMED(label_misc[6]), "Private Password", VH_NAMED(misc_tb[4]), "privatePassword");
  r.list(VH_NAMED(label_misc[7]), "Report Usage Stats", VH_NAMED(misc_cmbb[2]), kUsageStatsItems, "net_reportUsageStatistics");
  for (ui::TextBox* box : {&misc_tb[0], &misc_tb[1], &misc_tb[4]}) box->set_password(true);
  r.column({.x = 4815, .top = kPanelTop, .width = 3270});
  ui::Frame& console = r.frame(VH_NAMED(frame_misc_console), "Console");
  ui::Rows c(*this, console, r.inside(1560), kPanelRows);
  c.check(VH_NAMED(misc_chkb[5]), "Allow Console", "com_allowConsole");
  c.check(VH_NAMED(misc_chkb[6]), "No Console Print", "con_noPrint");
  c.text(VH_NAMED(label_misc[3]), "Console Speed", VH_NAMED(misc_tb[2]), "con_speed");
  c.text(VH_NAMED(label_misc[4]), "Notify Time", VH_NAMED(misc_tb[3]), "con_notifyTime");
  c.list(VH_NAMED(label_misc[5]), "Timestamp Prints", VH_NAMED(misc_cmbb[1]), kTimestampItems, "com_timestampPrints");
  r.end_frame(console, c);
  ui::Frame& windows = r.frame(VH_NAMED(frame_misc_windows), "Windows Settings");
  ui::Rows w(*this, windows, r.inside(), kPanelRows);
  w.check(VH_NAMED(misc_chkb[7]), "Allow Multiple Instances", "win_allowMultipleInstances");
  w.check(VH_NAMED(misc_chkb[8]), "No Task Keys", "win_noTaskKeys");
  w.check(VH_NAMED(misc_chkb[9]), "Allow Alt+Tab", "win_allowAltTab");
  w.check(VH_NAMED(misc_chkb[10]), "Timer Update", "win_timerUpdate");
  r.end_frame(windows, w);
  r.column({.x = 8265, .top = kPanelTop, .width = 2520});
  ui::Frame& avidemo = r.frame(VH_NAMED(frame_misc_avidemo), "aviDemo Settings");
  ui::Rows a(*this, avidemo, r.inside(1335), kPanelRows);
  a.text(VH_NAMED(label_misc_avi[0]), "Width (pixels)", VH_NAMED(misc_avi[0]), "com_aviDemoWidth");
  a.text(VH_NAMED(label_misc_avi[1]), "Height (pixels)", VH_NAMED(misc_avi[1]), "com_aviDemoHeight");
  a.text(VH_NAMED(label_misc_avi[2]), "Samples", VH_NAMED(misc_avi[2]), "com_aviDemoSamples");
  a.text(VH_NAMED(label_misc_avi[3]), "Tics", VH_NAMED(misc_avi[3]), "com_aviDemoTics");
  r.end_frame(avidemo, a);
}

void Main::build_user_variables_tab() {
  ui::Rows page(*this, tabstrip.page(7), {.x = 120, .top = kPanelTop, .width = 10665}, kPanelRows);
  ui::Frame& frame = page.frame(VH_NAMED(frame_uv), "User-Defined Variables");
  ui::Rows u(*this, frame, page.inside(930), kPanelRows);
  u.text(VH_NAMED(label_uv[0]), "Var Name", VH_NAMED(uv_var[0]), "");
  u.text(VH_NAMED(label_uv[1]), "Value", VH_NAMED(uv_var[1]), "");
  u.plain(VH_NAMED(uv_button[0]), kButtonWidth).set_caption("Create Var");
  u.plain(VH_NAMED(uv_button[1]), kButtonWidth).set_caption("Delete Var");
  u.plain(VH_NAMED(uv_list), -1, 2880);
  u.plain(VH_NAMED(label_uv_note)).set_caption("Note: All user-defined variables must begin with \"ua_\".");
  page.end_frame(frame, u);
}

}  // namespace vh
