/*
 * Works on the X server under Qt's xcb platform, through the connection Qt already holds. It
 * chooses that platform at startup, writes Motif decoration hints and EWMH window states, reads
 * frame extents, position, work area and shading, and asks the window manager to move, unshade or
 * report its frame. Each function that talks to the server first fetches connection() and, when Qt
 * is not running on X11, does nothing or returns false, an empty optional or a null token. Atoms
 * are interned anew on each call, and properties are read with blocking round trips. watch_windows
 * installs a native event filter that reports presses, focus, state and frame changes to a
 * WindowWatch, and keeps from Qt the focus and activation aimed at windows the program has hidden.
 */
#include "qt/x11_window.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace vh::qt::x11 {

namespace {

// For the window manager's answer: the managers that answer at all do within milliseconds
// (fluxbox 1.3.5 gives none, and its frame drawn then corrects the place).
constexpr auto kFrameWait = std::chrono::milliseconds(250);

// _MOTIF_WM_HINTS fields.
constexpr uint32_t kHintFunctions = 1, kHintDecorations = 2;
constexpr uint32_t kFuncResize = 2, kFuncMove = 4, kFuncMinimise = 8, kFuncMaximise = 16, kFuncClose = 32;
constexpr uint32_t kDecorBorder = 2, kDecorResizeH = 4, kDecorTitle = 8, kDecorMenu = 16, kDecorMinimise = 32,
                   kDecorMaximise = 64;

// xcb replies are malloc'd for the caller to free, so they are held with std::free as the deleter.
template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Null without an application or when it does not run on xcb; callers check it before any request.
xcb_connection_t* connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

xcb_window_t root_of(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

// A blocking round trip; only_if_exists 0 creates the atom when the server lacks it, and
// XCB_ATOM_NONE is returned when the request fails.
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
  Reply<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr),
      &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Reads up to 1024 32-bit units of any type. A missing property, a failed request or another
// format gives an empty vector. The value length is in bytes, hence the division by 4.
std::vector<uint32_t> property32(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name) {
  Reply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr),
      &std::free);
  if (!reply || reply->format != 32) return {};
  const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
  return std::vector<uint32_t>(data, data + xcb_get_property_value_length(reply.get()) / 4);
}

// The window manager's check window, which names itself: a window manager runs.
bool manager_runs(xcb_connection_t* c) {
  const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
  const std::vector<uint32_t> root = property32(c, root_of(c), check);
  if (root.empty()) return false;
  // The root's property must name a window whose own property points back at itself; a stale id
  // left by a manager that quit gives an empty reply or no match.
  const std::vector<uint32_t> own = property32(c, root[0], check);
  return !own.empty() && own[0] == root[0];
}

}  // namespace

QByteArray default_platform(int argc, char** argv) {
  // An explicit choice by environment variable or -platform argument is left alone, as is a
  // session without DISPLAY; an empty result names no platform.
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return {};
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return {};
  if (qEnvironmentVariableIsEmpty("DISPLAY")) return {};
  // Where the X server turns out to be gone, Qt tries the next one.
  return qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? QByteArray("xcb") : QByteArray("xcb;wayland");
}

void set_decorations(QWidget& window, const Decorations& d) {
  xcb_connection_t* c = connection();
  if (!c) return;
  // Moving, border and title are always on; close sets only a function bit. With only close asked:
  // functions = move|close, decorations = border|title.
  uint32_t functions = kFuncMove, decorations = kDecorBorder | kDecorTitle;
  if (d.menu) decorations |= kDecorMenu;
  if (d.minimise) functions |= kFuncMinimise, decorations |= kDecorMinimise;
  if (d.maximise) functions |= kFuncMaximise, decorations |= kDecorMaximise;
  if (d.close) functions |= kFuncClose;
  if (d.resizable) functions |= kFuncResize, decorations |= kDecorResizeH;
  const uint32_t hints[5] = {kHintFunctions | kHintDecorations, functions, decorations, 0, 0};
  const xcb_atom_t name = atom(c, "_MOTIF_WM_HINTS");
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), name, name, 32, 5, hints);
  xcb_flush(c);
}

