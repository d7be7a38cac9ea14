// What a switch costs a bare window, beside the program's first switch: the reference window
// (a main window with eight tabs and a status bar, as in ../shared/bench/bare_window.cpp) shown
// and painted, then, after a user's pause, a second one shown and the first hidden, as a mode
// switch does; prints the
// milliseconds from the start of the switch to the second window painted, and the page faults
// of the process meanwhile.
#include <sys/resource.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <memory>

#include "user_pause.h"

namespace {

using Clock = std::chrono::steady_clock;

std::unique_ptr<QMainWindow> bare_window() {
  auto window = std::make_unique<QMainWindow>();
  window->setWindowTitle("bare");
  auto* tabs = new QTabWidget;
  for (const char* c : {"Player", "Input", "Connection", "Game", "Graphics", "Sound", "Misc", "User Variables"})
    tabs->addTab(new QLabel(c), c);
  window->setCentralWidget(tabs);
  window->statusBar()->showMessage("Variable");
  window->resize(744, 494);
  return window;
}

// Sees the first paint of a widget of the window watched (of any window while none is).
class PaintWatch : public QObject {
 public:
  PaintWatch() { qApp->installEventFilter(this); }
  ~PaintWatch() override { qApp->removeEventFilter(this); }
  const QWidget* window = nullptr;
  bool painted = false;

  bool wait() {
    painted = false;
    const Clock::time_point start = Clock::now();
    while (!painted && Clock::now() - start < std::chrono::seconds(10))
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QCoreApplication::processEvents();
    return painted;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        (!window || static_cast<QWidget*>(watched)->window() == window))
      painted = true;
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  PaintWatch watch;
  const std::unique_ptr<QMainWindow> first = bare_window();
  first->show();
  int status = 1;
  QTimer::singleShot(0, &application, [&] {
    if (watch.wait()) {
      vh::bench::user_pause();
      rusage before{};
      getrusage(RUSAGE_SELF, &before);
      const Clock::time_point start = Clock::now();
      const std::unique_ptr<QMainWindow> second = bare_window();
      watch.window = second.get();
      second->show();
      first->hide();
      const bool painted = watch.wait();
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      rusage after{};
      getrusage(RUSAGE_SELF, &after);
      if (painted) {
        std::printf("%.6f %ld\n", ms, after.ru_minflt - before.ru_minflt);
        status = 0;
      }
    }
    QCoreApplication::quit();
  });
  const int exit_code = QApplication::exec();
  return status != 0 ? status : exit_code;
}
