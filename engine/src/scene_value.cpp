#include "engine/scene_value.h"

#include <yaml.h>

#include <cctype>
#include <unordered_set>

#include <fmt/format.h>

#include "utf8.h"

namespace eng {

const SceneValue* SceneValue::Find(std::string_view key) const {
  for (auto& [k, v] : entries)
    if (k == key) return &v;
  return nullptr;
}

bool SceneValue::operator==(const SceneValue& other) const {
  return kind == other.kind && (kind == Kind::Null || scalar == other.scalar) && items == other.items &&
         entries == other.entries;
}

namespace {

struct Parser {
  yaml_parser_t parser{};
  const std::string& file;
  explicit Parser(const std::string& f) : file(f) {}
  ~Parser() { yaml_parser_delete(&parser); }

  [[noreturn]] void fail(int line, int col, const std::string& what) {
    throw SceneError(fmt::format("{}:{}:{}: {}", file, line, col, what));
  }

  void next(yaml_event_t& ev) {
    if (!yaml_parser_parse(&parser, &ev)) {
      fail(static_cast<int>(parser.problem_mark.line) + 1,
           static_cast<int>(parser.problem_mark.column) + 1,
           fmt::format("malformed YAML: {}", parser.problem ? parser.problem : "syntax error"));
    }
  }

  // Reads one value whose first event is ev (already taken).
  SceneValue value(yaml_event_t& ev, int depth) {
    if (depth > 200) {
      const int l = static_cast<int>(ev.start_mark.line) + 1, c = static_cast<int>(ev.start_mark.column) + 1;
      yaml_event_delete(&ev);
      fail(l, c, "nesting too deep");
    }
    SceneValue v;
    v.line = static_cast<int>(ev.start_mark.line) + 1;
    v.column = static_cast<int>(ev.start_mark.column) + 1;
    switch (ev.type) {
      case YAML_SCALAR_EVENT: {
        v.kind = SceneValue::Kind::Scalar;
        v.scalar.assign(reinterpret_cast<const char*>(ev.data.scalar.value), ev.data.scalar.length);
        v.quoted = ev.data.scalar.style == YAML_SINGLE_QUOTED_SCALAR_STYLE ||
                   ev.data.scalar.style == YAML_DOUBLE_QUOTED_SCALAR_STYLE;
        if (!v.quoted && (v.scalar == "~" || v.scalar == "null")) v.kind = SceneValue::Kind::Null;
        yaml_event_delete(&ev);
        return v;
      }
      case YAML_SEQUENCE_START_EVENT: {
        v.kind = SceneValue::Kind::Sequence;
        yaml_event_delete(&ev);
        for (;;) {
          yaml_event_t e;
          next(e);
          if (e.type == YAML_SEQUENCE_END_EVENT) {
            yaml_event_delete(&e);
            return v;
          }
          v.items.push_back(value(e, depth + 1));
        }
      }
      case YAML_MAPPING_START_EVENT: {
        v.kind = SceneValue::Kind::Mapping;
        yaml_event_delete(&ev);
        std::unordered_set<std::string> keys;
        for (;;) {
          yaml_event_t k;
          next(k);
          if (k.type == YAML_MAPPING_END_EVENT) {
            yaml_event_delete(&k);
            return v;
          }
          if (k.type != YAML_SCALAR_EVENT) {
            int l = k.start_mark.line + 1, c = k.start_mark.column + 1;
            yaml_event_delete(&k);
            fail(l, c, "expected a plain key");
          }
          std::string key(reinterpret_cast<const char*>(k.data.scalar.value), k.data.scalar.length);
          int kl = k.start_mark.line + 1, kc = k.start_mark.column + 1;
          yaml_event_delete(&k);
          // A set, not a scan of the entries: a mapping of many keys was
          // quadratic to read.
          if (!keys.insert(key).second) fail(kl, kc, fmt::format("duplicate key '{}'", key));
          yaml_event_t e;
          next(e);
          v.entries.emplace_back(std::move(key), value(e, depth + 1));
        }
      }
      case YAML_ALIAS_EVENT:
        yaml_event_delete(&ev);
        fail(v.line, v.column, "aliases are not supported in scene files");
      default:
        yaml_event_delete(&ev);
        fail(v.line, v.column, "unexpected YAML event");
    }
  }
};

// A scalar that reads back as the same plain scalar when written bare: a
// conservative set of characters, no YAML indicator at the start (a lone "-",
// "---" or "..." would be read as structure), and not a spelling of null.
bool canBePlain(const std::string& s) {
  if (s.empty() || s == "null") return false;
  auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
  for (char c : s)
    if (!(word(c) || c == '_' || c == '.' || c == '/' || c == '-')) return false;
  if (s[0] == '-' || s[0] == '.') return s.size() > 1 && word(s[1]);
  return true;
}

// Double-quoted, with an escape for everything a YAML reader would refuse or
// fold: control characters (C0, DEL, C1), line and paragraph separators, the
// byte-order mark and the non-characters U+FFFE and U+FFFF. Other text stays
// as it is. Text is UTF-8 (all parsed text is); a byte that is not part of a
// well-formed sequence is written as U+FFFD.
void writeQuoted(std::string& out, const std::string& s) {
  out += '"';
  for (std::size_t i = 0; i < s.size();) {
    const utf8::Decoded d = utf8::Next(s, i);
    const char32_t cp = d.length ? d.cp : 0xFFFD;
    switch (cp) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\0': out += "\\0"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default:
        if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F))
          out += fmt::format("\\x{:02X}", static_cast<unsigned>(cp));
        else if (cp == 0x2028 || cp == 0x2029 || cp == 0xFEFF || cp == 0xFFFE || cp == 0xFFFF || !d.length)
          out += fmt::format("\\u{:04X}", static_cast<unsigned>(cp));
        else
          out.append(s, i, d.length);
    }
    i += d.length ? d.length : 1;
  }
  out += '"';
}

