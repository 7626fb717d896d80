// Play scripts: the line reader and every engine command, on the engine's
// fixture scenes with a fresh engine per input. Game time is capped per input
// (a long `wait` is legal and would only slow the search).
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/script.h"
#include "engine/test_driver.h"
#include "fuzz_support.h"

namespace {
constexpr int kFramesPerInput = 120;  // two seconds
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::Log::SetQuiet(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::filesystem::path dir = fuzz::ScratchDir() / "data";
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  {
    eng::TestDriver driver(fuzz::SourceRoot() / "tests/fixtures/engine", dir);
    driver.Load("0");
    int frames = 0;
    driver.Runner().stepFrame = [&] {
      if (frames++ < kFramesPerInput) driver.GetEngine().Step();
    };
    driver.Runner().report = [](const std::string&) {};
    driver.Runner().RunText(text, "fuzz.walk");
  }
  eng::Log::Clear();
  return 0;
}
