// Text blocks: laid out (alignment, line feeds, the line breaking of
// engine/text_layout.h), rendered with SDL2_ttf in a font found through
// fontconfig that has Japanese glyphs, and kept as white coverage bitmaps
// that the drawer tints with the text colour.
#pragma once

#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/renderer.h"
#include "engine/ui.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

// Starts looking for the font on a thread of its own (the first text
// cache waits for it); call early, while the game starts.
void StartFindingFonts();

class TextCache {
 public:
  struct Request {
    std::string text;
    int px = 32;  // font size in target pixels
    bool bold = false;
    TextAlign align = TextAlign::MiddleCenter;
    bool wrap = true;
    int w = 0, h = 0;  // the element rectangle in target pixels
    friend bool operator==(const Request&, const Request&) = default;
  };
  struct Block {
    std::shared_ptr<const Bitmap> bitmap;  // w wide, at least h high
    int top = 0;  // bitmap row 0 relative to the rectangle's top (negative: overflow above)
  };

  explicit TextCache(std::size_t budgetBytes = 16u << 20);
  ~TextCache();
  bool HasFont() const;
  Block Get(const Request& r);
  // Lines of r.text as laid out for its width (checked as UTF-8 first).
  std::vector<std::string> Layout(const Request& r);
  // Distance from one line to the next, and the drawn width of one line, in
  // pixels at px (0 without a font).
  int LineSkip(int px, bool bold);
  int Width(const std::string& line, int px, bool bold);

 private:
  struct Hash {
    std::size_t operator()(const Request& r) const;
  };
  struct Entry {
    Block block;
    std::list<Request>::iterator lru;
  };
  TTF_Font* font(int px, bool bold);
  Block render(const Request& r);

  mutable bool told_ = false;  // that no font was found
  std::size_t budget_, bytes_ = 0;
  std::list<Request> lru_;
  std::unordered_map<Request, Entry, Hash> entries_;
};

}  // namespace eng
