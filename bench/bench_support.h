// What every benchmark file shares: the project root wherever the binary is
// run from, the `escape` binary beside this one, and the registration that
// turns a benchmark's exception into a reported error, so one failing case
// says why and the run goes on to the next.
#pragma once

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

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

// A child's own peak resident memory (kB) as /proc reports it; 0 once its
// memory is gone. Read while it runs, so a fork's copy of this process's
// memory, which rusage would count, is left out: the last value read is that
// of the exec'd program, which only grows.
inline long ReadHighWater(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

// Runs bin with args (args[0] the program's name), its standard error
// thrown away, with env set; true when it exited 0. Fills its peak resident
// memory in kB.
inline bool RunChild(const std::filesystem::path& bin, std::vector<std::string> args,
                     const std::vector<std::pair<std::string, std::string>>& env, long& peakKb) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    if (!freopen("/dev/null", "w", stderr)) _exit(126);
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    execv(bin.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  peakKb = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (long hwm = ReadHighWater(pid); hwm > 0) peakKb = hwm;
    usleep(2000);
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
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
