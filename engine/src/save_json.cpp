/*
 * Reads and writes the small JSON dialect of the save files: one flat object whose values are
 * booleans, strings or lists of integers. ParseFile runs a Parser over the whole text; its methods
 * share the cursor i_, each starting at the first byte of its construct and leaving the cursor
 * just past it. The first failure stores a message with a byte offset and unwinds as a chain of
 * false returns. Writing goes through nlohmann::json one string or value at a time, and the caller
 * puts the object together.
 */
#include "engine/save_json.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <variant>

#include "utf8.h"

namespace eng::savejson {
namespace {

// Length of the UTF-8 sequence starting at s[i], or 0 when it is malformed.
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i) { return utf8::Next(s, i).length; }

// Takes a finished code point: String joins or rejects surrogate halves before it calls this.
void AppendUtf8(std::string& out, std::uint32_t cp) { utf8::Append(out, cp); }

// Recursive descent over the save subset. No recursion beyond one array
// level, so hostile input cannot exhaust the stack.
class Parser {
 public:
  explicit Parser(std::string_view text) : s_(text) {}

  // out should start empty, because a key already in it counts as a duplicate. On failure it keeps
  // the entries read so far.
  bool File(Values& out) {
    if (s_.substr(0, 3) == "\xEF\xBB\xBF") i_ = 3;
    SkipWs();
    if (AtEnd()) return Fail(s_.empty() ? "the file is empty" : "the file holds only whitespace");
    if (s_[i_] != '{') {
      return Fail(fmt::format("the top level is {}, not a JSON object", Describe()));
    }
    ++i_;
    SkipWs();
    if (Peek('}')) {
      ++i_;
    } else {
      for (;;) {
        SkipWs();
        if (!Peek('"')) return Expected("a key string");
        std::string key;
        if (!String(key)) return false;
        SkipWs();
        if (!Peek(':')) return Expected("':'");
        ++i_;
        SkipWs();
        SaveValue value;
        if (!Value(value)) return false;
        // emplace leaves an existing entry alone and reports false, so a repeated key fails the
        // file instead of one value silently winning.
        if (!out.emplace(std::move(key), std::move(value)).second) {
          return Fail("a key appears twice");
        }
        SkipWs();
        // After a comma the loop insists on another key, so {"a":true,} is refused at the closing
        // brace.
        if (Peek(',')) {
          ++i_;
          continue;
        }
        if (Peek('}')) {
          ++i_;
          break;
        }
        return Expected("',' or '}'");
      }
    }
    SkipWs();
    if (!AtEnd()) return Fail("unexpected data after the object");
    return true;
  }

  const std::string& Error() const { return error_; }

 private:
  bool AtEnd() const { return i_ >= s_.size(); }
  bool Peek(char c) const { return i_ < s_.size() && s_[i_] == c; }

