/*
 * Turns a parsed scene document into a tree of nodes with components that belongs to no scene yet.
 * Nodes are placed and filled depth first, with prefab files read and expanded where they are
 * included. References between nodes are queued as fixups and components as pending validations,
 * and both run after the last node is built. One read context is shared by the whole build and is
 * set again before each read. The first problem throws a SceneError, which abandons the build.
 */
#include "engine/scene_loader.h"

#include <fstream>
#include <set>
#include <sstream>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/reflect.h"
#include "engine/text_resources.h"

namespace eng {

SceneLoader::SceneLoader(std::filesystem::path assetRoot) : assetRoot_(std::move(assetRoot)) {}

SceneValue SceneLoader::ReadFile(const std::string& file) const {
  // Binary mode keeps the bytes as stored. A leading byte order mark is then stripped so that the
  // parser does not see it as content.
  std::ifstream in(assetRoot_ / file, std::ios::binary);
  if (!in) throw SceneError(fmt::format("{}: cannot open scene file under {}", file, assetRoot_.string()));
  std::stringstream ss;
  ss << in.rdbuf();
  return SceneValue::Parse(StripByteOrderMark(ss.str()), file);
}

namespace {

// Remembers where a component was written, since its check runs long after its entry was read and
// the message must still point there.
struct PendingValidation {
  Component* component;
  std::string file;
  int line, column;
};

// Holds the state of a single build. The context's callbacks capture this object's address, so it
// must not be copied or moved, and the roots vector it fills belongs to the caller and must
// outlive it.
class Builder {
 public:
  Builder(const SceneLoader& loader, const std::filesystem::path& root, std::vector<std::unique_ptr<Node>>& roots,
          std::vector<SpriteUse>* uses)
      : loader_(loader), assetRoot_(root), roots_(roots), uses_(uses) {
    ctx_.resolveNode = [this](std::string_view path, Node* from, Node* fileRoot) {
      return resolve(path, from, fileRoot);
    };
    ctx_.spriteExists = [this](const std::string& s) { return spriteExists(s); };
  }

  void BuildScene(const SceneValue& doc, const std::string& file) {
    ctx_.file = file;
    if (!doc.IsMapping()) fail(doc, file, "", "a scene file is a mapping with a `nodes:` list");
    for (auto& [k, v] : doc.entries)
      if (k != "nodes") fail(v, file, "", fmt::format("unknown scene key '{}' (expected nodes)", k));
    const SceneValue* nodes = doc.Find("nodes");
    if (!nodes || !nodes->IsSequence()) fail(doc, file, "", "expected a `nodes:` list");
    // A null file root marks nodes written in the scene file itself, as opposed to inside a
    // prefab.
    for (auto& entry : nodes->items) buildEntry(entry, file, nullptr, nullptr, 0);
    // References resolve once every node exists.
    for (auto& fix : fixups_) fix();
    std::vector<Node*> sceneRoots;
    for (auto& r : roots_) sceneRoots.push_back(r.get());
    // Checks wait until overrides are applied and references resolved, so a component is judged on
    // its final values. The scene-wide check runs only when the component's own check returns no
    // message.
    for (auto& v : validations_) {
      std::string msg = v.component->Validate();
      if (msg.empty()) msg = v.component->ValidateInScene(sceneRoots);
      if (!msg.empty()) {
        auto* t = TypeRegistry::Of(*v.component);
        throw SceneError(fmt::format("{}:{}:{}: {}: {}: {}", v.file, v.line, v.column, v.component->GetNode().Path(),
                                     t ? t->name : "component", msg));
      }
    }
  }

 private:
  [[noreturn]] void fail(const SceneValue& at, const std::string& file, const std::string& nodePath,
                         const std::string& what) {
    // Gives "file:line:column", followed by the node path when one is known, for example
    // "a.yaml:3:5: /World: message".
    std::string where = fmt::format("{}:{}:{}", file, at.line, at.column);
    if (!nodePath.empty()) where += ": " + nodePath;
    throw SceneError(where + ": " + what);
  }

