// Generic walk over every scene-data field of every component below a node,
// through the reflection registry: nested records and lists are entered, so
// the callback sees leaves (sprites, enum members, references, scalars) with
// the kind that reflection gives them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/node.h"
#include "engine/scene_value.h"

namespace escape_check {

struct FieldVisit {
  eng::Node* node = nullptr;
  eng::Component* component = nullptr;
  std::string type;        // registered component type name
  std::string field;       // "getParam.AnimeParamList[1].AnimeSprite"
  std::string leafName;    // "AnimeSprite"
  std::string recordKind;  // kind of the record that holds the leaf ("UseParameter"), or the component type
  std::string kind;        // "sprite", "ItemTypes", "ref<Room>", "string", ...
  const eng::SceneValue* value = nullptr;
};

void WalkFields(eng::Node& root, const std::function<void(const FieldVisit&)>& fn);
// Every node below root (root included), depth first in document order.
void WalkNodes(eng::Node& root, const std::function<void(eng::Node&)>& fn);

// "Item007" for 6, "None" for -1; the enum's scene-file names.
std::string ItemName(int item);
std::string FlagName(int flag);
// Parses "Item007" / "LogicFlag012"; -1 when the text is not such a name.
int ParseItemName(const std::string& s);
int ParseFlagName(const std::string& s);

// Path of a node without the leading roots above the game view, for messages.
std::string ShortPath(const eng::Node& n);

}  // namespace escape_check
