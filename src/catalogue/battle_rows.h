#pragma once
// The client rows X-Battle and GTR share letter for letter (GTR grew out of X-Battle), and the
// join that puts a section's table together from them and its own rows.
#include <algorithm>
#include <array>
#include <cstddef>

#include "catalogue/cvar_info.h"

namespace vh::tables::battle {

template <std::size_t... N>
constexpr std::array<CvarRow, (N + ...)> join(const std::array<CvarRow, N>&... parts) {
  std::array<CvarRow, (N + ...)> rows{};
  std::size_t at = 0;
  ((std::copy(parts.begin(), parts.end(), rows.begin() + static_cast<std::ptrdiff_t>(at)), at += N), ...);
  return rows;
}

// Blood, gibs, trails, bobbing, hit sounds and the ammo colour.
inline constexpr auto kClientFirst = std::to_array<CvarRow>({
    {"cl_blood", kBoolean, "1", kAR, "Shows blood when players are hit."},
    {"cl_gibs", kBoolean, "1", kAR, "Shows gibs when a player is blown apart."},
    {"cl_grenadeTrail", kBoolean, "1", kAR, "Draws the smoke trail behind grenades."},
    {"cl_nailTrail", kBoolean, "1", kAR, "Draws the smoke trail behind nails."},
    {"cl_rocketTrail", kBoolean, "1", kAR, "Draws the smoke trail behind rockets."},
    {"cl_tinyRailTrail", kBoolean, "0", kAR, "Draws a thin rail trail."},
    {"cl_weaponBobbing", kBoolean, "1", kAR, "Bobs the weapon while moving."},
    {"cl_viewBobbing", kBoolean, "1", kAR, "Bobs the view while moving."},
    {"s_altHitSounds", kInteger, "0", kAR, "Plays Q3-style hit sounds."},
    {"hud_ammoColor", kInteger, "1", kAR, "Colors the ammo count by the amount left."},
});
// Jumps, speed, team health, the lagometer's place and ambient light.
inline constexpr auto kClientHud = std::to_array<CvarRow>({
    {"hud_showJumps", kBoolean, "0", kAR, "Shows jump information on the HUD."},
    {"hud_showSpeed", kBoolean, "0", kAR, "Shows the movement speed on the HUD."},
    {"hud_showTeamHealth", kInteger, "0", kAR, "Shows the health of team mates."},
    {"hud_lagometerPosition", kString, "10 380", kAR, "Position of the net_clientLagOMeter [format:X Y].", ""},
    {"r_ambientLightOnly", kString, "0", kAR, "Lights the world with ambient light only.", "[ 0 | 1,2 ]"},
});
// What is done at each map's end.
inline constexpr auto kAutoAction = std::to_array<CvarRow>({
    {"cl_autoAction", kString, "0", kAR, "3-bit mask of actions to perform per map. 1 = Stats Log. 2 = Screenshot. 4 = Demo record.", "[ 0 , 7 ]"},
});
// The team overlay, map locations, screenshots and world effects.
inline constexpr auto kTeamOverlay = std::to_array<CvarRow>({
    {"hud_teamOverlayAlpha", kString, "1 0.5", kAR, "Alpha values of the team overlay, 0-1, space separated.", ""},
    {"hud_teamOverlayDrawSelf", kBoolean, "1", kAR, "Lists yourself in the team overlay."},
    {"cl_editMapLocations", kBoolean, "0", kAR, "Enables editing of the map locations."},
    {"cl_useScreenShotJPEG", kString, "1", kAR, "Saves screenshots as JPEG files."},
    {"r_skipWorldFX", kInteger, "0", kAR, "5-bit mask of world effects to skip. 1 = Glow. 2 = Item spawn. 4 = Jump pad. 8 = Teleporter. 16 = Fog/Spark.", "[ 0 , 31 ]"},
});
// The switch of the weapon configurations.
inline constexpr auto kWeaponConfigs = std::to_array<CvarRow>({
    {"cl_weaponConfigs", kBoolean, "0", kAR, "Enables the weapon configurations cl_weaponConfig0 to cl_weaponConfig9."},
});

}  // namespace vh::tables::battle
