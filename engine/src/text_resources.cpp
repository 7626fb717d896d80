/*
 * Reads text files below a root directory: the path is checked, .txt is added, and the bytes come
 * back without a leading byte order mark.
 */
#include "engine/text_resources.h"

#include <fstream>
#include <sstream>

#include "engine/save_store.h"

namespace eng {

std::string StripByteOrderMark(std::string text) {
  // The casts matter where char is signed: a plain char could not equal 0xEF there.
  if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
      static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
    text.erase(0, 3);
  return text;
}

// Accepts relative paths with ordinary parts: a/b passes, while /a, a//b and a/../b are refused.
bool TextResources::IsSafePath(const std::string& path) {
  if (path.empty() || path.front() == '/') return false;
  std::size_t start = 0;
  // The comparison includes size() so that a trailing slash yields one last empty part and a/ is
  // refused.
  while (start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    for (unsigned char c : part)
      if (c < 0x20 || c == 0x7f || c == '\\') return false;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return true;
}

std::optional<std::string> TextResources::Read(const std::string& resourcePath) const {
  if (!IsSafePath(resourcePath)) return std::nullopt;
  std::ifstream in(root_ / (resourcePath + ".txt"), std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream ss;
  ss << in.rdbuf();
  return StripByteOrderMark(ss.str());
}

}  // namespace eng
