// The config reader on generated scripts of 1,000 to 1,000,000 mixed lines, per line.
#include <benchmark/benchmark.h>

#include <array>

#include "app/app.h"
#include "bench_support.h"
#include "configfiles/config_reader.h"
#include "server/server_window.h"
#include "windows/main_window.h"

namespace {

using vh::bench::NullHost;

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

}  // namespace
