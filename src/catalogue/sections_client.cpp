// Client cvar tables: player, input, connection, game, image, rendering, sound and misc.
// Columns: name, type, default, flags, description, range, version, writer block, traits; a null
// range or version takes the section preset; a section of several writer blocks names one in each row.
#include "catalogue/section_tables.h"

namespace vh::tables {

// Player (view bobbing: the rows of the view-bob group).
const CvarRow vars_player_rows[] = {
    {"ui_name", kString, "Player", kUI | kAR, "Player's name."},
    {"ui_clan", kString, "", kUI | kAR, "Player's clan tag."},
    {"ui_model", kString, "", kUI | kAR, "Player model used in non-team games."},
    {"ui_model_backup", kString, "", kUI, "Backup player model, used when the chosen model cannot be used."},
    {"ui_model_marine", kString, "", kUI | kAR, "Player model used on the Marine team."},
    {"ui_model_strogg", kString, "", kUI | kAR, "Player model used on the Strogg team."},
    {"in_alwaysRun", kBoolean, "1", kAR, "Always run. Holding the run key walks instead.", "[ 0 | 1 ]"},
    {"in_toggleRun", kBoolean, "0", kAR, "Pressing the run key toggles running on and off.", "[ 0 | 1 ]"},
    {"in_toggleCrouch", kBoolean, "0", kAR, "Pressing the crouch key toggles crouching on and off.", "[ 0 | 1 ]"},
    {"in_toggleZoom", kBoolean, "0", kAR, "Pressing the zoom key toggles zoom on and off.", "[ 0 | 1 ]"},
    {"ui_hitscanTint", kString, "120.0 0.6 1.0", kUI | kAR, "A tint applied to select hitscan effects. Specified as a value in HSV color space: Hue[ 0.0 , 360.0 ] Saturation[ 0.0 , 1.0 ] Value[ 0.75 , 1.0 ]"},
    {"ui_showGun", kBoolean, "1", kUI | kAR, "Shows the player's weapon in first-person view.", "[ 0 | 1 ]"},
    {"ui_autoReload", kBoolean, "1", kUI | kAR, "Automatically reloads a weapon when its clip is empty.", "[ 0 | 1 ]"},
    {"ui_autoSwitch", kBoolean, "1", kUI | kAR, "Automatically switches to a newly picked-up weapon.", "[ 0 | 1 ]"},
    {"pm_bobpitch", kFloat, "0", kNoFlags, "View pitch bobbing while walking.", nullptr, nullptr, Block::Section, kGroupViewBob | kGroupServerBars},
    {"pm_bobroll", kFloat, "0.002", kNoFlags, "View roll bobbing while walking.", nullptr, nullptr, Block::Section, kGroupViewBob | kGroupServerBars},
    {"pm_bobup", kFloat, "0", kNoFlags, "Vertical view bobbing while moving.", nullptr, nullptr, Block::Section, kGroupViewBob | kGroupServerBars},
    {"pm_runbob", kFloat, "0", kNoFlags, "View bob speed while running.", nullptr, nullptr, Block::Section, kGroupViewBob | kGroupServerBars},
    {"pm_runpitch", kFloat, "0", kNoFlags, "View pitch bobbing while running.", nullptr, nullptr, Block::Section, kGroupViewBob | kGroupServerBars},
    {"pm_runroll", kFloat, "0", kNoFlags, "View roll bobbing while running.", nullptr, nullptr, Block::Section, kGroupViewBob | kGroupServerBars},
    {"pm_walkbob", kFloat, "0", kNoFlags, "View bob speed while walking.", nullptr, nullptr, Block::Section, kGroupViewBob | kGroupServerBars},
    {"pm_crouchbob", kFloat, "0", kNoFlags, "View bob speed while crouched.", nullptr, nullptr, Block::Section, kGroupViewBob | kGroupServerBars},
    {"g_forceModel", kString, "", kAR, "Shows all other players with this model in non-team games.", nullptr, "v1.1 Beta", Block::Section, kGroupServerBars},
    {"g_forceMarineModel", kString, "", kAR, "Shows all Marine team players with this model.", nullptr, "v1.1 Beta", Block::Section, kGroupServerBars},
    {"g_forceStroggModel", kString, "", kAR, "Shows all Strogg team players with this model.", nullptr, "v1.1 Beta", Block::Section, kGroupServerBars},
};
const std::span<const CvarRow> vars_player = vars_player_rows;

// Input.
const CvarRow vars_input_rows[] = {
    {"in_mouse", kBoolean, "1", kCH, "Enables mouse input.", "[ 0 | 1 ]"},
    {"in_freeLook", kBoolean, "1", kAR, "Looks around with the mouse.", "[ 0 | 1 ]"},
    {"m_smooth", kInteger, "1", kAR, "Number of samples blended for mouse looking. 1 = No smoothing.", "[ 1 , 8 ]"},
    {"sensitivity", kFloat, "5", kAR, "Mouse look sensitivity.", "+ve"},
    {"pm_zoomedSlow", kInteger, "100", kAR, "Mouse sensitivity while zoomed, as a percentage of normal sensitivity.", "[ 0 , 100 ]", "v1.1 Beta"},
    {"m_accel", kFloat, "0", kAR, "Mouse acceleration. 0 = No acceleration.", nullptr, "v1.1 Beta"},
    {"m_pitch", kFloat, "0.022", kAR, "Mouse pitch (vertical) scale. Negative values invert the mouse."},
    {"m_yaw", kFloat, "0.022", kAR, "Mouse yaw (horizontal) scale."},
    {"m_strafeScale", kFloat, "6.25", kAR, "Mouse strafe movement scale."},
    {"m_strafeSmooth", kInteger, "4", kAR, "Number of samples blended for mouse strafing. 1 = No smoothing.", "[ 1 , 8 ]"},
    {"in_pitchspeed", kFloat, "140", kAR, "Pitch change speed when holding the look up or look down key."},
    {"in_yawspeed", kFloat, "140", kAR, "Yaw change speed when holding the turn left or turn right key."},
    {"in_anglespeedkey", kFloat, "1.5", kAR, "Turn speed scale when holding the run key."},
};
const std::span<const CvarRow> vars_input = vars_input_rows;

// Connection (SOCKS proxy; HTTP authentication and download proxy).
const CvarRow vars_connection_rows[] = {
    {"net_clientMaxRate", kInteger, "16000", kAR, "Maximum rate requested by the client from the server, in bytes per second.", "+ve", nullptr, Block::Connection},
    {"net_forceLatency", kInteger, "0", kCH, "Adds a fixed latency in milliseconds, for testing.", nullptr, nullptr, Block::Connection},
    {"net_clientPrediction", kInteger, "10", kNoFlags, "Additional client-side prediction, in milliseconds.", nullptr, nullptr, Block::Connection},
    {"net_predictionErrorDecay", kFloat, "112", kNoFlags, "Time in milliseconds over which prediction errors are smoothed away.", nullptr, nullptr, Block::Connection},
    {"net_clientUsercmdBackup", kInteger, "2", kNoFlags, "Number of earlier user commands resent with each packet.", nullptr, nullptr, Block::Connection},
    {"net_forceDrop", kInteger, "0", kCH, "Percentage of packets dropped, for testing.", "[ 0 , 100 ]", nullptr, Block::Connection},
    {"net_clientServerTimeout", kInteger, "60", kNoFlags, "Time in seconds after which an unresponsive server is dropped.", nullptr, nullptr, Block::Connection},
    {"net_verbose", kInteger, "0", kNoFlags, "Network message output. 0 = Normal. 1 = Verbose. 2 = Very verbose.", "[ 0 | 1 | 2 ]", nullptr, Block::Connection},
    {"net_clientDownload", kInteger, "1", kAR, "Download of missing files from servers. 0 = Never. 1 = Prompt. 2 = Always.", "[ 0 | 1 | 2 ]", nullptr, Block::Connection},
    {"net_clientLagOMeter", kBoolean, "0", kAR, "Shows the lagometer, a graph of network latency and prediction.", "[ 0 | 1 ]", nullptr, Block::Connection},
    {"net_socksEnabled", kBoolean, "0", kAR, "Connects through a SOCKS proxy.", "[ 0 | 1 ]", nullptr, Block::Socks},
    {"net_socksServer", kString, "", kAR, "Address of the SOCKS proxy server.", nullptr, nullptr, Block::Socks},
    {"net_socksPort", kInteger, "1080", kAR, "Port of the SOCKS proxy server.", "[ 1 , 65535 ]", nullptr, Block::Socks},
    {"net_socksUsername", kString, "", kAR, "User name for the SOCKS proxy server.", nullptr, nullptr, Block::Socks},
    {"net_socksPassword", kString, "", kAR, "Password for the SOCKS proxy server.", nullptr, nullptr, Block::Socks},
    {"demo_prediction", kInteger, "26", kNoFlags, "Client-side prediction used when playing back demos, in milliseconds.", nullptr, nullptr, Block::Connection},
    {"net_httpUser", kString, "", kCH, "User name for HTTP authentication of downloads.", nullptr, nullptr, Block::Connection},
    {"net_httpPassword", kString, "", kCH, "Password for HTTP authentication of downloads.", nullptr, nullptr, Block::Connection},
    {"net_httpProxy", kString, "", kAR, "Address and port of the proxy server used for downloads [format:address:port].", nullptr, nullptr, Block::Connection},
    {"net_httpProxyMode", kInteger, "1", kAR, "Proxy use for downloads. 0 = Don't use. 1 = Read settings from environment. 2 = Use the net_httpProxy settings.", "[ 0 | 1 | 2 ]", nullptr, Block::Connection},
    {"net_httpProxyUser", kString, "", kCH, "User name for the download proxy server.", nullptr, nullptr, Block::Connection},
    {"net_httpProxyPassword", kString, "", kCH, "Password for the download proxy server.", nullptr, nullptr, Block::Connection},
};
const std::span<const CvarRow> vars_connection = vars_connection_rows;

// Game (crosshair; gun view).
const CvarRow vars_game_rows[] = {
    {"g_decals", kBoolean, "1", kAR, "Shows decals such as bullet holes and blood splats."},
    {"g_doubleVision", kBoolean, "1", kAR, "Shows the double vision effect when the player takes damage."},
    {"g_muzzleFlash", kBoolean, "1", kAR, "Shows weapon muzzle flashes."},
    {"g_projectileLights", kBoolean, "1", kAR, "Projectiles cast dynamic light."},
    {"g_brassTime", kFloat, "1", kAR, "Time in seconds that ejected shell casings stay. 0 = No casings.", "+ve"},
    {"g_showPlayerShadow", kBoolean, "0", kAR, "Shows the player's own shadow."},
    {"g_showHud", kBoolean, "1", kAR, "Shows the HUD."},
    {"g_skipItemShadowsMP", kBoolean, "0", kAR, "Disables item shadows in multiplayer."},
    {"g_skipPlayerShadowsMP", kBoolean, "0", kAR, "Disables player shadows in multiplayer."},
    {"g_fov", kFloat, "90", kNoFlags, "Horizontal field of view, in degrees.", ""},
    {"g_crosshairCustom", kString, "0", kAR, "Uses the crosshair picture set by g_crosshairCustomFile."},
    {"g_crosshairCustomFile", kString, "gfx/guis/crosshairs/crosshair_blaster.tga", kAR, "Picture file of the custom crosshair.", ""},
    {"g_crosshairColor", kString, "1 1 1 1", kAR, "Crosshair color as red, green, blue and alpha values from 0 to 1, space separated.", ""},
    {"g_crosshairSize", kInteger, "32", kAR, "Crosshair size in pixels.", "+ve"},
    {"g_gunViewStyle", kInteger, "0", kAR, "Weapon view position. 0 = Q3 style. 1 = Shouldered style."},
    {"g_gunPitch", kFloat, "0", kCH, ".", ""},
    {"g_gunRoll", kFloat, "0", kCH, ".", ""},
    {"g_gunYaw", kFloat, "0", kCH, ".", ""},
    {"g_gunX", kFloat, "0", kCH, ".", ""},
    {"g_gunY", kFloat, "0", kCH, ".", ""},
    {"g_gunZ", kFloat, "0", kCH, ".", ""},
    {"g_simpleItems", kBoolean, "0", kAR, "Shows items as simple flat icons instead of models.", nullptr, "v1.1 Beta"},
};
const std::span<const CvarRow> vars_game = vars_game_rows;

// Image settings.
const CvarRow vars_image_rows[] = {
    {"image_anisotropy", kString, "1", kAR, "Anisotropic texture filtering level. 1 = None.", "[ 1 | 2 | 4 | 8 | 16 ]"},
    {"image_filter", kString, "GL_LINEAR_MIPMAP_LINEAR", kAR, "Texture filtering mode.", ""},
    {"image_lodbias", kString, "0", kAR, "Texture mipmap level of detail bias. Higher values give blurrier textures.", ""},
    {"image_useCache", kBoolean, "0", kAR, "Loads images in the background through an image cache."},
    {"image_cacheMegs", kString, "100", kAR, "Maximum size of the image cache, in megabytes.", "+ve"},
    {"image_cacheMinK", kInteger, "30", kAR, "Images up to this size in kilobytes are loaded at once rather than through the cache.", "+ve"},
    {"image_downSize", kString, "0", kAR, "Downsizes diffuse textures to save texture memory."},
    {"image_downSizeLimit", kString, "0", kAR, "Size limit in pixels for downsized diffuse textures.", ""},
    {"image_downSizeBump", kString, "0", kAR, "Downsizes bump (normal) maps to save texture memory."},
    {"image_downSizeBumpLimit", kString, "0", kAR, "Size limit in pixels for downsized bump maps.", ""},
    {"image_downSizeSpecular", kString, "0", kAR, "Downsizes specular maps to save texture memory."},
    {"image_downSizeSpecularLimit", kString, "0", kAR, "Size limit in pixels for downsized specular maps.", ""},
    {"image_useAllFormats", kBoolean, "1", kAR, "Allows alpha, intensity and luminance texture formats to save texture memory."},
    {"image_useCompression", kBoolean, "1", kAR, "Compresses textures to save texture memory. 0 = Full quality."},
    {"image_usePreCompressedTextures", kInteger, "1", kAR, "Uses pre-compressed texture files where they exist."},
    {"image_showBackgroundLoads", kBoolean, "0", kCH, "Shows the number of outstanding background image loads."},
    {"image_preload", kBoolean, "1", kCH, "Loads all images when a level loads rather than when they are first used."},
    {"image_ignoreHighQuality", kString, "0", kAR, "Ignores the high quality setting of materials, so that their textures are compressed and downsized too."},
    {"image_useNormalCompression", kInteger, "2", kAR, "Normal map compression. 0 = None. 1 = 256 color. 2 = RXGB.", "[ 0 | 1 | 2 ]"},
};
const std::span<const CvarRow> vars_image = vars_image_rows;

// Rendering settings.
const CvarRow vars_rendering_rows[] = {
    {"r_mode", kInteger, "3", kAR, "Screen resolution. -1 = Custom (r_customWidth x r_customHeight). 0 = 320x240 up to 8 = 1600x1200.", "[ -1 , 8 ]"},
    {"r_customWidth", kInteger, "720", kAR, "Screen width in pixels when r_mode is -1.", "+ve"},
    {"r_customHeight", kInteger, "486", kAR, "Screen height in pixels when r_mode is -1.", "+ve"},
    {"r_aspectRatio", kInteger, "0", kAR, "Screen aspect ratio. 0 = 4:3. 1 = 16:9. 2 = 16:10.", "[ 0 | 1 | 2 ]"},
    {"r_fullscreen", kBoolean, "1", kAR, "Runs the game full screen. 0 = Windowed."},
    {"r_multiSamples", kInteger, "0", kAR, "Number of anti-aliasing samples. 0 = None.", "[ 0 | 2 | 4 | 6 | 8 | 16 ]"},
    {"r_jitter", kBoolean, "0", kCH, "Randomly jitters the view projection each frame."},
    {"r_displayRefresh", kInteger, "0", kCH, "Display refresh rate in Hz. 0 = Default.", "[ 0 , 200 ]"},
    {"r_finish", kBoolean, "0", kCH, "Waits for the graphics card to finish each frame before going on."},
    {"r_swapInterval", kInteger, "0", kAR, "Vertical sync. Waits for the screen refresh before showing each frame."},
    {"r_brightness", kFloat, "1.2", kAR, "Screen brightness.", "[ 0.5 , 2.0 ]"},
    {"r_gamma", kFloat, "1", kAR, "Screen gamma correction.", "[ 0.5 , 3.0 ]"},
    {"r_lightScale", kFloat, "2", kCH, "Scale factor for all light intensities.", "+ve"},
    {"r_lightSourceRadius", kFloat, "0", kCH, "Radius of light sources for soft shadow sampling. 0 = Off.", ""},
    {"r_lightDetailLevel", kFloat, "0", kNoFlags, "Detail level of dynamic lighting.", ""},
    {"bse_debris", kBoolean, "1", kCH, "Shows debris in special effects."},
    {"r_skipBump", kBoolean, "0", kAR, "Draws flat surfaces instead of bump maps."},
    {"r_skipSpecular", kBoolean, "0", kAR, "Draws surfaces without specular highlights."},
    {"r_skipNewAmbient", kBoolean, "0", kAR, "Skips the shader-based ambient surface drawing."},
    {"r_shadows", kBoolean, "1", kAR, "Draws shadows."},
    {"r_useOptimizedShadows", kBoolean, "1", kCH, "Uses the shadow volumes pre-computed with the map."},
    {"r_useSimpleInteraction", kBoolean, "0", kCH, "Uses a simpler and faster lighting pass."},
    {"r_useNV20MonoLights", kInteger, "1", kCH, "Uses an optimised pass for white lights on NV20 class graphics cards."},
    {"r_skipBlendLights", kBoolean, "0", kCH, "Skips drawing blend lights."},
    {"r_strictResolutionMatch", kInteger, "1", kAR, "Allows only resolutions that the display driver reports exactly."},
    {"bse_scale", kFloat, "1", kAR, "Scale of the amount of particles in special effects.", "[ 0 , 1 ]"},
    {"r_forceLoadImages", kBoolean, "0", kAR, "Draws all images once after a level loads, so that they are ready in video memory."},
};
const std::span<const CvarRow> vars_rendering = vars_rendering_rows;

// Sound (voice chat: s_normalizeVoice to s_voiceVolume).
const CvarRow vars_sound_rows[] = {
    {"s_noSound", kBoolean, "0", kCH, "Disables all sound."},
    {"s_force22kHz", kBoolean, "0", kCH, "Forces all sounds to 22 kHz."},
    {"s_reverse", kBoolean, "0", kAR, "Swaps the left and right speaker channels."},
    {"s_playDefaultSound", kBoolean, "1", kAR, "Plays a beep in place of missing sounds. "},
    {"s_frequencyShift", kBoolean, "1", kCH, "Shifts the pitch of sounds for special effects."},
    {"s_useOcclusion", kBoolean, "1", kCH, "Muffles sounds blocked by walls and doors."},
    {"s_quadraticFalloff", kBoolean, "0", kCH, "Sound volume falls off quadratically with distance instead of linearly."},
    {"s_useEAXReverb", kBoolean, "0", kAR, "Uses EAX reverb effects."},
    {"s_muteEAXReverb", kBoolean, "0", kCH, "Mutes EAX reverb effects."},
    {"s_useEAXOcclusion", kBoolean, "0", kAR, "Uses EAX occlusion effects."},
    {"s_useOpenAL", kBoolean, "0", kAR, "Uses OpenAL for sound output."},
    {"s_useDeferredSettings", kBoolean, "1", kAR, "Defers OpenAL setting changes and applies them together."},
    {"s_numberOfSpeakers", kString, "2", kNoFlags, "Number of speakers. 2 = Stereo. 6 = 5.1 surround.", "[ 2 | 6 ]"},
    {"s_volume", kFloat, "0.5", kAR, "Master sound volume.", "[ 0 , 1 ]"},
    {"s_musicVolume", kFloat, "0.5", kAR, "Music volume.", "[ 0 , 1 ]"},
    {"s_maxChannelsMixed", kInteger, "24", kAR, "Maximum number of sound channels mixed at once.", "+ve"},
    {"s_globalFraction", kFloat, "0.8", kAR, "Volume sent to all speakers for sounds that are not spatialized.", "[ 0 , 1 ]"},
    {"s_subFraction", kFloat, "0.5", kAR, "Volume sent to the subwoofer in surround sound.", "[ 0 , 1 ]"},
    {"s_speakerFraction", kFloat, "0.65", kAR, "Volume sent to the other speakers for spatialized sounds in surround sound.", "[ 0 , 1 ]"},
    {"s_radioChatterFraction", kFloat, "0.9", kAR, "Volume of radio chatter.", "[ 0 , 1 ]"},
    {"s_minStereo", kInteger, "12", kAR, "Minimum number of stereo sounds played at once.", "+ve"},
    {"s_maxSoundsPerShader", kString, "0", kAR, "Maximum number of copies of one sound played at once. 0 = No limit.", ""},
    {"s_doorDistanceAdd", kFloat, "150", kAR, ".", ""},
    {"s_spatializationDecay", kFloat, "2", kAR, "Rate at which a sound's volume spreads to the other speakers with distance.", "+ve"},
    {"s_normalizeVoice", kBoolean, "1", kCH | kAR, "Evens out the volume of incoming voice chat.", nullptr, "v1.1 Beta"},
    {"s_voiceChatEcho", kBoolean, "0", kAR, "Plays back your own voice chat.", nullptr, "v1.1 Beta"},
    {"s_voiceChatReceive", kBoolean, "1", kUI | kAR, "Receives voice chat from other players.", nullptr, "v1.1 Beta"},
    {"s_voiceChatSend", kBoolean, "1", kAR, "Sends voice chat to other players.", nullptr, "v1.1 Beta"},
    {"s_voiceChatTest", kBoolean, "0", kNoFlags, "Tests voice chat by playing back the microphone input.", nullptr, "v1.1 Beta"},
    {"s_micInputLevel", kFloat, "6", kAR, "Microphone input level for voice chat.", "", "v1.1 Beta"},
    {"s_voiceLatency", kInteger, "100", kAR, "Voice chat latency, in milliseconds.", "+ve", "v1.1 Beta"},
    {"s_voiceVolume", kFloat, "1.0", kAR, "Voice chat volume.", "", "v1.1 Beta"},
};
const std::span<const CvarRow> vars_sound = vars_sound_rows;

// Misc (console; Windows; aviDemo).
const CvarRow vars_misc_rows[] = {
    {"com_compressDemos", kInteger, "1", kAR, "Demo compression. 0 = None. 1 = LZW. 2 = LZSS. 3 = Huffman.", "[ 0 | 1 | 2 | 3 ]"},
    {"com_preloadDemos", kBoolean, "0", kAR, "Loads a whole demo file into memory before playing it."},
    {"com_purgeAll", kBoolean, "0", kAR, "Purges all media from memory between level loads."},
    {"com_logMPStats", kBoolean, "0", kNoFlags, "Logs multiplayer statistics."},
    {"com_showFPS", kInteger, "0", kAR, "Shows the frame rate.", "[ 0 | 1 | 2 ]"},
    {"r_useSMP", kInteger, "0", kAR, "Uses a separate rendering thread on multi-processor systems.", "[ 0 | 1 | 2 ]", "1.0.5.0"},
    {"password", kString, "", kNoFlags, "Password for joining a password-protected server.", ""},
    {"net_clientRemoteConsolePassword", kString, "", kNoFlags, "Remote console (RCon) password sent to the server.", ""},
    {"com_allowConsole", kBoolean, "0", kAR, "Allows the console to be opened with the console key."},
    {"con_noPrint", kBoolean, "1", kNoFlags, "Keeps console messages from being printed at the top of the screen."},
    {"con_speed", kString, "3", kCH, "Speed at which the console opens and closes.", "+ve"},
    {"con_notifyTime", kString, "3", kCH, "Time in seconds that console messages stay at the top of the screen.", "+ve"},
    {"com_timestampPrints", kString, "0", kCH, "Stamps console messages with the time. 0 = Off. 1 = Milliseconds. 2 = Seconds.", "[ 0 | 1 | 2 ]"},
    {"win_allowMultipleInstances", kBoolean, "0", kCH, "Allows more than one copy of the game to run at once."},
    {"win_noTaskKeys", kInteger, "0", kCH, "Disables the Windows task keys, such as the Windows key, while the game runs."},
    {"win_allowAltTab", kBoolean, "0", kCH, "Allows Alt+Tab to switch away from the game in full screen."},
    {"win_timerUpdate", kBoolean, "0", kCH, "Keeps the game updating while its window is being dragged."},
    {"com_aviDemoWidth", kString, "256", kCH, "Width in pixels of aviDemo frames.", "+ve"},
    {"com_aviDemoHeight", kString, "256", kCH, "Height in pixels of aviDemo frames.", "+ve"},
    {"com_aviDemoSamples", kString, "16", kCH, "Number of samples blended into each aviDemo frame.", "+ve"},
    {"com_aviDemoTics", kInteger, "2", kCH, "Number of game tics per aviDemo frame.", "+ve"},
    {"cl_punkbuster", kBoolean, "0", kUI | kAR, "Enables the PunkBuster anti-cheat client."},
    {"privatePassword", kString, "", kNoFlags, "Password for the private player slots of a server.", ""},
    {"net_reportUsageStatistics", kInteger, "1", kAR, "Reporting of game usage statistics. 0 = Don't report. 1 = Report and prompt. 2 = Report without prompt.", "[ 0 | 1 | 2 ]"},
};
const std::span<const CvarRow> vars_misc = vars_misc_rows;

}  // namespace vh::tables
