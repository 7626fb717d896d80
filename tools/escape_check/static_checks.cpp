/*
 * Checks a stage scene for mistakes that show without playing it. Run builds the scene, indexes
 * its nodes by path, lets collect gather the items, sprites, sounds and text ids with the places
 * that use them, and then checks saving, rooms, files and puzzles. Finish comes after a successful
 * Run, because it compares the collected facts with each other and with what play found. It also
 * loads the language tables from which MissingText answers. Findings are appended to the report's
 * errors, and only a scene that does not load stops the work.
 */
#include "tools/escape_check/static_checks.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/reflect.h"
#include "engine/renderer.h"
#include "engine/scene_loader.h"
#include "engine/svg_support.h"
#include "engine/text_resources.h"
#include "game/core/original_manager.h"
#include "game/rooms/logic_base_button.h"
#include "game/rooms/logic_check_base_button.h"
#include "game/rooms/move_after_order_logic_room_manager.h"
#include "game/rooms/order_logic_button.h"
#include "game/rooms/room.h"
#include "game/rooms/sort_room_manager.h"
#include "game/ui/hint_dialog.h"
#include "game/ui/text_manager.h"
#include "tools/escape_check/scene_walk.h"
#include "game/stages/stage_content.h"

namespace escape_check {

namespace fs = std::filesystem;

namespace {

// The size test comes first because the subtraction would wrap around for a text shorter than the
// suffix.
bool endsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The place as the findings show it: shortened node path, component type, and field with its list
// index.
std::string where(const FieldVisit& v) { return fmt::format("{} {}.{}", ShortPath(*v.node), v.type, v.field); }

// The id of the error text the hint dialog shows when no video was watched.
constexpr int kHintErrorText = 18;

// Takes the plain text of each entry; for references this is a node path, for enums the member
// name.
std::vector<std::string> listOf(const eng::SceneValue& v) {
  std::vector<std::string> out;
  for (auto& i : v.items) out.push_back(i.scalar);
  return out;
}

// Reads one field through reflection. The result points into the caller's storage, so it lasts
// only until that storage is reused or goes away. Null means that the type is not registered or
// has no such field.
const eng::SceneValue* fieldValue(eng::Component& c, const std::string& name, eng::SceneValue& storage) {
  const eng::TypeInfo* info = eng::TypeRegistry::Of(c);
  if (!info) return nullptr;
  const eng::FieldInfo* f = info->Field(name);
  if (!f) return nullptr;
  storage = f->write(info->self(&c));
  return &storage;
}

std::string roomName(const eng::Node* n) { return n ? n->Name() : "(none)"; }

}  // namespace

StaticChecker::StaticChecker(const Options& options) : options_(options) {}
StaticChecker::~StaticChecker() = default;

// Null for a path that no node has, so a dangling reference looks the same as an empty one to the
// callers.
eng::Node* StaticChecker::byPath(const std::string& path) const {
  auto it = nodes_.find(path);
  return it == nodes_.end() ? nullptr : it->second;
}

// Returns false only if the scene cannot be read or built; what the checks find does not change
// the result.
bool StaticChecker::Run(Report& report) {
  try {
    eng::SceneLoader loader(options_.assetRoot);
    eng::SceneValue doc = loader.ReadFile(options_.sceneFile);
    // Kept in a member because nodes_ holds plain pointers into these trees, and the checks after
    // play still rely on what was built here.
    roots_ = loader.Build(doc, options_.sceneFile);
  } catch (const std::exception& e) {
    report.errors.push_back({"load", options_.sceneFile, e.what()});
    return false;
  }
  // Must be complete before the checks, since checkRooms and checkPuzzles turn references into
  // nodes through it.
  for (auto& r : roots_) WalkNodes(*r, [&](eng::Node& n) { nodes_[n.Path()] = &n; });
  collect();
  checkSaving(report);
  checkRooms(report);
  checkSprites(report);
  checkSounds(report);
  checkPuzzles(report);
  return true;
}

// Goes over each tree twice: once over the field values, and once over the components for what no
// field tells, such as the items and sounds that stage code declares.
void StaticChecker::collect() {
  for (auto& r : roots_) {
    WalkFields(*r, [&](const FieldVisit& v) {
      const std::string& s = v.value->scalar;
      // Only the first place that uses a sprite is kept, so a missing file is reported once.
      // Sounds are handled alike.
      if (v.kind == "sprite" && !s.empty() && !sprites_.count(s)) sprites_[s] = where(v);
      if (v.kind == "string" && (endsWith(v.leafName, "Sound") || endsWith(v.leafName, "sound")) && !s.empty() &&
          !sounds_.count(s))
        sounds_[s] = where(v);
      if (v.kind == "ItemTypes") {
        const int item = ParseItemName(s);
        // "None" and other texts that name no item end here.
        if (item < 0) return;
        // Any mention counts for the picture check, whether the item is given, needed or neither.
        mentioned_.push_back({item, where(v)});
        // Fields through which the player receives an item. An exchange has both sides: its toItem
        // is given and its fromItem is required.
        const bool given = (v.recordKind == "GetParameter" && v.leafName == "ItemType") ||
                           v.leafName == "ItemGotAfterUsed" || v.leafName == "toItem" ||
                           (v.type == "ItemGotButton" && v.leafName == "item");
        // The list fields are compared by prefix because their path carries an index, as in
        // "needUsedItems[2]".
        const bool required = (v.recordKind == "UseParameter" && v.leafName == "ItemType") ||
                              (v.type == "ItemUsedButton" && v.leafName == "item") ||
                              v.field.rfind("needUsedItems", 0) == 0 || v.leafName == "fromItem" ||
                              v.field.rfind("answers", 0) == 0;
        if (given) given_.push_back({item, where(v)});
        if (required) required_.push_back({item, where(v)});
      }
      if (v.type == "LocalizedText" && v.leafName == "textId") {
        // emplace keeps the first place that shows an id, so one missing text is reported once per
        // language.
        textIds_.emplace(std::atoi(s.c_str()), where(v));
        showsText_ = true;
      }
      // Empty entries are kept too, so that the position in this list stays equal to the item
      // number that checkItemPictures looks up.
      if (v.type == "ItemManager" && v.field.rfind("itemImages[", 0) == 0) itemImages_.push_back(s);
    });
    WalkNodes(*r, [&](eng::Node& n) {
      for (auto& c : n.Components()) {
        // The dialog shows its error text by a fixed id that appears in no LocalizedText field, so
        // the id is added by hand.
        if (dynamic_cast<game::HintDialog*>(c.get())) {
          showsText_ = true;
          textIds_.emplace(kHintErrorText, ShortPath(n) + " HintDialog (error text)");
        }
        // A text manager alone gives no ids, but it makes the language tables necessary.
        if (dynamic_cast<game::EscapeTextManager*>(c.get())) showsText_ = true;
        if (auto* om = dynamic_cast<game::OriginalManager*>(c.get())) {
          // Names the folder of the stage's own language tables, which checkTexts reads beside the
          // common one.
          languageDir_ = om->LanguageDir();
          gameTitle_ = om->GameTitle();
        }
        if (eng::TypeRegistry::Of(*c) && eng::TypeRegistry::Of(*c)->name == "ItemManager") hasItemManager_ = true;
        if (auto* sc = dynamic_cast<game::StageContent*>(c.get())) {
          const std::string w = ShortPath(n) + " (stage code)";
          // Items from code are kept apart from given_, and checkRequired joins the two lists.
          for (auto i : sc->ItemsGivenByCode()) codeGiven_.push_back({static_cast<int>(i), w});
          for (auto i : sc->ItemsGivenByCode()) mentioned_.push_back({static_cast<int>(i), w});
          for (auto i : sc->ItemsUsedByCode()) mentioned_.push_back({static_cast<int>(i), w});
          for (int id : sc->TextIdsShownByCode()) textIds_.emplace(id, w);
          for (auto& s : sc->SoundsPlayedByCode()) sounds_.emplace(s, w);
        }
      }
    });
  }
}

// Applies only to scenes with an ItemManager; settings found in any one of the root trees are
// enough.
void StaticChecker::checkSaving(Report& report) {
  // A stage's progress is saved under its stage settings' file name (which
  // the load checks); without them it would be kept in memory only.
  if (!hasItemManager_) return;
  for (auto& r : roots_)
    if (game::OriginalManager::FindIn(*r)) return;
  report.errors.push_back({"save", options_.sceneFile,
                           "no node tagged \"Original\" with stage settings (an OriginalManager): the stage could "
                           "not save its progress"});
}

// Reads the rooms as a directed graph and asks two questions of each: can the player get there,
// and can they get back. The walk below gathers rooms and edges first, since a reference may point
// to a room that is visited later.
void StaticChecker::checkRooms(Report& report) {
  // The room graph: arrows from each Room, and every room reference (zoom hot
  // spots, moves after an animation or a solution) held by a component of a
  // room node or below it.
  std::vector<eng::Node*> rooms;
  std::map<eng::Node*, std::set<eng::Node*>> edges;
  std::map<eng::Node*, std::set<eng::Node*>> sideEdges;  // left and right only
  std::map<eng::Node*, std::set<eng::Node*>> ownRoomRefs;  // rooms a room's behaviour names
  eng::Node* init = nullptr;
  std::string initWhere;
  // Starts at the node itself and climbs. A reference outside any room gives null and adds no
  // edge, because it belongs to no place the player stands in.
  auto ownerRoom = [](eng::Node* n) -> eng::Node* {
    for (; n; n = n->Parent())
      if (n->GetComponent<game::Room>()) return n;
    return nullptr;
  };
  for (auto& r : roots_) {
    WalkNodes(*r, [&](eng::Node& n) {
      if (n.GetComponent<game::Room>()) {
        rooms.push_back(&n);
        if (n.ActiveSelf())
          report.errors.push_back({"room", ShortPath(n),
                                   "room node starts shown; every room node must start hidden (active: false), "
                                   "only moves show rooms"});
      }
    });
    WalkFields(*r, [&](const FieldVisit& v) {
      // The kind of a reference names its component type only when that type
      // was registered first; the target node tells what it is.
      if (v.kind.rfind("ref<", 0) != 0 || v.kind == "ref<Node>") return;
      // Null for an empty reference as well as for a path that is not in the scene.
      eng::Node* target = v.value->scalar.empty() ? nullptr : byPath(v.value->scalar);
      if (target && !target->GetComponent<game::Room>()) return;
      // An empty reference has no target to tell its type, so the field's name or kind must show
      // that a room was meant.
      const bool roomField = v.kind == "ref<Room>" || v.leafName == "destinationRoom" || v.leafName == "destRoom" ||
                             v.leafName == "initRoom" || v.leafName == "leftRoom" || v.leafName == "rightRoom" ||
                             v.leafName == "downRoom";
      if (!target && !roomField) return;
      // The first room is where the search starts, not a move, so it becomes no edge.
      if (v.type == "RoomManager" && v.leafName == "initRoom") {
        init = target;
        initWhere = where(v);
        return;
      }
      // Only these two fields must be filled. A side or down arrow may be empty, which means that
      // the room has no such arrow.
      const bool required = v.leafName == "destinationRoom" || v.leafName == "destRoom";
      if (!target) {
        if (required)
          report.errors.push_back({"reference", where(v), "no room set: a tap here would move nowhere"});
        return;
      }
      eng::Node* from = ownerRoom(v.node);
      if (!from) return;
      edges[from].insert(target);
      // Counts only left and right of the Room component itself; a zoom hot spot further down in
      // the room leads to a close-up and must not make it a main room.
      if (v.type == "Room" && v.leafName != "downRoom" && from == v.node) sideEdges[from].insert(target);
      // A room the first view's own behaviour names may be where it hands
      // the player on when shown (a later start of the game).
      if (v.type != "Room" && from == v.node) ownRoomRefs[from].insert(target);
    });
  }
  // A scene without rooms has no graph to check, so a missing initRoom is no error there.
  if (rooms.empty()) return;
  if (!init) {
    report.errors.push_back({"room", initWhere.empty() ? "RoomManager" : initWhere,
                             "RoomManager.initRoom is not set: the game view would show no room"});
    return;
  }
  // Rooms named with --entry count as further starting points, for places that no reference in the
  // scene leads to.
  std::vector<eng::Node*> roots{init};
  for (auto& name : options_.entryRooms) {
    eng::Node* found = nullptr;
    // Accepts the node's name or its full path.
    for (auto* room : rooms)
      if (room->Name() == name || room->Path() == name) found = room;
    if (found) roots.push_back(found);
    else report.errors.push_back({"room", name, "--entry names no room of the scene"});
  }
  // Breadth-first search that returns the starting nodes and everything reachable from them. A
  // node is queued only when it is first seen, so rings of rooms come to an end.
  auto closure = [](const std::vector<eng::Node*>& from, const std::map<eng::Node*, std::set<eng::Node*>>& g) {
    std::set<eng::Node*> seen(from.begin(), from.end());
    std::deque<eng::Node*> todo(from.begin(), from.end());
    while (!todo.empty()) {
      eng::Node* n = todo.front();
      todo.pop_front();
      auto it = g.find(n);
      if (it == g.end()) continue;
      for (auto* m : it->second)
        if (seen.insert(m).second) todo.push_back(m);
    }
    return seen;
  };
  const std::set<eng::Node*> reached = closure(roots, edges);
  // Main rooms are the first room and those turned through with the side
  // arrows (a stage may have more than one ring of them); close-ups go back
  // down.
  std::set<eng::Node*> mainRooms = closure(roots, sideEdges);
  // Adds rings that the side arrows do not join to the first room: if C and D are linked only with
  // each other and entered by a zoom, both still count as main rooms.
  for (auto& [from, tos] : sideEdges) {
    mainRooms.insert(from);
    mainRooms.insert(tos.begin(), tos.end());
  }
  // A resumed game begins in the first room, or where that room hands the
  // player on once they have moved past it: every room must lead back to one
  // of these.
  std::vector<eng::Node*> starts = roots;
  if (auto it = ownRoomRefs.find(init); it != ownRoomRefs.end()) starts.insert(starts.end(), it->second.begin(), it->second.end());
  // With every edge turned round, one search from the starts finds all rooms that lead back to
  // them, instead of one search per room.
  std::map<eng::Node*, std::set<eng::Node*>> reverse;
  for (auto& [from, tos] : edges)
    for (auto* to : tos) reverse[to].insert(from);
  const std::set<eng::Node*> canReturn = closure(starts, reverse);
  for (auto* room : rooms) {
    if (!reached.count(room)) {
      report.errors.push_back({"room", ShortPath(*room),
                               fmt::format("room {} cannot be reached from initRoom {} through arrows, zoom hot "
                                           "spots or moves",
                                           room->Name(), roomName(init))});
      // An unreachable room gets this finding only; questions about the way back would add noise.
      continue;
    }
    auto* r = room->GetComponent<game::Room>();
    // A close-up without a down arrow is reported for that alone, even if another move leads out
    // of it. Main rooms need no down arrow, but like the others they must lead back to a start.
    if (!mainRooms.count(room) && !r->DownRoom())
      report.errors.push_back({"room", ShortPath(*room),
                               fmt::format("close-up {} has no way back down: its downRoom is empty", room->Name())});
    else if (!canReturn.count(room))
      report.errors.push_back({"room", ShortPath(*room),
                               fmt::format("no way back from {} to initRoom {}", room->Name(), roomName(init))});
  }
}

// Looks for each sprite as .svg first and as .png only if there is none, then tries to load it.
void StaticChecker::checkSprites(Report& report) {
  const fs::path dir = options_.assetRoot / "sprites";
  for (auto& [path, w] : sprites_) {
    fs::path file = dir / (path + ".svg");
    if (!fs::exists(file)) file = dir / (path + ".png");
    if (!fs::exists(file)) {
      report.errors.push_back({"sprite", w, fmt::format("sprite '{}' does not exist (sprites/{}.svg or .png)", path, path)});
      continue;
    }
    std::string error;
    // The small size is enough, as only success matters here and the picture is not used.
    if (!eng::SpriteCache::Load(file, 16, 16, &error)) {
      report.errors.push_back({"sprite", w, fmt::format("sprite '{}' does not load: {}", path, error)});
      continue;
    }
    // The search for unsupported parts is for SVG only, and checkedArt_ lets each file through
    // once so that its problems are not listed again.
    if (file.extension() != ".svg" || !checkedArt_.insert(file).second) continue;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Relative to the asset root and with forward slashes, so the finding reads the same on every
    // platform.
    const std::string shown = fs::relative(file, options_.assetRoot).generic_string();
    for (const eng::SvgProblem& p : eng::UnsupportedSvg(text.str()))
      report.errors.push_back({"art", fmt::format("{}:{}", shown, p.line),
                               fmt::format("{}: the game's rasteriser leaves it out (sprite '{}', used by {})", p.what,
                                           path, w)});
  }
}

// Tests that the file exists and starts like a WAVE file; the sound data itself is not decoded.
void StaticChecker::checkSounds(Report& report) {
  const fs::path dir = options_.assetRoot / "sounds";
  for (auto& [name, w] : sounds_) {
    const fs::path file = dir / (name + ".wav");
    if (!fs::exists(file)) {
      report.errors.push_back({"sound", w, fmt::format("sound '{}' does not exist (sounds/{}.wav)", name, name)});
      continue;
    }
    std::ifstream in(file, std::ios::binary);
    char head[12] = {};
    in.read(head, sizeof head);
    // A WAVE file starts with "RIFF", four bytes of size, then "WAVE". A file shorter than these
    // 12 bytes fails on the count.
    if (in.gcount() != 12 || std::string(head, 4) != "RIFF" || std::string(head + 8, 4) != "WAVE")
      report.errors.push_back({"sound", w, fmt::format("sound '{}' is not a WAVE file", name)});
  }
}

// Compares the parallel lists of each puzzle component, whose entries belong together by index,
// and reports where one is too short or asks for something the puzzle cannot show.
void StaticChecker::checkPuzzles(Report& report) {
  for (auto& r : roots_) {
    WalkNodes(*r, [&](eng::Node& n) {
      for (auto& c : n.Components()) {
        const std::string at = ShortPath(n);
        // Storage for fieldValue, fresh for each component; the plates and answers of a sort
        // puzzle are read through pointers into it.
        eng::SceneValue a, b, s;
        if (auto* dial = dynamic_cast<game::LogicBaseButton*>(c.get())) {
          // GetMaxIndex is the number of positions, so zero leaves nothing to show.
          if (dial->GetMaxIndex() <= 0)
            report.errors.push_back({"dial", at, "dial has no looks: it cannot show any position"});
        }
        if (dynamic_cast<game::LogicCheckBaseButton*>(c.get())) {
          // The result is used without a null test, so both names must stay registered fields of
          // this component type.
          const auto buttons = listOf(*fieldValue(*c, "buttons", a));
          const auto answers = listOf(*fieldValue(*c, "answers", b));
          // More answers than dials pass; only a dial without an answer is an error.
          if (answers.size() < buttons.size())
            report.errors.push_back({"dial", at,
                                     fmt::format("{} dials but {} answers: every dial needs an answer entry",
                                                 buttons.size(), answers.size())});
          for (std::size_t i = 0; i < buttons.size(); ++i) {
            // The entries are node paths, so the dial component has to be looked up on the node.
            eng::Node* dn = byPath(buttons[i]);
            auto* dial = dn ? dn->GetComponent<game::LogicBaseButton>() : nullptr;
            if (!dial) {
              report.errors.push_back({"dial", at, fmt::format("buttons[{}] is not a dial", i)});
              continue;
            }
            // The count above has already reported the missing answers; going on would read past
            // the end of the list.
            if (i >= answers.size()) continue;
            const int want = std::atoi(answers[i].c_str());
            // Positions count from 0: a dial with 4 looks has positions 0 to 3, so an answer of 4
            // can never be set.
            if (want < 0 || want >= dial->GetMaxIndex())
              report.errors.push_back(
                  {"dial", at,
                   fmt::format("answer {} of dial {} is position {}, but the dial has looks for positions 0 to {} only",
                               i, ShortPath(*dn), want, dial->GetMaxIndex() - 1)});
          }
        }
        if (dynamic_cast<game::MoveAfterOrderLogicRoomManager*>(c.get())) {
          const auto answers = listOf(*fieldValue(*c, "answers", a));
          const auto buttons = listOf(*fieldValue(*c, "orderButtons", b));
          // The button types the player can press. They are compared as enum names, just as the
          // answers are written in the scene.
          std::set<std::string> types;
          for (auto& p : buttons) {
            eng::Node* bn = byPath(p);
            auto* ob = bn ? bn->GetComponent<game::OrderLogicButton>() : nullptr;
            eng::SceneValue t;
            // An entry that leads to no order button adds no type, so it shows up only if an
            // answer needs that type.
            if (ob) types.insert(fieldValue(*ob, "buttonType", t)->scalar);
          }
          for (auto& want : answers)
            if (!types.count(want))
              report.errors.push_back(
                  {"order", at, fmt::format("the answer presses {}, but no order button of the puzzle is {}", want, want)});
          const auto inputs = listOf(*fieldValue(*c, "inputs", s));
          eng::SceneValue ci;
          const auto lamps = listOf(*fieldValue(*c, "circleImages", ci));
          // inputs must be as long as the longer of the two lists: with 4 answers and 5 lamps, 4
          // inputs are reported.
          if (inputs.size() < answers.size() || inputs.size() < lamps.size())
            report.errors.push_back({"order", at,
                                     fmt::format("inputs has {} entries; it needs one per answer ({}) and per lamp ({})",
                                                 inputs.size(), answers.size(), lamps.size())});
        }
        if (dynamic_cast<game::SortRoomManager*>(c.get())) {
          const eng::SceneValue* answersV = fieldValue(*c, "answers", a);
          const eng::SceneValue* platesV = fieldValue(*c, "sortParams", b);
          const std::size_t nAnswers = answersV->items.size();
          // Spare answers are allowed here, but they raise the number of pictures each plate needs
          // below.
          if (nAnswers < platesV->items.size())
            report.errors.push_back({"sort", at,
                                     fmt::format("{} plates but {} answers: every plate needs an answer",
                                                 platesV->items.size(), nAnswers)});
          for (auto& item : answersV->items)
            if (item.scalar == "Item001")
              report.errors.push_back(
                  {"sort", at, "Item001 cannot lie on a plate (its number 0 means an empty plate)"});
          for (std::size_t i = 0; i < platesV->items.size(); ++i) {
            const eng::SceneValue* sprites = platesV->items[i].Find("ItemSprites");
            // A plate without the list counts as having no pictures, so it is reported as soon as
            // there is an answer.
            const std::size_t n = sprites ? sprites->items.size() : 0;
            if (n < nAnswers)
              report.errors.push_back({"sort", at,
                                       fmt::format("plate {} has {} item pictures for {} answers", i, n, nAnswers)});
          }
        }
      }
    });
  }
}

// To be called after a successful Run, once play has ended: the picture check also wants the items
// that were actually got. checkTexts fills the tables MissingText needs.
void StaticChecker::Finish(const PlayFacts& facts, Report& report) {
  checkRequired(report);
  (void)facts;
  checkItemPictures(report, facts);
  checkTexts(report, facts);
}

// Reports needed items that nothing gives. It compares sets only and says nothing about whether
// the item can be got in time.
void StaticChecker::checkRequired(Report& report) {
  std::set<int> given;
  for (auto& g : given_) given.insert(g.id);
  for (auto& g : codeGiven_) given.insert(g.id);
  // The same item at the same place is told once, while different places that need it each get a
  // finding.
  std::set<std::pair<int, std::string>> told;
  for (auto& r : required_) {
    if (given.count(r.id) || !told.insert({r.id, r.where}).second) continue;
    report.errors.push_back({"use", r.where,
                             fmt::format("needs {}, which nothing in the stage gives (no pick-up, gift or code of "
                                         "the stage's StageContent)",
                                         ItemName(r.id))});
  }
}

void StaticChecker::checkItemPictures(Report& report, const PlayFacts& facts) {
  if (!hasItemManager_) return;
  // Keyed by item, with the first place that mentions it. Items from play are added last, so
  // "reached in play" appears only for those the scene and its code do not mention.
  std::map<int, std::string> items;
  for (auto& m : mentioned_) items.emplace(m.id, m.where);
  for (int id : facts.itemsGot) items.emplace(id, "reached in play");
  for (auto& [id, w] : items) {
    // The item number is the index: with 20 entries, Item021 has number 20 and is past the end.
    if (id >= static_cast<int>(itemImages_.size()) || itemImages_[id].empty())
      report.errors.push_back({"item", w,
                               fmt::format("{} has no picture in ItemManager.itemImages (entry {} of {})", ItemName(id),
                                           id, itemImages_.size())});
  }
}

// Takes every language that has a table in either folder and requires it in both, then looks up
// each collected text id in it.
void StaticChecker::checkTexts(Report& report, const PlayFacts& facts) {
  const std::map<int, std::string>& ids = textIds_;
  if (!showsText_) return;  // no text element, hint dialog or text manager in the scene
  // Shipped languages: every table of the common folder and of the stage's.
  const fs::path base = options_.assetRoot / "LocalizeText";
  std::set<std::string> languages;
  for (const fs::path& dir : {base / "Common", base / languageDir_}) {
    // With the error code, a folder that does not exist yields no entries instead of an exception.
    std::error_code ec;
    for (auto& e : fs::directory_iterator(dir, ec))
      if (e.path().extension() == ".txt") languages.insert(e.path().stem().string());
  }
  if (languages.empty()) {
    report.errors.push_back({"text", "LocalizeText", "the scene shows texts, but no language table exists"});
    // Remembered for MissingText, which would otherwise find no tables and report nothing missing.
    noLanguages_ = true;
    return;
  }
  eng::TextResources resources(options_.assetRoot);
  for (auto& lang : languages) {
    std::map<int, std::string> common, stage;
    bool ok = true;
    // Both tables are tried even if the first one fails, so one run shows the problems of both.
    for (auto [dir, table] : {std::pair<std::string, std::map<int, std::string>*>{"Common", &common},
                              std::pair<std::string, std::map<int, std::string>*>{languageDir_, &stage}}) {
      const std::string res = "LocalizeText/" + dir + "/" + lang;
      auto text = resources.Read(res);
      if (!text) {
        report.errors.push_back({"text", res + ".txt", fmt::format("no {} table in {}", lang, dir)});
        ok = false;
        continue;
      }
      try {
        game::TextManager::SetLangDict(*text, *table);
      } catch (const std::exception& e) {
        report.errors.push_back({"text", res + ".txt",
                                 fmt::format("line {}: {}", table->size() + 1, e.what())});
        ok = false;
      }
    }
    // A language with an unreadable table is left out of tables_, so it does not add a finding for
    // every id.
    if (!ok) continue;
    tables_[lang] = {common, stage};
    for (auto& [id, text] : stage)
      if (common.count(id))
        report.errors.push_back({"text", "LocalizeText/" + languageDir_ + "/" + lang + ".txt",
                                 fmt::format("id {} is also in the common table, whose text wins", id)});
    for (auto& [id, w] : ids) {
      auto c = common.find(id);
      auto s = stage.find(id);
      // An entry with empty text counts as missing; one non-empty text in either table is enough.
      const bool has = (c != common.end() && !c->second.empty()) || (s != stage.end() && !s->second.empty());
      if (!has) report.errors.push_back({"text", w, fmt::format("text id {} has no {} text", id, lang)});
    }
  }
}

// Lists the languages without a text for an id, also for ids that were not collected from the
// scene. It reads the tables checkTexts has stored, so before Finish the list is empty.
std::vector<std::string> StaticChecker::MissingText(int id) const {
  std::vector<std::string> out;
  if (!showsText_) return out;
  // There is no language to name in this case, so a general entry stands in and the result is not
  // empty.
  if (noLanguages_) out.push_back("any language");
  for (auto& [lang, t] : tables_) {
    auto c = t.common.find(id);
    auto s = t.stage.find(id);
    if (!((c != t.common.end() && !c->second.empty()) || (s != t.stage.end() && !s->second.empty())))
      out.push_back(lang);
  }
  return out;
}

}  // namespace escape_check
