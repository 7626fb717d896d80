/*
 * Turns text requests into coverage bitmaps and keeps the latest within a byte budget. Get looks a
 * request up, or has render lay it out and draw it line by line, then stores the block and drops
 * the least recently used ones. The font faces belong to the process, not to a cache: a thread
 * finds them, and the first call that needs them waits for it. Faces are resized in place, so one
 * obtained from font() keeps its size and weight only until the next call.
 */
#include "text_cache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <pthread.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/log.h"
#include "engine/text_layout.h"

namespace eng {

namespace {

// A font file with Japanese glyphs: the Noto CJK family first (Debian's
// fonts-noto-cjk, SIL Open Font License 1.1; see LICENSE), then any font
// fontconfig knows for Japanese.
bool findFont(bool bold, std::string& file, int& index) {
  bool found = false;
  // fontconfig answers with its nearest font even when the family is not installed, so a match
  // alone proves nothing; the glyph test below decides whether the second query is needed.
  for (const char* query : {"Noto Sans CJK JP", ":lang=ja"}) {
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(query));
    if (!pat) continue;
    FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    // Both substitutions have to be done before FcFontMatch, which expects a completed pattern.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    FcPatternDestroy(pat);
    if (!match) continue;
    FcChar8* f = nullptr;
    FcCharSet* cs = nullptr;
    int idx = 0;
    // 0x3042 is a hiragana letter; a font without it is turned down.
    const bool hasKana = FcPatternGetCharSet(match, FC_CHARSET, 0, &cs) == FcResultMatch && FcCharSetHasChar(cs, 0x3042);
    if (hasKana && FcPatternGetString(match, FC_FILE, 0, &f) == FcResultMatch) {
      // A collection file holds several faces and this picks one; without the property, idx stays
      // 0.
      FcPatternGetInteger(match, FC_INDEX, 0, &idx);
      // The string belongs to `match`, so it is copied before the pattern is destroyed.
      file = reinterpret_cast<const char*>(f);
      index = idx;
      found = true;
    }
    FcPatternDestroy(match);
    if (found) break;
  }
  return found;
}

int textWidth(TTF_Font* f, const std::string& s) {
  int w = 0, h = 0;
  if (s.empty() || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

}  // namespace

// Shifts spread the small fields over the word. Collisions do no harm, since the map then compares
// whole requests.
std::size_t TextCache::Hash::operator()(const Request& r) const {
  return std::hash<std::string>()(r.text) ^ (static_cast<std::size_t>(r.px) << 1) ^ (static_cast<std::size_t>(r.w) << 12) ^
         (static_cast<std::size_t>(r.h) << 24) ^ (static_cast<std::size_t>(r.align) << 40) ^
         (static_cast<std::size_t>(r.bold) << 44) ^ (static_cast<std::size_t>(r.wrap) << 45);
}

namespace {

// The font faces, found and opened once per process for every size (a
// size change is a call on the open face) and shared by every text cache.
// Finding them costs fontconfig's start and the opening of a large file, so
// StartFinding runs that on a thread of its own while the game starts.
class Fonts {
 public:
  static void StartFinding() { instance(); }
  // The first caller joins the finder, and callers arriving meanwhile wait in call_once. After
  // that the results of find() are complete and can be read without a lock.
  static Fonts& Get() {
    Fonts& f = instance();
    std::call_once(f.joined_, [&f] { f.finder_.join(); });
    return f;
  }
  bool Ok() const { return regular_ != nullptr; }
  // The face at px, in the weight asked for (a drawn bold where the family
  // has no bold face).
  TTF_Font* Face(int px, bool bold) {
    const bool own = bold && bold_;
    TTF_Font* f = own ? bold_ : regular_;
    if (!f) return nullptr;
    int& size = own ? boldSize_ : regularSize_;
    // The size is noted only when the change succeeded, so a failed one is tried again at the next
    // call.
    if (size != px && TTF_SetFontSize(f, px) == 0) size = px;
    if (!own) {
      const int style = bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
      // The regular face serves both weights when there is no bold one, so its style is switched
      // back as well as on.
      if (regularStyle_ != style) TTF_SetFontStyle(f, regularStyle_ = style);
    }
    return f;
  }

 private:
  static Fonts& instance() {
    static Fonts fonts;
    // A child forked while the finder runs would wait for it forever.
    static const bool waitsBeforeFork = pthread_atfork([] { Get(); }, nullptr, nullptr) == 0;
    (void)waitsBeforeFork;
    return fonts;
  }
  Fonts() { finder_ = std::thread([this] { find(); }); }
  ~Fonts() {
    Get();  // the finder has ended
    if (regular_) TTF_CloseFont(regular_);
    if (bold_) TTF_CloseFont(bold_);
    if (ttf_) TTF_Quit();
  }
  void find() {
    // Remembered so that the destructor calls TTF_Quit only after a successful TTF_Init.
    ttf_ = TTF_Init() == 0;
    if (!ttf_) {
      why_ = std::string("text cannot be drawn: ") + TTF_GetError();
      return;
    }
    std::string regular, bold;
    int regularIndex = 0, boldIndex = 0;
    // fontconfig is shut again afterwards so that its caches are not left
    // behind.
    if (FcInit()) {
      // Bold is looked for only once a regular font is found. The same file for both means the
      // family has no bold file of its own; clearing the name makes Face draw the bold.
      if (findFont(false, regular, regularIndex) && (!findFont(true, bold, boldIndex) || bold == regular)) bold.clear();
      FcFini();
    }
    if (regular.empty()) {
      why_ = "text cannot be drawn: no font with Japanese glyphs found (install fonts-noto-cjk)";
      return;
    }
    // Opened at the size that regularSize_ records, so Face's comparison is right from its first
    // call.
    regular_ = TTF_OpenFontIndex(regular.c_str(), regularSize_, regularIndex);
    if (!regular_) why_ = "font " + regular + " cannot be opened: " + TTF_GetError();
    // A failure here sets no message: bold_ stays null and Face falls back to the regular face.
    if (!bold.empty()) bold_ = TTF_OpenFontIndex(bold.c_str(), boldSize_, boldIndex);
  }

 public:
  const std::string& Why() const { return why_; }

 private:
  std::once_flag joined_;
  bool ttf_ = false;
  TTF_Font* regular_ = nullptr;
  TTF_Font* bold_ = nullptr;
  int regularSize_ = 32, boldSize_ = 32;
  int regularStyle_ = TTF_STYLE_NORMAL;
  std::string why_;
  std::thread finder_;  // started once every other member is set up
};

}  // namespace

void StartFindingFonts() { Fonts::StartFinding(); }

TextCache::TextCache(std::size_t budgetBytes) : budget_(budgetBytes) { Fonts::StartFinding(); }

TextCache::~TextCache() = default;

bool TextCache::HasFont() const {
  Fonts& f = Fonts::Get();
  // The reason is logged once per cache, not at each request.
  if (!f.Ok() && !told_) {
    told_ = true;
    LogInfo("{}", f.Why());
  }
  return f.Ok();
}

// Sizes outside 4 to 512 are drawn at the nearer limit: 0 becomes 4 and 1000 becomes 512.
TTF_Font* TextCache::font(int px, bool bold) { return Fonts::Get().Face(std::clamp(px, 4, 512), bold); }

std::vector<std::string> TextCache::Layout(const Request& r) {
  std::vector<std::string> lines;
  TTF_Font* f = HasFont() ? font(r.px, r.bold) : nullptr;
  const std::string text = ValidUtf8(r.text);
  std::size_t start = 0;
  // `<=` lets a closing line feed open one more paragraph: unwrapped, "a\n" gives "a" and an empty
  // line, and empty text gives one empty line.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string para = text.substr(start, end - start);
    // Takes off the carriage return that a CRLF line end leaves behind.
    if (!para.empty() && para.back() == '\r') para.pop_back();
    // Without a font there are no widths to break by, so each paragraph stays one line.
    if (!r.wrap || !f) {
      lines.push_back(para);
    } else {
      auto width = [f](std::string_view s) { return static_cast<float>(textWidth(f, std::string(s))); };
      for (auto& line : BreakLines(para, static_cast<float>(r.w), width)) lines.push_back(std::move(line));
    }
    start = end + 1;
  }
  return lines;
}

int TextCache::LineSkip(int px, bool bold) {
  TTF_Font* f = HasFont() ? font(px, bold) : nullptr;
  return f ? TTF_FontLineSkip(f) : 0;
}

int TextCache::Width(const std::string& line, int px, bool bold) {
  TTF_Font* f = HasFont() ? font(px, bold) : nullptr;
  return f ? textWidth(f, line) : 0;
}

TextCache::Block TextCache::render(const Request& r) {
  Block out;
  TTF_Font* f = font(r.px, r.bold);
  if (!f || r.w <= 0) return out;
  // Layout asks for the same size and weight, so f is still set as render needs it.
  const auto lines = Layout(r);
  const int skip = TTF_FontLineSkip(f);
  const int blockH = static_cast<int>(lines.size()) * skip;
  auto b = std::make_shared<Bitmap>();
  b->w = r.w;
  b->h = std::max(r.h, blockH);
  b->px.assign(static_cast<std::size_t>(b->w) * b->h, 0);
  // The alignment is read as a 3 x 3 grid, row by row: value 4 gives column 1 and row 1, the
  // middle of both.
  const int col = static_cast<int>(r.align) % 3, row = static_cast<int>(r.align) / 3;
  // Where the lines start inside the bitmap, and where the bitmap sits.
  int y = 0;
  if (blockH < r.h) y = row == 0 ? 0 : row == 1 ? (r.h - blockH) / 2 : r.h - blockH;
  // Exactly one of y and top can differ from 0. Centred in a height of 100, a block of 60 starts
  // at y = 20 with top 0; in a height of 40 it starts at y = 0 with top = -10.
  out.top = blockH <= r.h ? 0 : row == 0 ? 0 : row == 1 ? (r.h - blockH) / 2 : r.h - blockH;
  const SDL_Color white{255, 255, 255, 255};
  for (auto& line : lines) {
    if (!line.empty()) {
      if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, line.c_str(), white)) {
        SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        if (argb) {
          // A line wider than the box gets a negative start when centred or right-aligned (120 in
          // 100 gives -10), and the dx test cuts off what sticks out.
          const int x0 = col == 0 ? 0 : col == 1 ? (r.w - argb->w) / 2 : r.w - argb->w;
          for (int sy = 0; sy < argb->h; ++sy) {
            const int dy = y + sy;
            if (dy < 0 || dy >= b->h) continue;
            const auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) + sy * argb->pitch);
            for (int sx = 0; sx < argb->w; ++sx) {
              const int dx = x0 + sx;
              if (dx < 0 || dx >= b->w) continue;
              const std::uint32_t a = src[sx] >> 24;
              // Copies the coverage into all four bytes, which is white premultiplied by alpha:
              // 0x80 becomes 0x80808080. Empty pixels are skipped so that a line does not wipe out
              // parts of its neighbour.
              if (a) b->px[static_cast<std::size_t>(dy) * b->w + dx] = a * 0x01010101u;
            }
          }
          // The conversion may have been skipped, in which case argb is s itself and is freed
          // once, below.
          if (argb != s) SDL_FreeSurface(argb);
        }
        SDL_FreeSurface(s);
      }
    }
    y += skip;
  }
  // Has to follow the last pixel written, since the spans describe the finished rows.
  b->ComputeSpans();
  out.bitmap = b;
  return out;
}

