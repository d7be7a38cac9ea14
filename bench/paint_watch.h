#pragma once
// What the timed processes wait for and count: the first paint of a widget of one window, and
// the page faults of the process.
#include <sys/resource.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <chrono>

namespace vh::bench {

// The page faults of this process so far that read nothing from disk.
inline long page_faults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// Sees the first paint of a widget of the window *window names once set (of any window without
// a name to look at).
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget* const* window = nullptr) : window_(window) { qApp->installEventFilter(this); }
  ~PaintWatch() override { qApp->removeEventFilter(this); }
  bool painted = false;

  // Processes events until the window was painted and what it painted was flushed (at most 10 s).
  bool wait() {
    const auto start = std::chrono::steady_clock::now();
    while (!painted && std::chrono::steady_clock::now() - start < std::chrono::seconds(10))
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QCoreApplication::processEvents();
    return painted;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        (!window_ || (*window_ && static_cast<QWidget*>(watched)->window() == *window_)))
      painted = true;
    return false;
  }

 private:
  QWidget* const* window_;
};

}  // namespace vh::bench
