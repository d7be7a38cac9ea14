// The running program against what a user gets: start-up against the reference window, process
// against process (the program's processes are varnhold_bench_child, bench/child); the first
// switch to each other window, each in a fresh process; and opening
// a large config in the running program against the same opening headless. Times come from the
// offscreen platform and, where Xvfb is installed, from X11 under an Xvfb of our own;
// instruction counts (callgrind, offscreen) where valgrind is installed.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "bench_processes.h"
#include "bench_support.h"
#include "switch_targets.h"
#include "user_pause.h"
#include "configfiles/config_reader.h"
#include "platform/textfile.h"
#include "qt/qt_host.h"
#include "server/server_window.h"
#include "windows/main_window.h"
#include "windows/mode_windows.h"

namespace {

using Clock = std::chrono::steady_clock;
using vh::bench::Spread;

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

void quiet_platform(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && (message.startsWith(QStringLiteral("This plugin does not support")) ||
                               message.startsWith(QStringLiteral("QStandardPaths"))))
    return;
  std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

#ifdef VARNHOLD_REFERENCE_WINDOW
constexpr const char* kReferenceWindow = VARNHOLD_REFERENCE_WINDOW;
#else
constexpr const char* kReferenceWindow = nullptr;
#endif
constexpr const char* kNoReference = "no reference window: ../shared/bench/bare_window.cpp was not beside the project";

// ---------------------------------------------------------------------------------------------
// The platforms the processes run on.

struct Platform {
  const char* name;
  bool x11;
};
constexpr Platform kPlatforms[] = {{"offscreen", false}, {"x11", true}};

vh::bench::Xvfb& xvfb() {
  static vh::bench::Xvfb server;
  return server;
}

vh::bench::SessionBus& session_bus() {
  static vh::bench::SessionBus bus;
  return bus;
}

// The environment of a child on the platform; empty when the platform is not to be had.
std::vector<std::string> environment(const Platform& platform, std::string& why_not) {
  std::vector<std::string> env = vh::bench::environment_without({"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"});
  if (const std::string& bus = session_bus().address(); !bus.empty()) {
    env = vh::bench::environment_without({"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"});
    env.push_back("DBUS_SESSION_BUS_ADDRESS=" + bus);
  }
  if (!platform.x11) {
    env.push_back("QT_QPA_PLATFORM=offscreen");
    return env;
  }
  if (!xvfb().start(why_not)) return {};
  env.push_back("QT_QPA_PLATFORM=xcb");
  env.push_back("DISPLAY=" + xvfb().display());
  return env;
}

std::vector<std::string> program(const std::string& mode, int target = -1) {
  std::vector<std::string> args = {VARNHOLD_BENCH_CHILD, mode};
  if (target >= 0) args.push_back(std::to_string(target));
  return args;
}

std::vector<std::string> reference() { return {kReferenceWindow}; }

int pairs() { return vh::bench::setting("VARNHOLD_BENCH_PAIRS", 15); }
int instruction_runs() { return vh::bench::setting("VARNHOLD_BENCH_CALLGRIND_RUNS", 3); }

void report(benchmark::State& state, const std::string& name, const Spread& spread, double scale = 1) {
  state.counters[name + "_min"] = spread.min * scale;
  state.counters[name + "_med"] = spread.median * scale;
  state.counters[name + "_max"] = spread.max * scale;
}

// Instructions of whole runs of the processes (offscreen), or of the function toggle names.
std::vector<double> instructions(const std::vector<std::string>& args, const char* toggle, int runs) {
  std::string ignored;
  const std::vector<std::string> env = environment(kPlatforms[0], ignored);
  std::vector<double> counts;
  for (int i = 0; i < runs; ++i) {
    const double count = vh::bench::callgrind_instructions(args, env, toggle);
    if (count > 0) counts.push_back(count);
  }
  return counts;
}

// ---------------------------------------------------------------------------------------------
// Start-up: the program up to its client window's first frame against the reference window,
// separate processes in pairs, the order turned about each pair, the page cache dropped before
// each process where we may. Instructions: callgrind on both, offscreen.

void BM_StartUpAgainstReference(benchmark::State& state) {
  const Platform& platform = kPlatforms[state.range(0)];
  const bool cold = state.range(1) == 1;
  state.SetLabel(std::string(platform.name) + (cold ? " page cache dropped" : " page cache kept"));
  if (!kReferenceWindow) return state.SkipWithError(kNoReference);
  if (cold && !vh::bench::may_drop_page_cache())
    return state.SkipWithError("no write access to /proc/sys/vm/drop_caches: no cold figures");
  std::string why_not;
  const std::vector<std::string> env = environment(platform, why_not);
  if (env.empty()) return state.SkipWithError(why_not.c_str());
  std::vector<double> ratio, program_ms, reference_ms, program_mib, reference_mib, program_faults, reference_faults;
  bool dropped = cold;
  for (auto _ : state) {
    for (int pair = 0; pair < pairs(); ++pair) {
      // Cold: each process starts with the page cache dropped, so neither reads what the other
      // paged in.
      const bool program_first = pair % 2 == 0;
      if (cold) dropped = vh::bench::drop_page_cache() && dropped;
      const vh::bench::Run first = vh::bench::run_process(program_first ? program("start") : reference(), env);
      if (cold) dropped = vh::bench::drop_page_cache() && dropped;
      const vh::bench::Run second = vh::bench::run_process(program_first ? reference() : program("start"), env);
      const vh::bench::Run& ours = program_first ? first : second;
      const vh::bench::Run& theirs = program_first ? second : first;
      if (!ours.ok || !theirs.ok) return state.SkipWithError("a start-up process failed");
      ratio.push_back(ours.seconds / theirs.seconds);
      program_ms.push_back(ours.seconds * 1000);
      reference_ms.push_back(theirs.seconds * 1000);
      program_mib.push_back(ours.peak_mib);
      reference_mib.push_back(theirs.peak_mib);
      program_faults.push_back(ours.faults);
      reference_faults.push_back(theirs.faults);
    }
  }
  report(state, "time_ratio", vh::bench::spread(ratio));
  state.counters["program_ms_med"] = vh::bench::spread(program_ms).median;
  state.counters["reference_ms_med"] = vh::bench::spread(reference_ms).median;
  state.counters["memory_ratio_med"] = vh::bench::spread(program_mib).median / vh::bench::spread(reference_mib).median;
  state.counters["program_faults_med"] = vh::bench::spread(program_faults).median;
  state.counters["reference_faults_med"] = vh::bench::spread(reference_faults).median;
  state.counters["pairs"] = static_cast<double>(ratio.size());
  state.counters["cache_dropped"] = dropped ? 1 : 0;
  if (platform.x11 || cold || !vh::bench::have_valgrind()) return;
  const std::vector<double> ours = instructions(program("start"), nullptr, instruction_runs());
  const std::vector<double> theirs = instructions(reference(), nullptr, instruction_runs());
  if (ours.empty() || theirs.empty()) return;
  report(state, "program_Minstr", vh::bench::spread(ours), 1e-6);
  report(state, "reference_Minstr", vh::bench::spread(theirs), 1e-6);
  state.counters["instr_ratio_med"] = vh::bench::spread(ours).median / vh::bench::spread(theirs).median;
}
BENCHMARK(BM_StartUpAgainstReference)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"x11", "cold"})
    ->Iterations(1)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------------------------
