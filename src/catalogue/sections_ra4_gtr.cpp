// Catalogue rows of the RA4 (arena) and GTR (gtr) modifications.
// Columns: name, data_type, default_value, flags, description, range, mod_version.
#include "catalogue/section_tables.h"

namespace vh::tables {

// RA4 client cvars; preset version "v0.5 Beta 1".
const CvarRow vars_ra4_client[9] = {
    {"r_ambientOnly", 4, "0", 32, "Renders the world with ambient light only."},
    {"ra4_forceHitscanTint", 4, "0", 32, "Forces the tint of hitscan weapon trails."},
    {"ra4_hudStyle", 1, "", 32, "Name of the HUD style to use.", ""},
    {"ra4_scoreBoardStyle", 1, "", 32, "Name of the scoreboard style to use.", ""},
    {"ra4_projectileTrails", 1, "3", 32, "2-bit mask specifing which projectile trails to draw. Rocket  = 1. Grenade = 2.", "[ 0 , 3 ]"},
    {"g_forceEnemyModel", 1, "0", 32, "Forces all enemies to the given player model. 0 = Off.", nullptr, "v0.5 Beta 2"},
    {"ra4_enemyColor", 1, "0.0;0.0;0.0", 32, "Sets the color of enemy skins as R;G;B, values 0.0 to 1.0.", ""},
    {"g_forceTeamModel", 1, "0", 32, "Forces all team mates to the given player model. 0 = Off.", nullptr, "v0.5 Beta 2"},
    {"ra4_teamColor", 1, "0.0;0.0;0.0", 32, "Sets color of team skins as R;G;B, values 0.0 to 1.0.", ""},
};

// RA4 server cvars; preset version "0.5 Beta 1".
const CvarRow vars_ra4_server[2] = {
    {"si_banlistAsWhitelist", 4, "0", 32, "Uses the ban list as a whitelist: only the players listed may join."},
    {"ra4_serverScript", 1, "scripts/server.script", 32, "Path of the script file the server runs.", ""},
};

// GTR client cvars; version "v0.12k" throughout.
const CvarRow vars_gtr_client[50] = {
    {"cl_blood", 4, "1", 32, "Shows blood when players are hit."},
    {"cl_gibs", 4, "1", 32, "Shows gibs when a player is blown apart."},
    {"cl_grenadeTrail", 4, "1", 32, "Draws the smoke trail behind grenades."},
    {"cl_nailTrail", 4, "1", 32, "Draws the smoke trail behind nails."},
    {"cl_rocketTrail", 4, "1", 32, "Draws the smoke trail behind rockets."},
    {"cl_tinyRailTrail", 4, "0", 32, "Draws a thin rail trail."},
    {"cl_weaponBobbing", 4, "1", 32, "Bobs the weapon while moving."},
    {"cl_viewBobbing", 4, "1", 32, "Bobs the view while moving."},
    {"s_altHitSounds", 3, "0", 32, "Plays Q3-style hit sounds."},
    {"hud_ammoColor", 3, "1", 32, "Colors the ammo count by the amount left."},
    {"hud_drawTeamOverlay", 3, "1", 32, "Team overlay. 0 = Off. 1 = Upper right. 2 = Lower right. 3 = Lower left.", "[ 0 | 1 | 2 | 3 ]"},
    {"hud_showJumps", 4, "0", 32, "Shows jump information on the HUD."},
    {"hud_showSpeed", 4, "0", 32, "Shows the movement speed on the HUD."},
    {"hud_showTeamHealth", 3, "0", 32, "Shows the health of team mates."},
    {"hud_lagometerPosition", 1, "10 380", 32, "Position of the net_clientLagOMeter [format:X Y].", ""},
    {"r_ambientLightOnly", 1, "0", 32, "Lights the world with ambient light only.", "[ 0 | 1,2 ]"},
    {"hud_ammoBar", 3, "0", 32, "Ammo display. 0 = Bar at the bottom left. 1 = Number on the HUD. 2 = Both.", "[ 0 | 1 | 2 ]"},
    {"hud_ammoVisible", 3, "2", 32, "When the ammo display shows. 0 = Never. 1 = For 3 seconds. 2 = Always.", "[ 0 | 1 | 2 ]"},
    {"hud_barStyle", 3, "0", 32, "HUD bar style. 0 = Q4 style. 1 = CPM style", "[ 0 , 1 ]"},
    {"hud_weaponHighlight", 3, "0", 32, "Highlight of the current weapon. 0 = Border only. 1 = Blue. 2 = Grey.", "[ 0 | 1 | 2 ]"},
    {"hud_weaponSwitch", 3, "0", 32, "Position of the weapon list. 0 = Middle. 1 = Left. 2 = Right. 3 = Middle (Q3 OSP).", "[ 0 | 1 | 2 | 3 ]"},
    {"hud_weaponVisible", 3, "2", 32, "When the weapon list shows. 0 = Never. 1 = For 3 seconds. 2 = Always.", "[ 0 | 1 | 2 ]"},
    {"hud_drawTimer", 3, "1", 32, "Match timer. 0 = Off. 1 = Counts down. 2 = Counts up.", "[ 0 | 1 | 2 ]"},
    {"cl_enemyColorLegs", 1, "00ff00", 32, "Color of enemy legs. RRGGBB - red, green and blue values in hex.", ""},
    {"cl_enemyColorArms", 1, "00ff00", 32, "Color of enemy arms. RRGGBB - red, green and blue values in hex.", ""},
    {"cl_enemyColorTorso", 1, "00ff00", 32, "Color of enemy torsos. RRGGBB - red, green and blue values in hex.", ""},
    {"cl_enemyColorIntensity", 2, "0", 32, "Intensity of the enemy colors.", ""},
    {"cl_teamColorLegs", 1, "ffffff", 32, "Color of team mates' legs. RRGGBB - red, green and blue values in hex.", ""},
    {"cl_teamColorArms", 1, "ffffff", 32, "Color of team mates' arms. RRGGBB - red, green and blue values in hex.", ""},
    {"cl_teamColorTorso", 1, "ffffff", 32, "Color of team mates' torsos. RRGGBB - red, green and blue values in hex.", ""},
    {"cl_teamColorIntensity", 2, "0", 32, "Intensity of the team colors.", ""},
    {"cl_teamForceColors", 3, "7", 32, "4-bit mask of team colors to force. 1 = Legs. 2 = Arms. 4 = Torso. 8 = Rail.", "[ 0 , 7 ]"},
    {"cl_autoAction", 1, "0", 32, "3-bit mask of actions to perform per map. 1 = Stats Log. 2 = Screenshot. 4 = Demo record.", "[ 0 , 7 ]"},
    {"hud_teamOverlayAlpha", 1, "1 0.5", 32, "Alpha values of the team overlay, 0-1, space separated.", ""},
    {"hud_teamOverlayDrawSelf", 4, "1", 32, "Lists yourself in the team overlay."},
    {"cl_editMapLocations", 4, "0", 32, "Enables editing of the map locations."},
    {"cl_useScreenShotJPEG", 1, "1", 32, "Saves screenshots as JPEG files."},
    {"r_skipWorldFX", 3, "0", 32, "5-bit mask of world effects to skip. 1 = Glow. 2 = Item spawn. 4 = Jump pad. 8 = Teleporter. 16 = Fog/Spark.", "[ 0 , 31 ]"},
    {"cl_gimmikMod", 4, "0", 0, "Turns on the gimmick mod."},
    {"cl_weaponConfigs", 4, "0", 32, "Enables the weapon configurations cl_weaponConfig0 to cl_weaponConfig9."},
    {"cl_weaponConfig0", 1, "-1 -1 -1 0 48 00d8ff", 32, "Configuration for Gauntlet.", ""},
    {"cl_weaponConfig1", 1, "-1 -1 -1 1 24 ffff00", 32, "Configuration for Machinegun.", ""},
    {"cl_weaponConfig2", 1, "-1 -1 -1 2 24 ff8c00", 32, "Configuration for Shotgun.", ""},
    {"cl_weaponConfig3", 1, "-1 -1 -1 3 24 0073ff", 32, "Configuration for Hyperblaster.", ""},
    {"cl_weaponConfig4", 1, "-1 -1 -1 4 24 338f12", 32, "Configuration for Grenade Launcher.", ""},
    {"cl_weaponConfig5", 1, "-1 -1 -1 5 24 99cccc", 32, "Configuration for Nailgun.", ""},
    {"cl_weaponConfig6", 1, "-1 -1 -1 6 24 ff0000", 32, "Configuration for Rocket Launcher.", ""},
    {"cl_weaponConfig7", 1, "-1 -1 -1 7 24 00ff00", 32, "Configuration for Railgun.", ""},
    {"cl_weaponConfig8", 1, "-1 -1 -1 8 24 ffff99", 32, "Configuration for Lightning Gun.", ""},
    {"cl_weaponConfig9", 1, "-1 -1 -1 9 24 c433ff", 32, "Configuration for Dark Matter Gun.", ""},
};

// GTR server cvars; preset version "v0.12k".
const CvarRow vars_gtr_server[24] = {
    {"si_freeModels", 4, "0", 32, "Allows clients to select any model, no matter what team they're on."},
    {"g_lockMarine", 4, "0", 0, "Locks the Marine team."},
    {"g_lockStrogg", 4, "0", 0, "Locks the Strogg team."},
    {"g_onlyArmorTD", 4, "1", 32, "Team damage hits armor only."},
    {"g_firstPUrandomSpawn", 4, "0", 32, "Randomizes the first spawn of the powerups."},
    {"g_teleportStyle", 4, "0", 32, "Uses Q4W-style teleporters.", nullptr, "v0.12m"},
    {"match_fallingDamage", 4, "1", 32, "Players take falling damage."},
    {"match_selfDamage", 4, "1", 32, "Players take damage from their own weapons."},
    {"match_respawnOnSD", 4, "1", 32, "Players respawn during sudden death."},
    {"g_traineeMode", 3, "0", 32, "0 = Disabled. 1-9 = Weapon, (9 = gauntlet). 10 = All weapons.", "[ 0 , 10 ]"},
    {"si_roundLimit", 3, "7", 34, "Number of rounds in round-based games.", ""},
    {"g_altMinRespawnLimit", 4, "0", 32, "Uses the alternative minimum respawn time."},
    {"g_maxRespawnTime", 3, "10", 32, "Seconds after which a dead player respawns automatically.", ""},
    {"si_scoreBotSupport", 4, "1", 32, "Enables support for score bots."},
    {"si_scoreBotRefreshRate", 3, "10", 32, "Refresh rate of the score bot data in seconds.", ""},
    {"g_spawnType", 3, "0", 0, "Spawn point choice. 0 = Furthest from killer (vq4). 1 = Furthest from corpse. 2 = Random. 3 = Random excluding 3 nearest to killer.", "[ 0 | 1 | 2 | 3 ]"},
    {"g_autoConfig", 1, "GTR", 32, "Name of the server config preset that the server loads, such as Quake4, Server or VoteAble.", ""},
    {"net_serverRefereePassword", 1, "", 32, "Referee password.", ""},
    {"match_timeoutCount", 3, "3", 32, "Number of timeouts per match.", ""},
    {"match_timeoutLength", 3, "60", 32, "Length of a timeout in seconds.", ""},
    {"match_overtime", 3, "1", 32, "Overtime. 0 = None. 1 = Sudden death. 2 = Timed, then sudden death. 3 = Timed.", "[ 0 | 1 | 2 | 3 ]"},
    {"match_overtimeCount", 3, "0", 32, "Number of timed overtime periods.", ""},
    {"match_overtimeLength", 3, "5", 32, "Length of a timed overtime period in minutes.", ""},
    {"si_autoAction", 1, "0", 32, "3-bit mask of actions to force clients to perform per map. 1 = Stats log. 2 = Screenshot. 4 = Demo record.", "[ 0 , 7 ]"},
};

}  // namespace vh::tables
