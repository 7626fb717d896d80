// UTF-8 checking and line breaking: libunibreak's Unicode line-breaking
// algorithm, tightened to the strict Japanese line-start rules it leaves
// out, and katakana words kept whole where they fit.
#include <linebreak.h>

#include <mutex>

#include "engine/text_layout.h"
#include "../utf8.h"

namespace eng {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Line-breaking class CJ: small kana and the prolonged sound mark. The
// default algorithm lets them start a line; strict Japanese does not.
bool isConditionalStarter(char32_t c) {
  switch (c) {
    case 0x3041: case 0x3043: case 0x3045: case 0x3047: case 0x3049: case 0x3063: case 0x3083:
    case 0x3085: case 0x3087: case 0x308E: case 0x3095: case 0x3096: case 0x30A1: case 0x30A3:
    case 0x30A5: case 0x30A7: case 0x30A9: case 0x30C3: case 0x30E3: case 0x30E5: case 0x30E7:
    case 0x30EE: case 0x30F5: case 0x30F6: case 0x30FC: case 0x1B132: case 0x1B155:
      return true;
    default:
      return (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF67 && c <= 0xFF70) || (c >= 0x1B150 && c <= 0x1B152) ||
             (c >= 0x1B164 && c <= 0x1B167);
  }
}

// Letters of a katakana word (the middle dot separates words, so it is not one).
bool isKatakana(char32_t c) {
  return (c >= 0x30A1 && c <= 0x30FA) || (c >= 0x30FC && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) ||
         (c >= 0xFF66 && c <= 0xFF9F);
}

std::string_view rtrim(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

struct CodePoint {
  std::size_t begin, end;
  char32_t cp;
};

enum class Break { None, InsideKatakanaWord, Allowed };

}  // namespace

std::string ValidUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = utf8::Next(s, i).length;
    if (n == 0) {
      utf8::Append(out, kReplacement);
      ++i;  // resynchronise on the next byte
    } else {
      out.append(s.substr(i, n));
      i += n;
    }
  }
  return out;
}

std::vector<std::string> BreakLines(std::string_view para, float maxWidth,
                                    const std::function<float(std::string_view)>& width) {
  std::vector<std::string> lines;
  if (para.empty()) {
    lines.emplace_back();
    return lines;
  }
  std::vector<CodePoint> cps;
  for (std::size_t i = 0; i < para.size();) {
    auto [cp, n] = utf8::Next(para, i);
    if (n == 0) n = 1;  // callers pass valid text; a stray byte is one character
    cps.push_back({i, i + n, cp});
    i += n;
  }
  std::vector<char> brks(para.size());
  static std::once_flag initialised;
  std::call_once(initialised, init_linebreak);
  set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(para.data()), para.size(), "ja", brks.data());

  // What may happen after each character.
  std::vector<Break> after(cps.size(), Break::None);
  for (std::size_t k = 0; k < cps.size(); ++k)
    if (brks[cps[k].end - 1] == LINEBREAK_ALLOWBREAK) after[k] = Break::Allowed;
  for (std::size_t k = 1; k < cps.size(); ++k) {
    if (isConditionalStarter(cps[k].cp))
      after[k - 1] = Break::None;
    else if (after[k - 1] == Break::Allowed && isKatakana(cps[k - 1].cp) && isKatakana(cps[k].cp))
      after[k - 1] = Break::InsideKatakanaWord;
  }
  after.back() = Break::Allowed;

  std::string line;
  auto fits = [&](std::string_view piece) { return width(rtrim(line + std::string(piece))) <= maxWidth; };
  auto newLine = [&] {
    lines.emplace_back(rtrim(line));
    line.clear();
  };
  // Pieces of cps[from, to) between breaks of at least `level`.
  auto pieces = [&](std::size_t from, std::size_t to, Break level) {
    std::vector<std::pair<std::size_t, std::size_t>> out;
    std::size_t start = from;
    for (std::size_t k = from; k < to; ++k)
      if (k + 1 == to || after[k] >= level) {
        out.emplace_back(start, k + 1);
        start = k + 1;
      }
    return out;
  };
  auto text = [&](std::size_t from, std::size_t to) { return para.substr(cps[from].begin, cps[to - 1].end - cps[from].begin); };

  for (auto [segFrom, segTo] : pieces(0, cps.size(), Break::Allowed)) {
    const std::string_view seg = text(segFrom, segTo);
    if (fits(seg)) {
      line += seg;
      continue;
    }
    if (width(rtrim(seg)) <= maxWidth) {
      if (!line.empty()) newLine();
      line = seg;
      continue;
    }
    // Longer than a line: inside a katakana word first, then anywhere.
    for (auto [from, to] : pieces(segFrom, segTo, Break::InsideKatakanaWord)) {
      const std::string_view piece = text(from, to);
      if (fits(piece)) {
        line += piece;
      } else if (width(rtrim(piece)) <= maxWidth) {
        if (!line.empty()) newLine();
        line = piece;
      } else {
        for (std::size_t k = from; k < to; ++k) {
          const std::string_view ch = text(k, k + 1);
          if (!line.empty() && !fits(ch)) newLine();
          line += ch;
        }
      }
    }
  }
  newLine();
  return lines;
}

}  // namespace eng
