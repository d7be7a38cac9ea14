#pragma once
// The pictures the windows name: the previews of the base game's crosshair files (100 x 90
// pixels, each named after its file: "crosshair_blaster") and the program icon, drawn here.
#include <QImage>

namespace vh::qt {

class QtHost;

// "program_icon", 48 x 48 pixels.
QImage program_icon();
// Registers every picture under the name the windows use.
void register_pictures(QtHost& host);

}  // namespace vh::qt
