// The windows under the real X server, with or without a window manager (scripts/x11-session.sh):
// where each window stands and how large it is, read from the server itself, and the hints the
// window manager reads for its title-bar buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/app.h"
#include "qt/qt_host.h"
#include "qt/qt_support.h"
#include "server/server_window.h"
#include "ui/tabstrip.h"
#include "windows/main_window.h"
#include "windows/mode_windows.h"
#include "windows/q4max_window.h"
#include "support/menus.h"

namespace vh::qt {
namespace {

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// A connection of its own: what the server holds, not what Qt believes.
class XServer {
 public:
  XServer() : c_(xcb_connect(nullptr, nullptr)) {}
  ~XServer() { xcb_disconnect(c_); }
  bool ok() const { return xcb_connection_has_error(c_) == 0; }
  xcb_window_t root() const { return xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root; }
  QSize screen() const {
    const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
    return {s->width_in_pixels, s->height_in_pixels};
  }
  xcb_atom_t atom(const char* name) const {
    Reply<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
  }
  std::vector<uint32_t> property(xcb_window_t w, const char* name) const {
    Reply<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr),
        &std::free);
    if (!r || r->format != 32) return {};
    const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
    return {data, data + xcb_get_property_value_length(r.get()) / 4};
  }
  bool manager() const { return !property(root(), "_NET_SUPPORTING_WM_CHECK").empty(); }
  bool viewable(xcb_window_t w) const {
    Reply<xcb_get_window_attributes_reply_t> r(
        xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr), &std::free);
    return r && r->map_state == XCB_MAP_STATE_VIEWABLE;
  }
  bool framed(xcb_window_t w) const {
    Reply<xcb_query_tree_reply_t> r(xcb_query_tree_reply(c_, xcb_query_tree(c_, w), nullptr), &std::free);
    return r && r->parent != root() && property(w, "_NET_FRAME_EXTENTS").size() == 4;
  }
  // The window with the frame the window manager drew around it.
  QRect outer(xcb_window_t w) const {
    Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr), &std::free);
    Reply<xcb_translate_coordinates_reply_t> t(
        xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, w, root(), 0, 0), nullptr), &std::free);
    if (!g || !t) return {};
    QRect rect(t->dst_x, t->dst_y, g->width, g->height);
    const std::vector<uint32_t> f = property(w, "_NET_FRAME_EXTENTS");
    if (f.size() == 4)
      rect.adjust(-static_cast<int>(f[0]), -static_cast<int>(f[2]), static_cast<int>(f[1]), static_cast<int>(f[3]));
    return rect;
  }
  std::vector<std::string> allowed_actions(xcb_window_t w) const {
    std::vector<std::string> names;
    for (uint32_t a : property(w, "_NET_WM_ALLOWED_ACTIONS")) {
      Reply<xcb_get_atom_name_reply_t> r(xcb_get_atom_name_reply(c_, xcb_get_atom_name(c_, a), nullptr), &std::free);
      if (r) names.emplace_back(xcb_get_atom_name_name(r.get()), xcb_get_atom_name_name_length(r.get()));
    }
    return names;
  }
  // A close request as the user's click on the title bar's close gives it: through the window
  // manager where one runs, else as a window manager sends it.
  void request_close(xcb_window_t w) const {
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = w;
    if (manager()) {
      m.type = atom("_NET_CLOSE_WINDOW");
      m.data.data32[1] = 2;  // from a pager or the user
      xcb_send_event(c_, 0, root(), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                     reinterpret_cast<const char*>(&m));
    } else {
      m.type = atom("WM_PROTOCOLS");
      m.data.data32[0] = atom("WM_DELETE_WINDOW");
      xcb_send_event(c_, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&m));
    }
    xcb_flush(c_);
  }

 private:
  xcb_connection_t* c_;
};

void pump(int ms) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < until) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

// Where the window stands once it is on screen (framed, where a window manager runs), and where it
// stands after a while: a window that moves after it appeared shows both.
struct Shown {
  QRect first, settled;
};
Shown watch(const XServer& x, QWidget* window) {
  const auto id = static_cast<xcb_window_t>(window->winId());
  const bool wm = x.manager();
  for (int i = 0; i < 1500 && !(x.viewable(id) && (!wm || x.framed(id))); ++i) pump(2);
  Shown shown;
  shown.first = x.outer(id);
  pump(300);
  shown.settled = x.outer(id);
  return shown;
}

// How far the rectangle's corner is from centring it on the area; at most 1 px either way counts.
QPoint off_centre(const QRect& rect, const QRect& area) {
  return rect.topLeft() - (area.topLeft() + QPoint((area.width() - rect.width()) / 2, (area.height() - rect.height()) / 2));
}

