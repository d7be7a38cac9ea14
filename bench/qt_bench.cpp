// The running program on Qt's offscreen platform: start-up against a bare Qt window, the first
// switch to each mod window, and opening a large config against the same opening headless.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "app/app.h"
#include "bench_support.h"
#include "configfiles/config_reader.h"
#include "qt/qt_host.h"
#include "server/server_window.h"
#include "windows/gtr_window.h"
#include "windows/main_window.h"
#include "windows/q4max_window.h"
#include "windows/ra4_window.h"
#include "windows/xbattle_window.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

void quiet_platform(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QStringLiteral("This plugin does not support"))) return;
  std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

// ---------------------------------------------------------------------------------------------
// Start-up: each kind of window in a process of its own, started from this program's file, so
// that loading the libraries and the first page faults count. The process reports its peak
// resident memory once the window is shown and drawn.

constexpr char kStartUpFlag[] = "--start-up-child";

int start_up_child(int argc, char** argv, const std::string& which) {
  qInstallMessageHandler(quiet_platform);
  QApplication application(argc, argv);
  std::unique_ptr<QWidget> bare;
  std::unique_ptr<vh::qt::QtHost> host;
  std::unique_ptr<vh::App> app;
  if (which == "bare") {
    bare = std::make_unique<QWidget>();
    auto* column = new QVBoxLayout(bare.get());
    auto* tabs = new QTabWidget(bare.get());
    for (int i = 0; i < 8; ++i) tabs->addTab(new QWidget, QStringLiteral("Tab %1").arg(i + 1));
    column->addWidget(tabs, 1);
    column->addWidget(new QStatusBar(bare.get()));
    bare->resize(800, 600);
    bare->show();
  } else {
    host = std::make_unique<vh::qt::QtHost>(application);
    app = std::make_unique<vh::App>(*host);
    app->start();
  }
  settle();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("%ld\n", usage.ru_maxrss);  // KiB
  std::fflush(stdout);
  std::_Exit(0);  // the tear-down is no part of the start-up
}

struct Started {
  double seconds = 0;
  double mib = 0;
};

Started start_child(const std::string& which) {
  int out[2];
  if (pipe(out) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::string self = "/proc/self/exe", flag = kStartUpFlag, kind = which;
  char* args[] = {self.data(), flag.data(), kind.data(), nullptr};
  const Clock::time_point start = Clock::now();
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, self.c_str(), &actions, nullptr, args, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  Started started;
  if (failed == 0) {
    char line[64] = {};
    ssize_t got = 0, n = 0;
    while ((n = read(out[0], line + got, sizeof line - 1 - static_cast<size_t>(got))) > 0) {
      got += n;
      if (std::memchr(line, '\n', static_cast<size_t>(got))) break;
    }
    started.seconds = seconds_since(start);
    started.mib = std::atof(line) / 1024.0;
    waitpid(pid, nullptr, 0);
  }
  close(out[0]);
  return started;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Both kinds started in turn, several times; the medians and their ratios.
void BM_StartUpAgainstBareWindow(benchmark::State& state) {
  constexpr int kRuns = 7;
  std::vector<double> client_s, bare_s, client_mib, bare_mib;
  for (auto _ : state) {
    for (int i = 0; i < kRuns; ++i) {
      const Started bare = start_child("bare");
      const Started client = start_child("client");
      if (bare.mib == 0 || client.mib == 0) {
        state.SkipWithError("a start-up process failed");
        return;
      }
      bare_s.push_back(bare.seconds);
      bare_mib.push_back(bare.mib);
      client_s.push_back(client.seconds);
      client_mib.push_back(client.mib);
    }
  }
  state.counters["client_ms"] = median(client_s) * 1000;
  state.counters["bare_ms"] = median(bare_s) * 1000;
  state.counters["time_ratio"] = median(client_s) / median(bare_s);
  state.counters["client_MiB"] = median(client_mib);
  state.counters["bare_MiB"] = median(bare_mib);
  state.counters["memory_ratio"] = median(client_mib) / median(bare_mib);
}
BENCHMARK(BM_StartUpAgainstBareWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------------------------
// The first switch from the client window to a mod window, whose widgets are made then.

QApplication& application() { return *static_cast<QApplication*>(QCoreApplication::instance()); }

const std::vector<std::pair<const char*, std::function<vh::ui::Form&(vh::App&)>>>& mod_windows() {
  static const std::vector<std::pair<const char*, std::function<vh::ui::Form&(vh::App&)>>> windows = {
      {"Server", [](vh::App& app) -> vh::ui::Form& { return app.server(); }},
      {"Q4MAX", [](vh::App& app) -> vh::ui::Form& { return app.q4max(); }},
      {"X-Battle", [](vh::App& app) -> vh::ui::Form& { return app.xbattle(); }},
      {"GTR", [](vh::App& app) -> vh::ui::Form& { return app.gtr(); }},
      {"RA4", [](vh::App& app) -> vh::ui::Form& { return app.ra4(); }},
  };
  return windows;
}

void BM_FirstSwitchToModWindow(benchmark::State& state) {
  const auto& [name, target] = mod_windows()[static_cast<size_t>(state.range(0))];
  state.SetLabel(name);
  for (auto _ : state) {
    vh::qt::QtHost host(application());
    vh::App app(host);
    app.start();
    settle();
    const Clock::time_point start = Clock::now();
    app.main().switch_to(target(app));
    settle();
    state.SetIterationTime(seconds_since(start));
  }
}
BENCHMARK(BM_FirstSwitchToModWindow)->DenseRange(0, 4)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------------------------
// Opening a large config as the Import dialog does (windows reset first), in the running program
// with its client window shown and headless; the ratio of the two. Scripts of bind lines only
// (the second argument 1), and of 1,000,000 mixed lines.

void BM_OpenLargeConfig(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  const std::string path = vh::bench::generated_config(lines, state.range(1) == 1);
  double headless = 0, program = 0;
  for (auto _ : state) {
    {
      vh::bench::NullHost host;
      vh::App app(host);
      app.start();
      const Clock::time_point start = Clock::now();
      if (!vh::config_import(app, path, vh::bench::kEveryMask, true, false).ok) state.SkipWithError("unreadable");
      headless = seconds_since(start);
    }
    {
      vh::qt::QtHost host(application());
      vh::App app(host);
      app.start();
      // The lists the script fills have their widgets, though their pages are not shown.
      if (!host.widget(app.main().binds.binds_list) || !host.widget(app.main().uv_list)) state.SkipWithError("no list widget");
      settle();
      const Clock::time_point start = Clock::now();
      if (!vh::config_import(app, path, vh::bench::kEveryMask, true, false).ok) state.SkipWithError("unreadable");
      settle();  // the lists lay out and draw their new rows
      program = seconds_since(start);
      state.SetIterationTime(program);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  state.counters["headless_s"] = headless;
  state.counters["program_s"] = program;
  state.counters["ratio"] = program / headless;
}
BENCHMARK(BM_OpenLargeConfig)
    ->Args({10000, 1})
    ->Args({20000, 1})
    ->Args({40000, 1})
    ->Args({380000, 1})
    ->Args({1000000, 0})
    ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc == 3 && std::strcmp(argv[1], kStartUpFlag) == 0) return start_up_child(argc, argv, argv[2]);
  qInstallMessageHandler(quiet_platform);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
