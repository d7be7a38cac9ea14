// The config reader on generated scripts of 1,000 to 1,000,000 mixed lines: the time per line,
// and (where valgrind is installed) the instructions per line that callgrind counts inside
// config_import, from the difference between two sizes, so that what every read costs once
// (the windows' reset) drops out.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/app.h"
#include "bench_processes.h"
#include "bench_support.h"
#include "configfiles/config_reader.h"
#include "server/server_window.h"
#include "windows/main_window.h"

// The read that callgrind counts, with all it runs. A toggle on config_import's own names would
// also match its inner lambdas (named "vh::config_import(...)::{lambda()#1}") and stop counting
// inside them.
extern "C" __attribute__((noinline)) bool varnhold_counted_read(vh::App& app, const std::string& path) {
  return vh::config_import(app, path, vh::bench::kEveryMask, true, false).ok;
}

namespace {

using vh::bench::NullHost;

constexpr char kReadOnceFlag[] = "--read-once";

// The lists the script fills are emptied between runs, so every run reads into the same windows.
void BM_ReadMixedConfig(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  const std::string path = vh::bench::generated_config(lines);
  NullHost host;
  vh::App app(host);
  app.start();
  for (auto _ : state) {
    if (!vh::config_import(app, path, vh::bench::kEveryMask, true, true).ok) state.SkipWithError("unreadable");
    state.PauseTiming();
    app.main().uv_list.clear();
    for (auto& list : app.server().lists.pb_stuff_list) list.clear();
    state.ResumeTiming();
  }
  state.counters["per_line"] =
      benchmark::Counter(lines, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReadMixedConfig)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// One read of a generated script into fresh windows, in a process of its own.
int read_once(int lines) {
  const std::string path = vh::bench::generated_config(lines);
  NullHost host;
  vh::App app(host);
  app.start();
  return varnhold_counted_read(app, path) ? 0 : 1;
}

// Instructions per line between 1,000 and 10,000 lines and between 10,000 and 100,000: equal
// figures mean the cost grows with the lines alone. The windows' controls found by name
// (Form::find) per line between 10,000 and 100,000 lines show whether a lookup runs per line.
void BM_ReaderInstructionsPerLine(benchmark::State& state) {
  if (!vh::bench::have_valgrind()) return state.SkipWithError("valgrind is not installed: no instruction counts");
  const std::vector<std::string> env = vh::bench::environment_without({});
  const int sizes[] = {1000, 10000, 100000};
  vh::bench::CallgrindCounts counts[3] = {};
  for (auto _ : state)
    for (int i = 0; i < 3; ++i)
      counts[i] = vh::bench::callgrind_counts({vh::bench::self_path(), kReadOnceFlag, std::to_string(sizes[i])}, env,
                                              "varnhold_counted_read", "vh::ui::Form::find(");
  if (counts[0].instructions <= 0 || counts[1].instructions <= 0 || counts[2].instructions <= 0)
    return state.SkipWithError("a counted read failed");
  state.counters["instr_per_line_1k_10k"] = (counts[1].instructions - counts[0].instructions) / (sizes[1] - sizes[0]);
  state.counters["instr_per_line_10k_100k"] = (counts[2].instructions - counts[1].instructions) / (sizes[2] - sizes[1]);
  state.counters["Minstr_100k"] = counts[2].instructions * 1e-6;
  state.counters["finds_per_line_10k_100k"] = (counts[2].calls - counts[1].calls) / (sizes[2] - sizes[1]);
}
BENCHMARK(BM_ReaderInstructionsPerLine)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], kReadOnceFlag) == 0) return read_once(std::atoi(argv[2]));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
