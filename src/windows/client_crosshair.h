#pragma once
// The base game's crosshair files and their preview pictures.
//
// Preview pictures: one drawing of 100 x 90 pixels per crosshair file, registered by the front
// end under the file's name without its folder and extension ("crosshair_blaster"); picture k
// shows the crosshair of kCrosshairPaths[k]. Every preview stack (the client's "Crosshair Setup" frame and the Q4MAX
// window's two crosshair previews) uses these same 18 names, picture k at stack index k.
#include <array>
#include <string>
#include <string_view>

namespace vh {

inline constexpr int kCrosshairCount = 18;

// The crosshair files in list order (list position k).
inline constexpr std::array<const char*, kCrosshairCount> kCrosshairPaths = {
    "gfx/guis/crosshairs/crosshair_blaster.tga",
    "gfx/guis/crosshairs/crosshair_grenadelauncher.tga",
    "gfx/guis/crosshairs/crosshair_lightninggun.tga",
    "gfx/guis/crosshairs/crosshair_machinegun.tga",
    "gfx/guis/crosshairs/crosshair_nailgun.tga",
    "gfx/guis/crosshairs/crosshair_railgun.tga",
    "gfx/guis/crosshairs/crosshair_rocketlauncher.tga",
    "gfx/guis/crosshairs/crosshair_shotgun.tga",
    "gfx/guis/crosshairs/crosshair_q3_1.tga",
    "gfx/guis/crosshairs/crosshair_q3_2.tga",
    "gfx/guis/crosshairs/crosshair_q3_3.tga",
    "gfx/guis/crosshairs/crosshair_q3_4.tga",
    "gfx/guis/crosshairs/crosshair_q3_5.tga",
    "gfx/guis/crosshairs/crosshair_q3_6.tga",
    "gfx/guis/crosshairs/crosshair_q3_7.tga",
    "gfx/guis/crosshairs/crosshair_q3_8.tga",
    "gfx/guis/crosshairs/crosshair_q3_9.tga",
    "gfx/guis/crosshairs/crosshair_q3_10.tga",
};

// Size of one preview picture in twips (100 x 90 pixels).
inline constexpr int kCrosshairImageWidth = 1500;
inline constexpr int kCrosshairImageHeight = 1350;

// The image name of picture k: its file's name without folder and extension.
inline std::string crosshair_image(int k) {
  const std::string_view path = kCrosshairPaths[static_cast<size_t>(k)];
  const size_t start = path.rfind('/') + 1;
  return std::string(path.substr(start, path.rfind('.') - start));
}

}  // namespace vh
