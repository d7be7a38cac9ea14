#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/app.h"
#include "platform/memory.h"
#include "platform/textfile.h"
#include "qt/qt_host.h"
#include "qt/x11_window.h"

namespace {

// A fault of the program's tables (a binding row, a layout row, a control array) is thrown as a
// logic_error wherever it is found, at start-up or later; the program stops with its message alone
// on a line.
[[noreturn]] void report_fault() {
  if (const std::exception_ptr fault = std::current_exception()) {
    try {
      std::rethrow_exception(fault);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "\nVarnhold stopped on a fault of its tables:\n%s\n", e.what());
    } catch (...) {
    }
  }
  std::abort();
}

}  // namespace

int main(int argc, char** argv) {
  std::set_terminate(report_fault);
  vh::platform::reserve_heap();
  vh::platform::ignore_file_size_signal();
  if (const QByteArray platform = vh::qt::x11::default_platform(argc, argv); !platform.isEmpty())
    qputenv("QT_QPA_PLATFORM", platform);
  // The names the desktop matches the windows to the installed desktop entry by: the Wayland
  // app ID, and the class of the X11 WM_CLASS (its entry's StartupWMClass).
  QApplication::setDesktopFileName(QStringLiteral(VARNHOLD_APP_ID));
  QApplication::setApplicationName(QStringLiteral(VARNHOLD_WM_CLASS));
  QApplication application(argc, argv);
  vh::qt::QtHost host(application);
  vh::App app(host, vh::Environment::of_process());
  app.start();
  host.prepare_when_idle(app.mode_windows());  // while the user looks at the client window
  return QApplication::exec();
}
