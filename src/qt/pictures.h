#pragma once
// The pictures the windows name: the previews of the base game's crosshair files (100 x 90
// pixels, each named after its file: "crosshair_blaster") and the program icon, drawn here.
#include <QIcon>
#include <QImage>

namespace vh::qt {

class QtHost;

// The program icon drawn at size x size pixels ("program_icon" is the one of 48).
QImage program_icon(int size);
// The sizes the icon is drawn at for the window manager and installed at (share/icons/hicolor).
inline constexpr int kProgramIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
// The window icon: the program icon drawn at each of those sizes.
QIcon program_icons();
// Registers every picture under the name the windows use.
void register_pictures(QtHost& host);

}  // namespace vh::qt
