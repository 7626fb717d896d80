/*
 * Describes types by named fields so that scene text can be read into objects and written back.
 * ReadFields looks up each key of a mapping in a RecordInfo and calls that field's reader;
 * WriteFields goes the other way, and the FieldCodec types convert single values. Bad input ends
 * in LoadContext::Fail, which throws with the place of the error. Node references are only queued
 * as fixups while reading and get resolved when those run.
 */
#include "engine/reflect.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>

#include <fmt/format.h>

#include "engine/component.h"
#include "engine/node.h"

namespace eng {

namespace {
// byName owns the infos; byType points into them.
struct Registry {
  std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName;
  std::map<std::type_index, TypeInfo*> byType;
};
Registry& registry() {
  // Built on first use, so types registered by static initializers in other files find it ready
  // whatever the initialization order.
  static Registry r;
  return r;
}
}  // namespace

// Always throws. The message reads like "hall:12:5: /Hall/Door: position: expected a number, got
// 'x'", with empty node or field paths left out.
void LoadContext::Fail(const SceneValue& at, const std::string& what) const {
  std::string where = fmt::format("{}:{}:{}", file, at.line, at.column);
  if (!nodePath.empty()) where += ": " + nodePath;
  if (!fieldPath.empty()) where += ": " + fieldPath;
  throw SceneError(where + ": " + what);
}

// Copies what a later fixup needs for resolving and for its error text, since fieldPath keeps
// changing as reading goes on. The fixups list itself is not copied.
LoadContext LoadContext::Snapshot() const {
  LoadContext s;
  s.file = file;
  s.nodePath = nodePath;
  s.fieldPath = fieldPath;
  s.node = node;
  s.fileRoot = fileRoot;
  s.resolveNode = resolveNode;
  s.spriteExists = spriteExists;
  return s;
}

const FieldInfo* RecordInfo::Field(std::string_view n) const {
  for (auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const ClickInfo* RecordInfo::Click(std::string_view n) const {
  for (auto& c : clicks)
    if (c.name == n) return &c;
  return nullptr;
}

// Gives the first ancestor that is registered, or an empty name if none is.
std::string TypeInfo::BaseName() const {
  for (auto& a : ancestors)
    if (auto* t = TypeRegistry::Find(a)) return t->name;
  return {};
}

void TypeRegistry::Add(std::unique_ptr<TypeInfo> info) {
  auto& r = registry();
  // The plain pointer stays good after the move below, because moving a unique_ptr doesn't move
  // the object it owns.
  TypeInfo* raw = info.get();
  r.byType[info->type] = raw;
  r.byName[info->name] = std::move(info);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
  auto& r = registry();
  auto it = r.byName.find(name);
  return it == r.byName.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
  auto& r = registry();
  auto it = r.byType.find(type);
  return it == r.byType.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Of(const Component& c) { return Find(std::type_index(typeid(c))); }

std::vector<const TypeInfo*> TypeRegistry::All() {
  std::vector<const TypeInfo*> out;
  for (auto& [_, t] : registry().byName) out.push_back(t.get());
  return out;
}

// Builds each record once, on first use, and returns a reference that stays valid as the map
// grows. The mutex is not recursive and is held during build, so build must not call back in here.
const RecordInfo& BuildRecordInfo(std::type_index t, void (*build)(RecordInfo&)) {
  static std::mutex m;
  static std::map<std::type_index, std::unique_ptr<RecordInfo>> records;
  std::lock_guard lock(m);
  auto& slot = records[t];
  if (!slot) {
    slot = std::make_unique<RecordInfo>();
    build(*slot);
  }
  return *slot;
}

// Fields missing from the mapping keep the value they had; an unknown key is an error that lists
// the known ones.
void ReadFields(const RecordInfo& info, void* self, const SceneValue& map, LoadContext& ctx) {
  const std::string base = ctx.fieldPath;
  for (auto& [key, value] : map.entries) {
    const FieldInfo* f = info.Field(key);
    // Within a field "door", the key "size" is reported as "door.size". The old path is put back
    // at the end for the caller's next field.
    ctx.fieldPath = base.empty() ? key : base + "." + key;
    if (!f) {
      std::string known;
      for (auto& x : info.fields) known += (known.empty() ? "" : ", ") + x.name;
      ctx.Fail(value, fmt::format("unknown field '{}' of {} (fields: {})", key, info.name, known));
    }
    f->read(self, value, ctx);
  }
  ctx.fieldPath = base;
}

SceneValue WriteFields(const RecordInfo& info, const void* self) {
  SceneValue v;
  v.kind = SceneValue::Kind::Mapping;
  for (auto& f : info.fields) v.entries.emplace_back(f.name, f.write(self));
  return v;
}

namespace {
// Being noreturn lets the readers below go on without a return after a failed check.
[[noreturn]] void expected(const SceneValue& v, LoadContext& ctx, const char* what) {
  ctx.Fail(v, fmt::format("expected {}, got {}", what,
                          v.IsScalar() ? "'" + v.scalar + "'"
                                       : (v.IsSequence() ? "a list" : (v.IsMapping() ? "a mapping" : "nothing"))));
}

bool parseFloat(const std::string& s, float& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const double d = std::strtod(s.c_str(), &end);
  // Text left after the number is refused, so "1.5m" fails at the m, as does a value out of range
  // for a double.
  if (*end != '\0' || errno == ERANGE) return false;
  // Finite as a float too: 1e300 is a double but would become infinity.
  const float f = static_cast<float>(d);
  // Also refuses "inf" and "nan", which strtod accepts.
  if (!std::isfinite(f)) return false;
  out = f;
  return true;
}

// The count is checked before anything is stored, so maxN must not exceed the size of out. Entries
// beyond a shorter list keep the caller's defaults.
void readFloats(const SceneValue& v, LoadContext& ctx, float* out, std::size_t minN, std::size_t maxN,
                const char* what) {
  if (!v.IsSequence() || v.items.size() < minN || v.items.size() > maxN) expected(v, ctx, what);
  for (std::size_t i = 0; i < v.items.size(); ++i)
    if (!v.items[i].IsScalar() || !parseFloat(v.items[i].scalar, out[i])) expected(v.items[i], ctx, "a number");
}

SceneValue floats(std::initializer_list<float> fs) {
  SceneValue v;
  v.kind = SceneValue::Kind::Sequence;
  for (float f : fs) v.items.push_back(FieldCodec<float>::Write(f));
  return v;
}
}  // namespace

void FieldCodec<bool>::Read(bool& out, const SceneValue& v, LoadContext& ctx) {
  if (v.IsScalar() && (v.scalar == "true" || v.scalar == "True")) {
    out = true;
  } else if (v.IsScalar() && (v.scalar == "false" || v.scalar == "False")) {
    out = false;
  } else {
    expected(v, ctx, "true or false");
  }
}

void FieldCodec<int>::Read(int& out, const SceneValue& v, LoadContext& ctx) {
  // Empty text needs its own test: strtol would stop at the closing zero and pass it off as 0.
  if (!v.IsScalar() || v.scalar.empty()) expected(v, ctx, "an integer");
  char* end = nullptr;
  errno = 0;
  const long l = std::strtol(v.scalar.c_str(), &end, 10);
  // Where long is wider than int, strtol accepts 3000000000; the range test refuses it before the
  // cast could change it.
  if (*end != '\0' || errno == ERANGE || l < INT32_MIN || l > INT32_MAX) expected(v, ctx, "an integer");
  out = static_cast<int>(l);
}

void FieldCodec<float>::Read(float& out, const SceneValue& v, LoadContext& ctx) {
  if (!v.IsScalar() || !parseFloat(v.scalar, out)) expected(v, ctx, "a number");
}

// Uses the shortest digits that give the same float: 0.1f is written as 0.1, not 0.100000001.
SceneValue FieldCodec<float>::Write(float f) { return SceneValue::MakeScalar(fmt::format("{}", f)); }

void FieldCodec<std::string>::Read(std::string& out, const SceneValue& v, LoadContext& ctx) {
  if (v.IsNull()) {
    out.clear();
    return;
  }
  if (!v.IsScalar()) expected(v, ctx, "a text");
  out = v.scalar;
}

void FieldCodec<Color>::Read(Color& out, const SceneValue& v, LoadContext& ctx) {
  if (v.IsScalar() && !v.scalar.empty() && v.scalar[0] == '#') {
    const std::string h = v.scalar.substr(1);
    if ((h.size() != 6 && h.size() != 8) ||
        h.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
      expected(v, ctx, "a colour #rrggbb, #rrggbbaa or [r, g, b, a]");
    // In #ff8000, byte(1) reads "80", which is 128 / 255 or about 0.502; without a fourth pair
    // alpha is 1. The digit check above keeps stoi from throwing.
    auto byte = [&](int i) { return std::stoi(h.substr(i * 2, 2), nullptr, 16) / 255.0f; };
    out = {byte(0), byte(1), byte(2), h.size() == 8 ? byte(3) : 1.0f};
    return;
  }
  // Three numbers are enough: [1, 0, 0] keeps the default alpha of 1.
  float f[4] = {1, 1, 1, 1};
  readFloats(v, ctx, f, 3, 4, "a colour #rrggbb, #rrggbbaa or [r, g, b, a]");
  out = {f[0], f[1], f[2], f[3]};
}

SceneValue FieldCodec<Color>::Write(const Color& c) { return floats({c.r, c.g, c.b, c.a}); }

void FieldCodec<Vec3>::Read(Vec3& out, const SceneValue& v, LoadContext& ctx) {
  // [3, 4] leaves z at 0.
  float f[3] = {0, 0, 0};
  readFloats(v, ctx, f, 2, 3, "a vector [x, y] or [x, y, z]");
  out = {f[0], f[1], f[2]};
}
SceneValue FieldCodec<Vec3>::Write(const Vec3& c) { return floats({c.x, c.y, c.z}); }

void FieldCodec<Vec2>::Read(Vec2& out, const SceneValue& v, LoadContext& ctx) {
  float f[2] = {0, 0};
  readFloats(v, ctx, f, 2, 2, "a vector [x, y]");
  out = {f[0], f[1]};
}
SceneValue FieldCodec<Vec2>::Write(const Vec2& c) { return floats({c.x, c.y}); }

void FieldCodec<Sprite>::Read(Sprite& out, const SceneValue& v, LoadContext& ctx) {
  if (v.IsNull()) {
    out.path.clear();
    return;
  }
  if (!v.IsScalar()) expected(v, ctx, "a sprite path");
  out.path = v.scalar;
  // The check needs a spriteExists callback in the context; without one the path is taken as it
  // stands.
  if (!out.path.empty() && ctx.spriteExists && !ctx.spriteExists(out.path))
    ctx.Fail(v, fmt::format("sprite '{}' not found (looked for sprites/{}.svg and .png)", out.path, out.path));
}

// Never returns null: a missing resolver and an unknown path both end in Fail.
Node* ResolveReference(const SceneValue& v, LoadContext& ctx) {
  Node* n = ctx.resolveNode ? ctx.resolveNode(v.scalar, ctx.node, ctx.fileRoot) : nullptr;
  if (!n) ctx.Fail(v, fmt::format("reference '{}' does not resolve to a node", v.scalar));
  return n;
}

std::string NodePathOf(const Node* n) { return n ? n->Path() : std::string(); }

std::string ComponentTypeNameOf(std::type_index t) {
  if (auto* info = TypeRegistry::Find(t)) return info->name;
  return "Component";
}

// Goes through the components in the order they were attached and returns the first match, or
// null.
Component* FindComponentOn(Node& n, const std::function<bool(Component*)>& match) {
  for (auto& c : n.Components())
    if (match(c.get())) return c.get();
  return nullptr;
}

void FieldCodec<Handle<Node>>::Read(Handle<Node>& out, const SceneValue& v, LoadContext& ctx) {
  if (v.IsNull() || (v.IsScalar() && v.scalar.empty())) {
    out.Reset();
    return;
  }
  if (!v.IsScalar()) expected(v, ctx, "a node path");
  // The target may not exist yet, so resolving waits. The fixup holds its own copies of the value
  // and context but only a pointer to out, so the object holding the handle must not move or go
  // away before the fixups run.
  LoadContext snapshot = ctx.Snapshot();
  Handle<Node>* slot = &out;
  ctx.fixups.push_back([slot, v, snapshot]() mutable { slot->Reset(ResolveReference(v, snapshot)); });
}

// A handle without a node gives an empty path, which Read turns back into an empty handle.
SceneValue FieldCodec<Handle<Node>>::Write(const Handle<Node>& h) {
  return FieldCodec<std::string>::Write(NodePathOf(h.Get()));
}

}  // namespace eng
