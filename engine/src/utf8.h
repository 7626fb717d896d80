// UTF-8 reading and writing shared by the save files and the text layout.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace eng::utf8 {

struct Decoded {
  char32_t cp = 0;
  std::size_t length = 0;  // 0: no well-formed sequence starts here
};

// The code point of the sequence starting at s[i] (i < s.size()). Overlong
// forms, surrogates, code points beyond U+10FFFF and cut sequences are not
// well-formed.
Decoded Next(std::string_view s, std::size_t i);
void Append(std::string& out, char32_t cp);

}  // namespace eng::utf8
