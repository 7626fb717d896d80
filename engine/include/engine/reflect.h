// Reflection: how a component type is named in scene files, which fields it
// has and which click operations a button may call on it.
//
// Each class describes itself once, in a static template `describe` that
// calls its base's describe first:
//
//   template <class D> static void describe(D& d) {
//     d.template base<BaseRoomManager>();
//     d.field("getParam", &GetRoomManager::getParam);
//     d.click("OnClicked", &GetRoomManager::OnClicked);
//   }
//
// and registers in its .cpp with ESCAPE_COMPONENT(GetRoomManager). Plain
// records used as fields (lists of frames, settings records) have the same
// describe, with d.name("AnimeParameter"), and need no registration.
// Enumerations are read by member name through EnumTraits<E>.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <type_traits>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/scene_value.h"

namespace eng {

class Component;
class Node;

// A picture by its path under the asset root's sprites/ folder, without
// extension ("lark/room_01"): .svg or .png.
struct Sprite {
  std::string path;
  bool Empty() const { return path.empty(); }
  friend bool operator==(const Sprite&, const Sprite&) = default;
};

// Enumerations readable from scene files specialise this with
//   static constexpr const char* kName = "ItemTypes";
//   static const std::vector<std::pair<std::string, int>>& Members();
template <class E>
struct EnumTraits;

template <class E>
concept SceneEnum = std::is_enum_v<E> && requires { EnumTraits<E>::Members(); };

template <SceneEnum E>
const char* EnumName(E value) {
  for (auto& [n, v] : EnumTraits<E>::Members())
    if (v == static_cast<int>(value)) return n.c_str();
  return "?";
}
template <SceneEnum E>
bool EnumFromName(std::string_view name, E& out) {
  for (auto& [n, v] : EnumTraits<E>::Members())
    if (n == name) {
      out = static_cast<E>(v);
      return true;
    }
  return false;
}

// State of one scene-file load: where values come from, and the references
// that are resolved once every node exists.
class LoadContext {
 public:
  std::string file;
  std::string nodePath;   // node being filled
  std::string fieldPath;  // "Type.field[2].Sub"
  Node* node = nullptr;      // node whose component is being filled
  Node* fileRoot = nullptr;  // root of the file (or prefab instance) being read
  std::function<Node*(std::string_view path, Node* from, Node* fileRoot)> resolveNode;
  std::function<bool(const std::string& sprite)> spriteExists;
  std::vector<std::function<void()>> fixups;

  [[noreturn]] void Fail(const SceneValue& at, const std::string& what) const;
  // Where a value was written, for a fixup to report from; without the
  // pending fixups (copying those made a long list of references quadratic).
  LoadContext Snapshot() const;
};

struct FieldInfo {
  std::string name;
  std::string kind;
  std::function<void(void* self, const SceneValue&, LoadContext&)> read;
  std::function<SceneValue(const void* self)> write;
};

struct ClickInfo {
  std::string name;
  std::function<void(void* self)> call;
};

struct RecordInfo {
  std::string name;
  std::vector<std::type_index> ancestors;  // base<>() calls, nearest first
  std::vector<FieldInfo> fields;
  std::vector<ClickInfo> clicks;
  const FieldInfo* Field(std::string_view n) const;
  const ClickInfo* Click(std::string_view n) const;
};

struct TypeInfo : RecordInfo {
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;  // empty for abstract types
  std::function<void*(Component*)> self;               // Component* -> T* as void*
  std::function<bool(const Component*)> isInstance;    // dynamic type test
  std::string BaseName() const;                        // nearest registered ancestor
};

class TypeRegistry {
 public:
  static void Add(std::unique_ptr<TypeInfo> info);
  static const TypeInfo* Find(std::string_view name);
  static const TypeInfo* Find(std::type_index type);
  static const TypeInfo* Of(const Component& c);  // most derived registered type
  static std::vector<const TypeInfo*> All();      // sorted by name
};

// --- Field codecs -----------------------------------------------------------

template <class T, class = void>
struct FieldCodec;  // Kind(), Read(T&, value, ctx), Write(const T&)

template <class T>
class Describer;

template <class T>
concept SceneRecord = requires(Describer<T>& d) { T::describe(d); } && !std::is_base_of_v<Component, T>;

const RecordInfo& BuildRecordInfo(std::type_index t, void (*build)(RecordInfo&));

template <class T>
class Describer {
 public:
  explicit Describer(RecordInfo& info) : info_(info) {}
  void name(const char* n) {
    if (info_.name.empty()) info_.name = n;
  }
  template <class B>
  void base() {
    static_assert(std::is_base_of_v<B, T>);
    info_.ancestors.push_back(typeid(B));
    B::describe(*this);
  }
  template <class M, class F>
  void field(const char* fieldName, F M::* member) {
    static_assert(std::is_base_of_v<M, T>);
    F T::* m = member;
    for (auto& f : info_.fields)
      if (f.name == fieldName) {  // a subclass re-describing a field keeps one entry
        f = make(fieldName, m);
        return;
      }
    info_.fields.push_back(make(fieldName, m));
  }
  template <class M>
  void click(const char* opName, void (M::*op)()) {
    static_assert(std::is_base_of_v<M, T>);
    void (T::*o)() = op;
    for (auto& c : info_.clicks)
      if (c.name == opName) {
        c.call = [o](void* self) { (static_cast<T*>(self)->*o)(); };
        return;
      }
    info_.clicks.push_back({opName, [o](void* self) { (static_cast<T*>(self)->*o)(); }});
  }

