#pragma once
// What the process benchmarks share: starting a program and timing it to its exit, its
// instructions under callgrind, an Xvfb of our own, dropping the page cache, and the spread
// (min, median, max) of repeated figures.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

extern char** environ;

namespace vh::bench {

struct Spread {
  double min = 0;
  double median = 0;
  double max = 0;
};

inline Spread spread(std::vector<double> values) {
  if (values.empty()) return {};
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  return {values.front(), median, values.back()};
}

// A whole number from the environment, else the given one.
inline int setting(const char* name, int otherwise) {
  const char* text = std::getenv(name);
  const int value = text ? std::atoi(text) : 0;
  return value > 0 ? value : otherwise;
}

inline std::string self_path() {
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string("/proc/self/exe");
}

// This process's environment without the variables named.
inline std::vector<std::string> environment_without(std::initializer_list<const char*> names) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    bool dropped = false;
    for (const char* name : names)
      if (entry.starts_with(std::string(name) + "=")) dropped = true;
    if (!dropped) env.push_back(entry);
  }
  return env;
}

// A program file found on PATH, or "".
inline std::string on_path(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  for (size_t from = 0; from <= dirs.size();) {
    const size_t colon = std::min(dirs.find(':', from), dirs.size());
    const std::string candidate = dirs.substr(from, colon - from) + "/" + program;
    if (colon > from && access(candidate.c_str(), X_OK) == 0) return candidate;
    from = colon + 1;
  }
  return {};
}

inline bool have_valgrind() { return !on_path("valgrind").empty(); }

constexpr const char* kDropCaches = "/proc/sys/vm/drop_caches";

inline bool may_drop_page_cache() { return access(kDropCaches, W_OK) == 0; }

// Empties the page cache (as root), so that the next start reads its libraries afresh.
inline bool drop_page_cache() {
  if (!may_drop_page_cache()) return false;
  sync();
  const int fd = open(kDropCaches, O_WRONLY);
  if (fd < 0) return false;
  const bool done = write(fd, "3", 1) == 1;
  close(fd);
  return done;
}

struct Run {
  bool ok = false;
  double seconds = 0;   // from the start to the exit
  double peak_mib = 0;  // peak resident memory
  std::string output;   // what it wrote to its standard output
};

class Args {
 public:
  explicit Args(const std::vector<std::string>& texts) : texts_(texts) {
    for (std::string& text : texts_) pointers_.push_back(text.data());
    pointers_.push_back(nullptr);
  }
  char* const* get() { return pointers_.data(); }

 private:
  std::vector<std::string> texts_;
  std::vector<char*> pointers_;
};

// Starts args[0] with the environment and waits for its end; standard error goes nowhere
// unless keep_errors.
inline Run run_process(const std::vector<std::string>& args, const std::vector<std::string>& env,
                       bool keep_errors = false) {
  Run run;
  int out[2];
  if (args.empty() || pipe(out) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  if (!keep_errors) posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  Args argv(args), envp(env);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argv.get(), envp.get());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (failed == 0) {
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0) run.output.append(buffer, static_cast<size_t>(n));
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peak_mib = static_cast<double>(usage.ru_maxrss) / 1024.0;  // KiB
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  close(out[0]);
  return run;
}

// The instructions callgrind counts in a run of args: all of them, or only inside the functions
// toggle names (callgrind's --toggle-collect pattern). 0 when it could not be run.
inline double callgrind_instructions(const std::vector<std::string>& args, const std::vector<std::string>& env,
                                     const char* toggle) {
  static int runs = 0;
  const std::string out_file =
      "/tmp/varnhold_bench_" + std::to_string(getpid()) + "_" + std::to_string(++runs) + ".callgrind";
  std::vector<std::string> command = {on_path("valgrind"), "--tool=callgrind", "--callgrind-out-file=" + out_file};
  if (toggle) {
    command.push_back("--collect-atstart=no");
    command.push_back(std::string("--toggle-collect=") + toggle);
  }
  command.insert(command.end(), args.begin(), args.end());
  const Run run = run_process(command, env);
  double total = 0;
  std::ifstream in(out_file);
  for (std::string line; run.ok && std::getline(in, line);) {
    if (line.starts_with("totals:") || line.starts_with("summary:")) {
      total = std::atof(line.c_str() + line.find(':') + 1);
      break;
    }
  }
  std::remove(out_file.c_str());
  return total;
}

// An X server of our own for the X11 figures, on a display it picks itself; ended at stop() or
// when the program ends.
class Xvfb {
 public:
  ~Xvfb() { stop(); }

  bool start(std::string& why_not) {
    if (pid_ > 0) return true;
    if (tried_) {
      why_not = why_not_;
      return false;
    }
    tried_ = true;
    const std::string program = on_path("Xvfb");
    if (program.empty()) return fail("Xvfb is not installed: the X11 figures are left out", why_not);
    int ready[2];
    if (pipe(ready) != 0) return fail("no pipe for Xvfb", why_not);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ready[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    Args args({program, "-displayfd", std::to_string(ready[1]), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    Args env(environment_without({}));
    const int failed = posix_spawn(&pid_, program.c_str(), &actions, nullptr, args.get(), env.get());
    posix_spawn_file_actions_destroy(&actions);
    close(ready[1]);
    std::string number;
    if (failed == 0) {
      pollfd wait_for{ready[0], POLLIN, 0};
      char c = 0;
      while (poll(&wait_for, 1, 10000) > 0 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    } else {
      pid_ = 0;
    }
    close(ready[0]);
    if (number.empty()) {
      stop();
      return fail("Xvfb did not start: the X11 figures are left out", why_not);
    }
    display_ = ":" + number;
    return true;
  }

  const std::string& display() const { return display_; }

  void stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

 private:
  bool fail(const char* why, std::string& why_not) {
    why_not_ = why;
    why_not = why_not_;
    return false;
  }

  pid_t pid_ = 0;
  bool tried_ = false;
  std::string why_not_;
  std::string display_;
};

// A line for the top of the output: what this machine lets the benchmarks do.
inline std::string machine_note() {
  std::string note = "page cache: ";
  note += may_drop_page_cache() ? "dropped before each process of the cold runs" : "not dropped (no write access to /proc/sys/vm/drop_caches)";
  note += "; callgrind: ";
  note += have_valgrind() ? "instruction counts offscreen" : "valgrind not installed, no instruction counts";
  note += "; X11: ";
  note += on_path("Xvfb").empty() ? "Xvfb not installed, offscreen figures only" : "under an Xvfb of our own";
  return note;
}

}  // namespace vh::bench