  static std::string pathOf(Node* parent, const std::string& name) {
    return (parent ? parent->Path() : std::string()) + "/" + name;
  }

  // Places the node at once (under its parent, or as a root) so that paths
  // in messages are complete; nothing is in a scene yet, so no hook runs.
  Node* place(const std::string& name, Node* parent, const SceneValue& at, const std::string& file) {
    if (parent) {
      // Names must be unique among siblings because paths select nodes by name; a second one could
      // not be told apart.
      if (parent->Child(name)) fail(at, file, parent->Path(), fmt::format("duplicate child name '{}'", name));
      return parent->AddChild(name);
    }
    for (auto& r : roots_)
      if (r->Name() == name) fail(at, file, "", fmt::format("duplicate root node name '{}'", name));
    roots_.push_back(std::make_unique<Node>(name));
    return roots_.back().get();
  }

  Node* buildEntry(const SceneValue& entry, const std::string& file, Node* parent, Node* fileRoot, int depth) {
    // Top-level entries start at 0 and children add one. An include adds one more for the prefab's
    // content, so a prefab's own children sit two deeper than the include entry.
    if (depth > 64) fail(entry, file, "", "nodes nested too deep (an include cycle?)");
    if (!entry.IsMapping()) fail(entry, file, parent ? parent->Path() : "", "expected a node (a mapping)");
    // Handled before the name check, because an include entry may omit its name and take the
    // prefab's.
    if (const SceneValue* inc = entry.Find("include")) return buildInclude(entry, *inc, file, parent, fileRoot, depth);
    const SceneValue* name = entry.Find("name");
    if (!name || !name->IsScalar() || name->scalar.empty())
      fail(entry, file, parent ? parent->Path() : "", "a node needs a `name:`");
    Node* self = place(name->scalar, parent, *name, file);
    // The node is already in the tree here, so messages and fields below it can use its full path.
    applyNodeKeys(*self, entry, file, fileRoot, depth);
    return self;
  }

  // Expands a prefab in two passes: the prefab's own root keys first, then the keys of the include
  // entry on top. This order lets the entry override values and address nodes that the prefab
  // created.
  Node* buildInclude(const SceneValue& entry, const SceneValue& inc, const std::string& file, Node* parent,
                     Node* fileRoot, int depth) {
    if (!inc.IsScalar() || inc.scalar.empty()) fail(inc, file, "", "expected a prefab file name");
    const std::string prefabFile = inc.scalar;
    if (!TextResources::IsSafePath(prefabFile)) fail(inc, file, "", fmt::format("unsafe prefab path '{}'", prefabFile));
    // Catches direct and indirect cycles, since a prefab's name stays in the set for as long as
    // its content is being built.
    if (includeStack_.count(prefabFile)) fail(inc, file, "", fmt::format("prefab '{}' includes itself", prefabFile));
    const SceneValue& doc = prefab(prefabFile, inc, file);
    // The reference into the cached document stays valid while nested includes add more prefabs,
    // because unordered_map does not move its elements when it grows.
    const SceneValue* root = doc.IsMapping() ? doc.Find("node") : nullptr;
    if (!root || !root->IsMapping()) fail(doc, prefabFile, "", "a prefab file is a mapping with one `node:`");
    for (auto& [k, v] : doc.entries)
      if (k != "node") fail(v, prefabFile, "", fmt::format("unknown prefab key '{}' (expected node)", k));
    const SceneValue* name = root->Find("name");
    if (!name || !name->IsScalar()) fail(*root, prefabFile, "", "a node needs a `name:`");
    std::string rootName = name->scalar;
    // Renaming lets the same prefab appear several times under one parent despite the unique name
    // rule.
    if (const SceneValue* rename = entry.Find("name")) {
      if (!rename->IsScalar() || rename->scalar.empty()) fail(*rename, file, "", "expected a node name");
      rootName = rename->scalar;
    }
    Node* node = place(rootName, parent, entry, file);
    includeStack_.insert(prefabFile);
    // The new node is passed as the file root, so "~" inside the prefab means this copy's root,
    // wherever it was placed. Errors name the prefab file, where these keys are written.
    applyNodeKeys(*node, *root, prefabFile, node, depth + 1);
    // Taken out before the entry's own keys are read, so extra children written there may include
    // the same prefab again without counting as a cycle.
    includeStack_.erase(prefabFile);
    // Keys of the include entry: transform and flags for the root, overrides
    // inside the prefab, and extra children (written in this file).
    for (auto& [k, v] : entry.entries) {
      if (k == "include" || k == "name") continue;
      if (k == "set") {
        if (!v.IsSequence()) fail(v, file, node->Path(), "expected a list of overrides");
        // The including file's root is passed on, not the prefab's, so "~" in an override refers
        // to the file the override is written in.
        for (auto& o : v.items) applyOverride(*node, o, file, fileRoot, depth);
      } else if (k == "children") {
        addChildren(*node, v, file, fileRoot, depth);
      } else if (k == "components") {
        addComponents(*node, v, file, fileRoot);
      } else {
        applyNodeKey(*node, k, v, file);
      }
    }
    return node;
  }

