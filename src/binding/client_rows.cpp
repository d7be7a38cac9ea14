// Binding rows of sections 1 to 8: the client window and the Bob dialog.
#include "app/app.h"
#include "binding/binding.h"
#include "ui/form.h"
#include "ui/lists.h"

namespace vh::binding {

namespace {

// m_smooth, m_strafeSmooth: "Off" is 1 sample.
constexpr Params kSamples{.offset = 1};
// r_mode: "Custom..." is -1.
constexpr Params kResolution{.offset = -1};
// image_filter: the list's own captions, compared exactly; no match leaves the list alone.
constexpr Params kFilter{.ignore_case = false, .no_match = NoMatch::Keep};
// Static storage duration at namespace scope keeps this array alive for the whole program. That
// matters because kAntiAlias holds it through its values field, and the r_multiSamples row holds a
// pointer to kAntiAlias. The array holds six decimal strings. No other Params block in this file
// sets a values field, so r_multiSamples is the only row here that draws on such a list.
constexpr const char* kMultiSamples[] = {"0", "2", "4", "6", "8", "16"};
// Params fields left out of a designated initializer keep their default member values, so this
// block sets values alone. Offset, forwards, after_apply and the rest stay as the Params type
// defines them.
constexpr Params kAntiAlias{.values = kMultiSamples};
// g_crosshairCustomFile: preview and mirror follow the applied file.
constexpr Params kCrosshairFile{.after_apply = [](App& app) {
  // The list fetched here is the same control that the g_crosshairCustomFile row binds: game_cmbb
  // at index 0 of the Main window. So after a value has been applied to that list, the hook runs
  // the list's own click handler. Whatever that handler drives, which the comment above calls the
  // preview and the mirror, then follows a value that came from applying rather than from a user
  // click. The form is looked up on each call instead of being captured, so the lambda needs no
  // captures and can be stored in a constexpr Params block.
  auto& list = app.form(WindowId::Main).get<ui::ItemList>("game_cmbb", 0);
  // The test skips the call when the list has no click handler set, so the hook then does nothing
  // and the applied value stands on its own.
  if (list.on_click) list.on_click();
}};
// r_useSMP: the server window's r_useSMP receives the same value.
constexpr Entry kUseSmpForwards[] = {{11}};
// The forwards list holds a single Entry, so r_useSMP sends its value to one further target. Every
// other row in this file has no forwards field and so names no such target. Adding a second Entry
// to kUseSmpForwards would add a second target.
constexpr Params kUseSmp{.forwards = kUseSmpForwards};

// Each row gives, in order, a section number, the setting name, the window, the control name, the
// index within that control name, the binding kind and, optionally, a pointer to one of the Params
// blocks above. Index -1 appears on rows whose control name no other row uses, while shared names
// such as player_tb or sound_chkb carry positions from 0 upward. Rows follow the order of settings
// rather than of indices: game_chkb 6 (g_simpleItems) ends section 4 after indices 7 to 9, and
// player_model 4 to 6 come after the Bob rows. The rows marked (states 0-2) still use the plain
// Check kind. kSamples is shared by m_smooth and m_strafeSmooth, so changing its offset affects
// both.
constexpr Row kRows[] = {
    // Section 1, tab "Player"; the view-bob entries in the Bob dialog.
    {1, "ui_name", Win::Main, "player_tb", 0, Kind::Text},
    {1, "ui_clan", Win::Main, "player_tb", 1, Kind::Text},
    {1, "ui_model", Win::Main, "player_model", 0, Kind::ComboText},
    {1, "ui_model_backup", Win::Main, "player_model", 1, Kind::ComboText},
    {1, "ui_model_marine", Win::Main, "player_model", 2, Kind::ComboText},
    {1, "ui_model_strogg", Win::Main, "player_model", 3, Kind::ComboText},
    {1, "in_alwaysRun", Win::Main, "player_chkb", 0, Kind::Check},
    {1, "in_toggleRun", Win::Main, "player_toggle", 0, Kind::Check},
    {1, "in_toggleCrouch", Win::Main, "player_toggle", 1, Kind::Check},
    {1, "in_toggleZoom", Win::Main, "player_toggle", 2, Kind::Check},
    {1, "ui_hitscanTint", Win::Main, "player_tb", 2, Kind::Text},
    {1, "ui_showGun", Win::Main, "player_chkb", 1, Kind::Check},
    {1, "ui_autoReload", Win::Main, "player_chkb", 2, Kind::Check},
    {1, "ui_autoSwitch", Win::Main, "player_chkb", 3, Kind::Check},
    {1, "pm_bobpitch", Win::Bob, "player_bobpitch", -1, Kind::Text},
    {1, "pm_bobroll", Win::Bob, "player_bobroll", -1, Kind::Text},
    {1, "pm_bobup", Win::Bob, "player_bobup", -1, Kind::Text},
    {1, "pm_runbob", Win::Bob, "player_runbob", -1, Kind::Text},
    {1, "pm_runpitch", Win::Bob, "player_runpitch", -1, Kind::Text},
    {1, "pm_runroll", Win::Bob, "player_runroll", -1, Kind::Text},
    {1, "pm_walkbob", Win::Bob, "player_walkbob", -1, Kind::Text},
    {1, "pm_crouchbob", Win::Bob, "player_crouchbob", -1, Kind::Text},
    {1, "g_forceModel", Win::Main, "player_model", 4, Kind::ComboText},
    {1, "g_forceMarineModel", Win::Main, "player_model", 5, Kind::ComboText},
    {1, "g_forceStroggModel", Win::Main, "player_model", 6, Kind::ComboText},
    // Section 2, tab "Input".
    {2, "in_mouse", Win::Main, "input_chkb", 0, Kind::Check},
    {2, "in_freeLook", Win::Main, "input_chkb", 1, Kind::Check},
    {2, "m_smooth", Win::Main, "input_cmbb", 0, Kind::ListPosition, &kSamples},
    {2, "sensitivity", Win::Main, "input_tb", 0, Kind::Text},
    {2, "pm_zoomedSlow", Win::Main, "input_tb", 1, Kind::Text},
    {2, "m_accel", Win::Main, "input_tb", 2, Kind::Text},
    {2, "m_pitch", Win::Main, "input_tb", 3, Kind::Text},
    {2, "m_yaw", Win::Main, "input_tb", 4, Kind::Text},
    {2, "m_strafeScale", Win::Main, "input_tb", 5, Kind::Text},
    {2, "m_strafeSmooth", Win::Main, "input_cmbb", 1, Kind::ListPosition, &kSamples},
    {2, "in_pitchspeed", Win::Main, "input_tb", 6, Kind::Text},
    {2, "in_yawspeed", Win::Main, "input_tb", 7, Kind::Text},
    {2, "in_anglespeedkey", Win::Main, "input_tb", 8, Kind::Text},
    // Section 3, tab "Connection".
    {3, "net_clientMaxRate", Win::Main, "connection_tb", 0, Kind::Text},
    {3, "net_forceLatency", Win::Main, "connection_tb", 1, Kind::Text},
    {3, "net_clientPrediction", Win::Main, "connection_tb", 2, Kind::Text},
    {3, "net_predictionErrorDecay", Win::Main, "connection_tb", 3, Kind::Text},
    {3, "net_clientUsercmdBackup", Win::Main, "connection_tb", 4, Kind::Text},
    {3, "net_forceDrop", Win::Main, "connection_tb", 5, Kind::Text},
    {3, "net_clientServerTimeout", Win::Main, "connection_tb", 6, Kind::Text},
    {3, "net_verbose", Win::Main, "connection_cmbb", 0, Kind::ListPosition},
    {3, "net_clientDownload", Win::Main, "connection_cmbb", 1, Kind::ListPosition},
    {3, "net_clientLagOMeter", Win::Main, "connection_chkb", 0, Kind::Check},
    {3, "net_socksEnabled", Win::Main, "connection_socks_chkb", 0, Kind::Check},
    {3, "net_socksServer", Win::Main, "connection_socks_tb", 0, Kind::Text},
    {3, "net_socksPort", Win::Main, "connection_socks_tb", 1, Kind::Text},
    {3, "net_socksUsername", Win::Main, "connection_socks_tb", 2, Kind::Text},
    {3, "net_socksPassword", Win::Main, "connection_socks_tb", 3, Kind::Text},
    {3, "demo_prediction", Win::Main, "connection_tb", 7, Kind::Text},
    {3, "net_httpUser", Win::Main, "connection_tb", 8, Kind::Text},
    {3, "net_httpPassword", Win::Main, "connection_tb", 9, Kind::Text},
    {3, "net_httpProxy", Win::Main, "connection_tb", 10, Kind::Text},
    {3, "net_httpProxyMode", Win::Main, "connection_cmbb", 2, Kind::ListPosition},
    {3, "net_httpProxyUser", Win::Main, "connection_tb", 11, Kind::Text},
    {3, "net_httpProxyPassword", Win::Main, "connection_tb", 12, Kind::Text},
    // Section 4, tab "Game".
    {4, "g_decals", Win::Main, "game_chkb", 0, Kind::Check},
    {4, "g_doubleVision", Win::Main, "game_chkb", 1, Kind::Check},
    {4, "g_muzzleFlash", Win::Main, "game_chkb", 2, Kind::Check},
    {4, "g_projectileLights", Win::Main, "game_chkb", 3, Kind::Check},
    {4, "g_brassTime", Win::Main, "game_tb", 0, Kind::Text},
    {4, "g_showPlayerShadow", Win::Main, "game_chkb", 4, Kind::Check},
    {4, "g_showHud", Win::Main, "game_chkb", 5, Kind::Check},
    {4, "g_skipItemShadowsMP", Win::Main, "game_chkb", 7, Kind::Check},
    {4, "g_skipPlayerShadowsMP", Win::Main, "game_chkb", 8, Kind::Check},
    {4, "g_fov", Win::Main, "game_tb", 1, Kind::Text},
    {4, "g_crosshairCustom", Win::Main, "game_chkb", 9, Kind::Check},
    {4, "g_crosshairCustomFile", Win::Main, "game_cmbb", 0, Kind::ComboText, &kCrosshairFile},
    {4, "g_crosshairColor", Win::Main, "game_tb", 2, Kind::Text},
    {4, "g_crosshairSize", Win::Main, "game_cmbb", 1, Kind::ComboText},
    {4, "g_gunViewStyle", Win::Main, "game_cmbb", 2, Kind::ListPosition},
    {4, "g_gunPitch", Win::Main, "game_tb", 3, Kind::Text},
    {4, "g_gunRoll", Win::Main, "game_tb", 4, Kind::Text},
    {4, "g_gunYaw", Win::Main, "game_tb", 5, Kind::Text},
    {4, "g_gunX", Win::Main, "game_tb", 6, Kind::Text},
    {4, "g_gunY", Win::Main, "game_tb", 7, Kind::Text},
    {4, "g_gunZ", Win::Main, "game_tb", 8, Kind::Text},
    {4, "g_simpleItems", Win::Main, "game_chkb", 6, Kind::Check},
    // Section 5, tab "Graphics", frame "Image Settings".
    {5, "image_anisotropy", Win::Main, "graphics_image_anisotropy", -1, Kind::PowerOfTwo},
    {5, "image_filter", Win::Main, "graphics_image_filter", -1, Kind::Keyword, &kFilter},
    {5, "image_lodbias", Win::Main, "graphics_image_lodbias", -1, Kind::Text},
    {5, "image_useCache", Win::Main, "graphics_image_usecache", -1, Kind::Check},
    {5, "image_cacheMegs", Win::Main, "graphics_image_cachemax", -1, Kind::Text},
    {5, "image_cacheMinK", Win::Main, "graphics_image_cachemin", -1, Kind::Text},
    {5, "image_downSize", Win::Main, "graphics_image_downsize", -1, Kind::Check},
    {5, "image_downSizeLimit", Win::Main, "graphics_image_downsizelimit", -1, Kind::ComboText},
    {5, "image_downSizeBump", Win::Main, "graphics_image_downsizebump", -1, Kind::Check},
    {5, "image_downSizeBumpLimit", Win::Main, "graphics_image_downsizebumplimit", -1, Kind::ComboText},
    {5, "image_downSizeSpecular", Win::Main, "graphics_image_downsizespecular", -1, Kind::Check},
    {5, "image_downSizeSpecularLimit", Win::Main, "graphics_image_downsizespeclimit", -1, Kind::ComboText},
    {5, "image_useAllFormats", Win::Main, "graphics_image_useall", -1, Kind::Check},
    {5, "image_useCompression", Win::Main, "graphics_image_compression", -1, Kind::Check},
    {5, "image_usePreCompressedTextures", Win::Main, "graphics_image_precompressed", -1, Kind::Check},
    {5, "image_showBackgroundLoads", Win::Main, "graphics_image_bgloads", -1, Kind::Check},
    {5, "image_preload", Win::Main, "graphics_image_preload", -1, Kind::Check},
    {5, "image_ignoreHighQuality", Win::Main, "graphics_image_ignorehq", -1, Kind::Check},
    {5, "image_useNormalCompression", Win::Main, "graphics_image_normalcompression", -1, Kind::ListPosition},
    // Section 6, tab "Graphics", frame "Rendering Settings".
    {6, "r_mode", Win::Main, "graphics_rendering_mode", -1, Kind::ListPosition, &kResolution},
    {6, "r_customWidth", Win::Main, "graphics_rendering_custwidth", -1, Kind::Text},
    {6, "r_customHeight", Win::Main, "graphics_rendering_custheight", -1, Kind::Text},
    {6, "r_aspectRatio", Win::Main, "graphics_rendering_aspect", -1, Kind::ListPosition},
    {6, "r_fullscreen", Win::Main, "graphics_rendering_fullscreen", -1, Kind::Check},
    {6, "r_multiSamples", Win::Main, "graphics_rendering_aa", -1, Kind::ValueList, &kAntiAlias},
    {6, "r_jitter", Win::Main, "graphics_rendering_jitter", -1, Kind::Check},
    {6, "r_displayRefresh", Win::Main, "graphics_rendering_refresh", -1, Kind::Text},
    {6, "r_finish", Win::Main, "graphics_rendering_finish", -1, Kind::Check},
    {6, "r_swapInterval", Win::Main, "graphics_rendering_swapinterval", -1, Kind::Check},
    {6, "r_brightness", Win::Main, "graphics_rendering_brightness", -1, Kind::Text},
    {6, "r_gamma", Win::Main, "graphics_rendering_gamma", -1, Kind::Text},
    {6, "r_lightScale", Win::Main, "graphics_rendering_lightscale", -1, Kind::Text},
    {6, "r_lightSourceRadius", Win::Main, "graphics_rendering_lightradius", -1, Kind::Text},
    {6, "r_lightDetailLevel", Win::Main, "graphics_rendering_lightdetail", -1, Kind::Text},
    {6, "bse_debris", Win::Main, "graphics_rendering_debris", -1, Kind::Check},
    {6, "r_skipBump", Win::Main, "graphics_rendering_skipbump", -1, Kind::Check},
    {6, "r_skipSpecular", Win::Main, "graphics_rendering_skipspec", -1, Kind::Check},
    {6, "r_skipNewAmbient", Win::Main, "graphics_rendering_skipnewambient", -1, Kind::Check},
    {6, "r_shadows", Win::Main, "graphics_rendering_shadows", -1, Kind::Check},
    {6, "r_useOptimizedShadows", Win::Main, "graphics_rendering_optimizedshadows", -1, Kind::Check},
    {6, "r_useSimpleInteraction", Win::Main, "graphics_rendering_simpleinteraction", -1, Kind::Check},
    {6, "r_useNV20MonoLights", Win::Main, "graphics_rendering_nv20", -1, Kind::Check},
    {6, "r_skipBlendLights", Win::Main, "graphics_rendering_mega", -1, Kind::Check},
    {6, "r_strictResolutionMatch", Win::Main, "graphics_rendering_chkb", 0, Kind::Check},
    {6, "bse_scale", Win::Main, "graphics_rendering_tb", 0, Kind::Text},
    {6, "r_forceLoadImages", Win::Main, "graphics_rendering_chkb", 1, Kind::Check},
    // Section 7, tab "Sound".
    {7, "s_noSound", Win::Main, "sound_chkb", 0, Kind::Check},
    {7, "s_force22kHz", Win::Main, "sound_chkb", 1, Kind::Check},
    {7, "s_reverse", Win::Main, "sound_chkb", 2, Kind::Check},
    {7, "s_playDefaultSound", Win::Main, "sound_chkb", 3, Kind::Check},
    {7, "s_frequencyShift", Win::Main, "sound_chkb", 4, Kind::Check},
    {7, "s_useOcclusion", Win::Main, "sound_chkb", 5, Kind::Check},
    {7, "s_quadraticFalloff", Win::Main, "sound_chkb", 6, Kind::Check},
    {7, "s_useEAXReverb", Win::Main, "sound_chkb", 7, Kind::Check},
    {7, "s_muteEAXReverb", Win::Main, "sound_chkb", 8, Kind::Check},
    {7, "s_useEAXOcclusion", Win::Main, "sound_chkb", 9, Kind::Check},
    {7, "s_useOpenAL", Win::Main, "sound_chkb", 10, Kind::Check},
    {7, "s_useDeferredSettings", Win::Main, "sound_chkb", 11, Kind::Check},
    {7, "s_numberOfSpeakers", Win::Main, "sound_tb", 0, Kind::Text},
    {7, "s_volume", Win::Main, "sound_tb", 1, Kind::Text},
    {7, "s_musicVolume", Win::Main, "sound_tb", 2, Kind::Text},
    {7, "s_maxChannelsMixed", Win::Main, "sound_tb", 3, Kind::Text},
    {7, "s_globalFraction", Win::Main, "sound_tb", 4, Kind::Text},
    {7, "s_subFraction", Win::Main, "sound_tb", 5, Kind::Text},
    {7, "s_speakerFraction", Win::Main, "sound_tb", 6, Kind::Text},
    {7, "s_radioChatterFraction", Win::Main, "sound_tb", 7, Kind::Text},
    {7, "s_minStereo", Win::Main, "sound_tb", 8, Kind::Text},
    {7, "s_maxSoundsPerShader", Win::Main, "sound_tb", 9, Kind::Text},
    {7, "s_doorDistanceAdd", Win::Main, "sound_tb", 10, Kind::Text},
    {7, "s_spatializationDecay", Win::Main, "sound_tb", 11, Kind::Text},
    {7, "s_normalizeVoice", Win::Main, "sound_chkb", 12, Kind::Check},
    {7, "s_voiceChatEcho", Win::Main, "sound_chkb", 13, Kind::Check},
    {7, "s_voiceChatReceive", Win::Main, "sound_chkb", 14, Kind::Check},
    {7, "s_voiceChatSend", Win::Main, "sound_chkb", 15, Kind::Check},
    {7, "s_voiceChatTest", Win::Main, "sound_chkb", 16, Kind::Check},
    {7, "s_micInputLevel", Win::Main, "sound_tb", 12, Kind::Text},
    {7, "s_voiceLatency", Win::Main, "sound_tb", 13, Kind::Text},
    {7, "s_voiceVolume", Win::Main, "sound_tb", 14, Kind::Text},
    // Section 8, tab "Misc".
    {8, "com_compressDemos", Win::Main, "misc_cmbb", 0, Kind::ListPosition},
    {8, "com_preloadDemos", Win::Main, "misc_chkb", 0, Kind::Check},
    {8, "com_purgeAll", Win::Main, "misc_chkb", 1, Kind::Check},
    {8, "com_logMPStats", Win::Main, "misc_chkb", 2, Kind::Check},
    {8, "com_showFPS", Win::Main, "misc_chkb", 3, Kind::Check},  // (states 0-2)
    {8, "r_useSMP", Win::Main, "misc_chkb", 4, Kind::Check, &kUseSmp},  // (states 0-2)
    {8, "password", Win::Main, "misc_tb", 0, Kind::Text},
    {8, "net_clientRemoteConsolePassword", Win::Main, "misc_tb", 1, Kind::Text},
    {8, "com_allowConsole", Win::Main, "misc_chkb", 5, Kind::Check},
    {8, "con_noPrint", Win::Main, "misc_chkb", 6, Kind::Check},
    {8, "con_speed", Win::Main, "misc_tb", 2, Kind::Text},
    {8, "con_notifyTime", Win::Main, "misc_tb", 3, Kind::Text},
    {8, "com_timestampPrints", Win::Main, "misc_cmbb", 1, Kind::ListPosition},
    {8, "win_allowMultipleInstances", Win::Main, "misc_chkb", 7, Kind::Check},
    {8, "win_noTaskKeys", Win::Main, "misc_chkb", 8, Kind::Check},
    {8, "win_allowAltTab", Win::Main, "misc_chkb", 9, Kind::Check},
    {8, "win_timerUpdate", Win::Main, "misc_chkb", 10, Kind::Check},
    {8, "com_aviDemoWidth", Win::Main, "misc_avi", 0, Kind::Text},
    {8, "com_aviDemoHeight", Win::Main, "misc_avi", 1, Kind::Text},
    {8, "com_aviDemoSamples", Win::Main, "misc_avi", 2, Kind::Text},
    {8, "com_aviDemoTics", Win::Main, "misc_avi", 3, Kind::Text},
    {8, "cl_punkbuster", Win::Main, "misc_chkb", 11, Kind::Check},
    {8, "privatePassword", Win::Main, "misc_tb", 4, Kind::Text},
    {8, "net_reportUsageStatistics", Win::Main, "misc_cmbb", 2, Kind::ListPosition},
};

}  // namespace

// Callers get a read-only view of the rows as resolve_rows produces them from kRows. That
// processing runs once, on the first call, and every later call returns a view of the same vector
// without repeating it. q4max_rows in src/binding/q4max_rows.cpp follows the same pattern for its
// own table, so the two lists are built independently and only when first asked for.
std::span<const Row> client_rows() {
  // The language initializes a function-local static exactly once and makes that first
  // initialization thread-safe: concurrent first callers wait until it finishes. If resolve_rows
  // throws, the static stays uninitialized and the next call tries the build again.
  static const std::vector<Row> rows = resolve_rows(kRows);
  // The vector converts to a span that views its elements without copying. The vector is static
  // and this function never modifies it, so the span stays valid for the rest of the program.
  return rows;
}

}  // namespace vh::binding