// The first switch from the client window to each other window, by its menu item, in a fresh
// process each time (with the page cache kept, and dropped before each process): from the click
// to the other window painted. Beside it, in pairs with it, the order turned about each pair: a
// bare window's switch to a second bare window (what showing a new window costs the platform).
// Instructions of the same span against the reference window's whole start-up.

void BM_FirstSwitch(benchmark::State& state) {
  const Platform& platform = kPlatforms[state.range(0)];
  const bool cold = state.range(1) == 1;
  const int target = static_cast<int>(state.range(2));
  state.SetLabel(std::string(vh::bench::kSwitchTargets[target].label) + " " + platform.name +
                 (cold ? " page cache dropped" : " page cache kept"));
  if (cold && !vh::bench::may_drop_page_cache())
    return state.SkipWithError("no write access to /proc/sys/vm/drop_caches: no cold figures");
  std::string why_not;
  const std::vector<std::string> env = environment(platform, why_not);
  if (env.empty()) return state.SkipWithError(why_not.c_str());
  std::vector<double> ms, faults, prepared, mib, bare_ms, bare_faults, bare_mib;
  bool dropped = cold;
  // One switching process; its output is "<milliseconds> <page faults>", the program's followed
  // by the milliseconds its windows took to prepare while it waited (-1: never done).
  const auto run_switch = [&](const std::vector<std::string>& args, std::vector<double>& times,
                              std::vector<double>& counts, std::vector<double>& peaks,
                              std::vector<double>* prepare_ms) {
    if (cold) dropped = vh::bench::drop_page_cache() && dropped;
    const vh::bench::Run child = vh::bench::run_process(args, env);
    if (!child.ok || child.output.empty()) return false;
    peaks.push_back(child.peak_mib);
    char* rest = nullptr;
    times.push_back(std::strtod(child.output.c_str(), &rest));
    counts.push_back(std::strtod(rest, &rest));
    if (prepare_ms) prepare_ms->push_back(std::strtod(rest, nullptr));
    return true;
  };
  const std::vector<std::string> bare = {VARNHOLD_BENCH_SECOND_WINDOW};
  for (auto _ : state) {
    for (int run = 0; run < pairs(); ++run) {
      const bool ours_first = run % 2 == 0;
      if (!ours_first && !run_switch(bare, bare_ms, bare_faults, bare_mib, nullptr))
        return state.SkipWithError("a bare window failed");
      if (!run_switch(program("switch", target), ms, faults, mib, &prepared))
        return state.SkipWithError("a switching process failed");
      if (ours_first && !run_switch(bare, bare_ms, bare_faults, bare_mib, nullptr))
        return state.SkipWithError("a bare window failed");
    }
  }
  report(state, "switch_ms", vh::bench::spread(ms));
  state.counters["switch_faults_med"] = vh::bench::spread(faults).median;
  report(state, "prepared_after_ms", vh::bench::spread(prepared));
  state.counters["peak_mib_med"] = vh::bench::spread(mib).median;
  state.counters["bare_peak_mib_med"] = vh::bench::spread(bare_mib).median;
  state.counters["bare_switch_ms_med"] = vh::bench::spread(bare_ms).median;
  state.counters["bare_switch_faults_med"] = vh::bench::spread(bare_faults).median;
  state.counters["processes"] = static_cast<double>(ms.size());
  state.counters["cache_dropped"] = dropped ? 1 : 0;
  if (platform.x11 || cold || !vh::bench::have_valgrind()) return;
  const std::vector<double> ours = instructions(program("switch", target), "vh_bench_measured_switch*", instruction_runs());
  if (ours.empty()) return;
  report(state, "switch_Minstr", vh::bench::spread(ours), 1e-6);
  if (!kReferenceWindow) return;
  const std::vector<double> theirs = instructions(reference(), nullptr, 1);
  if (!theirs.empty()) state.counters["of_reference_startup"] = vh::bench::spread(ours).median / theirs.front();
}
BENCHMARK(BM_FirstSwitch)
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1, 2, 3, 4}})
    ->ArgNames({"x11", "cold", "window"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------------------------
// Opening a large config as the Import dialog does (windows reset first), in the running program
// with its client window shown, against the same opening headless, in pairs, the order turned
// about each pair. Scripts of bind lines only (the second argument 1), and of 1,000,000 mixed lines.

QApplication& application() { return *static_cast<QApplication*>(QCoreApplication::instance()); }

double open_headless(const std::string& path, bool& ok) {
  vh::bench::NullHost host;
  vh::App app(host);
  app.start();
  const Clock::time_point start = Clock::now();
  ok = vh::config_import(app, path, vh::bench::kEveryMask, true, false).ok && ok;
  return seconds_since(start);
}

double open_in_program(const std::string& path, bool& ok, std::vector<double>& drawn_ms) {
  double seconds = 0;
  {
    vh::qt::QtHost host(application());
    vh::App app(host);
    app.start();
    host.prepare_when_idle(app.mode_windows());  // as the program does while the user looks on
    // The lists the script fills have their widgets, though their pages are not shown.
    ok = host.widget(app.main().binds.binds_list) && host.widget(app.main().uv_list) && ok;
    ok = vh::bench::user_pause([&host] { return host.preparing(); }) >= 0 && ok;
    const Clock::time_point start = Clock::now();
    ok = vh::config_import(app, path, vh::bench::kEveryMask, true, false).ok && ok;
    const Clock::time_point read = Clock::now();
    settle();  // the lists lay out and draw their new rows
    seconds = seconds_since(start);
    drawn_ms.push_back(seconds_since(read) * 1000);
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return seconds;
}

void BM_OpenLargeConfig(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  const std::string path = vh::bench::generated_config(lines, state.range(1) == 1);
  const int repeats = vh::bench::setting("VARNHOLD_BENCH_OPEN_PAIRS", lines > 100000 ? 3 : 7);
  std::vector<double> ratio, headless, program, drawn;
  bool ok = true;
  open_headless(path, ok);  // warm: the file read once, the code paged in
  for (auto _ : state) {
    for (int pair = 0; pair < repeats; ++pair) {
      double alone = 0, shown = 0;
      if (pair % 2 == 0) {
        alone = open_headless(path, ok);
        shown = open_in_program(path, ok, drawn);
      } else {
        shown = open_in_program(path, ok, drawn);
        alone = open_headless(path, ok);
      }
      ratio.push_back(shown / alone);
      headless.push_back(alone * 1000);
      program.push_back(shown * 1000);
    }
    state.SetIterationTime(vh::bench::spread(program).median / 1000);
  }
  if (!ok) return state.SkipWithError("a script was not read or a list has no widget");
  report(state, "ratio", vh::bench::spread(ratio));
  state.counters["headless_ms_med"] = vh::bench::spread(headless).median;
  state.counters["program_ms_med"] = vh::bench::spread(program).median;
  state.counters["of_which_drawing_ms_med"] = vh::bench::spread(drawn).median;
  state.counters["pairs"] = static_cast<double>(ratio.size());
}
BENCHMARK(BM_OpenLargeConfig)
    ->Args({10000, 1})
    ->Args({20000, 1})
    ->Args({40000, 1})
    ->Args({380000, 1})
    ->Args({1000000, 0})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(quiet_platform);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  std::printf("%s\n", vh::bench::machine_note().c_str());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  xvfb().stop();
  session_bus().stop();
  return 0;
}
