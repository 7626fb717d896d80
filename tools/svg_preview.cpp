// Rasterises SVG files with the same rasteriser the game uses (SDL2_image)
// and writes PNGs, so art can be checked exactly as the game will draw it.
// What the rasteriser leaves out (engine/svg_support.h) is named with its
// line and fails the run; the PNG is still written, to show the damage.
// Usage: svg_preview OUT_DIR WIDTH HEIGHT FILE.svg...
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/svg_support.h"

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: %s OUT_DIR WIDTH HEIGHT FILE.svg...\n", argv[0]);
    return 2;
  }
  const std::string out = argv[1];
  const int w = std::atoi(argv[2]);
  const int h = std::atoi(argv[3]);
  int failures = 0;
  for (int i = 4; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "%s: cannot be read\n", argv[i]);
      ++failures;
      continue;
    }
    std::stringstream text;
    text << in.rdbuf();
    const auto problems = eng::UnsupportedSvg(text.str());
    for (const auto& p : problems) std::fprintf(stderr, "%s:%d: %s\n", argv[i], p.line, p.what.c_str());
    if (!problems.empty()) ++failures;
    SDL_RWops* rw = SDL_RWFromFile(argv[i], "rb");
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!s) {
      const char* why = IMG_GetError();
      std::fprintf(stderr, "%s: the rasteriser cannot read it: %s\n", argv[i], why && *why ? why : "no reason given");
      ++failures;
      continue;
    }
    std::string name = argv[i];
    name = name.substr(name.find_last_of('/') + 1);
    name = out + "/" + name.substr(0, name.size() - 4) + ".png";
    if (IMG_SavePNG(s, name.c_str()) != 0) ++failures;
    SDL_FreeSurface(s);
  }
  return failures ? 1 : 0;
}
