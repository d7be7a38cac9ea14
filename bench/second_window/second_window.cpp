// What a switch costs a bare window, beside the program's first switch: the reference window
// (a main window with eight tabs and a status bar, as ../shared/bench/bare_window.cpp has it; that
// file is built unchanged, so its window is made again here) shown and painted, then, after a
// user's pause, a second one shown and the first hidden, as a mode switch does; prints the
// milliseconds from the start of the switch to the second window painted, and the page faults
// of the process meanwhile.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <memory>

#include "paint_watch.h"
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

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  vh::bench::PaintWatch first_frame;
  const std::unique_ptr<QMainWindow> first = bare_window();
  first->show();
  int status = 1;
  QTimer::singleShot(0, &application, [&] {
    if (first_frame.wait()) {
      vh::bench::user_pause();
      QWidget* window = nullptr;
      vh::bench::PaintWatch watch(&window);
      const long faults_before = vh::bench::page_faults();
      const Clock::time_point start = Clock::now();
      const std::unique_ptr<QMainWindow> second = bare_window();
      window = second.get();
      second->show();
      first->hide();
      const bool painted = watch.wait();
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      const long faults = vh::bench::page_faults() - faults_before;
      if (painted) {
        std::printf("%.6f %ld\n", ms, faults);
        status = 0;
      }
    }
    QCoreApplication::quit();
  });
  const int exit_code = QApplication::exec();
  return status != 0 ? status : exit_code;
}
