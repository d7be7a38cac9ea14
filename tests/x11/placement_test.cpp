// The windows under the real X server, with or without a window manager (scripts/x11-session.sh):
// where each window stands and how large it is, read from the server itself, and the hints the
// window manager reads for its title-bar buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <initializer_list>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/app.h"
#include "configfiles/export_c.h"
#include "qt/form_window.h"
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
  // The screen less the panels a window manager keeps for itself (_NET_WORKAREA).
  QRect work_area() const {
    const std::vector<uint32_t> area = property(root(), "_NET_WORKAREA");
    if (area.size() < 4) return QRect(QPoint(0, 0), screen());
    return QRect(static_cast<int>(area[0]), static_cast<int>(area[1]), static_cast<int>(area[2]), static_cast<int>(area[3]));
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
  // The window on the screen, without the frame.
  QRect inner(xcb_window_t w) const {
    Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr), &std::free);
    Reply<xcb_translate_coordinates_reply_t> t(
        xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, w, root(), 0, 0), nullptr), &std::free);
    if (!g || !t) return {};
    return QRect(t->dst_x, t->dst_y, g->width, g->height);
  }
  // The window with the frame the window manager drew around it.
  QRect outer(xcb_window_t w) const {
    QRect rect = inner(w);
    if (rect.isNull()) return {};
    const std::vector<uint32_t> f = property(w, "_NET_FRAME_EXTENTS");
    if (f.size() == 4)
      rect.adjust(-static_cast<int>(f[0]), -static_cast<int>(f[2]), static_cast<int>(f[1]), static_cast<int>(f[3]));
    return rect;
  }
  // The window alone, without the frame.
  QSize client(xcb_window_t w) const {
    Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr), &std::free);
    return g ? QSize(g->width, g->height) : QSize();
  }
  std::vector<std::string> names(xcb_window_t w, const char* property_name) const {
    std::vector<std::string> names;
    for (uint32_t a : property(w, property_name)) {
      Reply<xcb_get_atom_name_reply_t> r(xcb_get_atom_name_reply(c_, xcb_get_atom_name(c_, a), nullptr), &std::free);
      if (r) names.emplace_back(xcb_get_atom_name_name(r.get()), xcb_get_atom_name_name_length(r.get()));
    }
    return names;
  }
  std::vector<std::string> allowed_actions(xcb_window_t w) const { return names(w, "_NET_WM_ALLOWED_ACTIONS"); }
  std::vector<std::string> states(xcb_window_t w) const { return names(w, "_NET_WM_STATE"); }
  bool supports(const char* name) const {
    const std::vector<uint32_t> all = property(root(), "_NET_SUPPORTED");
    return std::find(all.begin(), all.end(), atom(name)) != all.end();
  }
  // A request to the window manager about a window, as a pager, a task bar or the user gives it.
  void send(xcb_window_t w, const char* type, std::initializer_list<uint32_t> data) const {
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = w;
    m.type = atom(type);
    size_t i = 0;
    for (uint32_t d : data) m.data.data32[i++] = d;
    xcb_send_event(c_, 0, root(), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&m));
    xcb_flush(c_);
  }
  // A request to move or resize a window (_NET_MOVERESIZE_WINDOW, as wmctrl -e sends it for a
  // pager or a tiling script); -1 leaves that side as it is. The place is the frame's corner.
  void move_resize(xcb_window_t w, int x, int y, int width, int height) const {
    uint32_t flags = 1;  // north-west gravity: the frame's corner
    const int values[] = {x, y, width, height};
    for (int i = 0; i < 4; ++i)
      if (values[i] != -1) flags |= 1u << (8 + i);
    send(w, "_NET_MOVERESIZE_WINDOW",
         {flags, static_cast<uint32_t>(x), static_cast<uint32_t>(y), static_cast<uint32_t>(width),
          static_cast<uint32_t>(height)});
  }
  // The user drags the window by its title bar to the place (the frame's corner); without a window
  // manager the window itself is moved. The request names the size as well: fluxbox moves nothing
  // otherwise.
  void drag(xcb_window_t w, QPoint corner) const {
    if (manager()) {
      const QSize size = client(w);
      move_resize(w, corner.x(), corner.y(), size.width(), size.height());
      return;
    }
    const uint32_t place[] = {static_cast<uint32_t>(corner.x()), static_cast<uint32_t>(corner.y())};
    xcb_configure_window(c_, w, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
    xcb_flush(c_);
  }
  // A panel along the screen's top edge that keeps its room, as a desktop's top bar does: a dock
  // window with a strut (the bottom edge is where icewm and fluxbox keep their own bars). Gone with
  // destroy().
  xcb_window_t panel(int height) const {
    const QSize size = screen();
    const xcb_window_t w = xcb_generate_id(c_);
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, w, root(), 0, 0, static_cast<uint16_t>(size.width()),
                      static_cast<uint16_t>(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &dock);
    // left, right, top, bottom; then each side's start and end: the top from 0 to the screen's width
    const uint32_t strut[12] = {0, 0, static_cast<uint32_t>(height), 0, 0, 0, 0, 0,
                                0, static_cast<uint32_t>(size.width() - 1), 0, 0};
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_STRUT"), XCB_ATOM_CARDINAL, 32, 4, strut);
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 32, 12, strut);
    xcb_map_window(c_, w);
    xcb_flush(c_);
    return w;
  }
  void destroy(xcb_window_t w) const {
    xcb_destroy_window(c_, w);
    xcb_flush(c_);
  }
  void add_state(xcb_window_t w, const char* state, const char* second = nullptr) const {
    send(w, "_NET_WM_STATE", {1, atom(state), second ? atom(second) : 0u, 2});
  }
  void iconify(xcb_window_t w) const { send(w, "WM_CHANGE_STATE", {3}); }  // IconicState
  // The user clicks the window's entry in the task bar.
  void activate(xcb_window_t w) const { send(w, "_NET_ACTIVE_WINDOW", {2, XCB_CURRENT_TIME, 0}); }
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