std::optional<QMargins> drawn_frame(QWidget& window) {
  xcb_connection_t* c = connection();
  if (!c || !window.windowHandle()) return std::nullopt;
  const auto id = static_cast<xcb_window_t>(window.winId());
  // A manager that is starting may frame the window before it names itself.
  const std::vector<uint32_t> got = property32(c, id, atom(c, "_NET_FRAME_EXTENTS"));
  // No extents yet: with a manager running its answer may still come, so nothing is known; with
  // none there is no frame, and the margins are zero.
  if (got.size() != 4) return manager_runs(c) ? std::nullopt : std::optional<QMargins>(QMargins());
  Reply<xcb_get_window_attributes_reply_t> attributes(
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr), &std::free);
  // Extents of a window that is not yet viewable are not taken as a drawn frame.
  if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) return std::nullopt;
  // _NET_FRAME_EXTENTS holds left, right, top, bottom; QMargins takes left, top, right, bottom,
  // hence indices 0, 2, 1, 3.
  return QMargins(static_cast<int>(got[0]), static_cast<int>(got[2]), static_cast<int>(got[1]),
                  static_cast<int>(got[3]));
}

std::optional<QPoint> placed_at(QWidget& window) {
  xcb_connection_t* c = connection();
  if (!c || !window.windowHandle()) return std::nullopt;
  Reply<xcb_translate_coordinates_reply_t> at(
      xcb_translate_coordinates_reply(
          c, xcb_translate_coordinates(c, static_cast<xcb_window_t>(window.winId()), root_of(c), 0, 0), nullptr),
      &std::free);
  if (!at) return std::nullopt;
  return QPoint(at->dst_x, at->dst_y);
}

std::optional<QRect> work_area(QRect screen) {
  xcb_connection_t* c = connection();
  if (!c) return std::nullopt;
  const std::vector<uint32_t> areas = property32(c, root_of(c), atom(c, "_NET_WORKAREA"));
  const std::vector<uint32_t> desktop = property32(c, root_of(c), atom(c, "_NET_CURRENT_DESKTOP"));
  // _NET_WORKAREA holds four values per desktop: for current desktop 2 the area sits at indices 8
  // to 11. Without the desktop property the first area is used.
  const size_t at = 4 * (desktop.empty() ? 0 : desktop[0]);
  if (areas.size() < at + 4) return screen;
  const QRect area(static_cast<int>(areas[at]), static_cast<int>(areas[at + 1]), static_cast<int>(areas[at + 2]),
                   static_cast<int>(areas[at + 3]));
  const QRect on_screen = area & screen;
  // A short property, or an area that misses the given screen, gives the whole screen.
  return on_screen.isEmpty() ? screen : on_screen;
}

void ask_place(QWidget& window, QPoint corner) {
  xcb_connection_t* c = connection();
  if (!c || !window.windowHandle()) return;
  const uint32_t place[] = {static_cast<uint32_t>(corner.x()), static_cast<uint32_t>(corner.y())};
  // A plain configure request; with a manager running it is redirected to the manager, which may
  // place the window elsewhere.
  xcb_configure_window(c, static_cast<xcb_window_t>(window.winId()), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
  xcb_flush(c);
}

void set_skip_taskbar(QWidget& window) {
  xcb_connection_t* c = connection();
  if (!c) return;
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_atom_t state = atom(c, "_NET_WM_STATE");
  // Existing states are kept, and each of the two atoms is added only when absent, so repeated
  // calls leave one copy of each.
  std::vector<uint32_t> states = property32(c, id, state);
  for (const char* name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"})
    if (const xcb_atom_t a = atom(c, name); std::find(states.begin(), states.end(), a) == states.end())
      states.push_back(a);
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32, static_cast<uint32_t>(states.size()),
                      states.data());
  xcb_flush(c);
}

bool shaded(QWidget& window) {
  xcb_connection_t* c = connection();
  if (!c || !window.windowHandle()) return false;
  const std::vector<uint32_t> states = property32(c, static_cast<xcb_window_t>(window.winId()), atom(c, "_NET_WM_STATE"));
  return std::find(states.begin(), states.end(), atom(c, "_NET_WM_STATE_SHADED")) != states.end();
}

void unshade(QWidget& window) {
  xcb_connection_t* c = connection();
  if (!c || !window.windowHandle()) return;
  // An EWMH _NET_WM_STATE request sent to the root, where the manager listens with substructure
  // redirect; the second property slot stays 0.
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = static_cast<xcb_window_t>(window.winId());
  message.type = atom(c, "_NET_WM_STATE");
  message.data.data32[0] = 0;  // remove
  message.data.data32[1] = atom(c, "_NET_WM_STATE_SHADED");
  message.data.data32[3] = 1;  // from an application
  xcb_send_event(c, 0, root_of(c), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(c);
}

namespace {

// Reports X events to the WindowWatch and consumes, by returning true, focus and activation aimed
// at hidden windows of the program; every other event still goes on to Qt.
class WatchFilter : public QAbstractNativeEventFilter {
 public:
  WatchFilter(WindowWatch watch, xcb_atom_t states, xcb_atom_t extents, xcb_atom_t activate)
      : watch_(std::move(watch)), states_(states), extents_(extents), activate_(activate) {}
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The high bit marks events sent with SendEvent; masking it treats them like the server's own.
    switch (event->response_type & 0x7f) {
      case XCB_BUTTON_PRESS: watch_.sought(reinterpret_cast<const xcb_button_press_event_t*>(event)->event); break;
      case XCB_FOCUS_IN: {
        const auto* focus = reinterpret_cast<const xcb_focus_in_event_t*>(event);
        if (hidden(focus->event)) return true;
        // Only ordinary focus changes are reported: those from grabs, to the pointer's window or
        // from a child window are not.
        if (focus->mode == XCB_NOTIFY_MODE_NORMAL && focus->detail != XCB_NOTIFY_DETAIL_POINTER &&
            focus->detail != XCB_NOTIFY_DETAIL_INFERIOR)
          watch_.sought(focus->event);
        break;
      }
      case XCB_CLIENT_MESSAGE: {
        const auto* sent = reinterpret_cast<const xcb_client_message_event_t*>(event);
        if (sent->type == activate_ && hidden(sent->window)) return true;
        break;
      }
      case XCB_PROPERTY_NOTIFY: {
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        // Extents are reported only for a new value, so the deletion frame_extents makes before
        // asking is not taken as an answer.
        if (change->atom == states_) watch_.states_changed(change->window);
        if (change->atom == extents_ && change->state == XCB_PROPERTY_NEW_VALUE) watch_.framed(change->window);
        break;
      }
      default: break;
    }
    return false;
  }

 private:
  // A window of the program that it has hidden, which the X server and the window manager may still
  // give the focus to (a menu's grab ends as the menu's item hides the window). Qt would make the
  // hidden window active and, its focus widget hidden with it, move the focus on to the next one.
  static bool hidden(xcb_window_t window) {
    const QWindowList windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.begin(), windows.end(), [window](const QWindow* w) {
      // handle() is checked first because winId() would create a platform window for a window that
      // has none.
      return w->handle() && static_cast<xcb_window_t>(w->winId()) == window && !w->isVisible();
    });
  }

  WindowWatch watch_;
  xcb_atom_t states_;
  xcb_atom_t extents_;
  xcb_atom_t activate_;  // _NET_ACTIVE_WINDOW: Qt takes it for the focus given to the window
};

}  // namespace

