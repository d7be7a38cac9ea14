#pragma once
// Shared by the front-end tests: the test program's application, letting queued work run, and
// letting the program wait.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <chrono>
#include <ostream>

#include "qt/qt_host.h"

// A failed comparison prints places and sizes by their figures, not as bytes.
inline void PrintTo(const QRect& r, std::ostream* os) {
  *os << "(x " << r.x() << ", y " << r.y() << ", width " << r.width() << ", height " << r.height() << ")";
}
inline void PrintTo(const QSize& s, std::ostream* os) { *os << "(width " << s.width() << ", height " << s.height() << ")"; }
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << "(x " << p.x() << ", y " << p.y() << ")"; }

namespace vh::qt {

inline QApplication& application() { return *static_cast<QApplication*>(QCoreApplication::instance()); }

// Runs what the event loop has queued, deferred deletions included.
inline void settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Lets the event loop wait for events, as it does while the user looks on, until the host has
// prepared every window it was given (at most 20 s).
inline bool idle_until_prepared(const QtHost& host) {
  QTimer wake;  // the loop waits at most this long at a time
  wake.start(10);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (host.preparing() && std::chrono::steady_clock::now() < until)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return !host.preparing();
}

}  // namespace vh::qt
