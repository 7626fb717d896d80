// One instance of a manager component per scene (or across scenes), reached
// from anywhere through Instance() without a reference in the scene data.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/object.h"

namespace game {

namespace detail {
// "game::DataManager" -> "DataManager": the name of a node made on demand.
std::string SimpleTypeName(const std::type_info& type);
}  // namespace detail

template <class T>
class SceneSingleton : public eng::Component {
 public:
  // Never empty: a live slot, else the first shown T of the loaded scenes,
  // else a new node named after T with a fresh T (code defaults only).
  static T& Instance() {
    if (T* live = instance.Get()) return *live;
    eng::Engine& engine = eng::Engine::Get();
    instance.Reset(engine.FindComponent<T>());
    if (!instance) {
      eng::Node* node = engine.CreateNode(detail::SimpleTypeName(typeid(T)));
      // Attaching runs T's creation hook at once; the hook fills the slot.
      T* created = node->template AddComponent<T>();
      if (!instance) instance.Reset(created);
    }
    return *instance.Get();
  }
  // Whether the slot holds a live component; neither searches nor creates.
  static bool Exists() { return instance.Get() != nullptr; }

  void OnCreate() override {
    T* live = instance.Get();
    if (live && live != static_cast<T*>(this)) {
      // A copy brought along by a later scene: the surviving one stays.
      duplicate_ = true;
      eng::Engine::Get().Destroy(NodePtr());
      return;
    }
    instance.Reset(static_cast<T*>(this));
    if (dontDestroyObject) eng::Engine::Get().DontDestroyOnLoad(NodePtr());
  }

  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
  }

 protected:
  // True: the instance's node survives later scene loads. Per-scene managers
  // set it to false in their creation hook before calling this base hook.
  bool dontDestroyObject = true;
  // Set when the creation hook found another live instance and queued this
  // node for destruction.
  bool IsDuplicate() const { return duplicate_; }

 private:
  inline static eng::Handle<T> instance;
  bool duplicate_ = false;
};

// A plain-object singleton; T may keep its constructor private and befriend
// Singleton<T>.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (!instance) instance.reset(new T());
    return *instance;
  }
  static bool Exists() { return instance != nullptr; }

 private:
  inline static std::unique_ptr<T> instance;
};

}  // namespace game
