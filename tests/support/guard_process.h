#pragma once
// A guard process: started before a test makes what must not outlive it, out of the test
// program's process group, it runs its work once the test is done with it or the test program
// has ended, however it ended.
#include <cerrno>
#include <functional>

#include <fcntl.h>
#include <linux/close_range.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vh::test {

class GuardProcess {
 public:
  // In the guard: what it is told to wait for (the test is done) is readable on fd 3, and it
  // may tell the test one thing on fd 5 before it waits. body runs in the guard and returns
  // when its work is done. false when no guard could be started.
  bool start(const std::function<void()>& body) {
    int alive[2], done[2], told[2];
    if (::pipe2(alive, O_CLOEXEC) != 0 || ::pipe2(done, O_CLOEXEC) != 0 || ::pipe2(told, O_CLOEXEC) != 0) return false;
    const pid_t child = ::fork();
    if (child == 0) {
      // The guard is a grandchild: out of the test's process group, no child of it.
      if (::fork() != 0) ::_exit(0);
      ::setsid();
      // Only its own ends stay open: another guard's end held here would keep that one waiting.
      const int keep_alive = ::fcntl(alive[0], F_DUPFD_CLOEXEC, 1000), keep_done = ::fcntl(done[1], F_DUPFD_CLOEXEC, 1000),
                keep_told = ::fcntl(told[1], F_DUPFD_CLOEXEC, 1000);
      ::dup3(keep_alive, 3, O_CLOEXEC);
      ::dup3(keep_done, 4, O_CLOEXEC);
      ::dup3(keep_told, 5, O_CLOEXEC);
      ::close_range(6, ~0U, 0);
      body();
      ::_exit(0);  // the done end closes with it
    }
    ::close(alive[0]);
    ::close(done[1]);
    ::close(told[1]);
    if (child > 0) ::waitpid(child, nullptr, 0);
    alive_ = alive[1];
    done_ = done[0];
    told_ = told[0];
    return child > 0;
  }
  // What the guard told, read in the test.
  int told() const { return told_; }
  // In the guard: waits until the test is done, or for timeout_ms at most (-1: no limit).
  static void wait_for_the_test(int timeout_ms = -1) {
    pollfd wait{3, POLLIN, 0};
    while (::poll(&wait, 1, timeout_ms) < 0 && errno == EINTR) {
    }
  }
  // Lets the guard do its work; returns once that is done.
  void finish() {
    if (alive_ < 0) return;
    ::close(alive_);
    alive_ = -1;
    char c;
    while (::read(done_, &c, 1) < 0 && errno == EINTR) {
    }
    ::close(done_);
    ::close(told_);
    done_ = told_ = -1;
  }

 private:
  int alive_ = -1, done_ = -1, told_ = -1;
};

}  // namespace vh::test
