// Start-up cost: a whole program built headless, and the lookup of cvar names.
#include <benchmark/benchmark.h>

#include "app/app.h"
#include "catalogue/catalogue.h"
#include "catalogue/lookup.h"
#include "bench_support.h"

namespace {

using vh::bench::NullHost;

// Each iteration builds and starts a whole App on the same NullHost, so the time includes the
// client window's load and the App's destruction at the end of the loop body.
void BM_StartUp(benchmark::State& state) {
  NullHost host;
  for (auto _ : state) {
    vh::App app(host);
    app.start();
    benchmark::DoNotOptimize(&app);
  }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

// One iteration looks up the name of every catalogue entry, indices 1 to count in each section.
void BM_FindEveryName(benchmark::State& state) {
  const auto& cat = vh::catalogue();
  for (auto _ : state) {
    for (int section : vh::kSections)
      for (int i = 1; i <= cat.count(section); ++i)
        benchmark::DoNotOptimize(vh::find_cvar(cat.entry(section, i).name, 4095));
  }
}
BENCHMARK(BM_FindEveryName)->Unit(benchmark::kMicrosecond);

}  // namespace
