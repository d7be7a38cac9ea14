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

// True when a check of the running test failed after the first `from` results it had.
inline bool failed_since(int from) {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  if (!test) return testing::Test::HasFailure();
  const testing::TestResult& result = *test->result();
  for (int i = from; i < result.total_part_count(); ++i)
    if (result.GetTestPartResult(i).failed()) return true;
  return false;
}

inline int result_count() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  return test ? test->result()->total_part_count() : 0;
}

// Runs body in a child, after dropping to kUnprivileged when unprivileged is set. The child
// exits with body's code, or 1 when a check failed in it (not one the test failed before it
// started); its failures are printed, also those of the destructors of body's objects. The
// parent's output is flushed first, so that the child does not print it again. The parent runs
// meanwhile, when given (on its own thread: a fork from a program with more threads than one
// may find a lock taken).
inline ChildEnd run_in_child(const std::function<int()>& body, bool unprivileged = false,
                             const std::function<void()>& meanwhile = {}) {
  std::fflush(nullptr);
  const int results_before = result_count();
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
    ::_exit(failed_since(results_before) ? 1 : code);
  }
  if (pid > 0 && meanwhile) meanwhile();
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return {false, -1};
  if (WIFEXITED(status)) return {true, WEXITSTATUS(status)};
  return {false, WIFSIGNALED(status) ? WTERMSIG(status) : -1};
}

}  // namespace vh::test
