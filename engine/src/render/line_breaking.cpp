// UTF-8 checking and line breaking: libunibreak's Unicode line-breaking
// algorithm, tightened to the strict Japanese line-start rules it leaves
// out, and katakana words kept whole where they fit.
#include <linebreak.h>

#include <mutex>

#include "engine/text_layout.h"

namespace eng {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The code point at s[i] and its length in bytes; 0 length when malformed.
std::pair<char32_t, int> next(std::string_view s, std::size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) return {c, 1};
  int n;
  char32_t cp, min;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2, cp = c & 0x1F, min = 0x80;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3, cp = c & 0x0F, min = 0x800;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4, cp = c & 0x07, min = 0x10000;
  } else {
    return {kReplacement, 0};
  }
  if (i + n > s.size()) return {kReplacement, 0};
  for (int k = 1; k < n; ++k) {
    const auto cc = static_cast<unsigned char>(s[i + k]);
    if ((cc & 0xC0) != 0x80) return {kReplacement, 0};
    cp = (cp << 6) | (cc & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {kReplacement, 0};
  return {cp, n};
}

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
    const auto [cp, n] = next(s, i);
    if (n == 0) {
      append(out, kReplacement);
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
    auto [cp, n] = next(para, i);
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
