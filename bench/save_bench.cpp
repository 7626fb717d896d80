// Cost of one durable save against the least that any atomic replace needs,
// and against a bare write+fsync. The store's extras (serialising, the .bak
// rename) must stay small next to the two fsyncs.
//
// Each benchmark also keeps every single operation's time; at exit the
// medians of those and their ratios are printed.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/save_store.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// On the real disk (not a tmpfs), or fsync would cost nothing.
fs::path BenchDir(const char* name) {
  const char* base = std::getenv("SAVE_BENCH_DIR");
  const fs::path dir = fs::path(base ? base : "/var/tmp") / fmt::format("save_bench_{}_{}", name,
                                                                         static_cast<long>(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// Two 200-entry lists whose files have the same length, so every save
// really changes the bytes without changing their number.
std::vector<int> List(int variant) {
  std::vector<int> v(200);
  for (int i = 0; i < 200; ++i) v[i] = 100000 + i * 37;
  v[0] += variant;
  return v;
}

// The exact bytes the store writes for List(0).
std::string StoreBytes() {
  const fs::path dir = BenchDir("bytes");
  {
    eng::SaveStore store(dir);
    store.Set("slot", "moves", List(0));
  }
  std::ifstream in(dir / "slot.json", std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  fs::remove_all(dir);
  return ss.str();
}

void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(fmt::format("{}: {}", what, std::strerror(errno)));
}

void WriteAll(int fd, const std::string& bytes) {
  Check(::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()), "write");
}

struct Samples {
  const char* name;
  std::vector<double> us;
  double Median() {
    if (us.empty()) return 0;
    std::nth_element(us.begin(), us.begin() + us.size() / 2, us.end());
    return us[us.size() / 2];
  }
};
Samples gStore{"store Set"}, gMinimal{"minimal atomic replace"}, gBare{"bare write+fsync"};

template <class Op>
void Timed(benchmark::State& state, Samples& samples, Op op) {
  for (auto _ : state) {
    const auto t0 = Clock::now();
    op();
    samples.us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
  }
}

void BM_StoreSet(benchmark::State& state) {
  eng::Log::SetQuiet(true);
  const fs::path dir = BenchDir("store");
  eng::SaveStore store(dir);
  store.Set("slot", "moves", List(1));  // loaded, and a .bak exists from here on
  const std::vector<int> lists[2] = {List(0), List(1)};
  int k = 0;
  Timed(state, gStore, [&] { store.Set("slot", "moves", lists[k++ & 1]); });
  fs::remove_all(dir);
}

// What a hand-written atomic replace needs: temp file, write, fsync, rename,
// fsync of the directory (its descriptor opened once, as the store does).
void BM_MinimalAtomic(benchmark::State& state) {
  const std::string bytes = StoreBytes();
  const fs::path dir = BenchDir("minimal");
  const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  Check(dirFd >= 0, "open dir");
  Timed(state, gMinimal, [&] {
    const int fd = ::openat(dirFd, "slot.json.tmp", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    Check(fd >= 0, "open");
    WriteAll(fd, bytes);
    Check(::fsync(fd) == 0, "fsync");
    Check(::close(fd) == 0, "close");
    Check(::renameat(dirFd, "slot.json.tmp", dirFd, "slot.json") == 0, "rename");
    Check(::fsync(dirFd) == 0, "fsync dir");
  });
  ::close(dirFd);
  fs::remove_all(dir);
}

// The floor: overwrite one open file in place and fsync it (not atomic).
void BM_BareWriteFsync(benchmark::State& state) {
  const std::string bytes = StoreBytes();
  const fs::path dir = BenchDir("bare");
  const int fd = ::open((dir / "slot.json").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  Check(fd >= 0, "open");
  Timed(state, gBare, [&] {
    Check(::pwrite(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()),
          "pwrite");
    Check(::fsync(fd) == 0, "fsync");
  });
  ::close(fd);
  fs::remove_all(dir);
}

constexpr int kIterations = 100;
constexpr int kRepetitions = 9;

BENCHMARK(BM_StoreSet)->Iterations(kIterations)->Repetitions(kRepetitions)->ReportAggregatesOnly(true)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MinimalAtomic)->Iterations(kIterations)->Repetitions(kRepetitions)->ReportAggregatesOnly(true)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareWriteFsync)->Iterations(kIterations)->Repetitions(kRepetitions)->ReportAggregatesOnly(true)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Prints after benchmark_main has reported, when the samples are complete.
struct RatioReport {
  ~RatioReport() {
    if (gStore.us.empty() || gMinimal.us.empty()) return;
    const double store = gStore.Median(), minimal = gMinimal.Median(), bare = gBare.Median();
    std::printf("\nsave store, median of single operations (%zu each):\n", gStore.us.size());
    for (Samples* s : {&gStore, &gMinimal, &gBare}) std::printf("  %-24s %9.1f us\n", s->name, s->Median());
    std::printf("  store/minimal = %.2f (target <= 1.20)\n", store / minimal);
    if (bare > 0) std::printf("  store/bare    = %.2f\n", store / bare);
    std::fflush(stdout);
  }
} gRatioReport;

}  // namespace
