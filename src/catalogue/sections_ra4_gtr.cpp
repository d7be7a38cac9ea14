// Catalogue rows of the RA4 (arena) and GTR (gtr) modifications.
// Columns: name, data_type, default_value, flags, description, range, mod_version.
#include "catalogue/battle_rows.h"
#include "catalogue/section_tables.h"

namespace vh::tables {

// RA4 client cvars; preset version "v0.5 Beta 1".
const CvarRow vars_ra4_client_rows[] = {
    {"r_ambientOnly", kBoolean, "0", kAR, "Renders the world with ambient light only."},
    {"ra4_forceHitscanTint", kBoolean, "0", kAR, "Forces the tint of hitscan weapon trails."},
    {"ra4_hudStyle", kString, "", kAR, "Name of the HUD style to use.", ""},
    {"ra4_scoreBoardStyle", kString, "", kAR, "Name of the scoreboard style to use.", ""},
    {"ra4_projectileTrails", kString, "3", kAR, "2-bit mask specifing which projectile trails to draw. Rocket  = 1. Grenade = 2.", "[ 0 , 3 ]"},
    {"g_forceEnemyModel", kString, "0", kAR, "Forces all enemies to the given player model. 0 = Off.", nullptr, "v0.5 Beta 2"},
    {"ra4_enemyColor", kString, "0.0;0.0;0.0", kAR, "Sets the color of enemy skins as R;G;B, values 0.0 to 1.0.", ""},
    {"g_forceTeamModel", kString, "0", kAR, "Forces all team mates to the given player model. 0 = Off.", nullptr, "v0.5 Beta 2"},
    {"ra4_teamColor", kString, "0.0;0.0;0.0", kAR, "Sets color of team skins as R;G;B, values 0.0 to 1.0.", ""},
};
// Views the nine RA4 client rows in array order. Only g_forceEnemyModel and g_forceTeamModel carry
// a version, "v0.5 Beta 2", and they pass nullptr for range to reach that column. The other rows
// leave the version out, so versions here are interleaved rather than grouped at the end as in the
// Q4MAX client table. ra4_projectileTrails is a bit mask: Rocket 1 plus Grenade 2 gives the upper
// bound 3, and its default "3" draws both trails. The two color rows take three
// semicolon-separated floats from 0.0 to 1.0, unlike the space-separated RGB 0-255 values of the
// Q4MAX color rows.
const std::span<const CvarRow> vars_ra4_client = vars_ra4_client_rows;

// RA4 server cvars; preset version "0.5 Beta 1".
const CvarRow vars_ra4_server_rows[] = {
    {"si_banlistAsWhitelist", kBoolean, "0", kAR, "Uses the ban list as a whitelist: only the players listed may join."},
    {"ra4_serverScript", kString, "scripts/server.script", kAR, "Path of the script file the server runs.", ""},
};
// Views the two RA4 server rows, neither of which sets a version column. si_banlistAsWhitelist is
// a Boolean with no range column. ra4_serverScript is a string with a range column, and its
// default is the relative path "scripts/server.script". Like the other sections built from a plain
// array, this span needs only the array's address and length. Both are constants, so the span is
// constant-initialized and stays valid for the whole run, even for code that reads it during other
// static initialization.
const std::span<const CvarRow> vars_ra4_server = vars_ra4_server_rows;

// GTR client cvars; version "v0.12k" throughout.
constexpr auto vars_gtr_client_rows = battle::join(
    battle::kClientFirst,
    std::to_array<CvarRow>({
        {"hud_drawTeamOverlay", kInteger, "1", kAR, "Team overlay. 0 = Off. 1 = Upper right. 2 = Lower right. 3 = Lower left.", "[ 0 | 1 | 2 | 3 ]"},
    }),
    battle::kClientHud,
    std::to_array<CvarRow>({
        {"hud_ammoBar", kInteger, "0", kAR, "Ammo display. 0 = Bar at the bottom left. 1 = Number on the HUD. 2 = Both.", "[ 0 | 1 | 2 ]"},
        {"hud_ammoVisible", kInteger, "2", kAR, "When the ammo display shows. 0 = Never. 1 = For 3 seconds. 2 = Always.", "[ 0 | 1 | 2 ]"},
        {"hud_barStyle", kInteger, "0", kAR, "HUD bar style. 0 = Q4 style. 1 = CPM style", "[ 0 , 1 ]"},
        {"hud_weaponHighlight", kInteger, "0", kAR, "Highlight of the current weapon. 0 = Border only. 1 = Blue. 2 = Grey.", "[ 0 | 1 | 2 ]"},
        {"hud_weaponSwitch", kInteger, "0", kAR, "Position of the weapon list. 0 = Middle. 1 = Left. 2 = Right. 3 = Middle (Q3 OSP).", "[ 0 | 1 | 2 | 3 ]"},
        {"hud_weaponVisible", kInteger, "2", kAR, "When the weapon list shows. 0 = Never. 1 = For 3 seconds. 2 = Always.", "[ 0 | 1 | 2 ]"},
        {"hud_drawTimer", kInteger, "1", kAR, "Match timer. 0 = Off. 1 = Counts down. 2 = Counts up.", "[ 0 | 1 | 2 ]"},
        {"cl_enemyColorLegs", kString, "00ff00", kAR, "Color of enemy legs. RRGGBB - red, green and blue values in hex.", ""},
        {"cl_enemyColorArms", kString, "00ff00", kAR, "Color of enemy arms. RRGGBB - red, green and blue values in hex.", ""},
        {"cl_enemyColorTorso", kString, "00ff00", kAR, "Color of enemy torsos. RRGGBB - red, green and blue values in hex.", ""},
        {"cl_enemyColorIntensity", kFloat, "0", kAR, "Intensity of the enemy colors.", ""},
        {"cl_teamColorLegs", kString, "ffffff", kAR, "Color of team mates' legs. RRGGBB - red, green and blue values in hex.", ""},
        {"cl_teamColorArms", kString, "ffffff", kAR, "Color of team mates' arms. RRGGBB - red, green and blue values in hex.", ""},
        {"cl_teamColorTorso", kString, "ffffff", kAR, "Color of team mates' torsos. RRGGBB - red, green and blue values in hex.", ""},
        {"cl_teamColorIntensity", kFloat, "0", kAR, "Intensity of the team colors.", ""},
        {"cl_teamForceColors", kInteger, "7", kAR, "4-bit mask of team colors to force. 1 = Legs. 2 = Arms. 4 = Torso. 8 = Rail.", "[ 0 , 7 ]"},
    }),
    battle::kAutoAction,
    battle::kTeamOverlay,
    std::to_array<CvarRow>({
        {"cl_gimmikMod", kBoolean, "0", kNoFlags, "Turns on the gimmick mod."},
    }),
    battle::kWeaponConfigs,
    std::to_array<CvarRow>({
        {"cl_weaponConfig0", kString, "-1 -1 -1 0 48 00d8ff", kAR, "Configuration for Gauntlet.", ""},
        {"cl_weaponConfig1", kString, "-1 -1 -1 1 24 ffff00", kAR, "Configuration for Machinegun.", ""},
        {"cl_weaponConfig2", kString, "-1 -1 -1 2 24 ff8c00", kAR, "Configuration for Shotgun.", ""},
        {"cl_weaponConfig3", kString, "-1 -1 -1 3 24 0073ff", kAR, "Configuration for Hyperblaster.", ""},
        {"cl_weaponConfig4", kString, "-1 -1 -1 4 24 338f12", kAR, "Configuration for Grenade Launcher.", ""},
        {"cl_weaponConfig5", kString, "-1 -1 -1 5 24 99cccc", kAR, "Configuration for Nailgun.", ""},
        {"cl_weaponConfig6", kString, "-1 -1 -1 6 24 ff0000", kAR, "Configuration for Rocket Launcher.", ""},
        {"cl_weaponConfig7", kString, "-1 -1 -1 7 24 00ff00", kAR, "Configuration for Railgun.", ""},
        {"cl_weaponConfig8", kString, "-1 -1 -1 8 24 ffff99", kAR, "Configuration for Lightning Gun.", ""},
        {"cl_weaponConfig9", kString, "-1 -1 -1 9 24 c433ff", kAR, "Configuration for Dark Matter Gun.", ""},
    })
);
// Views the combined GTR client table. battle::join takes the shared blocks from battle_rows.h,
// with four local std::to_array lists placed between them. Those local lists add 28 rows: one
// team-overlay row, sixteen HUD and color rows, cl_gimmikMod, and ten weapon configs. Because the
// table is constexpr, it is built at compile time. In each cl_weaponConfigN default, the fourth
// number equals N, running from 0 for Gauntlet to 9 for Dark Matter Gun, and the last token is a
// six-digit hex color like those in the cl_*Color rows. cl_teamForceColors defaults to 7, which is
// Legs 1 plus Arms 2 plus Torso 4.
const std::span<const CvarRow> vars_gtr_client = vars_gtr_client_rows;

// GTR server cvars; preset version "v0.12k".
const CvarRow vars_gtr_server_rows[] = {
    {"si_freeModels", kBoolean, "0", kAR, "Allows clients to select any model, no matter what team they're on."},
    {"g_lockMarine", kBoolean, "0", kNoFlags, "Locks the Marine team."},
    {"g_lockStrogg", kBoolean, "0", kNoFlags, "Locks the Strogg team."},
    {"g_onlyArmorTD", kBoolean, "1", kAR, "Team damage hits armor only."},
    {"g_firstPUrandomSpawn", kBoolean, "0", kAR, "Randomizes the first spawn of the powerups."},
    {"g_teleportStyle", kBoolean, "0", kAR, "Uses Q4W-style teleporters.", nullptr, "v0.12m"},
    {"match_fallingDamage", kBoolean, "1", kAR, "Players take falling damage."},
    {"match_selfDamage", kBoolean, "1", kAR, "Players take damage from their own weapons."},
    {"match_respawnOnSD", kBoolean, "1", kAR, "Players respawn during sudden death."},
    {"g_traineeMode", kInteger, "0", kAR, "0 = Disabled. 1-9 = Weapon, (9 = gauntlet). 10 = All weapons.", "[ 0 , 10 ]"},
    {"si_roundLimit", kInteger, "7", kSI | kAR, "Number of rounds in round-based games.", ""},
    {"g_altMinRespawnLimit", kBoolean, "0", kAR, "Uses the alternative minimum respawn time."},
    {"g_maxRespawnTime", kInteger, "10", kAR, "Seconds after which a dead player respawns automatically.", ""},
    {"si_scoreBotSupport", kBoolean, "1", kAR, "Enables support for score bots."},
    {"si_scoreBotRefreshRate", kInteger, "10", kAR, "Refresh rate of the score bot data in seconds.", ""},
    {"g_spawnType", kInteger, "0", kNoFlags, "Spawn point choice. 0 = Furthest from killer (vq4). 1 = Furthest from corpse. 2 = Random. 3 = Random excluding 3 nearest to killer.", "[ 0 | 1 | 2 | 3 ]"},
    {"g_autoConfig", kString, "GTR", kAR, "Name of the server config preset that the server loads, such as Quake4, Server or VoteAble.", ""},
    {"net_serverRefereePassword", kString, "", kAR, "Referee password.", ""},
    {"match_timeoutCount", kInteger, "3", kAR, "Number of timeouts per match.", ""},
    {"match_timeoutLength", kInteger, "60", kAR, "Length of a timeout in seconds.", ""},
    {"match_overtime", kInteger, "1", kAR, "Overtime. 0 = None. 1 = Sudden death. 2 = Timed, then sudden death. 3 = Timed.", "[ 0 | 1 | 2 | 3 ]"},
    {"match_overtimeCount", kInteger, "0", kAR, "Number of timed overtime periods.", ""},
    {"match_overtimeLength", kInteger, "5", kAR, "Length of a timed overtime period in minutes.", ""},
    {"si_autoAction", kString, "0", kAR, "3-bit mask of actions to force clients to perform per map. 1 = Stats log. 2 = Screenshot. 4 = Demo record.", "[ 0 , 7 ]"},
};
// Views the 24 GTR server rows. Only g_teleportStyle carries a version, "v0.12m". Only
// si_roundLimit adds kSI, even though four other si_ rows exist here, and g_lockMarine,
// g_lockStrogg and g_spawnType use kNoFlags. si_autoAction here is a 3-bit mask rather than the
// blank-separated words of the Q4MAX row with the same name; the two live in separate arrays.
// Stats log 1, Screenshot 2 and Demo record 4 sum to the bound 7, so "5" requests a stats log and
// a demo record. g_traineeMode spans 0 to 10, where 1 to 9 each pick one weapon.
const std::span<const CvarRow> vars_gtr_server = vars_gtr_server_rows;

}  // namespace vh::tables
