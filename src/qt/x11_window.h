#pragma once
// What an X11 window manager reads about a window and what it tells back: the decoration hints
// (title-bar buttons and functions) and the frame it draws around the window. Elsewhere than on
// X11 these do nothing.
#include <QByteArray>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace vh::qt::x11 {

// The platform the program runs on where the user names none (QT_QPA_PLATFORM, -platform): X11
// wherever an X server is reachable, XWayland in a Wayland session included, since only there a
// program places its own windows; else Qt's own choice (empty). Read before QApplication is made.
QByteArray default_platform(int argc, char** argv);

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

// Frames are in the X server's pixels: Qt's multiplied by the window's device pixel ratio.
// The frame the window manager will draw around the window, asked before the window is mapped:
// none without a window manager; nullopt where that is not known (not X11, or the window manager
// does not answer).
std::optional<QMargins> frame_extents(QWidget& window);

// The frame the window manager drew around the window, once the window is on screen and framed:
// none without a window manager; nullopt until then, or where that is not known (not X11).
std::optional<QMargins> drawn_frame(QWidget& window);

// The screen's room less the panels the window manager keeps (_NET_WORKAREA of the current
// desktop) within the screen's rectangle, both in the X server's pixels; the screen where the
// manager says none; nullopt elsewhere than on X11.
std::optional<QRect> work_area(QRect screen);

// Where the X server has the window's client area (its corner on the screen, in the server's
// pixels), whatever Qt last asked for; nullopt elsewhere than on X11.
std::optional<QPoint> placed_at(QWidget& window);
// Asks again for the window's client area to stand at the corner (the server's pixels), for a
// window manager that passed over the request (one that is still starting).
void ask_place(QWidget& window, QPoint corner);

// Keeps a dialog out of the task bar and the pager (_NET_WM_STATE); set while it is hidden.
void set_skip_taskbar(QWidget& window);

// A window the window manager shows shaded (its title bar alone); asks it to show it whole again.
bool shaded(QWidget& window);
void unshade(QWidget& window);

// What the window manager and the user do to the program's windows, by native window: a click on
// one or the focus given to one (its task-bar entry clicked, say), a change of the states the
// manager keeps (_NET_WM_STATE), and a frame drawn anew (_NET_FRAME_EXTENTS). The focus given to
// a window the program has hidden is dropped: it stays where it was in the window, for the
// window's next showing. Holds while the returned object lives; nothing elsewhere than on X11.
struct WindowWatch {
  std::function<void(quintptr)> sought;
  std::function<void(quintptr)> states_changed;
  std::function<void(quintptr)> framed;
};
std::shared_ptr<void> watch_windows(WindowWatch watch);

}  // namespace vh::qt::x11