// Handles events until the condition holds (for a while at most); whether it does.
bool pump_until(const std::function<bool()>& done, int ms = 5000) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= until) return false;
    pump(10);
  }
  return true;
}

// Where the window stands once it is on screen (framed, where a window manager runs), and where it
// stands in the end, once the program has read its frame and stopped asking for its place (however
// late that is on a loaded machine), and the server and the manager have held it still a while: a
// window that moves after it appeared shows both.
struct Shown {
  QRect first, settled;
};
Shown watch(const XServer& x, QWidget* window) {
  const auto id = static_cast<xcb_window_t>(window->winId());
  const bool wm = x.manager();
  for (int i = 0; i < 1500 && !(x.viewable(id) && (!wm || x.framed(id))); ++i) pump(2);
  Shown shown;
  shown.first = x.outer(id);
  const auto* form = dynamic_cast<const FormWindow*>(window);
  QRect last = shown.first;
  int still = 0;
  pump_until([&] {
    const QRect now = x.outer(id);
    still = now == last ? still + 1 : 0;
    last = now;
    return still >= 30 && !(form && form->settling());  // 300 ms
  }, 10000);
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

// The client area of every window and dialog, the same under every window manager (the manager's
// frame comes around it).
const std::map<std::string, QSize> kClientArea = {
    {"Main", {742, 515}}, {"Server", {742, 515}}, {"Q4MAX", {742, 515}}, {"XBattle", {742, 515}},
    {"GTR", {742, 515}},  {"RA4", {742, 515}},    {"About", {380, 191}}, {"Bob", {193, 275}},
    {"ExportC", {415, 452}}, {"Import", {424, 389}}, {"ExportS", {424, 371}}, {"Mapcycle", {424, 293}},
    {"PBConfig", {424, 293}}, {"ModeCfg", {424, 326}},
};
// How much higher than that a window may be where a wrapped label at its bottom edge grows to show
// its text whole (text_fit_test checks that it does): About's legal notice takes two lines, which
// Qt 6.8 measures one pixel higher than Qt 6.4 (192 against 191).
const std::map<std::string, int> kTallerByText = {{"About", 1}};

struct OnX11 : testing::Test {
  XServer x;
  QtHost host{application()};
  App app{host};
  // The window manager of the session (scripts/x11-session.sh --wm=NAME); empty without one.
  const std::string manager = std::getenv("VARNHOLD_WM") ? std::getenv("VARNHOLD_WM") : "";
  // What the session holds before the program starts.
  virtual void before_start() {}
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    ASSERT_TRUE(x.ok());
    before_start();
    if (HasFatalFailure() || IsSkipped()) return;
    app.start();
    // A manager started with the program (scripts/x11-session.sh --early) runs a moment later.
    if (!manager.empty()) ASSERT_TRUE(pump_until([this] { return x.manager(); }, 20000)) << "no window manager";
    // The scale the session gives the program (QT_SCALE_FACTOR, Xft.dpi) is the one it runs at.
    if (const char* scale = std::getenv("VARNHOLD_SCALE"))
      ASSERT_DOUBLE_EQ(window(app.main())->devicePixelRatioF(), std::atof(scale));
  }
  QWidget* window(const ui::Form& form) { return host.window(form); }
  static xcb_window_t id(QWidget* w) { return static_cast<xcb_window_t>(w->winId()); }
  void expect_client_area(QWidget* w) {
    const std::string name = w->objectName().toStdString();
    const QSize client = x.client(id(w));
    // In the server's pixels, as Qt asks for them: Qt's own multiplied by the scale, rounded.
    const qreal ratio = w->devicePixelRatioF();
    const QSize expected = kClientArea.at(name) * ratio;
    const int taller = kTallerByText.contains(name) ? static_cast<int>(std::ceil(kTallerByText.at(name) * ratio)) : 0;
    const std::vector<uint32_t> frame = x.property(id(w), "_NET_FRAME_EXTENTS");
    EXPECT_TRUE(client.width() == expected.width() && client.height() >= expected.height() &&
                client.height() <= expected.height() + taller)
        << name << " " << client.width() << "x" << client.height() << " in a frame of "
        << (frame.size() == 4 ? std::to_string(frame[0]) + " " + std::to_string(frame[1]) + " " + std::to_string(frame[2]) +
                                    " " + std::to_string(frame[3])
                              : std::string("none"));
  }
  // No maximise box, no sizing; the close and minimise boxes as the window has them.
  void expect_hints(QWidget* w, bool boxes) {
    const std::vector<uint32_t> mwm = x.property(id(w), "_MOTIF_WM_HINTS");
    ASSERT_GE(mwm.size(), 3u);
    EXPECT_EQ(mwm[0], kFunctions | kDecorations);
    EXPECT_EQ(mwm[1], boxes ? kMove | kMinimise | kClose : kMove);
    EXPECT_EQ(mwm[2], boxes ? kBorder | kTitle | kMenu | kMinimiseBox : kBorder | kTitle);
    if (!x.manager()) return;
    const std::vector<std::string> actions = x.allowed_actions(id(w));
    if (actions.empty()) return;  // a manager that does not say (fluxbox)
    EXPECT_TRUE(has(actions, "_NET_WM_ACTION_MOVE"));
    for (const char* ruled_out : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
      EXPECT_FALSE(has(actions, ruled_out)) << ruled_out;
    if (boxes)
      for (const char* offered : {"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_CLOSE"}) EXPECT_TRUE(has(actions, offered)) << offered;
  }
  // A dialog of the window that opened it, out of the task bar and the pager.
  void expect_dialog_of(QWidget* dialog, QWidget* opener) {
    const std::vector<uint32_t> transient = x.property(id(dialog), "WM_TRANSIENT_FOR");
    ASSERT_EQ(transient.size(), 1u);
    EXPECT_EQ(transient[0], id(opener)) << "transient for another window";
    EXPECT_TRUE(has(x.names(id(dialog), "_NET_WM_WINDOW_TYPE"), "_NET_WM_WINDOW_TYPE_DIALOG"));
    if (!x.manager()) return;
    const std::vector<std::string> states = x.states(id(dialog));
    EXPECT_TRUE(has(states, "_NET_WM_STATE_SKIP_TASKBAR"));
    EXPECT_TRUE(has(states, "_NET_WM_STATE_SKIP_PAGER"));
  }
  // A dialog that stands centred on its opener's place from the moment it appears; where it stands.
  QRect expect_centred(QWidget* dialog, const QRect& owner) {
    const Shown shown = watch(x, dialog);
    if (!framed_at_corner_first()) EXPECT_EQ(shown.first, shown.settled) << "moved after it appeared";
    const QPoint off = off_centre(shown.settled, owner);
    EXPECT_LE(std::abs(off.x()), 1) << off.x();
    EXPECT_LE(std::abs(off.y()), 1) << off.y();
    return shown.settled;
  }
  // Shown whole and in front: neither minimised nor shaded.
  void expect_whole(QWidget* w) {
    EXPECT_TRUE(x.viewable(id(w))) << "not on screen";
    const std::vector<std::string> states = x.states(id(w));
    EXPECT_FALSE(has(states, "_NET_WM_STATE_HIDDEN"));
    EXPECT_FALSE(has(states, "_NET_WM_STATE_SHADED"));
  }
  // Where the manager does not say its frame before a window is mapped, the first window shown
  // is put right once as it appears; every later one takes the frame the first one got.
  bool may_move_once() const { return traits().late_frame; }
  bool framed_at_corner_first() const { return traits().corner_first; }

 private:
  struct Traits {
    const char* manager;
    bool late_frame;    // no answer to _NET_REQUEST_FRAME_EXTENTS (KWin, fluxbox 1.3.5), or
                        // another frame than it draws (fluxbox 1.3.7)
    bool corner_first;  // frames a window at the screen's corner and moves the frame to the
                        // window's place an instant later, whatever place it asks for (KWin)
  };
  Traits traits() const {
    static constexpr Traits kTraits[] = {
        {"openbox", false, false}, {"xfwm4", false, false}, {"metacity", false, false},
        {"kwin", true, true},      {"icewm", false, false}, {"fluxbox", true, false},
    };
    for (const Traits& t : kTraits)
      if (manager == t.manager) return t;
    return {"", false, false};
  }
 public:
};

// Every settings window, through two rounds of mode switches, stands centred at its size from
// the moment it appears, and comes back exactly where it was: built at its first showing, or while
// the program waited (its frame asked of the window manager then).
class ModeSwitches : public OnX11, public testing::WithParamInterface<bool> {};

TEST_P(ModeSwitches, ShowTheWindowCentredAtItsSize) {
  if (GetParam()) {
    host.prepare_when_idle(app.mode_windows());
    ASSERT_TRUE(idle_until_prepared(host));
  }
  SettingsWindow* order[] = {&app.main(), &app.server(), &app.q4max(), &app.xbattle(), &app.gtr(), &app.ra4()};
  const QRect screen = x.work_area();
  std::map<const ui::Form*, QRect> placed;
  SettingsWindow* current = &app.main();
  for (int round = 0; round < 2; ++round)
    for (SettingsWindow* target : order) {
      if (target != current) current->switch_to(*target);
      current = target;
      SCOPED_TRACE(target->name() + " round " + std::to_string(round));
      QWidget* w = window(*target);
      ASSERT_NE(w, nullptr);
      Shown shown = watch(x, w);
      const bool moves = round == 0 && target == &app.main() && may_move_once();
      if (!moves && !framed_at_corner_first()) EXPECT_EQ(shown.first, shown.settled) << "moved after it appeared";
      if (moves) {  // put right once, as soon as the manager's frame is known (however late)
        pump_until([&] {
          const QPoint off = off_centre(x.outer(id(w)), screen);
          return std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1;
        });
        pump(300);
        shown.settled = x.outer(id(w));
      }
      expect_client_area(w);
      const QPoint off = off_centre(shown.settled, screen);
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

// Under a panel that leaves the window room, the client window stands wholly inside the work area,
// centred on it; under one that leaves too little, it starts at the work area's top, centred across.
class UnderAPanel : public OnX11, public testing::WithParamInterface<int> {
 protected:
  xcb_window_t panel_ = XCB_WINDOW_NONE;
  void before_start() override {
    if (manager.empty()) GTEST_SKIP() << "no window manager keeps a panel's room";
    ASSERT_TRUE(pump_until([this] { return x.manager(); }, 20000)) << "no window manager";
    const QRect before = x.work_area();
    panel_ = x.panel(GetParam());
    // The manager takes the panel's room, and Qt hears of it.
    ASSERT_TRUE(pump_until([&] {
      const QRect area = x.work_area();
      const QRect seen = device_rect(QGuiApplication::primaryScreen()->availableGeometry(),
                                     QGuiApplication::primaryScreen()->devicePixelRatio());
      return area.top() >= GetParam() && area != before && std::abs(seen.top() - area.top()) <= 2;
    })) << "the panel kept no room";
  }
  void TearDown() override {
    if (panel_ != XCB_WINDOW_NONE) x.destroy(panel_);
    pump_until([this] { return x.work_area().top() < GetParam() || !x.manager(); }, 2000);
  }
};

TEST_P(UnderAPanel, TheClientWindowStandsInsideTheWorkArea) {
  QWidget* w = window(app.main());
  ASSERT_NE(w, nullptr);
  const QRect area = x.work_area();
  // Where the manager frames it late, put right once as soon as its frame is known.
  pump_until([&] {
    const QRect at = x.outer(id(w));
    return x.framed(id(w)) && (area.contains(at) || (at.top() >= area.top() && at.top() <= area.top() + 1));
  });
  pump(300);
  const QRect at = x.outer(id(w));
  expect_client_area(w);
  const QPoint off = off_centre(at, area);
  EXPECT_LE(std::abs(off.x()), 1) << off.x();
  if (at.height() <= area.height()) {
    EXPECT_TRUE(area.contains(at)) << "outside the work area: " << at.top() << " to " << at.bottom() << " in "
                                   << area.top() << " to " << area.bottom();
    EXPECT_LE(std::abs(off.y()), 1) << off.y();
  } else {
    // At the top, or a pixel below where the scale reaches only every other pixel.
    EXPECT_TRUE(at.top() >= area.top() && at.top() <= area.top() + 1)
        << "does not start at the work area's top: " << at.top() << " in " << area.top() << " to " << area.bottom();
  }
}
// A task bar's height, and one that leaves less than the window's height at 2x on a 1080 screen.
INSTANTIATE_TEST_SUITE_P(OnX11, UnderAPanel, testing::Values(26, 200),
                         [](const testing::TestParamInfo<int>& info) { return "Of" + std::to_string(info.param) + "px"; });

// Shows the window the action opens and runs the check on it while it is up; false if none came.
bool with_window(const std::function<bool(QWidget*)>& sought, const std::function<void()>& open,
                 const std::function<void(QWidget*)>& check) {
  bool seen = false;
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && sought(w)) {
        seen = true;
        check(w);
        return;
      }
  });
  open();
  return seen;
}

