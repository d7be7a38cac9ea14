#pragma once
// The least time a user takes between seeing a window and clicking an item of its menu: the
// event loop runs meanwhile and waits for events as the program's own would, so the click finds
// the window system done with showing the window (an X server may still be busy with a new
// client's requests for some tens of milliseconds after its first frame) and the program done
// with what it does while it waits.
#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <functional>

namespace vh::bench {

constexpr std::chrono::milliseconds kUserPause{500};

// Returns the milliseconds into the pause at which busy() first read false: 0 where it never read
// true, -1 where it still reads true at the end.
inline double user_pause(const std::function<bool()>& busy = {}) {
  const auto start = std::chrono::steady_clock::now();
  bool over = false;
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, [&over] { over = true; });
  timer.start(kUserPause);
  double done = busy && busy() ? -1 : 0;
  while (!over) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (done < 0 && !busy())
      done = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  return done;
}

}  // namespace vh::bench