TextCache::Block TextCache::Get(const Request& r) {
  if (!HasFont() || r.text.empty()) return {};
  if (auto it = entries_.find(r); it != entries_.end()) {
    // splice moves the list node without copying it, so the iterator stored in the entry stays
    // valid.
    lru_.splice(lru_.begin(), lru_, it->second.lru);
    return it->second.block;
  }
  Block b = render(r);
  // A request that gave no bitmap is not stored and is rendered anew next time.
  if (!b.bitmap) return b;
  lru_.push_front(r);
  bytes_ += b.bitmap->Bytes();
  entries_[r] = Entry{b, lru_.begin()};
  // The newest block stays even when it alone exceeds the budget. Blocks already handed out share
  // their bitmap, so eviction does not take it from their holders.
  while (bytes_ > budget_ && lru_.size() > 1) {
    auto it = entries_.find(lru_.back());
    bytes_ -= it->second.block.bitmap->Bytes();
    entries_.erase(it);
    lru_.pop_back();
  }
  return b;
}

}  // namespace eng

namespace eng {

// A budget of 0 is enough for the cache used here: Layout, LineSkip and Width store no blocks. It
// lives as long as the process, so a missing font is logged once for all measurements.
TextMetrics MeasureText(const std::string& text, int fontSize, bool bold, float boxWidth, bool wrap) {
  // One canvas unit is one pixel of a 720 x 1280 target, as in screenshots.
  static TextCache measuring(0);
  TextCache::Request r;
  r.text = text;
  r.px = std::max(1, fontSize);
  r.bold = bold;
  r.wrap = wrap;
  // Rounded to whole pixels and at least 1, so a box of 0.4 measures as 1. The height stays 0, as
  // Layout does not read it.
  r.w = std::max(1, static_cast<int>(std::lround(boxWidth)));
  TextMetrics m;
  m.lines = measuring.Layout(r);
  m.lineHeight = static_cast<float>(measuring.LineSkip(r.px, bold));
  m.height = m.lineHeight * static_cast<float>(m.lines.size());
  // The widest line sets the width, which can therefore differ from the box's.
  for (auto& line : m.lines) m.width = std::max(m.width, static_cast<float>(measuring.Width(line, r.px, bold)));
  return m;
}

}  // namespace eng
