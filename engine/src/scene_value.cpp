#include "engine/scene_value.h"

#include <yaml.h>

#include <fmt/format.h>

namespace eng {

const SceneValue* SceneValue::Find(std::string_view key) const {
  for (auto& [k, v] : entries)
    if (k == key) return &v;
  return nullptr;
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
    if (depth > 200) fail(ev.start_mark.line + 1, ev.start_mark.column + 1, "nesting too deep");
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
          for (auto& [existing, _] : v.entries)
            if (existing == key) fail(kl, kc, fmt::format("duplicate key '{}'", key));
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

void writeScalar(std::string& out, const std::string& s) {
  bool plain = !s.empty();
  for (char c : s)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '/' ||
          c == '-'))
      plain = false;
  if (plain) {
    out += s;
    return;
  }
  out += '"';
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  out += '"';
}

void write(std::string& out, const SceneValue& v) {
  switch (v.kind) {
    case SceneValue::Kind::Null: out += "null"; break;
    case SceneValue::Kind::Scalar: writeScalar(out, v.scalar); break;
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
        writeScalar(out, v.entries[i].first);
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
  return root;
}

}  // namespace eng