  // Reads each prefab at most once per build. Later includes share the parsed document but build
  // their own nodes from it.
  const SceneValue& prefab(const std::string& prefabFile, const SceneValue& at, const std::string& file) {
    auto it = prefabs_.find(prefabFile);
    if (it != prefabs_.end()) return it->second;
    try {
      return prefabs_.emplace(prefabFile, loader_.ReadFile(prefabFile)).first->second;
    } catch (const SceneError& e) {
      // Wraps the inner error with the position of the include, so the message shows both the
      // including line and the cause. A failed read leaves nothing in the cache.
      fail(at, file, "", fmt::format("cannot include '{}': {}", prefabFile, e.what()));
    }
  }

  void applyOverride(Node& prefabRoot, const SceneValue& o, const std::string& file, Node* fileRoot, int depth) {
    if (!o.IsMapping()) fail(o, file, prefabRoot.Path(), "expected an override {path: ..., ...}");
    const SceneValue* p = o.Find("path");
    if (!p || !p->IsScalar()) fail(o, file, prefabRoot.Path(), "an override needs a `path:` inside the prefab");
    // An empty path selects the prefab's root; other paths are looked up relative to it.
    Node* target = p->scalar.empty() ? &prefabRoot : prefabRoot.FindRelative(p->scalar);
    if (!target) fail(*p, file, prefabRoot.Path(), fmt::format("override path '{}' is not in the prefab", p->scalar));
    for (auto& [k, v] : o.entries) {
      if (k == "path") continue;
      if (k == "components") {
        // {TypeName: {field: value}} changes the node's component of that type;
        // a type the node lacks is added.
        if (!v.IsMapping()) fail(v, file, target->Path(), "expected {Type: {field: value}}");
        for (auto& [typeName, fields] : v.entries) {
          const TypeInfo* t = TypeRegistry::Find(typeName);
          if (!t) fail(v, file, target->Path(), fmt::format("unknown component type '{}'", typeName));
          Component* c = nullptr;
          // Reusing the existing component keeps the fields the override does not mention, while a
          // newly created one starts from its defaults.
          for (auto& comp : target->Components())
            if (t->isInstance(comp.get())) c = comp.get();
          if (!c) c = create(*target, *t, fields, file);
          // The type is the mapping key in this form, so a field called "type" is not filtered out
          // and reaches the field reader like any other.
          fillFields(*c, *t, fields, file, fileRoot, /*skipType=*/false);
        }
        continue;
      }
      if (k == "children") {
        addChildren(*target, v, file, fileRoot, depth);
        continue;
      }
      applyNodeKey(*target, k, v, file);
    }
  }

