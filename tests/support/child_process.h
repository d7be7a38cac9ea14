#pragma once
// Runs part of a test in a forked child: as an unprivileged user (permissions do not bind
// root), or under limits that must not reach the test program.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

namespace vh::test {

// The uid and gid a child drops to.
inline constexpr uid_t kUnprivileged = 65534;

struct ChildEnd {
  bool exited = false;  // false: ended by a signal
  int code = 0;         // exit code, or the signal
};

// Runs body in a child, after dropping to kUnprivileged when unprivileged is set. The child
// exits with body's code, or 1 when a check failed in it; its failures are printed, also those
// of the destructors of body's objects. The parent's output is flushed first, so that the child
// does not print it again.
inline ChildEnd run_in_child(const std::function<int()>& body, bool unprivileged = false) {
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (unprivileged && (::setgid(kUnprivileged) != 0 || ::setuid(kUnprivileged) != 0)) {
      std::printf("the child cannot become user %u: %s\n", static_cast<unsigned>(kUnprivileged), std::strerror(errno));
      std::fflush(nullptr);
      ::_exit(99);
    }
    const int code = body();
    // _exit flushes nothing.
    std::fflush(nullptr);
    ::_exit(testing::Test::HasFailure() ? 1 : code);
  }
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return {false, -1};
  if (WIFEXITED(status)) return {true, WEXITSTATUS(status)};
  return {false, WIFSIGNALED(status) ? WTERMSIG(status) : -1};
}

}  // namespace vh::test
