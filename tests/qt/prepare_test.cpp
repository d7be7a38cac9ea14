// The windows the Modes menu switches to, built while the program waits for the user.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QImage>
#include <QWidget>
#include <QWindow>

#include "app/app.h"
#include "qt/qt_host.h"
#include "qt_support.h"
#include "server/server_window.h"
#include "windows/main_window.h"
#include "windows/mode_windows.h"

namespace vh::qt {
namespace {

// A program started as main() starts it, its windows prepared while it waits where asked.
struct Program {
  QtHost host{application()};
  App app{host};
  bool prepared = false;
  explicit Program(bool prepare) {
    app.start();
    settle();
    if (!prepare) return;
    host.prepare_when_idle(app.mode_windows());
    prepared = idle_until_prepared(host);
  }
};

// The Q4MAX window as its first showing paints it, from a program that prepared its windows or not.
QImage first_q4max_showing(bool prepare) {
  Program program(prepare);
  EXPECT_EQ(program.prepared, prepare);
  program.app.main().switch_to(program.app.q4max());
  settle();
  QWidget* window = program.host.window(program.app.q4max());
  return window && window->isVisible() ? window->grab().toImage() : QImage();
}

TEST(PreparedWindows, AreBuiltHiddenAndShowAsIfBuiltOnShowing) {
  {
    Program program(true);
    ASSERT_TRUE(program.prepared);
    for (ui::Form* form : program.app.mode_windows()) {
      SCOPED_TRACE(form->name());
      QWidget* window = program.host.window(*form);
      ASSERT_NE(window, nullptr);
      EXPECT_FALSE(window->isVisible());
      ASSERT_NE(window->windowHandle(), nullptr);
      EXPECT_FALSE(window->windowHandle()->isVisible());
    }
  }
  settle();
  const QImage built_on_showing = first_q4max_showing(false);
  const QImage prepared = first_q4max_showing(true);
  ASSERT_FALSE(built_on_showing.isNull());
  EXPECT_EQ(prepared, built_on_showing);
}

Qt::CheckState shown_state(QtHost& host, ui::CheckBox& box) {
  auto* widget = qobject_cast<QCheckBox*>(host.widget(box));
  return widget ? widget->checkState() : Qt::PartiallyChecked;
}

TEST(PreparedWindows, FollowAFewChangesWhileHiddenAndAreBuiltAgainAfterMany) {
  Program program(true);
  ASSERT_TRUE(program.prepared);
  QtHost& host = program.host;
  App& app = program.app;
  QWidget* prepared = host.window(app.q4max());
  ui::CheckBox& blood = app.q4max().game_blood;
  const int first = blood.value();
  blood.set_value(1 - first);
  EXPECT_EQ(host.window(app.q4max()), prepared);
  EXPECT_FALSE(host.preparing());
  EXPECT_EQ(shown_state(host, blood), first == 1 ? Qt::Unchecked : Qt::Checked);

  // As an import changes them: many before the program waits again.
  for (int i = 0; i < 1001; ++i) blood.set_value(blood.value() == 1 ? 0 : 1);
  EXPECT_TRUE(host.preparing());
  ASSERT_TRUE(idle_until_prepared(host));
  ASSERT_NE(host.window(app.q4max()), nullptr);
  EXPECT_FALSE(host.window(app.q4max())->isVisible());

  app.main().switch_to(app.q4max());
  settle();
  EXPECT_TRUE(host.window(app.q4max())->isVisible());
  EXPECT_EQ(shown_state(host, blood), first == 1 ? Qt::Checked : Qt::Unchecked);
}

TEST(PreparedWindows, NoneIsBuiltBeforeAWindowIsOnScreen) {
  QtHost host(application());
  App app(host);
  app.start();
  app.main().hide();  // shown, then hidden before it was ever exposed
  host.prepare_when_idle(app.mode_windows());
  QTimer wake;
  wake.start(10);
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  EXPECT_TRUE(host.preparing());
  for (ui::Form* form : app.mode_windows()) EXPECT_EQ(host.window(*form), nullptr);
}

}  // namespace
}  // namespace vh::qt
