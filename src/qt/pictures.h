#pragma once
// The pictures the windows name: crosshair previews and the program icon, drawn here.
#include <QImage>

namespace vh::qt {

class QtHost;

// Preview k (100 x 90 pixels) of the crosshair file at list position k; all black when no
// drawing is known for that file.
QImage crosshair_picture(int k);
// "program_icon", 48 x 48 pixels.
QImage program_icon();
// Registers every picture under the name the windows use.
void register_pictures(QtHost& host);

}  // namespace vh::qt