  void SkipWs() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r')) {
      ++i_;
    }
  }

  // Returns false so that callers can return the call itself. The offset is wherever i_ stands,
  // which is why some callers move it back first.
  bool Fail(std::string why) {
    error_ = fmt::format("{} at byte {}", why, i_);
    return false;
  }

  bool Expected(std::string_view what) {
    if (AtEnd()) return Fail(fmt::format("the file ends early (expected {})", what));
    return Fail(fmt::format("expected {}, found {}", what, Describe()));
  }

  // What the text at the current position looks like, for messages.
  std::string Describe() const {
    const std::string_view rest = s_.substr(i_);
    if (rest.substr(0, 4) == "true" || rest.substr(0, 5) == "false") return "a boolean";
    if (rest.substr(0, 4) == "null") return "null";
    // front() needs at least one byte, so callers rule out the end of the text before asking for a
    // description.
    const char c = rest.front();
    switch (c) {
      case '[': return "an array";
      case '"': return "a string";
      case '{': return "an object";
      default: break;
    }
    if (c == '-' || (c >= '0' && c <= '9')) return "a number";
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u < 0x7F) return fmt::format("'{}'", c);
    return fmt::format("byte 0x{:02x}", u);
  }

  bool Literal(std::string_view word) {
    // Only the word itself is compared. For truex the leftover x is refused by File, which wants a
    // comma or a brace next.
    if (s_.substr(i_, word.size()) != word) return Fail("invalid literal");
    i_ += word.size();
    return true;
  }

  bool Value(SaveValue& out) {
    if (AtEnd()) return Expected("a value");
    switch (s_[i_]) {
      case 't':
        if (!Literal("true")) return false;
        out = true;
        return true;
      case 'f':
        if (!Literal("false")) return false;
        out = false;
        return true;
      case '"': {
        std::string str;
        if (!String(str)) return false;
        out = std::move(str);
        return true;
      }
      case '[': {
        std::vector<int> ints;
        if (!IntArray(ints)) return false;
        out = std::move(ints);
        return true;
      }
      case 'n': return Fail("null is not a save value");
      case '{': return Fail("a nested object is not a save value");
      default: break;
    }
    if (s_[i_] == '-' || (s_[i_] >= '0' && s_[i_] <= '9')) {
      return Fail("a bare number is not a save value");
    }
    return Expected("a value");
  }

  bool IntArray(std::vector<int>& out) {
    ++i_;  // '['
    SkipWs();
    if (Peek(']')) {
      ++i_;
      return true;
    }
    for (;;) {
      SkipWs();
      int v = 0;
      if (!Int(v)) return false;
      out.push_back(v);
      SkipWs();
      if (Peek(',')) {
        ++i_;
        continue;
      }
      if (Peek(']')) {
        ++i_;
        return true;
      }
      return Expected("',' or ']'");
    }
  }

  bool Int(int& out) {
    const std::size_t start = i_;
    const bool negative = Peek('-');
    if (negative) ++i_;
    if (AtEnd() || s_[i_] < '0' || s_[i_] > '9') {
      // A wrong kind of element, such as true, gets its own message. An empty slot as in [1,], a
      // lone minus or the end of the text gets the general one.
      if (!negative && !AtEnd() && s_[i_] != ']' && s_[i_] != ',') {
        return Fail(fmt::format("a list holds {}, not an integer", Describe()));
      }
      return Expected("an integer");
    }
    // 0 and -0 pass; 01 and -01 do not.
    if (s_[i_] == '0' && i_ + 1 < s_.size() && s_[i_ + 1] >= '0' && s_[i_ + 1] <= '9') {
      return Fail("a number has a leading zero");
    }
    // Accumulate the magnitude with a bound so a thousand-digit number is
    // rejected without overflow.
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(INT_MIN) : INT_MAX;
    // 64 bits leave room for the step made before the check: mag is at most 2147483648 on entry,
    // so the next value is at most 21474836489. The negative limit is one larger, so -2147483648
    // is accepted while 2147483648 is refused.
    std::int64_t mag = 0;
    while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') {
      mag = mag * 10 + (s_[i_] - '0');
      if (mag > limit) {
        i_ = start;
        return Fail("a number is out of the integer range");
      }
      ++i_;
    }
    // 1e3 is refused too, although its value is whole: only plain digits count as an integer here.
    if (Peek('.') || Peek('e') || Peek('E')) {
      i_ = start;
      return Fail("a number is not an integer");
    }
    out = static_cast<int>(negative ? -mag : mag);
    return true;
  }

  bool Hex4(std::uint32_t& out) {
    // The subtraction is unsigned and relies on i_ never passing the end of the text.
    if (s_.size() - i_ < 4) {
      i_ = s_.size();
      return Fail("the file ends inside a \\u escape");
    }
    out = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = s_[i_++];
      // Each digit shifts in four bits: 00e9 builds up as 0, 0, 0xE, 0xE9.
      out <<= 4;
      if (c >= '0' && c <= '9') {
        out |= static_cast<std::uint32_t>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        out |= static_cast<std::uint32_t>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        out |= static_cast<std::uint32_t>(c - 'A' + 10);
      } else {
        // Back onto the bad digit, so the reported offset points at it.
        --i_;
        return Fail("invalid \\u escape");
      }
    }
    return true;
  }

  bool String(std::string& out) {
    ++i_;  // opening quote
    for (;;) {
      if (AtEnd()) return Fail("the file ends inside a string");
      const char c = s_[i_];
      // char may be signed; without the cast, bytes from 0x80 up could turn negative and be taken
      // for control characters below.
      const auto u = static_cast<unsigned char>(c);
      if (c == '"') {
        ++i_;
        return true;
      }
      if (u < 0x20) return Fail("a control character inside a string");
      if (c == '\\') {
        ++i_;
        if (AtEnd()) return Fail("the file ends inside a string");
        const char e = s_[i_++];
        switch (e) {
          case '"': out += '"'; break;
          case '\\': out += '\\'; break;
          case '/': out += '/'; break;
          case 'b': out += '\b'; break;
          case 'f': out += '\f'; break;
          case 'n': out += '\n'; break;
          case 'r': out += '\r'; break;
          case 't': out += '\t'; break;
          case 'u': {
            std::uint32_t cp = 0;
            if (!Hex4(cp)) return false;
            if (cp >= 0xDC00 && cp <= 0xDFFF) return Fail("a lone low surrogate escape");
            if (cp >= 0xD800 && cp <= 0xDBFF) {
              std::uint32_t lo = 0;
              if (s_.substr(i_, 2) != "\\u") return Fail("a high surrogate escape without its pair");
              i_ += 2;
              if (!Hex4(lo)) return false;
              if (lo < 0xDC00 || lo > 0xDFFF) return Fail("a high surrogate escape without its pair");
              // Each half carries ten bits. For D83D DE00 this is 0x10000 + 0xF400 + 0x200 =
              // 0x1F600.
              cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
            }
            AppendUtf8(out, cp);
            break;
          }
          default:
            --i_;
            return Fail("an invalid escape in a string");
        }
        continue;
      }
      // Raw text is copied one whole sequence at a time, so a parsed string is always valid UTF-8.
      const std::size_t len = Utf8SequenceLength(s_, i_);
      if (len == 0) return Fail("invalid UTF-8 inside a string");
      out.append(s_.substr(i_, len));
      i_ += len;
    }
  }

  std::string_view s_;
  std::size_t i_ = 0;
  std::string error_;
};

}  // namespace

