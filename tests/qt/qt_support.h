#pragma once
// Shared by the front-end tests: the test program's application and letting queued work run.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>

namespace vh::qt {

inline QApplication& application() { return *static_cast<QApplication*>(QCoreApplication::instance()); }

// Runs what the event loop has queued, deferred deletions included.
inline void settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace vh::qt
