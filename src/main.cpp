#include <QApplication>

#include "app/app.h"
#include "platform/memory.h"
#include "platform/textfile.h"
#include "qt/qt_host.h"
#include "qt/x11_window.h"

int main(int argc, char** argv) {
  vh::platform::reserve_heap();
  vh::platform::ignore_file_size_signal();
  if (const QByteArray platform = vh::qt::x11::default_platform(argc, argv); !platform.isEmpty())
    qputenv("QT_QPA_PLATFORM", platform);
  QApplication application(argc, argv);
  vh::qt::QtHost host(application);
  vh::App app(host);
  app.start();
  host.prepare_when_idle(app.mode_windows());  // while the user looks at the client window
  return QApplication::exec();
}