bool has(const std::vector<std::string>& names, const char* name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

constexpr uint32_t kFunctions = 1, kDecorations = 2, kMove = 4, kMinimise = 8, kClose = 32;
constexpr uint32_t kBorder = 2, kTitle = 8, kMenu = 16, kMinimiseBox = 32;

struct OnX11 : testing::Test {
  XServer x;
  QtHost host{application()};
  App app{host};
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    ASSERT_TRUE(x.ok());
    app.start();
  }
  QWidget* window(const ui::Form& form) { return host.window(form); }
  // No maximise box, no sizing; the close and minimise boxes as the window has them.
  void expect_hints(QWidget* w, bool boxes) {
    const auto id = static_cast<xcb_window_t>(w->winId());
    const std::vector<uint32_t> mwm = x.property(id, "_MOTIF_WM_HINTS");
    ASSERT_GE(mwm.size(), 3u);
    EXPECT_EQ(mwm[0], kFunctions | kDecorations);
    EXPECT_EQ(mwm[1], boxes ? kMove | kMinimise | kClose : kMove);
    EXPECT_EQ(mwm[2], boxes ? kBorder | kTitle | kMenu | kMinimiseBox : kBorder | kTitle);
    if (!x.manager()) return;
    const std::vector<std::string> actions = x.allowed_actions(id);
    EXPECT_TRUE(has(actions, "_NET_WM_ACTION_MOVE"));
    for (const char* ruled_out : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
      EXPECT_FALSE(has(actions, ruled_out)) << ruled_out;
    if (boxes)
      for (const char* offered : {"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_CLOSE"}) EXPECT_TRUE(has(actions, offered)) << offered;
  }
};

// Every settings window, through every mode switch and back, stands centred at 744 px from the
// moment it appears, and comes back where it was: built at its first showing, or while the
// program waited (its frame asked of the window manager then).
class ModeSwitches : public OnX11, public testing::WithParamInterface<bool> {};

TEST_P(ModeSwitches, ShowTheWindowCentredAtItsSize) {
  if (GetParam()) {
    host.prepare_when_idle(app.mode_windows());
    ASSERT_TRUE(idle_until_prepared(host));
  }
  SettingsWindow* order[] = {&app.main(), &app.server(), &app.q4max(), &app.xbattle(), &app.gtr(), &app.ra4()};
  const QRect screen(QPoint(0, 0), x.screen());
  std::map<const ui::Form*, QRect> placed;
  SettingsWindow* current = &app.main();
  for (int round = 0; round < 2; ++round)
    for (SettingsWindow* target : order) {
      if (target != current) current->switch_to(*target);
      current = target;
      SCOPED_TRACE(target->name() + " round " + std::to_string(round));
      QWidget* w = window(*target);
      ASSERT_NE(w, nullptr);
      const Shown shown = watch(x, w);
      EXPECT_EQ(shown.first, shown.settled) << "moved after it appeared";
      EXPECT_EQ(shown.settled.width(), 744);
      const QPoint off = off_centre(shown.first, screen);
      EXPECT_LE(std::abs(off.x()), 1) << off.x();
      EXPECT_LE(std::abs(off.y()), 1) << off.y();
      if (round == 0) {
        placed[target] = shown.settled;
        expect_hints(w, true);
      } else {
        EXPECT_EQ(shown.settled, placed[target]) << "not where it was";
      }
    }
}
INSTANTIATE_TEST_SUITE_P(OnX11, ModeSwitches, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Prepared" : "BuiltOnShowing"; });

// Each dialog stands centred on the window that opens it, with no title-bar button beyond what the
// window manager insists on, and its close request does not close it.
TEST_F(OnX11, DialogsStandCentredOnTheirOpenerWithoutButtons) {
  struct Case {
    const char* form;
    SettingsWindow* opener;
    std::function<void()> open;
    const char* leave;  // the caption of the button that closes it
  };
  Main& m = app.main();
  vh::Server& s = app.server();
  auto menu = [](ui::Form& f, const char* name, const char* item) { return [&f, name, item] { test::find_menu(f, name)->find(item)->click(); }; };
  const Case cases[] = {
      {"About", &m, menu(m, "menu_help", "item_about"), "Close"},
      {"Bob", &m, [&m] { m.go_player_bob.click(); }, "Close"},
      {"ExportC", &m, menu(m, "menu_file", "item_export"), "Close"},
      {"Import", &m, menu(m, "menu_file", "item_open"), "Cancel"},
      {"ExportS", &s, menu(s, "menu_file", "item_export"), "Cancel"},
      {"Mapcycle", &s, [&s] {
         s.rotation.map_map.set_text("mp/q4dm1");  // the script needs a map in the rotation
         s.rotation.map_add.click();
         s.rotation.map_gen.click();
       }, "Cancel"},
      {"PBConfig", &s, [&s] { s.pb_cvars_gen.click(); }, "Cancel"},
      {"ModeCfg", &app.q4max(), [this] { app.q4max().modecfg_gen.click(); }, "Cancel"},
      {"Bob", &s, [&s] { s.go_player_bob.click(); }, "Close"},
  };
  SettingsWindow* current = &m;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    if (c.opener != current) current->switch_to(*c.opener);
    current = c.opener;
    const QRect owner = watch(x, window(*c.opener)).settled;
    bool seen = false;
    QTimer::singleShot(0, [&] {
      QWidget* dialog = nullptr;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == c.form) dialog = w;
      if (!dialog) return;
      seen = true;
      const Shown shown = watch(x, dialog);
      EXPECT_EQ(shown.first, shown.settled) << "moved after it appeared";
      const QPoint off = off_centre(shown.settled, owner);
      EXPECT_LE(std::abs(off.x()), 1) << off.x();
      EXPECT_LE(std::abs(off.y()), 1) << off.y();
      expect_hints(dialog, false);
      x.request_close(static_cast<xcb_window_t>(dialog->winId()));
      pump(300);
      EXPECT_TRUE(dialog->isVisible()) << "the close request closed it";
      for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == c.leave && button->isVisible()) {
          button->click();
          break;
        }
    });
    c.open();
    EXPECT_TRUE(seen) << "not shown";
  }
}

}  // namespace
}  // namespace vh::qt
