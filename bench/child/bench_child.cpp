// The processes the Qt benchmarks time: the program built as main() builds it, ended the way the
// reference window ends: after its first frame, out of the event loop. A process of its own
// without the benchmark library, so that it loads what the program loads.
//   start       the program up to its client window's first frame
//   switch N    then, after a user's pause, the first switch to window N by its menu item; prints
//               the milliseconds and the page faults of the process meanwhile, and the milliseconds
//               into the pause the program took to prepare the windows the menu switches to
#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "paint_watch.h"
#include "switch_targets.h"
#include "user_pause.h"
#include "platform/memory.h"
#include "platform/textfile.h"
#include "qt/qt_host.h"
#include "server/server_window.h"
#include "windows/main_window.h"
#include "windows/mode_windows.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void quiet_platform(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && (message.startsWith(QStringLiteral("This plugin does not support")) ||
                               message.startsWith(QStringLiteral("QStandardPaths"))))
    return;
  std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

// The window a switch target shows.
vh::ui::Form& target_form(vh::App& app, int target) {
  switch (target) {
    case 0: return app.server();
    case 1: return app.q4max();
    case 2: return app.xbattle();
    case 3: return app.gtr();
    default: return app.ra4();
  }
}

}  // namespace

// Outside the anonymous namespace so that callgrind's --toggle-collect finds it by this name:
// from the menu click to the other window painted.
__attribute__((noinline)) double vh_bench_measured_switch(vh::qt::QtHost& host, vh::App& app, QAction& item,
                                                          vh::ui::Form& target, long& faults) {
  QWidget* window = nullptr;
  vh::bench::PaintWatch watch(&window);
  const long faults_before = vh::bench::page_faults();
  const Clock::time_point start = Clock::now();
  item.trigger();
  window = host.window(target);
  const bool painted = watch.wait();
  const double seconds = seconds_since(start);
  faults = vh::bench::page_faults() - faults_before;
  (void)app;
  return painted ? seconds : -1;
}

namespace {

// "start": the program up to its client window's first frame. "switch N": then the first switch
// to target N by its menu item, whose time it prints in milliseconds.
int run_child(int argc, char** argv, const std::string& mode, int target) {
  vh::platform::reserve_heap();
  qInstallMessageHandler(quiet_platform);
  vh::platform::ignore_file_size_signal();
  QApplication application(argc, argv);
  vh::qt::QtHost host(application);
  vh::App app(host);
  std::optional<vh::bench::PaintWatch> first_frame;  // only where a switch follows: start-up as main() has it
  if (mode == "switch") first_frame.emplace();
  app.start();
  host.prepare_when_idle(app.mode_windows());
  int status = 0;
  QTimer::singleShot(0, &application, [&] {
    QCoreApplication::processEvents();
    if (mode == "switch") {
      // The client window painted first, as a user sees it before choosing the menu.
      first_frame->wait();
      const double prepared_ms = vh::bench::user_pause([&host] { return host.preparing(); });
      QWidget* client = host.window(app.main());
      const vh::bench::SwitchTarget& t = vh::bench::kSwitchTargets[target];
      QAction* item = nullptr;
      for (QAction* action : client ? client->findChildren<QAction*>() : QList<QAction*>())
        if (action->text() == QString::fromLatin1(t.menu_text)) item = action;
      long faults = 0;
      const double seconds = item ? vh_bench_measured_switch(host, app, *item, target_form(app, target), faults) : -1;
      if (seconds < 0) status = 1;
      std::printf("%.6f %ld %.3f\n", seconds * 1000, faults, prepared_ms);
      std::fflush(stdout);
    }
    QCoreApplication::quit();
  });
  const int exit_code = QApplication::exec();
  return status != 0 ? status : exit_code;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || (std::strcmp(argv[1], "start") != 0 && std::strcmp(argv[1], "switch") != 0)) {
    std::fprintf(stderr, "usage: %s start | switch N\n", argv[0]);
    return 2;
  }
  return run_child(argc, argv, argv[1], argc >= 3 ? std::atoi(argv[2]) : -1);
}
