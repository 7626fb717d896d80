// Scene files: the YAML reader, the value written back out, and the node
// builder over the engine's component types, with the shipped assets as the
// asset root (prefabs and sprites resolve as in the game).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/log.h"
#include "engine/scene_loader.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::Log::SetQuiet(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const eng::SceneLoader loader(fuzz::SourceRoot() / "assets");
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  eng::SceneValue doc;
  try {
    doc = eng::SceneValue::Parse(text, "scenes/fuzz.yaml");
  } catch (const eng::SceneError&) {
    return 0;
  }
  // Written back out, a value reads back as the same value, quotes and all.
  const std::string written = doc.ToString();
  try {
    const eng::SceneValue back = eng::SceneValue::Parse(written, "written.yaml");
    if (!(back == doc)) fuzz::Fail("written as " + written + " it reads back as " + back.ToString());
    if (back.ToString() != written) fuzz::Fail("written as " + written + " it is written again as " + back.ToString());
  } catch (const eng::SceneError& e) {
    fuzz::Fail("written as " + written + " it does not parse: " + e.what());
  }
  try {
    loader.Build(doc, "scenes/fuzz.yaml");
  } catch (const eng::SceneError&) {
  }
  eng::Log::Clear();
  return 0;
}
