// Rasterises SVG files with the same rasteriser the game uses (SDL2_image)
// and writes PNGs, so art can be checked exactly as the game will draw it.
// Usage: svg_preview OUT_DIR WIDTH HEIGHT FILE.svg...
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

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
    SDL_RWops* rw = SDL_RWFromFile(argv[i], "rb");
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!s) {
      std::fprintf(stderr, "%s: %s\n", argv[i], IMG_GetError());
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
