// The windows on a Wayland compositor (weston headless, scripts/x11-session.sh --wayland) with Qt's
// native Wayland platform: what Qt's title bar does on a click of each of its buttons, and the
// maximised and full-screen states, end nothing and lose no edit. The compositor ends a client
// whose window does not follow its configure to the pixel, which ends this test program as well.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "app/app.h"
#include "qt/qt_host.h"
#include "qt/qt_support.h"
#include "windows/bob.h"
#include "windows/main_window.h"

namespace vh::qt {
namespace {

void pump(int ms) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < until) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

// What the window went through since a request was made: the states and the sizes it was given,
// and whether it was asked to close.
struct Seen {
  Qt::WindowStates states;
  QSize largest;
  bool close = false;
};

class Watcher : public QObject {
 public:
  explicit Watcher(QWidget& w) : w_(w) { w.installEventFilter(this); }
  ~Watcher() override { w_.removeEventFilter(this); }
  Seen seen;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange) seen.states |= w_.windowState();
    if (event->type() == QEvent::Resize) seen.largest = seen.largest.expandedTo(w_.size());
    if (event->type() == QEvent::Close) seen.close = true;
    return false;
  }

 private:
  QWidget& w_;
};

// What each button of Qt's own title bar, and the compositor's requests, do to a window, and what
// shows that the request was answered (nothing does for a minimise, which a compositor does not
// answer).
struct Request {
  const char* name;
  std::function<void(QWindow&)> make;
  std::function<bool(const Seen&, QSize)> answered;
  bool closes = false;
};
const Request kRequests[] = {
    {"maximise button", [](QWindow& w) { w.setWindowStates(w.windowStates() ^ Qt::WindowMaximized); },
     [](const Seen& seen, QSize) { return bool(seen.states & Qt::WindowMaximized); }},
    {"full screen", [](QWindow& w) { w.setWindowStates(Qt::WindowFullScreen); },
     [](const Seen& seen, QSize) { return bool(seen.states & Qt::WindowFullScreen); }},
    {"minimise button", [](QWindow& w) { w.setWindowState(Qt::WindowMinimized); }, nullptr},
    {"close button", [](QWindow& w) { w.close(); }, [](const Seen& seen, QSize) { return seen.close; }, true},
    // The user drags an edge of Qt's frame: the compositor's configure that follows.
    {"edge dragged", [](QWindow& w) { w.resize(w.size() + QSize(120, 80)); },
     [](const Seen& seen, QSize size) { return seen.largest.width() > size.width(); }},
};

// Handles events until the condition holds (for a while at most).
void pump_until(const std::function<bool()>& done, int ms = 10000) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!done() && std::chrono::steady_clock::now() < until) pump(10);
}

constexpr Qt::WindowStates kStretched = Qt::WindowMaximized | Qt::WindowFullScreen;

struct OnWayland : testing::Test {
  QtHost host{application()};
  App app{host};
  void SetUp() override {
    ASSERT_TRUE(QGuiApplication::platformName().startsWith("wayland")) << QGuiApplication::platformName().toStdString();
    app.start();
  }
  // Waits until the compositor shows the window, which it does at the window's size (the one it
  // has under X11), whatever the scale.
  static void shown(QWidget* w, QSize size) {
    ASSERT_NE(w, nullptr);
    pump_until([w] { return w->windowHandle() && w->windowHandle()->isExposed(); });
    ASSERT_TRUE(w->windowHandle()->isExposed()) << "not on screen";
    EXPECT_EQ(w->size(), size) << "at a scale of " << w->devicePixelRatioF();
  }
  // After each request the window is still up at its size, and the edit made before is kept. The
  // close button of a window with a close box ends the program, as it should: left out there.
  void expect_survives(QWidget* w, ui::TextBox& box, const std::string& edit, bool close_box) {
    ASSERT_NE(w, nullptr);
    const QSize size = w->size();
    for (const Request& request : kRequests) {
      if (close_box && request.closes) continue;
      SCOPED_TRACE(request.name);
      Watcher watcher(*w);
      request.make(*w->windowHandle());
      // However late the compositor answers, the window ends at its size in the normal state.
      if (request.answered) pump_until([&] { return request.answered(watcher.seen, size); });
      else pump(400);
      pump_until([&] { return w->isVisible() && !(w->windowState() & kStretched) && w->size() == size; });
      pump(100);
      EXPECT_TRUE(w->isVisible());
      EXPECT_FALSE(w->windowState() & kStretched);
      EXPECT_EQ(w->size(), size);
      EXPECT_EQ(box.text(), edit);
    }
  }
};

TEST_F(OnWayland, TheClientWindowTakesEveryTitleBarButton) {
  Main& m = app.main();
  shown(host.window(m), {742, 515});
  m.player_tb[0].set_text("edited");
  expect_survives(host.window(m), m.player_tb[0], "edited", m.has_close_box);
  EXPECT_EQ(m.player_tb[0].text(), "edited");
}

TEST_F(OnWayland, BobTakesEveryTitleBarButtonAndStaysModal) {
  Main& m = app.main();
  shown(host.window(m), {742, 515});
  bool seen = false;
  QTimer::singleShot(0, [&] {
    Bob& bob = app.bob();
    QWidget* w = host.window(bob);
    if (!w) return;
    seen = true;
    shown(w, {193, 275});
    bob.player_bobup.set_text("7");
    expect_survives(w, bob.player_bobup, "7", bob.has_close_box);
    EXPECT_TRUE(bob.visible());
    bob.go_close.click();
  });
  m.go_player_bob.click();
  EXPECT_TRUE(seen);
  EXPECT_EQ(app.bob().player_bobup.text(), "7");
}

}  // namespace
}  // namespace vh::qt
