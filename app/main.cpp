/*
 * Runs the app unless argument parsing yields an exit code, zero or more.
 */
#include "engine/app.h"

int main(int argc, char** argv) {
  eng::AppOptions options;
  if (int code = eng::ParseArguments(argc, argv, options); code >= 0) return code;
  return eng::RunApp(options);
}
