// Placeholder until the SDL window back end lands: the window run reports
// that it is missing instead of pretending to run.
#include <cstdio>

#include "engine/app.h"

namespace eng {
int RunWindowed(Engine&, const AppOptions&, ScriptRunner&) {
  std::fprintf(stderr, "escape: the window back end is not built yet; use --headless\n");
  return 2;
}
}  // namespace eng