bool with_dialog(const char* form, const std::function<void()>& open, const std::function<void(QWidget*)>& check) {
  return with_window([form](QWidget* w) { return w->objectName() == form; }, open, check);
}

void click_button(QWidget* dialog, const char* caption) {
  for (QPushButton* button : dialog->findChildren<QPushButton*>())
    if (button->text() == caption && button->isVisible()) {
      button->click();
      return;
    }
  ADD_FAILURE() << "no button " << caption;
}

// Each dialog, opened twice from its opener, stands centred on it at its client area, as a dialog
// of that window out of the task bar, with no title-bar button beyond what the window manager
// insists on; its close request does not close it.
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
  s.rotation.map_map.set_text("mp/q4dm1");  // the map cycle script needs a map in the rotation
  s.rotation.map_add.click();
  const Case cases[] = {
      {"About", &m, menu(m, "menu_help", "item_about"), "Close"},
      {"Bob", &m, [&m] { m.go_player_bob.click(); }, "Close"},
      {"ExportC", &m, menu(m, "menu_file", "item_export"), "Close"},
      {"Import", &m, menu(m, "menu_file", "item_open"), "Cancel"},
      {"ExportS", &s, menu(s, "menu_file", "item_export"), "Cancel"},
      {"Mapcycle", &s, [&s] { s.rotation.map_gen.click(); }, "Cancel"},
      {"PBConfig", &s, [&s] { s.pb_cvars_gen.click(); }, "Cancel"},
      {"ModeCfg", &app.q4max(), [this] { app.q4max().modecfg_gen.click(); }, "Cancel"},
      {"Bob", &s, [&s] { s.go_player_bob.click(); }, "Close"},
  };
  SettingsWindow* current = &m;
  for (const Case& c : cases)
    for (int time = 0; time < 2; ++time) {
      SCOPED_TRACE(std::string(c.form) + " opened from " + c.opener->name() + " time " + std::to_string(time));
      if (c.opener != current) current->switch_to(*c.opener);
      current = c.opener;
      QWidget* opener = window(*c.opener);
      const QRect owner = watch(x, opener).settled;
      const bool seen = with_dialog(c.form, c.open, [&](QWidget* dialog) {
        expect_centred(dialog, owner);
        expect_client_area(dialog);
        expect_hints(dialog, false);
        expect_dialog_of(dialog, opener);
        x.request_close(id(dialog));
        pump(300);
        EXPECT_TRUE(dialog->isVisible()) << "the close request closed it";
        click_button(dialog, c.leave);
      });
      EXPECT_TRUE(seen) << "not shown";
    }
}

