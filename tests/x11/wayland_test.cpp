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

// What each button of Qt's own title bar, and the compositor's requests, do to a window.
struct Request {
  const char* name;
  std::function<void(QWindow&)> make;
  bool closes = false;
};
const Request kRequests[] = {
    {"maximise button", [](QWindow& w) { w.setWindowStates(w.windowStates() ^ Qt::WindowMaximized); }},
    {"full screen", [](QWindow& w) { w.setWindowStates(Qt::WindowFullScreen); }},
    {"minimise button", [](QWindow& w) { w.setWindowState(Qt::WindowMinimized); }},
    {"close button", [](QWindow& w) { w.close(); }, true},
    // The user drags an edge of Qt's frame: the compositor's configure that follows.
    {"edge dragged", [](QWindow& w) { w.resize(w.size() + QSize(120, 80)); }},
};

struct OnWayland : testing::Test {
  QtHost host{application()};
  App app{host};
  void SetUp() override {
    ASSERT_TRUE(QGuiApplication::platformName().startsWith("wayland")) << QGuiApplication::platformName().toStdString();
    app.start();
  }
  // After each request the window is still up at its size, and the edit made before is kept. The
  // close button of a window with a close box ends the program, as it should: left out there.
  void expect_survives(QWidget* w, ui::TextBox& box, const std::string& edit, bool close_box) {
    ASSERT_NE(w, nullptr);
    const QSize size = w->size();
    for (const Request& request : kRequests) {
      if (close_box && request.closes) continue;
      SCOPED_TRACE(request.name);
      request.make(*w->windowHandle());
      pump(400);
      EXPECT_TRUE(w->isVisible());
      EXPECT_FALSE(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
      EXPECT_EQ(w->size(), size);
      EXPECT_EQ(box.text(), edit);
    }
  }
};

TEST_F(OnWayland, TheClientWindowTakesEveryTitleBarButton) {
  Main& m = app.main();
  pump(300);
  m.player_tb[0].set_text("edited");
  expect_survives(host.window(m), m.player_tb[0], "edited", m.has_close_box);
  EXPECT_EQ(m.player_tb[0].text(), "edited");
}

TEST_F(OnWayland, BobTakesEveryTitleBarButtonAndStaysModal) {
  Main& m = app.main();
  pump(300);
  bool seen = false;
  QTimer::singleShot(0, [&] {
    Bob& bob = app.bob();
    QWidget* w = host.window(bob);
    if (!w) return;
    seen = true;
    pump(300);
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
