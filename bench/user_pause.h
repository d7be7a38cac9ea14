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

// Where busy is given, the pause lasts on until busy() reads false (at most a minute: a program
// run many times slower, as under callgrind, takes that much longer to be done). Returns the
// milliseconds into the pause at which busy() first read false: 0 where it never read true, -1
// where it still reads true at the end.
inline double user_pause(const std::function<bool()>& busy = {}) {
  const auto start = std::chrono::steady_clock::now();
  const auto since_start = [&start] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  bool over = false;
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, [&over] { over = true; });
  timer.start(kUserPause);
  QTimer wake;  // the loop waits at most this long at a time once the pause is over
  wake.setInterval(10);
  double done = busy && busy() ? -1 : 0;
  while (!over || (done < 0 && since_start() < 60000)) {
    if (over && !wake.isActive()) wake.start();
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (done < 0 && !busy()) done = since_start();
  }
  return done;
}

}  // namespace vh::bench