// A dialog kept between its showings stands centred on its opener wherever the user dragged the
// opener since, and exactly where it stood where the opener stayed.
TEST_F(OnX11, ADialogStandsOnItsOpenerWhereverTheOpenerWent) {
  struct Case {
    const char* form;
    SettingsWindow* opener;
    std::function<void()> open;
    QPoint drag;  // how far the user drags the opener
  };
  Main& m = app.main();
  vh::Server& s = app.server();
  const Case cases[] = {
      {"Bob", &m, [&m] { m.go_player_bob.click(); }, {100, 60}},
      {"Bob", &s, [&s] { s.go_player_bob.click(); }, {-150, -90}},
      {"ExportC", &m, [&m] { test::find_menu(m, "menu_file")->find("item_export")->click(); }, {-40, 120}},
  };
  SettingsWindow* current = &m;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.form) + " opened from " + c.opener->name());
    if (c.opener != current) current->switch_to(*c.opener);
    current = c.opener;
    QWidget* opener = window(*c.opener);
    // Shows the dialog, which stands centred on the opener as it stands now; where it stood.
    auto open = [&] {
      const QRect owner = watch(x, opener).settled;
      QRect at;
      const bool seen = with_dialog(c.form, c.open, [&](QWidget* dialog) {
        at = expect_centred(dialog, owner);
        click_button(dialog, "Close");
      });
      EXPECT_TRUE(seen) << "not shown";
      return at;
    };
    open();
    const QRect from = x.outer(id(opener));
    x.drag(id(opener), from.topLeft() + c.drag);
    // Dragged once the server has it there and the program has heard of it.
    ASSERT_TRUE(pump_until([&] {
      return x.outer(id(opener)) == from.translated(c.drag) && opener->geometry() == x.inner(id(opener));
    })) << "the opener was not dragged";
    const QRect after_drag = open();
    EXPECT_EQ(open(), after_drag) << "moved while its opener stood still";
  }
}

