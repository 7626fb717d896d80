// What every benchmark file shares: the project root wherever the binary is
// run from, the `escape` binary beside this one, and the registration that
// turns a benchmark's exception into a reported error, so one failing case
// says why and the run goes on to the next.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <utility>

namespace escape_bench {

// $ESCAPE_SOURCE_DIR, else the source directory this was built from.
inline std::filesystem::path Root() {
  if (const char* env = std::getenv("ESCAPE_SOURCE_DIR"); env && *env) return env;
  return ESCAPE_SOURCE_DIR;
}

inline std::filesystem::path EscapeBinary() {
  char buf[4096];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
  if (n <= 0) return "escape";
  buf[n] = '\0';
  return std::filesystem::path(buf).parent_path() / "escape";
}

// A fresh directory of this process under the system's temporary folder.
inline std::filesystem::path TempDir(const std::string& name) {
  const auto dir = std::filesystem::temp_directory_path() / ("escape_bench_" + name + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// Runs body; what it throws becomes the benchmark's error.
template <class F>
void Guarded(benchmark::State& state, F&& body) {
  try {
    body();
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  } catch (...) {
    state.SkipWithError("an unknown exception");
  }
}

// RegisterBenchmark(name, fn, args...), guarded.
template <class Fn, class... Args>
benchmark::internal::Benchmark* Register(const std::string& name, Fn fn, Args... args) {
  return benchmark::RegisterBenchmark(name.c_str(), [fn, args...](benchmark::State& state) {
    Guarded(state, [&] { fn(state, args...); });
  });
}

}  // namespace escape_bench

#define ESCAPE_BENCH_CONCAT2(a, b) a##b
#define ESCAPE_BENCH_CONCAT(a, b) ESCAPE_BENCH_CONCAT2(a, b)
// BENCHMARK(fn), with fn's exceptions reported as its error.
#define ESCAPE_BENCHMARK(fn)                                                                  \
  [[maybe_unused]] static ::benchmark::internal::Benchmark* ESCAPE_BENCH_CONCAT(kBench_, __LINE__) = \
      ::escape_bench::Register(#fn, fn)
