// Cost of one durable save against the least that any atomic replace needs,
// and against a bare write+fsync. The store's extras (serialising, the .bak
// rename) must stay small next to the two fsyncs.
//
// Each benchmark also keeps every single operation's time; at exit the
// medians of those and the ratios are printed. The ratios come from a run in
// which the three take turns, so a drift of the disk's speed hits all alike.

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

#include "bench_support.h"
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
Samples gStore{"store Set", {}}, gMinimal{"minimal atomic replace", {}}, gBare{"bare write+fsync", {}};

template <class Op>
void Timed(benchmark::State& state, Samples& samples, Op op) {
  for (auto _ : state) {
    const auto t0 = Clock::now();
    op();
    samples.us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
  }
}

// The three operations, each in a directory of its own.
class Savers {
 public:
  Savers()
      : bytes_(StoreBytes()),
        storeDir_(BenchDir("store")),
        minimalDir_(BenchDir("minimal")),
        bareDir_(BenchDir("bare")),
        store_(storeDir_) {
    eng::Log::SetQuiet(true);
    store_.Set("slot", "moves", lists_[1]);  // loaded, and a .bak exists from the next save on
    dirFd_ = ::open(minimalDir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    Check(dirFd_ >= 0, "open dir");
    bareFd_ = ::open((bareDir_ / "slot.json").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    Check(bareFd_ >= 0, "open");
  }
  ~Savers() {
    ::close(dirFd_);
    ::close(bareFd_);
    for (const fs::path& d : {storeDir_, minimalDir_, bareDir_}) fs::remove_all(d);
  }

  void Store() { store_.Set("slot", "moves", lists_[k_++ & 1]); }

  // What a hand-written atomic replace needs: temp file, write, fsync,
  // rename, fsync of the directory (its descriptor opened once, as the
  // store does).
  void Minimal() {
    const int fd = ::openat(dirFd_, "slot.json.tmp", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    Check(fd >= 0, "open");
    WriteAll(fd, bytes_);
    Check(::fsync(fd) == 0, "fsync");
    Check(::close(fd) == 0, "close");
    Check(::renameat(dirFd_, "slot.json.tmp", dirFd_, "slot.json") == 0, "rename");
    Check(::fsync(dirFd_) == 0, "fsync dir");
  }

  // The floor: overwrite one open file in place and fsync it (not atomic).
  void Bare() {
    Check(::pwrite(bareFd_, bytes_.data(), bytes_.size(), 0) == static_cast<ssize_t>(bytes_.size()),
          "pwrite");
    Check(::fsync(bareFd_) == 0, "fsync");
  }

 private:
  std::string bytes_;
  fs::path storeDir_, minimalDir_, bareDir_;
  eng::SaveStore store_;
  const std::vector<int> lists_[2] = {List(0), List(1)};
  unsigned k_ = 0;
  int dirFd_ = -1;
  int bareFd_ = -1;
};

// Samples from the run where the three take turns; a disk's speed drifts
// over seconds, so only these are fair for the ratios.
Samples gTurnStore{"store Set", {}}, gTurnMinimal{"minimal atomic replace", {}},
    gTurnBare{"bare write+fsync", {}};

void BM_StoreSet(benchmark::State& state) {
  Savers s;
  Timed(state, gStore, [&] { s.Store(); });
}

void BM_MinimalAtomic(benchmark::State& state) {
  Savers s;
  Timed(state, gMinimal, [&] { s.Minimal(); });
}

void BM_BareWriteFsync(benchmark::State& state) {
  Savers s;
  Timed(state, gBare, [&] { s.Bare(); });
}

// One iteration = one of each, in an order that rotates.
void BM_SaveInTurns(benchmark::State& state) {
  Savers s;
  Samples* samples[3] = {&gTurnStore, &gTurnMinimal, &gTurnBare};
  int turn = 0;
  for (auto _ : state) {
    for (int k = 0; k < 3; ++k) {
      const int which = (turn + k) % 3;
      const auto t0 = Clock::now();
      if (which == 0) {
        s.Store();
      } else if (which == 1) {
        s.Minimal();
      } else {
        s.Bare();
      }
      samples[which]->us.push_back(
          std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    }
    ++turn;
  }
}

constexpr int kIterations = 100;
constexpr int kRepetitions = 9;

#define SAVE_BENCH(fn)                                                               \
  ESCAPE_BENCHMARK(fn)->Iterations(kIterations)->Repetitions(kRepetitions)->ReportAggregatesOnly(true) \
      ->UseRealTime()->Unit(benchmark::kMicrosecond)
SAVE_BENCH(BM_StoreSet);
SAVE_BENCH(BM_MinimalAtomic);
SAVE_BENCH(BM_BareWriteFsync);
SAVE_BENCH(BM_SaveInTurns);
#undef SAVE_BENCH

// Prints after benchmark_main has reported, when the samples are complete.
struct RatioReport {
  ~RatioReport() {
    if (gTurnStore.us.empty() || gTurnMinimal.us.empty()) return;
    std::printf("\nsave store, median of single operations:\n");
    std::printf("  %-24s %12s %12s\n", "", "own run", "in turns");
    Samples* own[3] = {&gStore, &gMinimal, &gBare};
    Samples* turns[3] = {&gTurnStore, &gTurnMinimal, &gTurnBare};
    for (int k = 0; k < 3; ++k) {
      std::printf("  %-24s %9.1f us %9.1f us\n", turns[k]->name, own[k]->Median(), turns[k]->Median());
    }
    const double store = gTurnStore.Median(), minimal = gTurnMinimal.Median(), bare = gTurnBare.Median();
    std::printf("  store/minimal = %.2f (in turns, %zu each; target <= 1.20)\n", store / minimal,
                gTurnStore.us.size());
    if (bare > 0) std::printf("  store/bare    = %.2f\n", store / bare);
    std::fflush(stdout);
  }
} gRatioReport;

}  // namespace
