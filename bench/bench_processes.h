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
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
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
  double faults = 0;    // page faults that read nothing from disk (memory first touched, pages mapped)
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
    run.faults = static_cast<double>(usage.ru_minflt);
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  close(out[0]);
  return run;
}

struct CallgrindCounts {
  double instructions = 0;  // 0 when it could not be run
  double calls = 0;         // of the function asked for
};

// What callgrind counts in a run of args: the instructions, all of them or only inside the
// functions toggle names (callgrind's --toggle-collect pattern), and the calls made to the
// functions whose name starts with called (none asked: 0).
inline CallgrindCounts callgrind_counts(const std::vector<std::string>& args, const std::vector<std::string>& env,
                                        const char* toggle, std::string_view called = {}) {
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
  CallgrindCounts counts;
  // Function names are given once, as "cfn=(id) name", and by "cfn=(id)" alone after that; the
  // line after a "cfn=" line of the function says "calls=count ...".
  std::vector<bool> counted;
  bool next_calls_counted = false;
  std::ifstream in(out_file);
  for (std::string line; run.ok && std::getline(in, line);) {
    if (line.starts_with("totals:") || line.starts_with("summary:")) {
      counts.instructions = std::atof(line.c_str() + line.find(':') + 1);
    } else if (!called.empty() && (line.starts_with("cfn=(") || line.starts_with("fn=("))) {
      const size_t open = line.find('('), close = line.find(')');
      if (close == std::string::npos) continue;
      const size_t id = std::strtoul(line.c_str() + open + 1, nullptr, 10);
      if (counted.size() <= id) counted.resize(id + 1);
      if (close + 2 <= line.size()) counted[id] = std::string_view(line).substr(close + 2).starts_with(called);
      next_calls_counted = line.starts_with("cfn=") && counted[id];
    } else if (line.starts_with("calls=")) {
      if (std::exchange(next_calls_counted, false)) counts.calls += std::atof(line.c_str() + 6);
    }
  }
  std::remove(out_file.c_str());
  return counts;
}

// The instructions callgrind counts in a run of args, as callgrind_counts.
inline double callgrind_instructions(const std::vector<std::string>& args, const std::vector<std::string>& env,
                                     const char* toggle) {
  return callgrind_counts(args, env, toggle).instructions;
}

// A server of our own that writes one line to a pipe once it is ready; ended at stop() or when
// the program ends.
class OwnServer {
 public:
  OwnServer() = default;
  OwnServer(const OwnServer&) = delete;
  OwnServer& operator=(const OwnServer&) = delete;
  ~OwnServer() { stop(); }

  void stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

 protected:
  // Starts program with args (and the pipe's write end as args_after(fd)) in the environment less
  // `without`; the line it writes, empty (and stopped) when it wrote none within 10 s.
  std::string start_server(const std::string& program, std::vector<std::string> args,
                           const std::function<std::vector<std::string>(int)>& args_after,
                           std::initializer_list<const char*> without) {
    int ready[2];
    if (pipe(ready) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ready[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    for (std::string& arg : args_after(ready[1])) args.push_back(std::move(arg));
    Args argv(args);
    Args env(environment_without(without));
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.get(), env.get()) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    close(ready[1]);
    std::string line;
    pollfd wait_for{ready[0], POLLIN, 0};
    char c = 0;
    while (pid_ > 0 && poll(&wait_for, 1, 10000) > 0 && read(ready[0], &c, 1) == 1 && c != '\n') line += c;
    close(ready[0]);
    if (line.empty()) stop();
    return line;
  }

  pid_t pid_ = 0;
};

// An X server of our own for the X11 figures, on a display it picks itself.
class Xvfb : public OwnServer {
 public:
  bool start(std::string& why_not) {
    if (pid_ > 0) return true;
    if (tried_) {
      why_not = why_not_;
      return false;
    }
    tried_ = true;
    const std::string program = on_path("Xvfb");
    if (program.empty()) return fail("Xvfb is not installed: the X11 figures are left out", why_not);
    const std::string number = start_server(
        program, {program},
        [](int fd) {
          return std::vector<std::string>{"-displayfd", std::to_string(fd), "-screen", "0", "1280x1024x24", "-nolisten",
                                          "tcp"};
        },
        {});
    if (number.empty()) return fail("Xvfb did not start: the X11 figures are left out", why_not);
    display_ = ":" + number;
    return true;
  }

  const std::string& display() const { return display_; }

 private:
  bool fail(const char* why, std::string& why_not) {
    why_not_ = why;
    why_not = why_not_;
    return false;
  }

  bool tried_ = false;
  std::string why_not_;
  std::string display_;
};

// A session bus of our own, as a desktop session has one: without it Qt's X11 platform starts a bus
// for the display itself (dbus-launch), which no user's session does.
class SessionBus : public OwnServer {
 public:
  // The bus's address; empty where dbus-daemon is not installed or did not start.
  const std::string& address() {
    if (tried_) return address_;
    tried_ = true;
    const std::string program = on_path("dbus-daemon");
    if (program.empty()) return address_;
    address_ = start_server(
        program, {program, "--session", "--nofork"},
        [](int fd) { return std::vector<std::string>{"--print-address=" + std::to_string(fd)}; },
        {"DBUS_SESSION_BUS_ADDRESS"});
    return address_;
  }

 private:
  bool tried_ = false;
  std::string address_;
};

inline std::string machine_note() {
  std::string note = "page cache: ";
  note += may_drop_page_cache() ? "dropped before each process of the cold runs" : "not dropped (no write access to /proc/sys/vm/drop_caches)";
  note += "; callgrind: ";
  note += have_valgrind() ? "instruction counts offscreen" : "valgrind not installed, no instruction counts";
  note += "; X11: ";
  note += on_path("Xvfb").empty() ? "Xvfb not installed, offscreen figures only" : "under an Xvfb of our own";
  note += "; D-Bus: ";
  note += on_path("dbus-daemon").empty() ? "dbus-daemon not installed, the session's bus if any" : "a session bus of our own";
  return note;
}

}  // namespace vh::bench
