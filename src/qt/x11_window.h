#pragma once
// What an X11 window manager reads about a window and what it tells back: the decoration hints
// (title-bar buttons and functions) and the frame it draws around the window. Elsewhere than on
// X11 these do nothing.
#include <QMargins>
#include <optional>

class QWidget;

namespace vh::qt::x11 {

struct Decorations {
  bool menu = false;  // the window menu, which goes with the close box
  bool minimise = false;
  bool maximise = false;
  bool close = false;
  bool resizable = false;
};

// Tells the window manager which buttons and functions the window has (_MOTIF_WM_HINTS). The
// window's native window is made if it does not exist yet.
void set_decorations(QWidget& window, const Decorations& decorations);

// The frame the window manager will draw around the window, asked before the window is mapped:
// none without a window manager; nullopt where that is not known (not X11, or the window manager
// does not answer).
std::optional<QMargins> frame_extents(QWidget& window);

}  // namespace vh::qt::x11