  void applyNodeKeys(Node& n, const SceneValue& entry, const std::string& file, Node* fileRoot, int depth) {
    // Keys take effect in the order they are listed in the document.
    for (auto& [k, v] : entry.entries) {
      if (k == "name") continue;
      if (k == "components") {
        addComponents(n, v, file, fileRoot);
      } else if (k == "children") {
        addChildren(n, v, file, fileRoot, depth);
      } else {
        applyNodeKey(n, k, v, file);
      }
    }
  }

  void addComponents(Node& n, const SceneValue& v, const std::string& file, Node* fileRoot) {
    if (!v.IsSequence()) fail(v, file, n.Path(), "expected a list of components");
    for (auto& c : v.items) {
      if (!c.IsMapping()) fail(c, file, n.Path(), "expected a component {type: ..., fields...}");
      const SceneValue* type = c.Find("type");
      if (!type || !type->IsScalar()) fail(c, file, n.Path(), "a component needs a `type:`");
      const TypeInfo* t = TypeRegistry::Find(type->scalar);
      if (!t) fail(*type, file, n.Path(), fmt::format("unknown component type '{}'", type->scalar));
      // Creation comes before the fields are read, as the context needs the component's node and
      // path.
      Component* comp = create(n, *t, c, file);
      fillFields(*comp, *t, c, file, fileRoot, /*skipType=*/true);
    }
  }

  // The shared way to add a component, used for listed components and overrides alike, so both get
  // queued for validation.
  Component* create(Node& n, const TypeInfo& t, const SceneValue& at, const std::string& file) {
    if (!t.create) fail(at, file, n.Path(), fmt::format("component type '{}' is abstract", t.name));
    Component* comp = n.AttachForLoad(t.create());
    validations_.push_back({comp, file, at.line, at.column});
    return comp;
  }

  // Points the shared context at this component, reads its fields and collects the reference
  // fixups they produce.
  void fillFields(Component& comp, const TypeInfo& t, const SceneValue& fields, const std::string& file,
                  Node* fileRoot, bool skipType) {
    if (!fields.IsMapping()) fail(fields, file, comp.GetNode().Path(), "expected a mapping of fields");
    ctx_.file = file;
    ctx_.nodePath = comp.GetNode().Path();
    ctx_.fieldPath = t.name;
    ctx_.node = &comp.GetNode();
    ctx_.fileRoot = fileRoot;
    ctx_.fixups.clear();
    // Works on a copy, as "type" has to be removed for the field reader while a prefab's cached
    // document must stay intact for further includes.
    SceneValue only = fields;
    if (skipType) std::erase_if(only.entries, [](auto& e) { return e.first == "type"; });
    ReadFields(t, t.self(&comp), only, ctx_);
    // Moved to the build-wide list because the nodes they refer to may come later in the document.
    // The context's list is then emptied for the next component.
    for (auto& f : ctx_.fixups) fixups_.push_back(std::move(f));
    ctx_.fixups.clear();
  }

  void addChildren(Node& n, const SceneValue& v, const std::string& file, Node* fileRoot, int depth) {
    if (!v.IsSequence()) fail(v, file, n.Path(), "expected a list of child nodes");
    for (auto& c : v.items) buildEntry(c, file, &n, fileRoot, depth + 1);
  }

