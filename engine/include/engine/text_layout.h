// Text layout as the drawer does it. Text is checked as UTF-8 on the way in
// (a malformed sequence becomes U+FFFD); lines break where the Unicode
// line-breaking algorithm allows, with the strict Japanese rules on top (no
// small kana or prolonged sound mark at a line start, as for closing
// punctuation; no opening bracket at a line end); a katakana word moves to
// the next line whole unless it is longer than a line.
//
// Game code measures with MeasureText to lay a dialog out from its texts.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// s with U+FFFD for each byte that starts no well-formed UTF-8 sequence (a
// stray continuation byte, an overlong form, a surrogate, a code point
// beyond U+10FFFF, a sequence cut short).
std::string ValidUtf8(std::string_view s);

// The lines of one paragraph (valid UTF-8, no line feed) for a line of
// maxWidth, where width(piece) is the drawn width of a piece of text.
// Spaces at the end of a line neither count nor stay. A piece that cannot
// be broken and is wider than a line is broken between characters.
std::vector<std::string> BreakLines(std::string_view paragraph, float maxWidth,
                                    const std::function<float(std::string_view)>& width);

struct TextMetrics {
  std::vector<std::string> lines;
  float lineHeight = 0;  // canvas units from one line to the next
  float height = 0;      // lines * lineHeight
  float width = 0;       // widest line
};

// How text lays out at fontSize (canvas units) in a box boxWidth wide, as
// the drawer draws it on a 720 x 1280 target. Line feeds break; with wrap
// off only they do. Without a font every line has width and height 0.
// Main thread only.
TextMetrics MeasureText(const std::string& text, int fontSize, bool bold, float boxWidth, bool wrap = true);

}  // namespace eng