// A message box stands centred on the dialog it speaks for, frame on frame, as a dialog of it
// out of the task bar and the pager: the success message of a save and the question before a
// save overwrites a file.
TEST_F(OnX11, AMessageBoxStandsCentredOnItsDialog) {
  char folder[] = "/tmp/varnhold-x11.XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  struct Case {
    const char* title;
    QMessageBox::StandardButton leave;
  };
  const Case cases[] = {{"brask", QMessageBox::Ok}, {"Overwrite Existing File?", QMessageBox::No}};
  Main& m = app.main();
  watch(x, window(m));
  const bool seen = with_dialog("ExportC", [&m] { test::find_menu(m, "menu_file")->find("item_export")->click(); },
                                [&](QWidget* dialog) {
    const QRect owner = watch(x, dialog).settled;
    ExportC& save = app.export_c();
    EXPECT_TRUE(save.dir.set_path(folder));
    save.config_filename.set_text("x");
    for (const Case& c : cases) {
      SCOPED_TRACE(c.title);
      auto sought = [&c](QWidget* w) { return qobject_cast<QMessageBox*>(w) && w->windowTitle() == c.title; };
      const bool asked = with_window(sought, [&save] { save.go.click(); }, [&](QWidget* w) {
        expect_centred(w, owner);
        expect_dialog_of(w, dialog);
        static_cast<QMessageBox*>(w)->button(c.leave)->click();
      });
      EXPECT_TRUE(asked) << "no message";
    }
    click_button(dialog, "Close");
  });
  EXPECT_TRUE(seen);
  std::filesystem::remove_all(folder);
}

