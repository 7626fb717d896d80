// UTF-8 well-formedness, shared by the save files and the scene writer
// (engine-internal).
#pragma once

#include <cstddef>
#include <string_view>

namespace eng {

// Length of the UTF-8 sequence starting at s[i], or 0 when it is malformed
// (overlong, a surrogate, beyond U+10FFFF, cut short).
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i);

}  // namespace eng
