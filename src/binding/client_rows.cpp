// Binding rows of sections 1 to 8: the client window and the Bob dialog.
#include "app/app.h"
#include "binding/binding.h"
#include "windows/main_window.h"

namespace vh::binding {

namespace {

// m_smooth, m_strafeSmooth: "Off" is 1 sample.
constexpr Params kSamples{.offset = 1};
// r_mode: "Custom..." is -1.
constexpr Params kResolution{.offset = -1};
// image_filter: the list's own captions, compared exactly; no match leaves the list alone.
constexpr Params kFilter{.ignore_case = false, .no_match = NoMatch::Keep};
constexpr const char* kMultiSamples[] = {"0", "2", "4", "6", "8", "16"};
constexpr Params kAntiAlias{.values = kMultiSamples};
// g_crosshairCustomFile: preview and mirror follow the applied file.
constexpr Params kCrosshairFile{.after_apply = [](App& app) { app.main().game_cmbb_Click(0); }};
// r_useSMP: the server window's r_useSMP receives the same value.
constexpr Entry kUseSmpForwards[] = {{11, 6}};
constexpr Params kUseSmp{.forwards = kUseSmpForwards};

constexpr Row kRows[] = {
    // Section 1, tab "Player"; 1.15 to 1.22 in the Bob dialog.
    {1, 1, Win::Main, "player_tb", 0, Kind::Text},                            // ui_name
    {1, 2, Win::Main, "player_tb", 1, Kind::Text},                            // ui_clan
    {1, 3, Win::Main, "player_model", 0, Kind::ComboText},                    // ui_model
    {1, 4, Win::Main, "player_model", 1, Kind::ComboText},                    // ui_model_backup
    {1, 5, Win::Main, "player_model", 2, Kind::ComboText},                    // ui_model_marine
    {1, 6, Win::Main, "player_model", 3, Kind::ComboText},                    // ui_model_strogg
    {1, 7, Win::Main, "player_chkb", 0, Kind::Check},                         // in_alwaysRun
    {1, 8, Win::Main, "player_toggle", 0, Kind::Check},                       // in_toggleRun
    {1, 9, Win::Main, "player_toggle", 1, Kind::Check},                       // in_toggleCrouch
    {1, 10, Win::Main, "player_toggle", 2, Kind::Check},                      // in_toggleZoom
    {1, 11, Win::Main, "player_tb", 2, Kind::Text},                           // ui_hitscanTint
    {1, 12, Win::Main, "player_chkb", 1, Kind::Check},                        // ui_showGun
    {1, 13, Win::Main, "player_chkb", 2, Kind::Check},                        // ui_autoReload
    {1, 14, Win::Main, "player_chkb", 3, Kind::Check},                        // ui_autoSwitch
    {1, 15, Win::Bob, "player_bobpitch", -1, Kind::Text},                     // pm_bobpitch
    {1, 16, Win::Bob, "player_bobroll", -1, Kind::Text},                      // pm_bobroll
    {1, 17, Win::Bob, "player_bobup", -1, Kind::Text},                        // pm_bobup
    {1, 18, Win::Bob, "player_runbob", -1, Kind::Text},                       // pm_runbob
    {1, 19, Win::Bob, "player_runpitch", -1, Kind::Text},                     // pm_runpitch
    {1, 20, Win::Bob, "player_runroll", -1, Kind::Text},                      // pm_runroll
    {1, 21, Win::Bob, "player_walkbob", -1, Kind::Text},                      // pm_walkbob
    {1, 22, Win::Bob, "player_crouchbob", -1, Kind::Text},                    // pm_crouchbob
    {1, 23, Win::Main, "player_model", 4, Kind::ComboText},                   // g_forceModel
    {1, 24, Win::Main, "player_model", 5, Kind::ComboText},                   // g_forceMarineModel
    {1, 25, Win::Main, "player_model", 6, Kind::ComboText},                   // g_forceStroggModel
    // Section 2, tab "Input".
    {2, 1, Win::Main, "input_chkb", 0, Kind::Check},                          // in_mouse
    {2, 2, Win::Main, "input_chkb", 1, Kind::Check},                          // in_freeLook
    {2, 3, Win::Main, "input_cmbb", 0, Kind::ListPosition, &kSamples},        // m_smooth
    {2, 4, Win::Main, "input_tb", 0, Kind::Text},                             // sensitivity
    {2, 5, Win::Main, "input_tb", 1, Kind::Text},                             // pm_zoomedSlow
    {2, 6, Win::Main, "input_tb", 2, Kind::Text},                             // m_accel
    {2, 7, Win::Main, "input_tb", 3, Kind::Text},                             // m_pitch
    {2, 8, Win::Main, "input_tb", 4, Kind::Text},                             // m_yaw
    {2, 9, Win::Main, "input_tb", 5, Kind::Text},                             // m_strafeScale
    {2, 10, Win::Main, "input_cmbb", 1, Kind::ListPosition, &kSamples},       // m_strafeSmooth
    {2, 11, Win::Main, "input_tb", 6, Kind::Text},                            // in_pitchspeed
    {2, 12, Win::Main, "input_tb", 7, Kind::Text},                            // in_yawspeed
    {2, 13, Win::Main, "input_tb", 8, Kind::Text},                            // in_anglespeedkey
    // Section 3, tab "Connection".
    {3, 1, Win::Main, "connection_tb", 0, Kind::Text},                        // net_clientMaxRate
    {3, 2, Win::Main, "connection_tb", 1, Kind::Text},                        // net_forceLatency
    {3, 3, Win::Main, "connection_tb", 2, Kind::Text},                        // net_clientPrediction
    {3, 4, Win::Main, "connection_tb", 3, Kind::Text},                        // net_predictionErrorDecay
    {3, 5, Win::Main, "connection_tb", 4, Kind::Text},                        // net_clientUsercmdBackup
    {3, 6, Win::Main, "connection_tb", 5, Kind::Text},                        // net_forceDrop
    {3, 7, Win::Main, "connection_tb", 6, Kind::Text},                        // net_clientServerTimeout
    {3, 8, Win::Main, "connection_cmbb", 0, Kind::ListPosition},              // net_verbose
    {3, 9, Win::Main, "connection_cmbb", 1, Kind::ListPosition},              // net_clientDownload
    {3, 10, Win::Main, "connection_chkb", 0, Kind::Check},                    // net_clientLagOMeter
    {3, 11, Win::Main, "connection_socks_chkb", 0, Kind::Check},              // net_socksEnabled
    {3, 12, Win::Main, "connection_socks_tb", 0, Kind::Text},                 // net_socksServer
    {3, 13, Win::Main, "connection_socks_tb", 1, Kind::Text},                 // net_socksPort
    {3, 14, Win::Main, "connection_socks_tb", 2, Kind::Text},                 // net_socksUsername
    {3, 15, Win::Main, "connection_socks_tb", 3, Kind::Text},                 // net_socksPassword
    {3, 16, Win::Main, "connection_tb", 7, Kind::Text},                       // demo_prediction
    {3, 17, Win::Main, "connection_tb", 8, Kind::Text},                       // net_httpUser
    {3, 18, Win::Main, "connection_tb", 9, Kind::Text},                       // net_httpPassword
    {3, 19, Win::Main, "connection_tb", 10, Kind::Text},                      // net_httpProxy
    {3, 20, Win::Main, "connection_cmbb", 2, Kind::ListPosition},             // net_httpProxyMode
    {3, 21, Win::Main, "connection_tb", 11, Kind::Text},                      // net_httpProxyUser
    {3, 22, Win::Main, "connection_tb", 12, Kind::Text},                      // net_httpProxyPassword
    // Section 4, tab "Game".
    {4, 1, Win::Main, "game_chkb", 0, Kind::Check},                           // g_decals
    {4, 2, Win::Main, "game_chkb", 1, Kind::Check},                           // g_doubleVision
    {4, 3, Win::Main, "game_chkb", 2, Kind::Check},                           // g_muzzleFlash
    {4, 4, Win::Main, "game_chkb", 3, Kind::Check},                           // g_projectileLights
    {4, 5, Win::Main, "game_tb", 0, Kind::Text},                              // g_brassTime
    {4, 6, Win::Main, "game_chkb", 4, Kind::Check},                           // g_showPlayerShadow
    {4, 7, Win::Main, "game_chkb", 5, Kind::Check},                           // g_showHud
    {4, 8, Win::Main, "game_chkb", 7, Kind::Check},                           // g_skipItemShadowsMP
    {4, 9, Win::Main, "game_chkb", 8, Kind::Check},                           // g_skipPlayerShadowsMP
    {4, 10, Win::Main, "game_tb", 1, Kind::Text},                             // g_fov
    {4, 11, Win::Main, "game_chkb", 9, Kind::Check},                          // g_crosshairCustom
    {4, 12, Win::Main, "game_cmbb", 0, Kind::ComboText, &kCrosshairFile},     // g_crosshairCustomFile
    {4, 13, Win::Main, "game_tb", 2, Kind::Text},                             // g_crosshairColor
    {4, 14, Win::Main, "game_cmbb", 1, Kind::ComboText},                      // g_crosshairSize
    {4, 15, Win::Main, "game_cmbb", 2, Kind::ListPosition},                   // g_gunViewStyle
    {4, 16, Win::Main, "game_tb", 3, Kind::Text},                             // g_gunPitch
    {4, 17, Win::Main, "game_tb", 4, Kind::Text},                             // g_gunRoll
    {4, 18, Win::Main, "game_tb", 5, Kind::Text},                             // g_gunYaw
    {4, 19, Win::Main, "game_tb", 6, Kind::Text},                             // g_gunX
    {4, 20, Win::Main, "game_tb", 7, Kind::Text},                             // g_gunY
    {4, 21, Win::Main, "game_tb", 8, Kind::Text},                             // g_gunZ
    {4, 22, Win::Main, "game_chkb", 6, Kind::Check},                          // g_simpleItems
    // Section 5, tab "Graphics", frame "Image Settings".
    {5, 1, Win::Main, "graphics_image_anisotropy", -1, Kind::PowerOfTwo},     // image_anisotropy
    {5, 2, Win::Main, "graphics_image_filter", -1, Kind::Keyword, &kFilter},  // image_filter
    {5, 3, Win::Main, "graphics_image_lodbias", -1, Kind::Text},              // image_lodbias
    {5, 4, Win::Main, "graphics_image_usecache", -1, Kind::Check},            // image_useCache
    {5, 5, Win::Main, "graphics_image_cachemax", -1, Kind::Text},             // image_cacheMegs
    {5, 6, Win::Main, "graphics_image_cachemin", -1, Kind::Text},             // image_cacheMinK
    {5, 7, Win::Main, "graphics_image_downsize", -1, Kind::Check},            // image_downSize
    {5, 8, Win::Main, "graphics_image_downsizelimit", -1, Kind::ComboText},   // image_downSizeLimit
    {5, 9, Win::Main, "graphics_image_downsizebump", -1, Kind::Check},        // image_downSizeBump
    {5, 10, Win::Main, "graphics_image_downsizebumplimit", -1, Kind::ComboText},  // image_downSizeBumpLimit
    {5, 11, Win::Main, "graphics_image_downsizespecular", -1, Kind::Check},   // image_downSizeSpecular
    {5, 12, Win::Main, "graphics_image_downsizespeclimit", -1, Kind::ComboText},  // image_downSizeSpecularLimit
    {5, 13, Win::Main, "graphics_image_useall", -1, Kind::Check},             // image_useAllFormats
    {5, 14, Win::Main, "graphics_image_compression", -1, Kind::Check},        // image_useCompression
    {5, 15, Win::Main, "graphics_image_precompressed", -1, Kind::Check},      // image_usePreCompressedTextures
    {5, 16, Win::Main, "graphics_image_bgloads", -1, Kind::Check},            // image_showBackgroundLoads
    {5, 17, Win::Main, "graphics_image_preload", -1, Kind::Check},            // image_preload
    {5, 18, Win::Main, "graphics_image_ignorehq", -1, Kind::Check},           // image_ignoreHighQuality
    {5, 19, Win::Main, "graphics_image_normalcompression", -1, Kind::ListPosition},  // image_useNormalCompression
    // Section 6, tab "Graphics", frame "Rendering Settings".
    {6, 1, Win::Main, "graphics_rendering_mode", -1, Kind::ListPosition, &kResolution},  // r_mode
    {6, 2, Win::Main, "graphics_rendering_custwidth", -1, Kind::Text},        // r_customWidth
    {6, 3, Win::Main, "graphics_rendering_custheight", -1, Kind::Text},       // r_customHeight
    {6, 4, Win::Main, "graphics_rendering_aspect", -1, Kind::ListPosition},   // r_aspectRatio
    {6, 5, Win::Main, "graphics_rendering_fullscreen", -1, Kind::Check},      // r_fullscreen
    {6, 6, Win::Main, "graphics_rendering_aa", -1, Kind::ValueList, &kAntiAlias},  // r_multiSamples
    {6, 7, Win::Main, "graphics_rendering_jitter", -1, Kind::Check},          // r_jitter
    {6, 8, Win::Main, "graphics_rendering_refresh", -1, Kind::Text},          // r_displayRefresh
    {6, 9, Win::Main, "graphics_rendering_finish", -1, Kind::Check},          // r_finish
    {6, 10, Win::Main, "graphics_rendering_swapinterval", -1, Kind::Check},   // r_swapInterval
    {6, 11, Win::Main, "graphics_rendering_brightness", -1, Kind::Text},      // r_brightness
    {6, 12, Win::Main, "graphics_rendering_gamma", -1, Kind::Text},           // r_gamma
    {6, 13, Win::Main, "graphics_rendering_lightscale", -1, Kind::Text},      // r_lightScale
    {6, 14, Win::Main, "graphics_rendering_lightradius", -1, Kind::Text},     // r_lightSourceRadius
    {6, 15, Win::Main, "graphics_rendering_lightdetail", -1, Kind::Text},     // r_lightDetailLevel
    {6, 16, Win::Main, "graphics_rendering_debris", -1, Kind::Check},         // bse_debris
    {6, 17, Win::Main, "graphics_rendering_skipbump", -1, Kind::Check},       // r_skipBump
    {6, 18, Win::Main, "graphics_rendering_skipspec", -1, Kind::Check},       // r_skipSpecular
    {6, 19, Win::Main, "graphics_rendering_skipnewambient", -1, Kind::Check},  // r_skipNewAmbient
    {6, 20, Win::Main, "graphics_rendering_shadows", -1, Kind::Check},        // r_shadows
    {6, 21, Win::Main, "graphics_rendering_optimizedshadows", -1, Kind::Check},  // r_useOptimizedShadows
    {6, 22, Win::Main, "graphics_rendering_simpleinteraction", -1, Kind::Check},  // r_useSimpleInteraction
    {6, 23, Win::Main, "graphics_rendering_nv20", -1, Kind::Check},           // r_useNV20MonoLights
    {6, 24, Win::Main, "graphics_rendering_mega", -1, Kind::Check},           // r_skipBlendLights
    {6, 25, Win::Main, "graphics_rendering_chkb", 0, Kind::Check},            // r_strictResolutionMatch
    {6, 26, Win::Main, "graphics_rendering_tb", 0, Kind::Text},               // bse_scale
    {6, 27, Win::Main, "graphics_rendering_chkb", 1, Kind::Check},            // r_forceLoadImages
    // Section 7, tab "Sound".
    {7, 1, Win::Main, "sound_chkb", 0, Kind::Check},                          // s_noSound
    {7, 2, Win::Main, "sound_chkb", 1, Kind::Check},                          // s_force22kHz
    {7, 3, Win::Main, "sound_chkb", 2, Kind::Check},                          // s_reverse
    {7, 4, Win::Main, "sound_chkb", 3, Kind::Check},                          // s_playDefaultSound
    {7, 5, Win::Main, "sound_chkb", 4, Kind::Check},                          // s_frequencyShift
    {7, 6, Win::Main, "sound_chkb", 5, Kind::Check},                          // s_useOcclusion
    {7, 7, Win::Main, "sound_chkb", 6, Kind::Check},                          // s_quadraticFalloff
    {7, 8, Win::Main, "sound_chkb", 7, Kind::Check},                          // s_useEAXReverb
    {7, 9, Win::Main, "sound_chkb", 8, Kind::Check},                          // s_muteEAXReverb
    {7, 10, Win::Main, "sound_chkb", 9, Kind::Check},                         // s_useEAXOcclusion
    {7, 11, Win::Main, "sound_chkb", 10, Kind::Check},                        // s_useOpenAL
    {7, 12, Win::Main, "sound_chkb", 11, Kind::Check},                        // s_useDeferredSettings
    {7, 13, Win::Main, "sound_tb", 0, Kind::Text},                            // s_numberOfSpeakers
    {7, 14, Win::Main, "sound_tb", 1, Kind::Text},                            // s_volume
    {7, 15, Win::Main, "sound_tb", 2, Kind::Text},                            // s_musicVolume
    {7, 16, Win::Main, "sound_tb", 3, Kind::Text},                            // s_maxChannelsMixed
    {7, 17, Win::Main, "sound_tb", 4, Kind::Text},                            // s_globalFraction
    {7, 18, Win::Main, "sound_tb", 5, Kind::Text},                            // s_subFraction
    {7, 19, Win::Main, "sound_tb", 6, Kind::Text},                            // s_speakerFraction
    {7, 20, Win::Main, "sound_tb", 7, Kind::Text},                            // s_radioChatterFraction
    {7, 21, Win::Main, "sound_tb", 8, Kind::Text},                            // s_minStereo
    {7, 22, Win::Main, "sound_tb", 9, Kind::Text},                            // s_maxSoundsPerShader
    {7, 23, Win::Main, "sound_tb", 10, Kind::Text},                           // s_doorDistanceAdd
    {7, 24, Win::Main, "sound_tb", 11, Kind::Text},                           // s_spatializationDecay
    {7, 25, Win::Main, "sound_chkb", 12, Kind::Check},                        // s_normalizeVoice
    {7, 26, Win::Main, "sound_chkb", 13, Kind::Check},                        // s_voiceChatEcho
    {7, 27, Win::Main, "sound_chkb", 14, Kind::Check},                        // s_voiceChatReceive
    {7, 28, Win::Main, "sound_chkb", 15, Kind::Check},                        // s_voiceChatSend
    {7, 29, Win::Main, "sound_chkb", 16, Kind::Check},                        // s_voiceChatTest
    {7, 30, Win::Main, "sound_tb", 12, Kind::Text},                           // s_micInputLevel
    {7, 31, Win::Main, "sound_tb", 13, Kind::Text},                           // s_voiceLatency
    {7, 32, Win::Main, "sound_tb", 14, Kind::Text},                           // s_voiceVolume
    // Section 8, tab "Misc".
    {8, 1, Win::Main, "misc_cmbb", 0, Kind::ListPosition},                    // com_compressDemos
    {8, 2, Win::Main, "misc_chkb", 0, Kind::Check},                           // com_preloadDemos
    {8, 3, Win::Main, "misc_chkb", 1, Kind::Check},                           // com_purgeAll
    {8, 4, Win::Main, "misc_chkb", 2, Kind::Check},                           // com_logMPStats
    {8, 5, Win::Main, "misc_chkb", 3, Kind::Check},                           // com_showFPS (states 0-2)
    {8, 6, Win::Main, "misc_chkb", 4, Kind::Check, &kUseSmp},                 // r_useSMP (states 0-2)
    {8, 7, Win::Main, "misc_tb", 0, Kind::Text},                              // password
    {8, 8, Win::Main, "misc_tb", 1, Kind::Text},                              // net_clientRemoteConsolePassword
    {8, 9, Win::Main, "misc_chkb", 5, Kind::Check},                           // com_allowConsole
    {8, 10, Win::Main, "misc_chkb", 6, Kind::Check},                          // con_noPrint
    {8, 11, Win::Main, "misc_tb", 2, Kind::Text},                             // con_speed
    {8, 12, Win::Main, "misc_tb", 3, Kind::Text},                             // con_notifyTime
    {8, 13, Win::Main, "misc_cmbb", 1, Kind::ListPosition},                   // com_timestampPrints
    {8, 14, Win::Main, "misc_chkb", 7, Kind::Check},                          // win_allowMultipleInstances
    {8, 15, Win::Main, "misc_chkb", 8, Kind::Check},                          // win_noTaskKeys
    {8, 16, Win::Main, "misc_chkb", 9, Kind::Check},                          // win_allowAltTab
    {8, 17, Win::Main, "misc_chkb", 10, Kind::Check},                         // win_timerUpdate
    {8, 18, Win::Main, "misc_avi", 0, Kind::Text},                            // com_aviDemoWidth
    {8, 19, Win::Main, "misc_avi", 1, Kind::Text},                            // com_aviDemoHeight
    {8, 20, Win::Main, "misc_avi", 2, Kind::Text},                            // com_aviDemoSamples
    {8, 21, Win::Main, "misc_avi", 3, Kind::Text},                            // com_aviDemoTics
    {8, 22, Win::Main, "misc_chkb", 11, Kind::Check},                         // cl_punkbuster
    {8, 23, Win::Main, "misc_tb", 4, Kind::Text},                             // privatePassword
    {8, 24, Win::Main, "misc_cmbb", 2, Kind::ListPosition},                   // net_reportUsageStatistics
};

}  // namespace

std::span<const Row> client_rows() { return kRows; }

}  // namespace vh::binding