// A modal dialog the window manager minimises or shades comes back whole in front of its opener
// when the user clicks the opener's task-bar entry; the opener stays locked meanwhile.
TEST_F(OnX11, AModalDialogPutAwayComesBackToItsOpener) {
  if (!x.manager()) GTEST_SKIP() << "no window manager: nothing minimises or shades";
  Main& m = app.main();
  QWidget* opener = window(m);
  watch(x, opener);
  struct Away {
    const char* name;
    std::function<void(xcb_window_t)> put;
  };
  const Away aways[] = {
      {"minimised", [this](xcb_window_t w) { x.iconify(w); }},
      {"shaded", [this](xcb_window_t w) { x.add_state(w, "_NET_WM_STATE_SHADED"); }},
  };
  for (const Away& away : aways) {
    SCOPED_TRACE(away.name);
    const bool seen = with_dialog("Bob", [&m] { m.go_player_bob.click(); }, [&](QWidget* bob) {
      const QRect at = watch(x, bob).settled;
      away.put(id(bob));
      pump(400);  // the dialog may be whole again at once: nothing to wait for
      x.activate(id(opener));
      // However late the manager answers on a loaded machine, the dialog ends whole where it was.
      pump_until([&] {
        const std::vector<std::string> states = x.states(id(bob));
        return x.viewable(id(bob)) && !has(states, "_NET_WM_STATE_HIDDEN") && !has(states, "_NET_WM_STATE_SHADED") &&
               x.outer(id(bob)) == at;
      });
      expect_whole(bob);
      EXPECT_EQ(x.outer(id(bob)), at) << "not where it was";
      EXPECT_EQ(QApplication::activeModalWidget(), bob);
      click_button(bob, "Close");
    });
    EXPECT_TRUE(seen);
  }
}

