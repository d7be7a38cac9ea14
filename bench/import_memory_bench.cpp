// The memory an import takes: the peak resident size above the started program's, while
// 1,000 to 1,000,000 mixed lines are read without merging (as a fresh "Import Config" does),
// against the file's size. Each import runs in a fresh child process.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "app/app.h"
#include "bench_support.h"
#include "configfiles/config_reader.h"

namespace {

// A field of /proc/self/status in bytes ("VmHWM", "VmRSS").
std::int64_t status_bytes(const std::string& field) {
  std::ifstream in("/proc/self/status");
  std::string key;
  std::int64_t kib = 0;
  while (in >> key) {
    if (key == field + ":") {
      in >> kib;
      return kib * 1024;
    }
    in.ignore(1 << 20, '\n');
  }
  return -1;
}

// The peak above the started program while it imports path; -1 when that cannot be measured.
std::int64_t import_peak(const std::string& path) {
  int out[2];
  if (::pipe(out) != 0) return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(out[0]);
    vh::bench::NullHost host;
    vh::App app(host);
    app.start();
    // Sets the peak back to the present size.
    std::ofstream("/proc/self/clear_refs") << "5";
    const std::int64_t before = status_bytes("VmRSS");
    const bool ok = vh::config_import(app, path, vh::bench::kEveryMask, true, false).ok;
    const std::int64_t peak = ok && before > 0 ? status_bytes("VmHWM") - before : -1;
    const bool sent = ::write(out[1], &peak, sizeof peak) == static_cast<ssize_t>(sizeof peak);
    ::_exit(sent ? 0 : 1);
  }
  ::close(out[1]);
  std::int64_t peak = -1;
  if (::read(out[0], &peak, sizeof peak) != static_cast<ssize_t>(sizeof peak)) peak = -1;
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return peak;
}

void BM_ImportPeakMemory(benchmark::State& state) {
  const std::string path = vh::bench::generated_config(static_cast<int>(state.range(0)));
  const auto file_bytes = static_cast<double>(std::filesystem::file_size(path));
  std::int64_t peak = -1;
  for (auto _ : state) peak = import_peak(path);
  if (peak < 0) return state.SkipWithError("the import or its measurement failed");
  state.counters["file_MiB"] = file_bytes / (1 << 20);
  state.counters["peak_MiB"] = static_cast<double>(peak) / (1 << 20);
  state.counters["peak_per_file_byte"] = static_cast<double>(peak) / file_bytes;
}
BENCHMARK(BM_ImportPeakMemory)->Arg(1000)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
