/*
 * Visits the nodes of a built scene and the leaf values of their components, and converts between
 * item or flag numbers and their names. WalkFields takes each registered component's fields from
 * the reflection registry and lets walkValue descend through lists and records until a plain value
 * is left for the callback. One FieldVisit is reused along the way, so a callback must copy what
 * it wants to keep.
 */
#include "tools/escape_check/scene_walk.h"

#include <charconv>
#include <map>

#include <fmt/format.h>

#include "engine/reflect.h"
#include "game/rooms/anime_parameter.h"
#include "game/rooms/logic_parameter.h"
#include "game/rooms/parameters.h"
#include "game/rooms/sort_parameter.h"

namespace escape_check {

namespace {

// Reflection names nested records by kind only; these are the records scene
// data nests inside game components.
const eng::RecordInfo* recordOfKind(const std::string& kind) {
  // Built once, on the first call. A record kind not listed here is not entered: walkValue hands
  // it to the callback whole, as a leaf.
  static const std::map<std::string, const eng::RecordInfo*> records = {
      {"GetParameter", &eng::RecordInfoOf<game::GetParameter>()},
      {"UseParameter", &eng::RecordInfoOf<game::UseParameter>()},
      {"FlagParameter", &eng::RecordInfoOf<game::FlagParameter>()},
      {"AnimeParameter", &eng::RecordInfoOf<game::AnimeParameter>()},
      {"LogicParameter", &eng::RecordInfoOf<game::LogicParameter>()},
      {"SortParameter", &eng::RecordInfoOf<game::SortParameter>()},
  };
  auto it = records.find(kind);
  return it == records.end() ? nullptr : it->second;
}

// Recursive. v is shared by all levels, so each level puts back field and recordKind before it
// returns; otherwise the next sibling would carry a wrong path.
void walkValue(FieldVisit& v, const std::string& kind, const eng::SceneValue& value,
               const std::function<void(const FieldVisit&)>& fn) {
  if (kind.rfind("list<", 0) == 0 && kind.back() == '>') {
    // Cuts off "list<" and ">": the 20 characters of "list<AnimeParameter>" leave the 14 of
    // "AnimeParameter". Nested lists work the same way.
    const std::string inner = kind.substr(5, kind.size() - 6);
    const std::string base = v.field;
    for (std::size_t i = 0; i < value.items.size(); ++i) {
      v.field = fmt::format("{}[{}]", base, i);
      walkValue(v, inner, value.items[i], fn);
    }
    v.field = base;
    return;
  }
  if (kind == "AnimeParameterList") {
    walkValue(v, "list<AnimeParameter>", value, fn);
    return;
  }
  if (const eng::RecordInfo* rec = recordOfKind(kind)) {
    const std::string base = v.field;
    const std::string outerRecord = v.recordKind;
    v.recordKind = kind;
    for (auto& f : rec->fields) {
      const eng::SceneValue* sub = value.Find(f.name);
      // A field the value does not contain is passed over without a visit.
      if (!sub) continue;
      v.field = base + "." + f.name;
      v.leafName = f.name;
      walkValue(v, f.kind, *sub, fn);
    }
    v.field = base;
    v.recordKind = outerRecord;
    return;
  }
  v.kind = kind;
  v.value = &value;
  fn(v);
}

}  // namespace

void WalkNodes(eng::Node& root, const std::function<void(eng::Node&)>& fn) {
  fn(root);
  for (auto& c : root.Children()) WalkNodes(*c, fn);
}

void WalkFields(eng::Node& root, const std::function<void(const FieldVisit&)>& fn) {
  WalkNodes(root, [&](eng::Node& n) {
    for (auto& c : n.Components()) {
      const eng::TypeInfo* info = eng::TypeRegistry::Of(*c);
      // Components that are not registered, or give no access to their object, are skipped.
      if (!info || !info->self) continue;
      void* self = info->self(c.get());
      FieldVisit v;
      v.node = &n;
      v.component = c.get();
      v.type = info->name;
      for (auto& f : info->fields) {
        // A local copy of the field: the value pointer in the visit is valid only during the
        // callback.
        const eng::SceneValue value = f.write(self);
        v.field = f.name;
        v.leafName = f.name;
        v.recordKind = info->name;
        walkValue(v, f.kind, value, fn);
      }
    }
  });
}

std::string ItemName(int item) { return item < 0 ? "None" : fmt::format("Item{:03}", item + 1); }
std::string FlagName(int flag) { return flag < 0 ? "None" : fmt::format("LogicFlag{:03}", flag + 1); }

namespace {
// Needs the prefix and exactly three more characters that form a number from 1 up: "Item007" gives
// 6, while "Item000" and "Item7" give -1.
int parseNumbered(const std::string& s, const std::string& prefix) {
  if (s.size() != prefix.size() + 3 || s.compare(0, prefix.size(), prefix) != 0) return -1;
  int n = 0;
  auto [p, ec] = std::from_chars(s.data() + prefix.size(), s.data() + s.size(), n);
  if (ec != std::errc() || p != s.data() + s.size() || n < 1) return -1;
  return n - 1;
}
}  // namespace

int ParseItemName(const std::string& s) { return parseNumbered(s, "Item"); }
int ParseFlagName(const std::string& s) { return parseNumbered(s, "LogicFlag"); }

std::string ShortPath(const eng::Node& n) {
  std::string p = n.Path();
  // The longer prefix must come first, since the shorter one matches room paths too and would end
  // the search.
  for (const char* prefix : {"/GameView/Game/GamePanel/Rooms/", "/GameView/Game/"}) {
    const std::string pre = prefix;
    if (p.rfind(pre, 0) == 0) return p.substr(pre.size());
  }
  return p;
}

}  // namespace escape_check