// The returned token owns the filter: dropping its last copy removes the filter from the
// application, if one is still there, and frees it. Null when not on X11.
std::shared_ptr<void> watch_windows(WindowWatch watch) {
  xcb_connection_t* c = connection();
  if (!c) return nullptr;
  auto filter =
      std::make_shared<WatchFilter>(std::move(watch), atom(c, "_NET_WM_STATE"), atom(c, "_NET_FRAME_EXTENTS"),
                                    atom(c, "_NET_ACTIVE_WINDOW"));
  qGuiApp->installNativeEventFilter(filter.get());
  // The token points at the filter but owns it only through the deleter's captured copy.
  return std::shared_ptr<void>(filter.get(), [filter](void*) mutable {
    if (qGuiApp) qGuiApp->removeNativeEventFilter(filter.get());
    filter.reset();
  });
}

// Asks the manager for the frame it will draw. It gives zero margins without a manager, and
// nothing when the manager lacks _NET_REQUEST_FRAME_EXTENTS or no answer arrives within
// kFrameWait. It blocks the calling thread for up to that long.
std::optional<QMargins> frame_extents(QWidget& window) {
  xcb_connection_t* c = connection();
  if (!c) return std::nullopt;
  // winId() creates the native window if it has none yet, which the request needs.
  const auto id = static_cast<xcb_window_t>(window.winId());
  if (!manager_runs(c)) return QMargins();
  const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
  const std::vector<uint32_t> supported = property32(c, root_of(c), atom(c, "_NET_SUPPORTED"));
  if (std::find(supported.begin(), supported.end(), request) == supported.end()) return std::nullopt;

  const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
  // Otherwise a value left from before would be read as the answer at once.
  xcb_delete_property(c, id, extents);
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = id;
  message.type = request;
  xcb_send_event(c, 0, root_of(c), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(c);
  const auto until = std::chrono::steady_clock::now() + kFrameWait;
  // Polls the property every 2 ms, with one round trip each time and at least one read.
  do {
    const std::vector<uint32_t> got = property32(c, id, extents);
    if (got.size() == 4)
      return QMargins(static_cast<int>(got[0]), static_cast<int>(got[2]), static_cast<int>(got[1]),
                      static_cast<int>(got[3]));
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  } while (std::chrono::steady_clock::now() < until);
  return std::nullopt;
}

}  // namespace vh::qt::x11