  // Handles the keys that set a plain property of the node. Callers deal with name, components and
  // children first, so those do not reach the final error.
  void applyNodeKey(Node& n, const std::string& k, const SceneValue& v, const std::string& file) {
    ctx_.file = file;
    ctx_.nodePath = n.Path();
    ctx_.fieldPath = k;
    if (k == "tag") {
      FieldCodec<std::string>::Read(n.tag, v, ctx_);
    } else if (k == "active") {
      bool a = true;
      FieldCodec<bool>::Read(a, v, ctx_);
      n.SetActive(a);  // detached from any scene: no hook runs
    } else if (k == "position") {
      FieldCodec<Vec3>::Read(n.position, v, ctx_);
    } else if (k == "rotation") {
      FieldCodec<Vec3>::Read(n.rotation, v, ctx_);
    } else if (k == "scale") {
      Vec3 s{1, 1, 1};
      float f[3] = {1, 1, 1};
      // Two numbers scale x and y and leave z at 1, so [2, 3] becomes (2, 3, 1). Other forms go to
      // the Vec3 reader, starting from (1, 1, 1).
      if (v.IsSequence() && v.items.size() == 2) {
        FieldCodec<float>::Read(f[0], v.items[0], ctx_);
        FieldCodec<float>::Read(f[1], v.items[1], ctx_);
        s = {f[0], f[1], 1};
      } else {
        FieldCodec<Vec3>::Read(s, v, ctx_);
      }
      n.scale = s;
    } else if (k == "size") {
      FieldCodec<Vec2>::Read(n.size, v, ctx_);
    } else if (k == "pivot") {
      FieldCodec<Vec2>::Read(n.pivot, v, ctx_);
    } else {
      // Cleared because the key is not a real field, and the message already names it.
      ctx_.fieldPath.clear();
      ctx_.Fail(v, fmt::format("unknown node key '{}' (expected name, tag, active, position, rotation, scale, size, "
                               "pivot, components, children, include, set)",
                               k));
    }
  }

  // Resolves four forms: "/" starts at the scene roots, "~" at the root of the file the reference
  // is written in, "." is the node itself, and the rest is relative to that node. A null result
  // means not found.
  Node* resolve(std::string_view path, Node* from, Node* fileRoot) {
    auto fromRoots = [&](std::string_view p) -> Node* {
      // For "World/Player/Hand" the root is "World" and "Player/Hand" is looked up below it.
      const auto slash = p.find('/');
      std::string_view first = p.substr(0, slash);
      for (auto& r : roots_)
        if (r->Name() == first) return slash == std::string_view::npos ? r.get() : r->FindRelative(p.substr(slash + 1));
      return nullptr;
    };
    if (path.starts_with("/")) return fromRoots(path.substr(1));
    if (path == "~") return fileRoot;
    // A scene file has no single root, so there "~/World" searches the scene roots just as
    // "/World" does, while a bare "~" gives null.
    if (path.starts_with("~/")) return fileRoot ? fileRoot->FindRelative(path.substr(2)) : fromRoots(path.substr(2));
    if (!from) return nullptr;
    if (path == ".") return from;
    return from->FindRelative(path.starts_with("./") ? path.substr(2) : path);
  }

  bool spriteExists(const std::string& s) {
    // Recorded before the cache lookup, so repeated uses and names that turn out missing are
    // listed too.
    if (uses_ && ctx_.node) uses_->push_back({ctx_.node, s});
    auto it = sprites_.find(s);
    if (it != sprites_.end()) return it->second;
    // The path check comes first, so a rejected name never reaches the disk. An svg or a png of
    // that name is enough.
    bool ok = TextResources::IsSafePath(s) && (std::filesystem::exists(assetRoot_ / "sprites" / (s + ".svg")) ||
                                               std::filesystem::exists(assetRoot_ / "sprites" / (s + ".png")));
    sprites_[s] = ok;
    return ok;
  }

 private:
  const SceneLoader& loader_;
  std::filesystem::path assetRoot_;
  std::vector<std::unique_ptr<Node>>& roots_;
  LoadContext ctx_;
  // Runs after the last node is built and before validation.
  std::vector<std::function<void()>> fixups_;
  std::vector<PendingValidation> validations_;
  std::unordered_map<std::string, SceneValue> prefabs_;
  std::set<std::string> includeStack_;
  std::unordered_map<std::string, bool> sprites_;
  std::vector<SpriteUse>* uses_;
};

}  // namespace

std::vector<std::unique_ptr<Node>> SceneLoader::Build(const SceneValue& doc, const std::string& file,
                                                      std::vector<SpriteUse>* spriteUses) const {
  std::vector<std::unique_ptr<Node>> roots;
  // Declared after the roots, so the builder, which refers to them, is destroyed first. If the
  // build throws, the partly built nodes are freed with the local vector.
  Builder b(*this, assetRoot_, roots, spriteUses);
  b.BuildScene(doc, file);
  return roots;
}

}  // namespace eng
