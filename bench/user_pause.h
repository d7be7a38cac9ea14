#pragma once
// The least time a user takes between seeing a window and clicking an item of its menu: events
// are handled meanwhile, as the program would while the user moves to the menu, so the click
// finds the window system done with showing the window (an X server may still be busy with a
// new client's requests for some tens of milliseconds after its first frame).
#include <QCoreApplication>
#include <chrono>

namespace vh::bench {

constexpr std::chrono::milliseconds kUserPause{500};

inline void user_pause() {
  const auto until = std::chrono::steady_clock::now() + kUserPause;
  while (std::chrono::steady_clock::now() < until) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

}  // namespace vh::bench
