/*
 * Builds the three Q4MAX catalogue sections as constant row tables: client cvars, server cvars and
 * the keys of a mode config. Each section is a static C array of CvarRow aggregates. A std::span
 * with the same name minus the _rows suffix views each array, so readers get the rows and their
 * count without any copying. Rows give only the leading columns they need, and under aggregate
 * initialization each omitted trailing column takes CvarRow's own default. Everything is const and
 * lives for the whole run, so there is no shared mutable state and no call order to keep.
 */
#include "catalogue/section_tables.h"

// Q4MAX sections. Preset: flags 0, Boolean, range "[ 0 | 1 ]", mod "q4max", version "0.71".
// Columns: name, type, default, flags, description, range, version (then writer block, traits).

namespace vh::tables {

// Section 13: Q4MAX client cvars.
const CvarRow vars_q4max_client_rows[] = {
    {"cg_blood", kBoolean, "1", kAR, "Shows blood when players are hit."},
    {"cg_gibs", kBoolean, "1", kAR, "Shows gibs when a player is blown apart."},
    {"cg_smoke_GL", kBoolean, "1", kAR, "Draws the smoke trail behind grenades."},
    {"cg_smoke_RL", kBoolean, "1", kAR, "Draws the smoke trail behind rockets."},
    {"cg_weaponFovEffect", kBoolean, "1", kAR, "Enables the weapon FOV effect."},
    {"r_vertexLight", kBoolean, "0", kAR, "Uses vertex lighting instead of light maps."},
    {"s_ambient", kBoolean, "1", kAR, "Plays the ambient sounds of the map."},
    {"cg_noChatBeep", kBoolean, "0", kAR, "Mutes the beep played on chat messages."},
    {"hud_style", kString, "cmphud1", kAR, "HUD style to use.", ""},
    {"hud_lagometerPosition", kString, "10 380", kAR, "Position of the net_clientLagOMeter [format:X Y].", nullptr, nullptr, Block::Section, kShowsPresetRange},
    {"ui_autoAction", kString, "", kUI | kAR, "Actions to perform per map, separated by blanks. DEMO = Demo record. SS = Screenshot.", ""},
    {"cg_forceModels", kBoolean, "1", kAR, "Forces the enemy and team models onto other players."},
    {"cg_enemyModel", kString, "", kAR, "Model forced on enemies while cg_forceModels is on.", ""},
    {"cg_teamModel", kString, "", kAR, "Model forced on team mates while cg_forceModels is on.", ""},
    {"cg_forceColors", kBoolean, "1", kAR, "Forces the enemy and team colors onto other players."},
    {"cg_enemyColor", kString, "0 255 0", kAR, "Color forced on enemies while cg_forceColors is on. Values are RGB 0-255, space separated.", ""},
    {"cg_teamColor", kString, "255 0 0", kAR, "Color forced on team mates while cg_forceColors is on. Values are RGB 0-255, space separated.", ""},
    {"hud_FPS", kBoolean, "0", kAR, "Shows a frames-per-second counter on the HUD.", nullptr, "v0.72"},
    {"cg_logXMLStats", kBoolean, "1", kAR, "Logs the match stats to an XML file.", nullptr, "v0.72"},
    {"cg_ambientEffects", kBoolean, "1", kAR, "Draws the ambient effects of the map.", nullptr, "v0.73"},
    {"cg_deadBody", kBoolean, "1", kAR, "Shows the bodies of dead players.", nullptr, "v0.73"},
    {"cg_useHitscanTint", kInteger, "2", kAR, "Rail trail tint. 0 = No tint. 1 = DM Only. 2 = DM, Green/Orange for team. 3 = DM, Enemy/Team colors for team. 4 = DM, Custom for team. 5 = As 4, excluding local clients.", "[ 0 , 5 ]", "v0.74"},
    {"cg_enemyHitscanTint", kString, "120 1 1", kAR, "Custom hitscan tint of enemies. Values are hue, saturation and value, space separated.", "", "v0.74"},
    {"cg_teamHitscanTint", kString, "0 1 1", kAR, "Custom hitscan tint of team mates. Values are hue, saturation and value, space separated.", "", "v0.74"},
    {"g_crosshairBlink", kBoolean, "1", kAR, "Makes the crosshair blink on a hit.", nullptr, "v0.74"},
    {"g_crosshairCustom2", kString, "0", kAR, "Second crosshair, drawn over the first. 0 = None. 1-8 = Weapon crosshairs. 9-18 = Q3 crosshairs.", "[ 0 , 18 ]", "v0.74"},
    {"g_crosshairColor2", kString, "1 1 1 1", kAR, "Color of the second crosshair. Values are RGBA 0-1, space separated.", "", "v0.74"},
    {"g_crosshairSize2", kInteger, "100", kAR, "Size of the second crosshair.", "+ve", "v0.74"},
};
// Views all 28 client rows in array order, and any reader of the span sees them in that order.
// Rows with no version column come first, followed by the v0.72, v0.73 and v0.74 rows in rising
// order. hud_lagometerPosition is the only row here that fills the writer block and traits
// columns; it passes nullptr for range and version to reach them. ui_autoAction is the only row
// with kUI. Range text puts a comma between bounds: "[ 0 , 5 ]" on cg_useHitscanTint matches the
// six values 0 to 5 in its description, and "+ve" marks g_crosshairSize2.
const std::span<const CvarRow> vars_q4max_client = vars_q4max_client_rows;

// Section 14: Q4MAX server cvars.
const CvarRow vars_q4max_server_rows[] = {
    {"g_feedScoreBot", kBoolean, "1", kAR, "."},
    {"si_mode", kString, "", kSI | kAR, ".", ""},
    {"si_gameplay", kString, "", kSI | kAR, ".", ""},
    {"ref_password", kString, "", kAR, "Referee password.", ""},
    {"si_brand", kString, "", kSI | kAR, "Controls which brand of logos will appear in the GUI.", ""},
    {"si_autoAction", kString, "", kSI | kAR, "Actions to force clients to perform per map, separated by blanks. DEMO = Demo record. SS = Screenshot.", ""},
    {"si_modes", kString, "", kSI | kAR, "List of votable modes, separated by spaces (empty = all).", ""},
    {"vote_limit", kInteger, "3", kAR, "Number of votes each player may call per map.", "+ve"},
    {"vote_percent", kInteger, "51", kAR, "Percentage of yes votes a vote needs to pass.", "[ 0 , 100 ]"},
    {"vote_allow_armordecay", kBoolean, "1", kAR, "."},
    {"vote_allow_armorsystem", kBoolean, "1", kAR, "."},
    {"vote_allow_autobalance", kBoolean, "1", kAR, "."},
    {"vote_allow_droppowerups", kBoolean, "1", kAR, "."},
    {"vote_allow_dropweapons", kBoolean, "1", kAR, "."},
    {"vote_allow_falldamage", kBoolean, "1", kAR, "."},
    {"vote_allow_footsteps", kBoolean, "1", kAR, "."},
    {"vote_allow_gameplay", kBoolean, "1", kAR, "."},
    {"vote_allow_hook", kBoolean, "1", kAR, "."},
    {"vote_allow_instagib", kBoolean, "1", kAR, "."},
    {"vote_allow_kick", kBoolean, "1", kAR, "."},
    {"vote_allow_map", kBoolean, "1", kAR, "."},
    {"vote_allow_mutespecs", kBoolean, "1", kAR, "."},
    {"vote_allow_nextmap", kBoolean, "1", kAR, "."},
    {"vote_allow_overtime", kBoolean, "1", kAR, "."},
    {"vote_allow_poweruprespawn", kBoolean, "1", kAR, "."},
    {"vote_allow_random", kBoolean, "1", kAR, "."},
    {"vote_allow_referee", kBoolean, "1", kAR, "."},
    {"vote_allow_remove", kBoolean, "1", kAR, "."},
    {"vote_allow_restart", kBoolean, "1", kAR, "."},
    {"vote_allow_scorelimit", kBoolean, "1", kAR, "."},
    {"vote_allow_selfdamage", kBoolean, "1", kAR, "."},
    {"vote_allow_teamdamage", kBoolean, "1", kAR, "."},
    {"vote_allow_timelimit", kBoolean, "1", kAR, "."},
    {"vote_allow_warmup", kBoolean, "1", kAR, "."},
    {"vote_allow_weaponrespawn", kBoolean, "1", kAR, "."},
    {"sv_logXMLStats", kBoolean, "0", kAR, "Logs the match stats to an XML file on the server.", nullptr, "v0.72"},
    {"fs_xslTemplate", kString, "../../../basics/styl.xsl", kAR, "XSL style sheet named in the XML stats files.", "", "v0.73"},
    {"sv_maxTimeouts", kInteger, "5", kAR, "Number of timeouts that may be called per match.", "+ve", "v0.73"},
    {"sv_timeoutMaxLength", kInteger, "60", kAR, "Longest timeout in seconds.", "+ve", "v0.73"},
};
// Views the 39 server rows. Nine general rows come first. Then come 26 vote_allow_ Boolean rows in
// alphabetical order, each defaulting to "1". Last are the four rows that carry a version, with
// v0.72 before the v0.73 ones. The five si_ rows are the only ones that add kSI to kAR.
// vote_percent defaults to 51 inside its "[ 0 , 100 ]" range, so by its description a vote needs
// 51 percent yes votes to pass. si_autoAction here takes blank-separated words such as DEMO and
// SS, the same format as the client's ui_autoAction.
const std::span<const CvarRow> vars_q4max_server = vars_q4max_server_rows;

// Section 19: keys of a Q4MAX mode config (not cvars); no flags.
const CvarRow vars_q4max_modecfg_rows[] = {
    {"ArmorDecay", kBoolean, "1", kNoFlags, "ArmorDecay."},
    {"DropPowerups", kBoolean, "1", kNoFlags, "DropPowerups."},
    {"DropWeapons", kBoolean, "0", kNoFlags, "DropWeapons."},
    {"FallDamage", kBoolean, "1", kNoFlags, "FallDamage."},
    {"Footsteps", kBoolean, "1", kNoFlags, "Footsteps."},
    {"Instagib", kBoolean, "0", kNoFlags, "Instagib."},
    {"Overtime", kBoolean, "0", kNoFlags, "Overtime period. 0 = Sudden Death. 1 = 2-minute period."},
    {"ArmorSystem", kInteger, "0", kNoFlags, "ArmorSystem."},
    {"GameType", kInteger, "0", kNoFlags, "GameType.", "[ 0 , 5 ]"},
    {"TimeLimit", kInteger, "0", kNoFlags, "TimeLimit.", ""},
    {"FragLimit", kInteger, "0", kNoFlags, "FragLimit.", ""},
    {"CapLimit", kInteger, "0", kNoFlags, "Capture Limit for flag games.", ""},
    {"Health", kInteger, "125", kNoFlags, "Starting health.", ""},
    {"Armor", kInteger, "0", kNoFlags, "Starting armor.", ""},
    {"PowerupRespawn", kInteger, "", kNoFlags, "PowerupRespawn.", ""},
    {"WeaponRespawn", kInteger, "", kNoFlags, "WeaponRespawn.", ""},
    {"SelfDamage", kInteger, "3", kNoFlags, "SelfDamage.", "[ 0 , 3 ]"},
    {"TeamDamage", kInteger, "3", kNoFlags, "TeamDamage.", "[ 0 , 3 ]"},
    {"Countdown", kInteger, "5", kNoFlags, "Pre-game countdown in seconds.", ""},
    {"StartFreeze", kBoolean, "0", kNoFlags, "Freezes player movement during the countdown of each round in CA/CTFS.", ""},
    {"StartRespawn", kBoolean, "0", kNoFlags, "Respawns players after the countdown of each round in CA/CTFS.", ""},
    {"EnemySpec", kBoolean, "1", kNoFlags, "Allows dead players to spectate players of the opposing team in CA/CTFS.", ""},
};
// Views the 22 mode-config keys, each with kNoFlags because they are not cvars. Booleans sit
// first, then integers, then three Booleans for CA/CTFS rounds at the end. A reader that groups
// rows by type therefore cannot assume one contiguous block per type. Ranges give bounds only on a
// few keys: GameType allows 0 to 5, while SelfDamage and TeamDamage allow 0 to 3 and both default
// to the top value 3. Health starts at 125 and Countdown at 5 seconds. Overtime is a Boolean whose
// two values select Sudden Death (0) or a 2-minute period (1).
const std::span<const CvarRow> vars_q4max_modecfg = vars_q4max_modecfg_rows;

}  // namespace vh::tables
