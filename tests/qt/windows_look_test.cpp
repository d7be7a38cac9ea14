// The program's own windows on the offscreen platform: hover over frames and the tab controls'
// empty parts, and the About box's separator.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QWindow>
#include <functional>
#include <optional>
#include <string>

#include "app/app.h"
#include "qt/qt_host.h"
#include "qt/widgets.h"
#include "server/server_window.h"
#include "windows/about.h"
#include "windows/main_window.h"
#include "windows/mode_windows.h"

namespace vh::qt {
namespace {

QApplication& application() { return *static_cast<QApplication*>(QCoreApplication::instance()); }

void settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// A move of the real pointer, through the window, as the platform delivers it.
void move_over(QWidget* widget, QPoint at) {
  QWidget* window = widget->window();
  QMouseEvent move(QEvent::MouseMove, widget->mapTo(window, QPointF(at)), widget->mapToGlobal(QPointF(at)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window->windowHandle(), &move);
}

bool is_flow(const QWidget* w) { return w && w->property(kFlowProperty).toBool(); }

// A point of the widget where the deepest widget under it passes the test.
std::optional<QPoint> point_where(QWidget* widget, const std::function<bool(const QWidget*)>& test) {
  for (int y = 2; y < widget->height() - 2; y += 3)
    for (int x = 2; x < widget->width() - 2; x += 3)
      if (test(widget->childAt(x, y))) return QPoint(x, y);
  return std::nullopt;
}

struct Windows : testing::Test {
  QtHost host{application()};
  App app{host};
  void SetUp() override {
    app.start();
    settle();
  }
  void TearDown() override { settle(); }

  // Shows the window on the given tab, every window's bars on "-" but panel 1 of this one's.
  QWidget* show(SettingsWindow& window, int tab) {
    for (SettingsWindow* w : all())
      if (w != &window && w->visible()) w->switch_to(window);
    window.tabstrip.set_tab(tab);
    settle();
    return host.window(window);
  }
  std::vector<SettingsWindow*> all() {
    return {&app.main(), &app.server(), &app.q4max(), &app.xbattle(), &app.gtr(), &app.ra4()};
  }
  // What panel 1 shows after the move: "-" unchanged, "Variable" the captions are back.
  std::string after_move(SettingsWindow& window, QWidget* widget, QPoint at) {
    window.StatusBar1.set_text(1, "-");
    move_over(widget, at);
    return window.StatusBar1.panel(1).text;
  }
};

TEST_F(Windows, FramesWithoutHandlerLeaveTheBarsOverTheirRowsEmptyArea) {
  struct Case {
    const char* what;
    SettingsWindow* window;
    int tab;
    const ui::Control* frame;
  };
  Server& server = app.server();
  const Case cases[] = {
      {"Voice Chat", &app.main(), 5, &app.main().frame_sound_voice},
      {"User-Defined Variables", &app.main(), 7, &app.main().frame_uv},
      {"Map Settings over its hidden lists", &server, 3, &server.rotation.map_settings},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    show(*c.window, c.tab);
    QWidget* frame = host.widget(*c.frame);
    ASSERT_NE(frame, nullptr);
    const auto inner = point_where(frame, is_flow);
    ASSERT_TRUE(inner) << "the frame's rows have an empty part";
    EXPECT_EQ(after_move(*c.window, frame, *inner), "-");
  }
}

TEST_F(Windows, TabControlsResetTheBarsOverTheirEmptyRowAndBottomEdge) {
  struct Case {
    SettingsWindow* window;
    int tab;
    const ui::TabStrip* strip;
  };
  Server& server = app.server();
  const Case cases[] = {
      {&app.main(), 0, &app.main().tabstrip}, {&server, 0, &server.tabstrip}, {&server, 4, &server.tabstrip_pb},
      {&app.q4max(), 0, &app.q4max().tabstrip}, {&app.xbattle(), 0, &app.xbattle().tabstrip},
      {&app.gtr(), 0, &app.gtr().tabstrip}, {&app.ra4(), 0, &app.ra4().tabstrip},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window->name() + " " + c.strip->name());
    show(*c.window, c.tab);
    auto* tabs = qobject_cast<QTabWidget*>(host.widget(*c.strip));
    ASSERT_NE(tabs, nullptr);
    const QRect bar = tabs->tabBar()->geometry();
    const QPoint row(bar.right() + 8, bar.center().y());
    const QPoint bottom(tabs->width() / 2, tabs->height() - 1);
    for (QPoint at : {row, bottom}) {
      ASSERT_LT(at.x(), tabs->width());
      EXPECT_EQ(tabs->childAt(at), nullptr) << "the tab widget's own part";
      EXPECT_EQ(after_move(*c.window, tabs, at), "Variable") << at.x() << "," << at.y();
    }
    EXPECT_EQ(after_move(*c.window, tabs->tabBar(), tabs->tabBar()->tabRect(0).center()), "Variable") << "a caption";
  }
}

TEST_F(Windows, AMoveOverAControlInsideAFrameIsTheControlsOnly) {
  Main& m = app.main();
  show(m, 5);
  QWidget* frame = host.widget(m.frame_sound_voice);
  ASSERT_NE(frame, nullptr);
  for (const ui::Control* c : m.frame_sound_voice.children()) {
    if (c->kind() != ui::Kind::CheckBox) continue;
    QWidget* box = host.widget(*c);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(after_move(m, box, box->rect().center()), "Variable") << c->full_name();
  }
}

TEST_F(Windows, AboutDrawsAWhiteAndAGreyLineOnePixelApart) {
  About about(app);
  host.form_created(about);
  about.load();
  about.show();
  settle();
  QWidget* light = host.widget(about.Line1[0]);
  QWidget* dark = host.widget(about.Line1[1]);
  ASSERT_TRUE(light && dark);
  EXPECT_EQ(light->size(), QSize(370, 1));
  EXPECT_EQ(dark->geometry().topLeft() - light->geometry().topLeft(), QPoint(1, 1));
  const QImage shot = host.window(about)->grab().toImage();
  const QPoint at_light = light->mapTo(host.window(about), QPoint(100, 0));
  const QPoint at_dark = dark->mapTo(host.window(about), QPoint(100, 0));
  const QPalette palette = QApplication::palette();
  EXPECT_EQ(shot.pixelColor(at_light).rgb(), palette.color(QPalette::Light).rgb());
  EXPECT_EQ(shot.pixelColor(at_dark).rgb(), palette.color(QPalette::Dark).rgb());
  EXPECT_NE(palette.color(QPalette::Light), palette.color(QPalette::Dark));
  about.close();
}

}  // namespace
}  // namespace vh::qt
