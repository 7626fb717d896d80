// Play-script commands for the room library and the puzzles:
//   go room NAME                  RoomManager.MoveRoom to the room node NAME
//                                 (rooms no arrow or hot spot leads to)
//   expect sprite PATH SPRITE     the image at PATH shows SPRITE
//   expect color PATH RRGGBB      the tint of the image at PATH (hex, no #:
//                                 a # starts a comment)
//   expect dial PATH N            the position of the dial at PATH
//   expect room NAME              node name of the current room
//   expect flag LogicFlagNNN none|clear|INTEGER  the saved flag cell
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/script.h"
#include "engine/reflect.h"
#include "engine/ui.h"
#include "game/core/data_manager.h"
#include "game/core/enums.h"
#include "game/rooms/logic_base_button.h"
#include "game/rooms/room.h"
#include "game/rooms/room_manager.h"

namespace game {

namespace {

using Args = std::vector<std::string>;

// Depth-first search in child order, so the first match wins when names repeat. A node that has
// the name but no Room does not end the search: its children are still tried.
Room* FindRoom(eng::Node& node, const std::string& name) {
  if (node.Name() == name)
    if (Room* r = node.GetComponent<Room>()) return r;
  for (auto& child : node.Children())
    if (Room* r = FindRoom(*child, name)) return r;
  return nullptr;
}

// Like the other commands here, returns an empty string on success and the message to report on
// failure.
std::string GoRoom(eng::ScriptContext& c, const Args& a) {
  if (auto u = eng::ScriptUsage(a, 1, "go room NAME"); !u.empty()) return u;
  eng::Scene* scene = c.engine.Scenes().Active();
  Room* room = nullptr;
  // Roots are tried in order and the first hit is kept; without an active scene the room stays
  // null and is reported as not found.
  if (scene)
    for (auto& root : scene->Roots())
      if (!room) room = FindRoom(*root, a[0]);
  if (!room) return fmt::format("no room named {}", a[0]);
  RoomManager::Instance().MoveRoom(room);
  // Lets one frame run before the command returns, so the next command does not start in the same
  // frame as the move.
  c.runner.Frames(1);
  return {};
}

// On failure returns null and fills error, telling a missing node from a node without an image; on
// success error is left untouched.
eng::Image* FindImage(eng::ScriptContext& c, const std::string& path, std::string& error) {
  eng::Node* n = c.engine.FindPath(path);
  eng::Image* image = n ? n->GetComponent<eng::Image>() : nullptr;
  if (!image) error = n ? fmt::format("{} has no image", path) : fmt::format("no node at {}", path);
  return image;
}

std::string ExpectSprite(eng::ScriptContext& c, const Args& a) {
  if (auto u = eng::ScriptUsage(a, 2, "expect sprite PATH SPRITE"); !u.empty()) return u;
  std::string error;
  eng::Image* image = FindImage(c, a[0], error);
  if (!image) return error;
  // The whole path string is compared, so case and folders count.
  return image->sprite.path == a[1] ? std::string()
                                    : fmt::format("{} shows '{}', expected '{}'", a[0], image->sprite.path, a[1]);
}

// Alpha takes no part in the comparison. The hex text is checked before the image is looked up, so
// a malformed colour is reported first.
std::string ExpectColor(eng::ScriptContext& c, const Args& a) {
  if (auto u = eng::ScriptUsage(a, 2, "expect color PATH RRGGBB"); !u.empty()) return u;
  unsigned rgb = 0;
  const std::string& hex = a[1];
  // The length test comes first because the parse reads exactly six characters. Comparing the end
  // pointer rejects text that is only partly hex: "12G456" stops at the G. Lower-case digits are
  // accepted.
  if (hex.size() != 6 || std::from_chars(hex.data(), hex.data() + 6, rgb, 16).ptr != hex.data() + 6)
    return fmt::format("'{}' is not RRGGBB", hex);
  std::string error;
  eng::Image* image = FindImage(c, a[0], error);
  if (!image) return error;
  // Rounds instead of truncating, so a channel stored slightly under its byte value still matches;
  // 0.5 gives 127.5 and becomes 128 (80 in hex).
  auto byte = [](float v) { return static_cast<unsigned>(std::lround(v * 255.0f)); };
  // Packs red into the high byte, assuming channels from 0 to 1: (1, 0.5, 0) becomes FF8000.
  const unsigned got = byte(image->color.r) << 16 | byte(image->color.g) << 8 | byte(image->color.b);
  return got == rgb ? std::string() : fmt::format("{} is tinted {:06X}, expected {}", a[0], got, hex);
}

// Positions count from 0, so a dial tapped twice from its start is at 2, provided it has at least
// three looks.
std::string ExpectDial(eng::ScriptContext& c, const Args& a) {
  if (auto u = eng::ScriptUsage(a, 2, "expect dial PATH N"); !u.empty()) return u;
  eng::Node* n = c.engine.FindPath(a[0]);
  LogicBaseButton* dial = n ? n->GetComponent<LogicBaseButton>() : nullptr;
  if (!dial) return fmt::format("no dial at {}", a[0]);
  int want = 0;
  if (!eng::ParseScriptInt(a[1], want)) return fmt::format("'{}' is not an integer", a[1]);
  return dial->CurrentIndex() == want ? std::string()
                                      : fmt::format("dial {} is at {}, expected {}", a[0], dial->CurrentIndex(), want);
}

std::string ExpectRoom(eng::ScriptContext&, const Args& a) {
  if (auto u = eng::ScriptUsage(a, 1, "expect room NAME"); !u.empty()) return u;
  // Exists is asked before Instance, so a scene without a room manager gives "(none)" instead of
  // touching the singleton.
  Room* room = RoomManager::Exists() ? RoomManager::Instance().GetCurrentRoom() : nullptr;
  const std::string name = room ? room->GetNode().Name() : "(none)";
  return name == a[0] ? std::string() : fmt::format("room is {}, expected {}", name, a[0]);
}

std::string ExpectFlag(eng::ScriptContext&, const Args& a) {
  if (auto u = eng::ScriptUsage(a, 2, "expect flag LogicFlagNNN none|clear|INTEGER"); !u.empty()) return u;
  LogicFlags flag = LogicFlags::None;
  // None is a valid name of the enum but not a flag with a saved cell, so it is refused along with
  // unknown names.
  if (!eng::EnumFromName(a[0], flag) || flag == LogicFlags::None) return fmt::format("'{}' is not a flag", a[0]);
  int want = 0;
  if (a[1] == "none") want = static_cast<int>(LogicStatus::None);
  else if (a[1] == "clear") want = static_cast<int>(LogicStatus::Clear);
  else if (!eng::ParseScriptInt(a[1], want)) return fmt::format("'{}' is not none, clear or an integer", a[1]);
  // Compared as a plain integer, which lets a script check cell values other than the two named
  // statuses.
  const int got = static_cast<int>(DataManager::Instance().GetFlagStatus(flag));
  return got == want ? std::string() : fmt::format("{} is {}, expected {}", a[0], got, a[1]);
}

// The variable exists for its initializer: the commands register themselves during static
// initialization, with no call from elsewhere.
const bool registered = [] {
  eng::ScriptCommands::Register("expect room", ExpectRoom);
  eng::ScriptCommands::Register("expect flag", ExpectFlag);
  eng::ScriptCommands::Register("go room", GoRoom);
  eng::ScriptCommands::Register("expect sprite", ExpectSprite);
  eng::ScriptCommands::Register("expect color", ExpectColor);
  eng::ScriptCommands::Register("expect dial", ExpectDial);
  return true;
}();

}  // namespace

}  // namespace game
