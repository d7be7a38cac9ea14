#include "qt/x11_window.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QWidget>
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

constexpr auto kFrameWait = std::chrono::milliseconds(1000);  // for the window manager's answer

// _MOTIF_WM_HINTS fields.
constexpr uint32_t kHintFunctions = 1, kHintDecorations = 2;
constexpr uint32_t kFuncResize = 2, kFuncMove = 4, kFuncMinimise = 8, kFuncMaximise = 16, kFuncClose = 32;
constexpr uint32_t kDecorBorder = 2, kDecorResizeH = 4, kDecorTitle = 8, kDecorMenu = 16, kDecorMinimise = 32,
                   kDecorMaximise = 64;

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_connection_t* connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

xcb_window_t root_of(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
  Reply<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr),
      &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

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
  const std::vector<uint32_t> own = property32(c, root[0], check);
  return !own.empty() && own[0] == root[0];
}

}  // namespace

void set_decorations(QWidget& window, const Decorations& d) {
  xcb_connection_t* c = connection();
  if (!c) return;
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

std::optional<QMargins> frame_extents(QWidget& window) {
  xcb_connection_t* c = connection();
  if (!c) return std::nullopt;
  const auto id = static_cast<xcb_window_t>(window.winId());
  if (!manager_runs(c)) return QMargins();
  const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
  const std::vector<uint32_t> supported = property32(c, root_of(c), atom(c, "_NET_SUPPORTED"));
  if (std::find(supported.begin(), supported.end(), request) == supported.end()) return std::nullopt;

  const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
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