// A fixed window refuses the maximised and full-screen states a pager or a key of the window
// manager asks for: it keeps its size and place, then and after a mode switch.
TEST_F(OnX11, AFixedWindowRefusesMaximisedAndFullScreen) {
  if (!x.manager()) GTEST_SKIP() << "no window manager to ask";
  Main& m = app.main();
  QWidget* w = window(m);
  const QRect at = watch(x, w).settled;
  const std::pair<const char*, const char*> requests[] = {
      {"_NET_WM_STATE_FULLSCREEN", nullptr},
      {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"},
  };
  for (const auto& [state, second] : requests) {
    SCOPED_TRACE(state);
    x.add_state(id(w), state, second);
    pump(300);
    for (int i = 0; i < 100 && (has(x.states(id(w)), state) || x.outer(id(w)) != at); ++i) pump(20);
    pump(300);
    EXPECT_EQ(x.outer(id(w)), at);
    const std::vector<std::string> states = x.states(id(w));
    EXPECT_FALSE(has(states, state));
    EXPECT_FALSE(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
  }
  m.switch_to(app.server());
  watch(x, window(app.server()));
  app.server().switch_to(m);
  EXPECT_EQ(watch(x, w).settled, at);
  expect_client_area(w);
}

// A fixed window and a dialog keep their size and place when a pager or a script asks the window
// manager for another size (which some managers grant a window of fixed size).
TEST_F(OnX11, AFixedWindowKeepsItsSizeAgainstAResizeRequest) {
  if (!x.manager()) GTEST_SKIP() << "no window manager to ask";
  auto keeps = [this](QWidget* w) {
    const QRect at = watch(x, w).settled;
    x.move_resize(id(w), -1, -1, 1000, 700);
    pump(300);
    pump_until([&] { return x.outer(id(w)) == at; });
    pump(300);
    EXPECT_EQ(x.outer(id(w)), at);
    expect_client_area(w);
  };
  Main& m = app.main();
  {
    SCOPED_TRACE("client window");
    keeps(window(m));
  }
  const bool seen = with_dialog("Bob", [&m] { m.go_player_bob.click(); }, [&](QWidget* bob) {
    SCOPED_TRACE("Bob");
    keeps(bob);
    click_button(bob, "Close");
  });
  EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace vh::qt
