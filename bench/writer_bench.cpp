// The config writers on the windows' defaults: a full config of every mask, and the PunkBuster
// server config. Lines are written to memory; the file itself is not written.
#include <benchmark/benchmark.h>

#include "app/app.h"
#include "bench_support.h"
#include "configfiles/config_writer.h"
#include "server/pb_config.h"
#include "server/server_window.h"

namespace {

using vh::bench::NullHost;

void BM_WriteFullConfig(benchmark::State& state) {
  NullHost host;
  vh::App app(host);
  app.start();
  const vh::Gather gather = [&app](int mask) { app.gather_values(mask); };
  size_t lines = 0;
  for (auto _ : state) {
    vh::platform::TextFileWriter file;
    vh::write_config(app, file, "bench.cfg", vh::bench::kEveryMask, "bench", gather);
    lines = file.lines().size();
    benchmark::DoNotOptimize(file.lines().data());
  }
  state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_WriteFullConfig)->Unit(benchmark::kMicrosecond);

void BM_WritePunkBusterConfig(benchmark::State& state) {
  NullHost host;
  vh::App app(host);
  app.start();
  size_t lines = 0;
  for (auto _ : state) {
    vh::platform::TextFileWriter file;
    vh::write_pb_config(file, app.server(), "seta");
    lines = file.lines().size();
    benchmark::DoNotOptimize(file.lines().data());
  }
  state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_WritePunkBusterConfig)->Unit(benchmark::kMicrosecond);

}  // namespace