 private:
  template <class F>
  static FieldInfo make(const char* fieldName, F T::* m) {
    FieldInfo f;
    f.name = fieldName;
    f.kind = FieldCodec<F>::Kind();
    f.read = [m](void* self, const SceneValue& v, LoadContext& ctx) {
      FieldCodec<F>::Read(static_cast<T*>(self)->*m, v, ctx);
    };
    f.write = [m](const void* self) { return FieldCodec<F>::Write(static_cast<const T*>(self)->*m); };
    return f;
  }
  RecordInfo& info_;
};

template <class T>
const RecordInfo& RecordInfoOf() {
  static const RecordInfo& info = BuildRecordInfo(typeid(T), [](RecordInfo& r) {
    Describer<T> d(r);
    T::describe(d);
  });
  return info;
}

// Reads every field named in a mapping into a described object; unknown
// fields are load errors.
void ReadFields(const RecordInfo& info, void* self, const SceneValue& map, LoadContext& ctx);
SceneValue WriteFields(const RecordInfo& info, const void* self);

template <>
struct FieldCodec<bool> {
  static std::string Kind() { return "bool"; }
  static void Read(bool& out, const SceneValue& v, LoadContext& ctx);
  static SceneValue Write(bool b) { return SceneValue::MakeScalar(b ? "true" : "false"); }
};
template <>
struct FieldCodec<int> {
  static std::string Kind() { return "int"; }
  static void Read(int& out, const SceneValue& v, LoadContext& ctx);
  static SceneValue Write(int i) { return SceneValue::MakeScalar(std::to_string(i)); }
};
template <>
struct FieldCodec<float> {
  static std::string Kind() { return "float"; }
  static void Read(float& out, const SceneValue& v, LoadContext& ctx);
  static SceneValue Write(float f);
};
template <>
struct FieldCodec<std::string> {
  static std::string Kind() { return "string"; }
  static void Read(std::string& out, const SceneValue& v, LoadContext& ctx);
  static SceneValue Write(const std::string& s) {
    auto v = SceneValue::MakeScalar(s);
    v.quoted = true;
    return v;
  }
};
template <>
struct FieldCodec<Color> {
  static std::string Kind() { return "color"; }
  static void Read(Color& out, const SceneValue& v, LoadContext& ctx);
  static SceneValue Write(const Color& c);
};
template <>
struct FieldCodec<Vec3> {
  static std::string Kind() { return "vector3"; }
  static void Read(Vec3& out, const SceneValue& v, LoadContext& ctx);
  static SceneValue Write(const Vec3& c);
};
template <>
struct FieldCodec<Vec2> {
  static std::string Kind() { return "vector2"; }
  static void Read(Vec2& out, const SceneValue& v, LoadContext& ctx);
  static SceneValue Write(const Vec2& c);
};
template <>
struct FieldCodec<Sprite> {
  static std::string Kind() { return "sprite"; }
  static void Read(Sprite& out, const SceneValue& v, LoadContext& ctx);
  static SceneValue Write(const Sprite& s) { return FieldCodec<std::string>::Write(s.path); }
};

template <SceneEnum E>
struct FieldCodec<E> {
  static std::string Kind() { return EnumTraits<E>::kName; }
  static void Read(E& out, const SceneValue& v, LoadContext& ctx) {
    if (!v.IsScalar()) ctx.Fail(v, std::string("expected a member name of ") + EnumTraits<E>::kName);
    if (!EnumFromName(v.scalar, out)) {
      std::string names;
      int shown = 0;
      for (auto& [n, _] : EnumTraits<E>::Members()) {
        if (shown++ == 6) {
          names += ", ...";
          break;
        }
        names += (names.empty() ? "" : ", ") + n;
      }
      ctx.Fail(v, "unknown " + std::string(EnumTraits<E>::kName) + " member '" + v.scalar +
                      "' (expected one of " + names + ")");
    }
  }
  static SceneValue Write(E e) { return SceneValue::MakeScalar(EnumName(e)); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static std::string Kind() { return "list<" + FieldCodec<T>::Kind() + ">"; }
  static void Read(std::vector<T>& out, const SceneValue& v, LoadContext& ctx) {
    if (v.IsNull()) {
      out.clear();
      return;
    }
    if (!v.IsSequence()) ctx.Fail(v, "expected a list of " + FieldCodec<T>::Kind());
    out.clear();
    out.resize(v.items.size());  // sized once: fixups keep element addresses
    const std::string base = ctx.fieldPath;
    for (std::size_t i = 0; i < v.items.size(); ++i) {
      ctx.fieldPath = base + "[" + std::to_string(i) + "]";
      FieldCodec<T>::Read(out[i], v.items[i], ctx);
    }
    ctx.fieldPath = base;
  }
  static SceneValue Write(const std::vector<T>& list) {
    SceneValue v;
    v.kind = SceneValue::Kind::Sequence;
    for (auto& e : list) v.items.push_back(FieldCodec<T>::Write(e));
    return v;
  }
};

template <SceneRecord T>
struct FieldCodec<T> {
  static std::string Kind() { return RecordInfoOf<T>().name; }
  static void Read(T& out, const SceneValue& v, LoadContext& ctx) {
    if (v.IsNull()) return;
    if (!v.IsMapping()) ctx.Fail(v, "expected a " + Kind() + " record (a mapping of its fields)");
    ReadFields(RecordInfoOf<T>(), &out, v, ctx);
  }
  static SceneValue Write(const T& r) { return WriteFields(RecordInfoOf<T>(), &r); }
};

// Node and component references, by node path. Resolved after every node of
// the load exists; an empty value is a legal empty reference.
Node* ResolveReference(const SceneValue& v, LoadContext& ctx);
std::string NodePathOf(const Node* n);
std::string ComponentTypeNameOf(std::type_index t);
Component* FindComponentOn(Node& n, const std::function<bool(Component*)>& match);

template <>
struct FieldCodec<Handle<Node>> {
  static std::string Kind() { return "ref<Node>"; }
  static void Read(Handle<Node>& out, const SceneValue& v, LoadContext& ctx);
  static SceneValue Write(const Handle<Node>& h);
};

template <class C>
struct FieldCodec<Handle<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
  static std::string Kind() { return "ref<" + ComponentTypeNameOf(typeid(C)) + ">"; }
  static void Read(Handle<C>& out, const SceneValue& v, LoadContext& ctx) {
    if (v.IsNull() || (v.IsScalar() && v.scalar.empty())) {
      out.Reset();
      return;
    }
    if (!v.IsScalar()) ctx.Fail(v, "expected a node path");
    LoadContext snapshot = ctx.Snapshot();
    Handle<C>* slot = &out;
    ctx.fixups.push_back([slot, v, snapshot]() mutable {
      Node* n = ResolveReference(v, snapshot);
      Component* c = FindComponentOn(*n, [](Component* x) { return dynamic_cast<C*>(x) != nullptr; });
      if (!c)
        snapshot.Fail(v, "node '" + v.scalar + "' has no " + ComponentTypeNameOf(typeid(C)) +
                             " component");
      slot->Reset(dynamic_cast<C*>(c));
    });
  }
  static SceneValue Write(const Handle<C>& h);
};

template <class T>
bool RegisterComponent(const char* name, bool abstract = false);

}  // namespace eng

#define ESCAPE_CONCAT_(a, b) a##b
#define ESCAPE_CONCAT(a, b) ESCAPE_CONCAT_(a, b)
// Registers a component type for scene files under its class name.
#define ESCAPE_COMPONENT(T) \
  static const bool ESCAPE_CONCAT(escape_registered_, __LINE__) = ::eng::RegisterComponent<T>(#T)
// A base that scene files may not instantiate (it still lists its fields).
#define ESCAPE_ABSTRACT_COMPONENT(T) \
  static const bool ESCAPE_CONCAT(escape_registered_, __LINE__) = ::eng::RegisterComponent<T>(#T, true)
// The same under another scene-file name (a type inside a namespace).
#define ESCAPE_COMPONENT_NAMED(T, NAME) \
  static const bool ESCAPE_CONCAT(escape_registered_, __LINE__) = ::eng::RegisterComponent<T>(NAME)
