/*
 * Owns the journal that Recorder's hooks append to, created on first call.
 */
#include "test_components.h"

namespace testing_components {

std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

ESCAPE_COMPONENT_NAMED(Recorder, "Recorder");

}  // namespace testing_components