void writeScalar(std::string& out, const std::string& s, bool quoted) {
  if (!quoted && canBePlain(s))
    out += s;
  else
    writeQuoted(out, s);
}

void write(std::string& out, const SceneValue& v) {
  switch (v.kind) {
    case SceneValue::Kind::Null: out += "null"; break;
    case SceneValue::Kind::Scalar: writeScalar(out, v.scalar, v.quoted); break;
    case SceneValue::Kind::Sequence:
      out += '[';
      for (std::size_t i = 0; i < v.items.size(); ++i) {
        if (i) out += ", ";
        write(out, v.items[i]);
      }
      out += ']';
      break;
    case SceneValue::Kind::Mapping:
      out += '{';
      for (std::size_t i = 0; i < v.entries.size(); ++i) {
        if (i) out += ", ";
        // A key written bare may span at most 1024 characters; a longer one
        // needs the explicit `? KEY: VALUE` form.
        constexpr std::size_t kLongestBareKey = 512;
        std::string key;
        writeScalar(key, v.entries[i].first, false);
        if (key.size() > kLongestBareKey) out += "? ";
        out += key;
        out += ": ";
        write(out, v.entries[i].second);
      }
      out += '}';
      break;
  }
}

}  // namespace

std::string SceneValue::ToString() const {
  std::string out;
  write(out, *this);
  return out;
}

SceneValue SceneValue::Parse(std::string_view text, const std::string& fileName) {
  Parser p(fileName);
  yaml_parser_initialize(&p.parser);
  yaml_parser_set_input_string(&p.parser, reinterpret_cast<const unsigned char*>(text.data()),
                               text.size());
  yaml_event_t ev;
  p.next(ev);  // stream start
  yaml_event_delete(&ev);
  p.next(ev);
  if (ev.type == YAML_STREAM_END_EVENT) {
    yaml_event_delete(&ev);
    return {};
  }
  yaml_event_delete(&ev);  // document start
  p.next(ev);
  SceneValue root = p.value(ev, 0);
  p.next(ev);  // document end
  yaml_event_delete(&ev);
  // A second document would be dropped unread: refuse it instead.
  p.next(ev);
  const bool more = ev.type != YAML_STREAM_END_EVENT;
  const int line = static_cast<int>(ev.start_mark.line) + 1, column = static_cast<int>(ev.start_mark.column) + 1;
  yaml_event_delete(&ev);
  if (more) p.fail(line, column, "a second YAML document (a stray `---`?); a scene file holds one");
  return root;
}

}  // namespace eng