// An empty string is valid. Moving by whole sequences keeps each check at the start of a
// character.
bool IsValidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t len = Utf8SequenceLength(s, i);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

// The writing is nlohmann-json's: non-ASCII text as it is, the short escapes
// for \b \f \n \r \t, \u00xx for the other control characters, no spaces in
// lists. Files written before it are byte for byte the same.
void AppendString(std::string& out, std::string_view s) {
  // The replace handler puts U+FFFD in place of malformed bytes, where the default handler would
  // throw.
  out += nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AppendValue(std::string& out, const SaveValue& v) {
  // dump() here uses the strict default and throws on a string that is not valid UTF-8, so strings
  // must be checked beforehand, as SaveStore::change does.
  std::visit([&out](const auto& value) { out += nlohmann::json(value).dump(); }, v);
}

const char* TypeName(const SaveValue& v) {
  // The cases follow the order of the alternatives in SaveValue; reordering them there means
  // changing this switch.
  switch (v.index()) {
    case 0: return "bool";
    case 1: return "string";
    default: return "list of integers";
  }
}

// error is written only on failure, and out may then be partly filled, so callers must go by the
// result before using it.
bool ParseFile(std::string_view text, Values& out, std::string& error) {
  Parser p(text);
  if (p.File(out)) return true;
  error = p.Error();
  return false;
}

}  // namespace eng::savejson
