#include "tools/escape_check/explorer.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <limits>
#include <memory>
#include <queue>
#include <typeinfo>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/save_store.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/sound.h"
#include "engine/ui.h"
#include "game/core/data_manager.h"
#include "game/core/original_manager.h"
#include "game/items/item_button.h"
#include "game/items/item_dialog.h"
#include "game/items/item_got_button.h"
#include "game/items/item_manager.h"
#include "game/items/item_used_button.h"
#include "game/rooms/arrow_button.h"
#include "game/rooms/event_button.h"
#include "game/rooms/logic_base_button.h"
#include "game/rooms/logic_check_base_button.h"
#include "game/rooms/move_after_order_logic_room_manager.h"
#include "game/rooms/order_logic_button.h"
#include "game/rooms/room.h"
#include "game/rooms/room_manager.h"
#include "game/rooms/sort_room_manager.h"
#include "game/rooms/zoom_button.h"
#include "game/ui/game_manager.h"
#include "game/ui/title_manager.h"
#include "tools/escape_check/scene_walk.h"
#include "tools/escape_check/steps.h"
#include "tools/escape_check/view_compare.h"

namespace escape_check {

namespace {

// Restoring a state sets the entered presses of an order puzzle, which the
// puzzle keeps to itself and its subclasses.

struct OrderAccess : game::MoveAfterOrderLogicRoomManager {
  static void DoReset(game::MoveAfterOrderLogicRoomManager& m) { (m.*(&OrderAccess::Reset))(); }
  static void DoPress(game::MoveAfterOrderLogicRoomManager& m, game::OrderButtonTypes t) {
    (m.*(&OrderAccess::TapOrderButton))(t);
  }
};

using Clock = std::chrono::steady_clock;
constexpr int kSettleFrames = 120 * eng::kStepsPerSecond;  // an animation longer than 2 minutes is a fault
constexpr int kSavedLists = game::DataManager::BELONGING_NUM + game::DataManager::ITEM_NUM + game::DataManager::FLAG_NUM;

enum class ButtonKind { Slot, Arrow, Plain, Hot, Check, Dial, Order, OrderEnter, Service };

struct ButtonInfo {
  eng::Node* node = nullptr;
  eng::Button* button = nullptr;
  ButtonKind kind = ButtonKind::Plain;
  std::string path;
  bool closeUpAction = false;  // a button of the close-up other than its close button
  int plateWants = -1;         // a sort plate: the item its answer wants
  int plateFlag = -1;          // and the flag cell that holds its item
};

struct OrderInfo {
  game::MoveAfterOrderLogicRoomManager* manager = nullptr;
  std::vector<std::string> answerPaths;  // the button to press for each answer
  std::string enterPath;
};

struct CheckInfo {
  std::vector<game::LogicBaseButton*> dials;
  std::vector<std::string> dialPaths;
  std::vector<int> answers;
};

// Everything about the game that a state is made of, read from it at once.
// Records keep it split: the saved lists and puzzle inputs once per save
// state, the rest (Local) per state.
struct Snapshot {
  std::vector<int> belonging, items, flags;
  std::vector<char> reset;
  std::vector<int> dials;
  std::vector<std::vector<int>> orders;
  int room = -1;
  std::string previous;
  int selected = -1;
  int closeUp = -1;  // item of the open close-up
  int zoomed = -1;   // item of the zoomed slot (none after a close-up transformation)
};

struct Local {
  int room = -1, closeUp = -1, zoomed = -1, selected = -1;
  int previous = -1;  // interned name of the room last left
  int reset = -1;     // interned input-reset bits
};

// Three parts of a state stay out of its key because they cannot change
// what any later action does:
// - the selection while no close-up is open: every action sets the selection
//   it needs first, so states that differ only in it have the same futures;
// - the name of the room last left: rooms read it when they are shown, and
//   what they make of it shows in which buttons can be tapped (in the key);
//   the next move overwrites it;
// - the input-reset bits: a puzzle whose bit is still set has its dials at
//   their first position anyway, so resetting them changes nothing.
// The record keeps all three, so that a state is restored exactly as it was
// first reached.
struct StateKey {
  int save, room, closeUp, zoomed, selected, surface;
  friend bool operator==(const StateKey&, const StateKey&) = default;
};

struct StateKeyHash {
  std::size_t operator()(const StateKey& k) const {
    std::size_t h = 1469598103934665603ull;
    for (int v : {k.save, k.room, k.closeUp, k.zoomed, k.selected, k.surface}) h = (h ^ static_cast<unsigned>(v)) * 1099511628211ull;
    return h;
  }
};

struct IntsHash {
  std::size_t operator()(const std::vector<int>& v) const {
    return std::hash<std::string_view>()(std::string_view(reinterpret_cast<const char*>(v.data()), v.size() * sizeof(int)));
  }
};

// Values stored once and named by their index.
template <class T, class Hash = std::hash<T>>
class Interner {
 public:
  int Of(const T& v) {
    auto [it, fresh] = ids_.emplace(v, static_cast<int>(values_.size()));
    if (fresh) values_.push_back(v);
    return it->second;
  }
  const T& operator[](int id) const { return values_[static_cast<std::size_t>(id)]; }
  const std::vector<T>& All() const { return values_; }

 private:
  std::vector<T> values_;
  std::unordered_map<T, int, Hash> ids_;
};

enum class ActionKind : std::uint8_t { Tap, Zoom, Close, Solve, Order };

struct Action {
  ActionKind kind = ActionKind::Tap;
  int button = -1;      // index into buttons (Tap, Solve)
  int item = -1;        // item to select first (Tap), or to zoom (Zoom)
  bool select = false;  // Tap: set the selection to item first
  int order = -1;       // Order
};

struct Edge {
  int to = -1;
  int taps = -1;  // interned tap sequence
};

struct State {
  int save = -1;  // its save state
  Local local;
  int surface = -1;  // interned clickable buttons when first reached
  int parent = -1;   // the state it was first reached from (shortest after the search)
  Action via;
  int taps = -1;   // interned taps of via (of the shortest edge after the search)
  int hints = -1;  // interned selector result there
  long dist = 0;   // taps from the start (after the search)
  bool goal = false;
  bool expanded = false;
  signed char snapshotOk = -1;  // -1 unknown, 0 its record does not restore it, 1 it does
  std::vector<Edge> next;
};

// A state as reached by an action that changed the save: the transitions
// out of a save state wait until its moves are chosen. Its saved lists are
// those of its move.
struct Arrival {
  int from = -1;
  Action via;
  int taps = -1;
  Local local;
  int surface = -1;
  int hints = -1;
  bool goal = false;
  bool added = false;
};

// The arrivals of a save state that lead to one other save state.
struct Move {
  std::vector<int> vec;                      // its target's saved lists and puzzle inputs
  std::vector<int> arrivals;
  std::vector<std::pair<int, int>> changes;  // (entry of canonVec, new value)
  bool goal = false;
  bool consumes = false;  // takes a held item away
  std::vector<int> takes;  // items it puts into a slot
};

// The states that share saved lists and puzzle inputs and differ only in
// where the player stands and what is shown: navigation keeps a save state.
struct SaveState {
  std::vector<int> vec;
  std::vector<int> canon;  // canonVec
  int progress = 0;        // steps done: the order of a search for the goal
  std::vector<int> members;
  std::deque<int> pending;  // members not yet expanded
  std::vector<Arrival> arrivals;
  std::vector<Move> moves;
  std::unordered_multimap<std::size_t, int> moveOf;  // by the hash of the target's vec
  int kept = -1;  // the one move explored, or -1: all of them
  bool decided = false;
  bool queued = false;
  std::vector<int> confirmHere;  // save states kept to their move into this one
  // Per item: whether its close-up offers anything to tap. What a close-up
  // shows depends on the item and the saved lists, not on where the player
  // stands, so one look per save state is enough.
  std::map<int, bool> closeUpActs;
};

// A saved change from a state that the room view does not show.
struct Unseen {
  int from = -1;
  int taps = -1;
  std::string what;
};

class Explorer {
 public:
  Explorer(const Options& options, eng::TestDriver& driver, Report& report)
      : options_(options), drv_(driver), report_(report) {}

  ExploreOutcome Run();

 private:
  bool setup();
  void collectButtons();
  bool settle();
  bool blocked() const;
  bool isGoal() const;
  Snapshot capture() const;
  std::vector<int> clickable() const;
  bool tappable(eng::Node& node) const;
  std::vector<Action> actions(const std::vector<int>& surface) const;
  bool perform(const Action& a, std::vector<std::string>& taps);
  bool tap(const std::string& path, std::vector<std::string>& taps);
  bool tapSlot(int item, std::vector<std::string>& taps);
  game::ItemButton* slotOf(int item) const;
  int zoomedItem() const;
  int closeUpItem() const;
  bool closeUpHasActions() const;
  void restoreSnapshot(const Snapshot& s);
  bool restore(int id);
  StateKey keyOf(int save, const Local& l, int surface) const;
  bool matches(int id);
  std::vector<std::string> pathTo(int id) const;
  std::vector<std::string> tapsOf(int seq) const;
  StateReport describe(int id) const;
  void observe(int id, const std::vector<int>& hints);
  void checkLog(int from);
  std::vector<int> saveVec(const Snapshot& s) const;
  std::vector<int> canonVec(const Snapshot& s) const;
  void setSave(const std::vector<int>& v, Snapshot& s) const;
  Snapshot snapshotOf(const std::vector<int>& vec, const Local& l) const;
  Snapshot snapshotOf(int id) const { return snapshotOf(saves_[states_[id].save].vec, states_[id].local); }
  Local localOf(const Snapshot& s);
  int saveOf(std::vector<int>&& vec, const Snapshot& s);
  int findSave(const std::vector<int>& vec) const;
  std::vector<int> canonOf(const std::vector<int>& vec) const;
  int addState(int from, const Action& via, int taps, int save, const Local& l, int surface, bool goal, int hints);
  void link(int from, int to, int taps);
  void expandLocal(int save);
  void addArrival(int save, std::vector<int>&& to, const Snapshot& snap, Arrival&& a);
  void decide(int save);
  int chooseMove(int save);
  bool localStronglyConnected(int save) const;
  bool commutes(int save, int keep, int other);
  bool confirmed(int save, int at) const;
  void addMove(int save, int move);
  void slotsFull(int id);
  void boundReached(int from);
  void queueSave(int save);
  // Searching for something (the goal, steps) rather than exploring all.
  bool searching() const { return options_.stopAtGoal || !options_.stopWhenMade.empty(); }
  int nextSave();
  void shortestPaths();
  std::vector<int> stepsMade(const std::vector<int>& from, const std::vector<int>& to, bool goal) const;
  void witness(int from, const std::vector<int>& made, int hintsAfter);
  bool forbidden(const std::vector<int>& made) const;
  void checkSeen(int from, const std::vector<int>& to, int taps);
  std::string changeText(const std::vector<int>& from, const std::vector<int>& to) const;

  const Options& options_;
  eng::TestDriver& drv_;
  Report& report_;
  ExploreOutcome out_;

  game::GameManager* gm_ = nullptr;
  game::RoomManager* rm_ = nullptr;
  game::ItemManager* im_ = nullptr;
  game::DataManager* dm_ = nullptr;
  game::OriginalManager* om_ = nullptr;
  std::vector<ButtonInfo> buttons_;
  std::map<eng::Node*, int> buttonIndex_;
  std::vector<game::Room*> rooms_;
  std::map<const game::Room*, int> roomIndex_;
  std::vector<game::LogicBaseButton*> dials_;
  std::vector<OrderInfo> orders_;
  std::map<int, CheckInfo> checks_;  // by button index
  int goalFlag_ = -1, goalItem_ = -1;
  bool goalProgress_ = false;

  std::vector<State> states_;
  std::unordered_map<StateKey, int, StateKeyHash> byKey_;
  std::vector<SaveState> saves_;
  std::unordered_multimap<std::size_t, int> saveByKey_;  // by the hash of the vec
  std::deque<int> saveQueue_;
  std::priority_queue<std::pair<int, long>> saveRanks_;  // (progress, -order) when searching for the goal
  long queued_ = 0;
  int expanding_ = -1;  // the save state whose states are being expanded
  bool full_ = false, stop_ = false, found_ = false;
  std::vector<std::size_t> orderWidth_;
  std::vector<std::string> tapNames_;
  std::unordered_map<std::string, int> tapId_;
  Interner<std::vector<int>, IntsHash> tapSeqs_, surfaces_, hintResults_;
  Interner<std::string> roomNames_, resets_;
  std::map<int, std::vector<int>> hintStates_;  // by text id
  std::vector<int> noHint_;
  std::map<std::tuple<int, std::vector<int>, int, int>, int> witnessOf_;  // -> index, with the from state
  std::vector<int> witnessFrom_;
  std::set<int> targetsMade_;  // of options_.stopWhenMade
  int refused_ = 0;            // pick-ups the full slots refused so far
  int fullSlotsAt_ = -1;       // the first state where that happened
  std::unique_ptr<ViewComparer> views_;
  int framed_ = -1;  // the state whose frame is in before_
  std::vector<eng::DrawItem> before_;
  // By the tap that made the change (a hot spot belongs to one room; a
  // close-up button is the same wherever the close-up opens) and the change.
  std::map<std::tuple<std::string, std::string>, Unseen> unseen_;
  std::chrono::steady_clock::time_point start_;
  int live_ = -1;  // the state the game is in now, -1 when unknown
  std::size_t logErrors_ = 0;
  std::set<std::string> toldErrors_;
};

bool Explorer::setup() {
  // Nothing the exploration saves is meant to last, and a saved state it
  // starts from must stay as it was.
  drv_.GetEngine().Saves().KeepWritesInMemory();
  try {
    drv_.Load(options_.sceneFile);
  } catch (const std::exception& e) {
    report_.errors.push_back({"load", options_.sceneFile, e.what()});
    return false;
  }
  if (!game::GameManager::Exists() || !game::RoomManager::Exists() || !game::ItemManager::Exists() ||
      !game::DataManager::Exists()) {
    report_.errors.push_back({"explore", options_.sceneFile,
                              "the scene has no GameManager, RoomManager, ItemManager and DataManager: it is not a "
                              "stage scene"});
    return false;
  }
  gm_ = &game::GameManager::Instance();
  rm_ = &game::RoomManager::Instance();
  im_ = &game::ItemManager::Instance();
  dm_ = &game::DataManager::Instance();
  om_ = game::OriginalManager::Find();
  if (options_.goal.rfind("flag:", 0) == 0) {
    goalFlag_ = ParseFlagName(options_.goal.substr(5));
    if (goalFlag_ < 0) {
      report_.errors.push_back({"explore", options_.goal, "the goal names no flag (LogicFlagNNN)"});
      return false;
    }
  } else if (options_.goal.rfind("item:", 0) == 0) {
    goalItem_ = ParseItemName(options_.goal.substr(5));
    if (goalItem_ < 0) {
      report_.errors.push_back({"explore", options_.goal, "the goal names no item (ItemNNN)"});
      return false;
    }
  } else if (options_.goal == "progress") {
    goalProgress_ = true;
  } else if (options_.goal != "clear") {
    report_.errors.push_back({"explore", options_.goal, "unknown goal: clear, flag:LogicFlagNNN or item:ItemNNN"});
    return false;
  }
  collectButtons();
  if (options_.visibleChanges) views_ = std::make_unique<ViewComparer>(options_.assetRoot);
  logErrors_ = eng::Log::ErrorCount();
  // Enter the game as the title view's start button does (a scene without a
  // title view: as a play script does), and let the screen fade end.
  if (game::ScreenManager* screens = game::FindScreenManager()) screens->ShowGame();
  else gm_->ShowGame();
  drv_.Advance(1.0f);
  if (!settle()) {
    report_.errors.push_back({"explore", "start", "input stays blocked after the game view opened"});
    return false;
  }
  return true;
}

void Explorer::collectButtons() {
  eng::Node* game = gm_->game.Get();
  eng::Node* common = gm_->commonUI.Get();
  auto under = [](eng::Node* n, eng::Node* ancestor) {
    for (; ancestor && n; n = n->Parent())
      if (n == ancestor) return true;
    return false;
  };
  std::vector<eng::Node*> dialogs{gm_->hintDialog.Get(), gm_->clearDialog.Get(), gm_->reviewDialog.Get(),
                                  gm_->helpDialog.Get()};
  eng::Node* closeUp = gm_->itemDialog.Get();
  std::set<eng::Node*> orderEnter;
  eng::Scene* scene = drv_.GetEngine().Scenes().Active();
  for (auto& root : scene->Roots()) {
    WalkNodes(*root, [&](eng::Node& n) {
      if (auto* room = n.GetComponent<game::Room>()) {
        roomIndex_[room] = static_cast<int>(rooms_.size());
        rooms_.push_back(room);
      }
      for (auto& c : n.Components()) {
        if (auto* d = dynamic_cast<game::LogicBaseButton*>(c.get())) dials_.push_back(d);
        if (auto* m = dynamic_cast<game::MoveAfterOrderLogicRoomManager*>(c.get())) {
          OrderInfo info;
          info.manager = m;
          const eng::TypeInfo* t = eng::TypeRegistry::Of(*m);
          const eng::SceneValue answers = t->Field("answers")->write(t->self(m));
          const eng::SceneValue presses = t->Field("orderButtons")->write(t->self(m));
          const eng::SceneValue enter = t->Field("orderAnswerButton")->write(t->self(m));
          for (auto& want : answers.items) {
            std::string path;
            for (auto& p : presses.items) {
              eng::Node* bn = drv_.Find(p.scalar);
              auto* ob = bn ? bn->GetComponent<game::OrderLogicButton>() : nullptr;
              if (ob && want.scalar == eng::EnumName(ob->ButtonType())) path = p.scalar;
            }
            info.answerPaths.push_back(path);
          }
          info.enterPath = enter.scalar;
          if (eng::Node* e = drv_.Find(enter.scalar)) orderEnter.insert(e);
          orderWidth_.push_back(std::max(info.answerPaths.size(), m->Inputs().size()));
          orders_.push_back(std::move(info));
        }
      }
    });
  }
  for (auto& root : scene->Roots()) {
    WalkNodes(*root, [&](eng::Node& n) {
      auto* button = n.GetComponent<eng::Button>();
      if (!button || !under(&n, game)) return;
      ButtonInfo b;
      b.node = &n;
      b.button = button;
      b.path = n.Path();
      b.closeUpAction = under(&n, closeUp) && !n.GetComponent<game::ItemDialogCloseButton>();
      bool service = false;
      for (auto* d : dialogs) service = service || under(&n, d);
      if (n.GetComponent<game::ItemButton>()) b.kind = ButtonKind::Slot;
      else if (n.GetComponent<game::ArrowButton>()) b.kind = ButtonKind::Arrow;
      else if (service || under(&n, common)) b.kind = ButtonKind::Service;
      else if (n.GetComponent<game::LogicBaseButton>()) b.kind = ButtonKind::Dial;
      else if (n.GetComponent<game::OrderLogicButton>()) b.kind = ButtonKind::Order;
      else if (orderEnter.count(&n)) b.kind = ButtonKind::OrderEnter;
      else if (n.GetComponent<game::LogicCheckBaseButton>()) b.kind = ButtonKind::Check;
      else if (n.GetComponent<game::ZoomButton>() || n.GetComponent<game::ItemGotButton>()) b.kind = ButtonKind::Plain;
      else if (n.GetComponent<game::EventButton>() || n.GetComponent<game::ItemUsedButton>() || under(&n, closeUp))
        b.kind = ButtonKind::Hot;
      else b.kind = ButtonKind::Hot;
      const int index = static_cast<int>(buttons_.size());
      buttonIndex_[&n] = index;
      if (b.kind == ButtonKind::Check) {
        auto* check = n.GetComponent<game::LogicCheckBaseButton>();
        const eng::TypeInfo* t = eng::TypeRegistry::Of(*check);
        const eng::SceneValue dials = t->Field("buttons")->write(t->self(check));
        const eng::SceneValue answers = t->Field("answers")->write(t->self(check));
        CheckInfo info;
        for (std::size_t i = 0; i < dials.items.size(); ++i) {
          eng::Node* dn = drv_.Find(dials.items[i].scalar);
          info.dials.push_back(dn ? dn->GetComponent<game::LogicBaseButton>() : nullptr);
          info.dialPaths.push_back(dials.items[i].scalar);
          info.answers.push_back(i < answers.items.size() ? std::atoi(answers.items[i].scalar.c_str()) : 0);
        }
        checks_[index] = std::move(info);
      }
      buttons_.push_back(std::move(b));
    });
  }
  for (auto& root : scene->Roots()) {
    WalkNodes(*root, [&](eng::Node& n) {
      for (auto& comp : n.Components()) {
        if (!dynamic_cast<game::SortRoomManager*>(comp.get())) continue;
        const eng::TypeInfo* t = eng::TypeRegistry::Of(*comp);
        const eng::SceneValue plates = t->Field("sortParams")->write(t->self(comp.get()));
        const eng::SceneValue answers = t->Field("answers")->write(t->self(comp.get()));
        for (std::size_t i = 0; i < plates.items.size() && i < answers.items.size(); ++i) {
          const eng::SceneValue* button = plates.items[i].Find("SortButton");
          const eng::SceneValue* flag = plates.items[i].Find("SortLogicFlag");
          eng::Node* bn = button ? drv_.Find(button->scalar) : nullptr;
          auto it = bn ? buttonIndex_.find(bn) : buttonIndex_.end();
          if (it == buttonIndex_.end() || !flag) continue;
          buttons_[it->second].plateWants = ParseItemName(answers.items[i].scalar);
          buttons_[it->second].plateFlag = ParseFlagName(flag->scalar);
        }
      }
    });
  }
}

bool Explorer::blocked() const {
  const eng::PanelGroup* items = gm_->itemDialogCanvasGroup.Get();
  const eng::Node* itemUI = gm_->itemUI.Get();
  return (items && !items->interactable) || (itemUI && !itemUI->ActiveInHierarchy());
}

bool Explorer::isGoal() const {
  if (goalProgress_) {
    if (const eng::Node* clear = gm_->clearDialog.Get(); clear && clear->ActiveInHierarchy()) return true;
    for (std::size_t i = 0; i < options_.goalItems.size(); ++i) {
      const auto item = static_cast<game::ItemTypes>(i);
      if ((options_.goalItems[i] == 1 && !dm_->GotItem(item)) || (options_.goalItems[i] == 2 && !dm_->UsedItem(item)))
        return false;
    }
    for (std::size_t i = 0; i < options_.goalFlags.size(); ++i)
      if (options_.goalFlags[i] == 1 && !dm_->IsClearFlag(static_cast<game::LogicFlags>(i))) return false;
    return true;
  }
  if (goalFlag_ >= 0) return dm_->IsClearFlag(static_cast<game::LogicFlags>(goalFlag_));
  if (goalItem_ >= 0) return dm_->GotItem(static_cast<game::ItemTypes>(goalItem_));
  const eng::Node* clear = gm_->clearDialog.Get();
  return clear && clear->ActiveInHierarchy();
}

game::ItemButton* Explorer::slotOf(int item) const {
  for (auto& h : im_->itemButtons)
    if (auto* b = h.Get(); b && static_cast<int>(b->GetItemType()) == item) return b;
  return nullptr;
}

bool Explorer::closeUpHasActions() const {
  for (int b : clickable())
    if (buttons_[b].closeUpAction) return true;
  return false;
}

int Explorer::closeUpItem() const {
  const eng::Node* dialog = gm_->itemDialog.Get();
  if (!dialog || !dialog->ActiveInHierarchy()) return -1;
  const game::ItemDialog* d = gm_->GetItemDialog();
  return d ? static_cast<int>(d->ItemType) : -1;
}

int Explorer::zoomedItem() const {
  for (auto& h : im_->itemButtons)
    if (auto* b = h.Get(); b && b->GetStatus() == game::ItemButton::ButtonStatus::Zoomed)
      return static_cast<int>(b->GetItemType());
  return -1;
}

Snapshot Explorer::capture() const {
  Snapshot s;
  for (int i = 0; i < game::DataManager::BELONGING_NUM; ++i)
    s.belonging.push_back(static_cast<int>(dm_->GetBelongingItem(i)));
  for (int i = 0; i < game::DataManager::ITEM_NUM; ++i)
    s.items.push_back(static_cast<int>(dm_->GetItemStatus(static_cast<game::ItemTypes>(i))));
  for (int i = 0; i < game::DataManager::FLAG_NUM; ++i) {
    s.flags.push_back(static_cast<int>(dm_->GetFlagStatus(static_cast<game::LogicFlags>(i))));
    s.reset.push_back(dm_->NeedReset(static_cast<game::LogicFlags>(i)) ? 1 : 0);
  }
  for (auto* d : dials_) s.dials.push_back(d->CurrentIndex());
  for (auto& o : orders_) {
    std::vector<int> entered;
    const auto& inputs = o.manager->Inputs();
    for (int i = 0; i < o.manager->EnteredCount() && i < static_cast<int>(inputs.size()); ++i)
      entered.push_back(static_cast<int>(inputs[i]));
    s.orders.push_back(std::move(entered));
  }
  if (game::Room* r = rm_->GetCurrentRoom()) s.room = roomIndex_.at(r);
  s.previous = rm_->GetPreviousRoom();
  s.selected = static_cast<int>(im_->GetSelectedItem());
  s.zoomed = zoomedItem();
  s.closeUp = closeUpItem();
  return s;
}

bool Explorer::tappable(eng::Node& node) const { return eng::WhyNotClickable(node).empty(); }

// Which buttons can be tapped now: the tap targets are collected once for
// all of them (a full hit test per button was half the run time).
std::vector<int> Explorer::clickable() const {
  const std::vector<eng::TapTarget> targets = eng::CollectTapTargets();
  std::vector<int> out;
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const ButtonInfo& b = buttons_[i];
    if (b.button->interactable && eng::IsClickable(*b.node, targets)) out.push_back(static_cast<int>(i));
  }
  return out;
}

std::vector<Action> Explorer::actions(const std::vector<int>& surface) const {
  std::vector<Action> out;
  const bool open = closeUpItem() >= 0;
  const int zoomed = zoomedItem();
  const int selected = static_cast<int>(im_->GetSelectedItem());
  std::vector<int> held;
  for (auto& h : im_->itemButtons)
    if (auto* b = h.Get(); b && b->GetItemType() != game::ItemTypes::None) held.push_back(static_cast<int>(b->GetItemType()));
  std::vector<int> choices;  // selections a hot spot is tried with
  if (!open) {
    choices.push_back(-1);
    choices.insert(choices.end(), held.begin(), held.end());
  } else {
    // Beside an open close-up a tap on a slot selects; nothing deselects.
    choices.push_back(selected);
    for (int i : held)
      if (i != zoomed && i != selected) choices.push_back(i);
  }
  for (int b : surface) {
    switch (buttons_[b].kind) {
      case ButtonKind::Arrow:
      case ButtonKind::Plain: out.push_back({ActionKind::Tap, b}); break;
      case ButtonKind::Hot:
        if (buttons_[b].plateWants >= 0 && !open) {
          // A plate is given the item its answer wants, or emptied: other
          // arrangements only hand items back and forth (the soak tries them).
          const ButtonInfo& plate = buttons_[b];
          const int lying = static_cast<int>(dm_->GetFlagStatus(static_cast<game::LogicFlags>(plate.plateFlag)));
          if (lying > 0) out.push_back({ActionKind::Tap, b, -1, true});
          else if (std::find(held.begin(), held.end(), plate.plateWants) != held.end())
            out.push_back({ActionKind::Tap, b, plate.plateWants, true});
          break;
        }
        for (int s : choices) out.push_back({ActionKind::Tap, b, s, true});
        break;
      case ButtonKind::Check: out.push_back({ActionKind::Solve, b}); break;
      default: break;
    }
  }
  for (std::size_t o = 0; o < orders_.size(); ++o) {
    eng::Node* enter = drv_.Find(orders_[o].enterPath);
    if (enter && enter->ActiveInHierarchy() && eng::WhyNotClickable(*enter).empty())
      out.push_back({ActionKind::Order, -1, -1, false, static_cast<int>(o)});
  }
  for (int i : held) {
    if (i == zoomed) out.push_back({ActionKind::Close, -1, i});
    else out.push_back({ActionKind::Zoom, -1, i});
  }
  return out;
}

// eng::TestDriver::Tap, without its message for a button that cannot be tapped.
bool Explorer::tap(const std::string& path, std::vector<std::string>& taps) {
  eng::Node* n = drv_.Find(path);
  if (!n) return false;
  if (!tappable(*n)) return false;
  drv_.GetEngine().GetInput().PostTap(eng::ElementCentre(*n));
  drv_.Frames(1);
  taps.push_back(path);
  return settle();
}

bool Explorer::tapSlot(int item, std::vector<std::string>& taps) {
  game::ItemButton* slot = slotOf(item);
  return slot && tap(slot->GetNode().Path(), taps);
}

bool Explorer::perform(const Action& a, std::vector<std::string>& taps) {
  const bool open = closeUpItem() >= 0;
  const int selected = static_cast<int>(im_->GetSelectedItem());
  switch (a.kind) {
    case ActionKind::Tap:
      if (a.select && a.item != selected) {
        if (a.item < 0) {
          if (open) return false;  // beside an open close-up nothing deselects
          if (!tapSlot(selected, taps) || !tapSlot(selected, taps)) return false;  // zoom, then close
        } else if (!tapSlot(a.item, taps)) {
          return false;
        }
      }
      return tap(buttons_[a.button].path, taps);
    case ActionKind::Zoom:
      if (selected != a.item && !tapSlot(a.item, taps)) return false;
      return tapSlot(a.item, taps);
    case ActionKind::Close: return tapSlot(a.item, taps);
    case ActionKind::Solve: {
      const CheckInfo& c = checks_.at(a.button);
      for (std::size_t i = 0; i < c.dials.size(); ++i) {
        game::LogicBaseButton* d = c.dials[i];
        if (!d || d->GetMaxIndex() <= 0) return false;
        const int max = d->GetMaxIndex();
        const int want = ((c.answers[i] % max) + max) % max;
        for (int guard = 0; d->CurrentIndex() != want && guard < max; ++guard)
          if (!tap(c.dialPaths[i], taps)) return false;
      }
      return tap(buttons_[a.button].path, taps);
    }
    case ActionKind::Order: {
      const OrderInfo& o = orders_[a.order];
      const int n = static_cast<int>(o.answerPaths.size());
      for (auto& p : o.answerPaths)
        if (p.empty()) return false;
      // A partly entered sequence is filled up first: the press after a
      // full entry starts a new one.
      const int entered = o.manager->EnteredCount();
      if (entered > 0 && entered < n)
        for (int i = entered; i < n; ++i)
          if (!tap(o.answerPaths[0], taps)) return false;
      for (auto& p : o.answerPaths)
        if (!tap(p, taps)) return false;
      return tap(o.enterPath, taps);
    }
  }
  return false;
}

void Explorer::restoreSnapshot(const Snapshot& s) {
  gm_->HideItemDialog();
  gm_->HideClearDialog();
  rm_->MoveTitle();
  eng::SaveStore& store = drv_.GetEngine().Saves();
  const Snapshot now = capture();
  const std::string& file = dm_->FilePath();
  bool changed = false;
  if (now.belonging != s.belonging) store.Set(file, "item_belonging", s.belonging), changed = true;
  if (now.items != s.items) store.Set(file, "item_status", s.items), changed = true;
  if (now.flags != s.flags) store.Set(file, "flag_status", s.flags), changed = true;
  if (changed) dm_->Load();
  dm_->ResetInput();
  for (std::size_t i = 0; i < s.reset.size(); ++i)
    if (!s.reset[i]) dm_->SaveInput(static_cast<game::LogicFlags>(i));
  gm_->ShowUI();
  im_->ResetItemButtons();
  for (std::size_t i = 0; i < dials_.size(); ++i) {
    game::LogicBaseButton* d = dials_[i];
    if (d->CurrentIndex() == s.dials[i]) continue;
    d->ResetInput();
    for (int k = 0; k < s.dials[i]; ++k) d->OnClicked();
  }
  for (std::size_t i = 0; i < orders_.size(); ++i) {
    if (now.orders[i] == s.orders[i]) continue;
    OrderAccess::DoReset(*orders_[i].manager);
    for (int t : s.orders[i]) OrderAccess::DoPress(*orders_[i].manager, static_cast<game::OrderButtonTypes>(t));
  }
  rm_->RestorePreviousRoom(s.previous);
  if (s.room >= 0) rm_->MoveRoom(rooms_[s.room]);
  settle();
  if (s.zoomed >= 0) {
    if (auto* slot = slotOf(s.zoomed)) {
      slot->OnClicked();
      slot->OnClicked();
    }
  } else if (s.closeUp >= 0) {
    gm_->ShowItemDialog(static_cast<game::ItemTypes>(s.closeUp));
  }
  if (s.selected >= 0 && s.selected != s.zoomed)
    if (auto* slot = slotOf(s.selected)) slot->OnClicked();
  drv_.GetEngine().Sound().ClearHistory();
}


StateKey Explorer::keyOf(int save, const Local& l, int surface) const {
  return {save, l.room, l.closeUp, l.zoomed, l.closeUp >= 0 ? l.selected : -2, surface};
}

// The saved lists and puzzle inputs of a snapshot as one vector: what a
// move changes is a set of its entries.
std::vector<int> Explorer::saveVec(const Snapshot& s) const {
  std::vector<int> v;
  v.reserve(kSavedLists + s.dials.size() + orderWidth_.size() * 4);
  v.insert(v.end(), s.belonging.begin(), s.belonging.end());
  v.insert(v.end(), s.items.begin(), s.items.end());
  v.insert(v.end(), s.flags.begin(), s.flags.end());
  v.insert(v.end(), s.dials.begin(), s.dials.end());
  for (std::size_t i = 0; i < s.orders.size(); ++i) {
    v.push_back(static_cast<int>(s.orders[i].size()));
    for (std::size_t k = 0; k < orderWidth_[i]; ++k) v.push_back(k < s.orders[i].size() ? s.orders[i][k] : -1);
  }
  return v;
}

// The same with the held items as a set: which slot an item lies in depends
// only on the order things were picked up, and no game logic reads it, so
// moves are compared up to the order of the slots.
std::vector<int> Explorer::canonVec(const Snapshot& s) const {
  std::vector<int> held(s.items.size(), 0);
  for (int i : s.belonging)
    if (i >= 0 && static_cast<std::size_t>(i) < held.size()) held[static_cast<std::size_t>(i)] = 1;
  std::vector<int> v = saveVec(s);
  v.erase(v.begin(), v.begin() + static_cast<long>(s.belonging.size()));
  v.insert(v.begin(), held.begin(), held.end());
  return v;
}


// canonVec of the saved lists and puzzle inputs as a save state keeps them.
std::vector<int> Explorer::canonOf(const std::vector<int>& vec) const {
  std::vector<int> v(static_cast<std::size_t>(game::DataManager::ITEM_NUM), 0);
  for (int i = 0; i < game::DataManager::BELONGING_NUM; ++i)
    if (const int held = vec[static_cast<std::size_t>(i)]; held >= 0 && held < game::DataManager::ITEM_NUM)
      v[static_cast<std::size_t>(held)] = 1;
  v.insert(v.end(), vec.begin() + game::DataManager::BELONGING_NUM, vec.end());
  return v;
}

void Explorer::setSave(const std::vector<int>& v, Snapshot& s) const {
  auto it = v.begin();
  auto take = [&it](std::vector<int>& out) {
    std::copy(it, it + static_cast<long>(out.size()), out.begin());
    it += static_cast<long>(out.size());
  };
  take(s.belonging);
  take(s.items);
  take(s.flags);
  take(s.dials);
  for (std::size_t i = 0; i < s.orders.size(); ++i) {
    const int n = *it++;
    s.orders[i].assign(it, it + n);
    it += static_cast<long>(orderWidth_[i]);
  }
}

Snapshot Explorer::snapshotOf(const std::vector<int>& vec, const Local& l) const {
  Snapshot s;
  s.belonging.resize(game::DataManager::BELONGING_NUM);
  s.items.resize(game::DataManager::ITEM_NUM);
  s.flags.resize(game::DataManager::FLAG_NUM);
  s.dials.resize(dials_.size());
  s.orders.resize(orders_.size());
  setSave(vec, s);
  if (l.reset >= 0) s.reset.assign(resets_[l.reset].begin(), resets_[l.reset].end());
  s.room = l.room;
  if (l.previous >= 0) s.previous = roomNames_[l.previous];
  s.selected = l.selected;
  s.closeUp = l.closeUp;
  s.zoomed = l.zoomed;
  return s;
}

Local Explorer::localOf(const Snapshot& s) {
  Local l;
  l.room = s.room;
  l.closeUp = s.closeUp;
  l.zoomed = s.zoomed;
  l.selected = s.selected;
  l.previous = roomNames_.Of(s.previous);
  l.reset = resets_.Of(std::string(s.reset.begin(), s.reset.end()));
  return l;
}

// The save state of these lists, made when new.
int Explorer::saveOf(std::vector<int>&& vec, const Snapshot& s) {
  if (const int known = findSave(vec); known >= 0) return known;
  const int save = static_cast<int>(saves_.size());
  saveByKey_.emplace(IntsHash()(vec), save);
  SaveState sv;
  sv.canon = canonVec(s);
  sv.progress = static_cast<int>(StepsDone(s.items, s.flags).size());
  sv.vec = std::move(vec);
  saves_.push_back(std::move(sv));
  return save;
}

// The save state of these lists, or -1.
int Explorer::findSave(const std::vector<int>& vec) const {
  auto [from, to] = saveByKey_.equal_range(IntsHash()(vec));
  for (auto it = from; it != to; ++it)
    if (saves_[static_cast<std::size_t>(it->second)].vec == vec) return it->second;
  return -1;
}

bool Explorer::settle() {
  eng::Engine& engine = drv_.GetEngine();
  for (int done = 0; done < kSettleFrames;) {
    if (!blocked()) return true;
    // An animation is played on to its next frame change in one step.
    const int n = engine.StepsUntilDue(kSettleFrames - done);
    engine.Step(n);
    done += n;
  }
  return !blocked();
}

// Whether the game is in state id now.
bool Explorer::matches(int id) {
  const State& st = states_[id];
  const Snapshot now = capture();
  if (saveVec(now) != saves_[st.save].vec) return false;
  const Local l = localOf(now);
  return keyOf(st.save, l, surfaces_.Of(clickable())) == keyOf(st.save, st.local, st.surface);
}

bool Explorer::restore(int id) {
  if (live_ == id) return true;
  State& st = states_[id];
  if (st.snapshotOk != 0) {
    restoreSnapshot(snapshotOf(id));
    // Restoring is deterministic: once a record gave its state back it does again.
    if (st.snapshotOk == 1 || matches(id)) {
      st.snapshotOk = 1;
      live_ = id;
      return true;
    }
    st.snapshotOk = 0;
  }
  if (st.parent < 0) return false;
  ++report_.replays;
  if (!restore(st.parent)) return false;
  std::vector<std::string> taps;
  live_ = -1;
  if (!perform(st.via, taps) || !matches(id)) return false;
  live_ = id;
  return true;
}

std::vector<std::string> Explorer::tapsOf(int seq) const {
  std::vector<std::string> out;
  if (seq < 0) return out;
  for (int t : tapSeqs_[seq]) out.push_back(tapNames_[static_cast<std::size_t>(t)]);
  return out;
}

std::vector<std::string> Explorer::pathTo(int id) const {
  std::vector<int> chain;
  for (int s = id; s >= 0; s = states_[s].parent) chain.push_back(s);
  std::vector<std::string> taps;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    std::vector<std::string> t = tapsOf(states_[*it].taps);
    taps.insert(taps.end(), t.begin(), t.end());
  }
  return taps;
}

StateReport Explorer::describe(int id) const {
  const State& st = states_[id];
  const std::vector<int>& vec = saves_[st.save].vec;
  StateReport r;
  r.room = st.local.room >= 0 ? rooms_[st.local.room]->GetNode().Name() : "(no room)";
  if (st.local.closeUp >= 0) r.closeUp = ItemName(st.local.closeUp);
  if (st.local.selected >= 0) r.selected = ItemName(st.local.selected);
  for (int i = 0; i < game::DataManager::BELONGING_NUM; ++i)
    if (vec[static_cast<std::size_t>(i)] >= 0) r.held.push_back(ItemName(vec[static_cast<std::size_t>(i)]));
  r.taps = pathTo(id);
  return r;
}

void Explorer::checkLog(int from) {
  const std::size_t errors = eng::Log::ErrorCount();
  if (errors == logErrors_) return;
  logErrors_ = errors;
  std::string last;
  for (auto& line : eng::Log::Lines()) last = line;
  if (!toldErrors_.insert(last).second) return;
  StateReport at = describe(from);
  report_.errors.push_back({"exception", at.room,
                            fmt::format("{} (after {} taps: {})", last, at.taps.size(),
                                        at.taps.empty() ? std::string("none") : at.taps.back())});
}


void Explorer::observe(int id, const std::vector<int>& ids) {
  const std::vector<int>& vec = saves_[states_[id].save].vec;
  for (int i = 0; i < game::DataManager::ITEM_NUM; ++i)
    if (vec[static_cast<std::size_t>(game::DataManager::BELONGING_NUM + i)] != 0) out_.facts.itemsGot.insert(i);
  if (!om_) return;
  if (ids.empty()) noHint_.push_back(id);
  for (int hid : ids) {
    out_.facts.hintIds.insert(hid);
    hintStates_[hid].push_back(id);
  }
}

int Explorer::addState(int from, const Action& via, int taps, int save, const Local& l, int surface, bool goal,
                       int hints) {
  const StateKey key = keyOf(save, l, surface);
  if (auto it = byKey_.find(key); it != byKey_.end()) return it->second;
  if (states_.size() >= options_.maxStates) return -1;
  const int id = static_cast<int>(states_.size());
  byKey_.emplace(key, id);
  State st;
  st.save = save;
  st.local = l;
  st.surface = surface;
  st.parent = from;
  st.via = via;
  st.taps = taps;
  st.hints = hints;
  st.goal = goal;
  states_.push_back(std::move(st));
  SaveState& sv = saves_[save];
  sv.members.push_back(id);
  sv.pending.push_back(id);
  if (save != expanding_) queueSave(save);
  observe(id, hints >= 0 ? hintResults_[hints] : std::vector<int>{});
  if (goal && options_.stopAtGoal) found_ = true;
  return id;
}

void Explorer::queueSave(int save) {
  SaveState& sv = saves_[save];
  if (sv.queued) return;
  sv.queued = true;
  if (searching()) saveRanks_.push({sv.progress, -(queued_++)});
  saveQueue_.push_back(save);
}

// The next save state to expand: in the order found, or when searching for
// the goal, the one with the most steps done.
int Explorer::nextSave() {
  if (!searching()) {
    const int save = saveQueue_.front();
    saveQueue_.pop_front();
    return save;
  }
  // saveQueue_ holds them in the order queued; the rank's second part is
  // minus that order.
  const long order = -saveRanks_.top().second;
  saveRanks_.pop();
  return saveQueue_[static_cast<std::size_t>(order)];
}

void Explorer::link(int from, int to, int taps) {
  if (from < 0 || from == to) return;
  states_[from].next.push_back({to, taps});
}

void Explorer::boundReached(int from) {
  full_ = true;
  report_.boundHit = true;
  report_.boundWhy = fmt::format("the state bound of {} states was reached", options_.maxStates);
  if (from >= 0) states_[from].expanded = false;  // its future is unknown
}

std::vector<int> Explorer::stepsMade(const std::vector<int>& from, const std::vector<int>& to, bool goal) const {
  auto stepsOf = [](const std::vector<int>& v) {
    const auto items = v.begin() + game::DataManager::BELONGING_NUM;
    const auto flags = items + game::DataManager::ITEM_NUM;
    return StepsDone(std::vector<int>(items, flags), std::vector<int>(flags, flags + game::DataManager::FLAG_NUM));
  };
  const std::vector<int> before = stepsOf(from), after = stepsOf(to);
  std::vector<int> made;
  std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(made));
  if (goal) made.push_back(kStepGoal);
  return made;
}

bool Explorer::forbidden(const std::vector<int>& made) const {
  for (int s : made)
    if (options_.forbidSteps.count(s)) return true;
  return false;
}

void Explorer::witness(int from, const std::vector<int>& made, int hintsAfter) {
  if (made.empty()) return;
  if (!options_.stopWhenMade.empty()) {
    for (int s : made)
      if (options_.stopWhenMade.count(s)) targetsMade_.insert(s);
    if (targetsMade_.size() == options_.stopWhenMade.size()) found_ = true;
  }
  const int save = states_[from].save;
  auto [it, fresh] = witnessOf_.emplace(std::make_tuple(save, made, states_[from].hints, hintsAfter),
                                        static_cast<int>(out_.witnesses.size()));
  if (fresh) {
    StepWitness w;
    w.fromSave = save;
    w.made = made;
    w.hintBefore = states_[from].hints;
    w.hintAfter = hintsAfter;
    out_.witnesses.push_back(std::move(w));
    witnessFrom_.push_back(from);
  } else if (from < witnessFrom_[static_cast<std::size_t>(it->second)]) {
    witnessFrom_[static_cast<std::size_t>(it->second)] = from;
  }
}

// What a saved change is, for the list of changes nobody sees.
std::string Explorer::changeText(const std::vector<int>& from, const std::vector<int>& to) const {
  std::string out;
  auto add = [&out](const std::string& s) { out += (out.empty() ? "" : ", ") + s; };
  const char* itemStates[] = {"none", "held", "used"};
  for (int i = 0; i < kSavedLists; ++i) {
    const int a = from[static_cast<std::size_t>(i)], b = to[static_cast<std::size_t>(i)];
    if (a == b) continue;
    if (i < game::DataManager::BELONGING_NUM) {
      add(fmt::format("slot {}: {}", i, b < 0 ? std::string("empty") : ItemName(b)));
    } else if (i < game::DataManager::BELONGING_NUM + game::DataManager::ITEM_NUM) {
      const int item = i - game::DataManager::BELONGING_NUM;
      add(fmt::format("{} {}", ItemName(item), b >= 0 && b < 3 ? itemStates[b] : std::to_string(b).c_str()));
    } else {
      add(fmt::format("{} = {}", FlagName(i - game::DataManager::BELONGING_NUM - game::DataManager::ITEM_NUM), b));
    }
  }
  return out;
}

// After an action from `from` changed the saved lists: does the room view
// show it?
void Explorer::checkSeen(int from, const std::vector<int>& to, int taps) {
  if (!views_ || framed_ != from) return;
  const std::vector<int>& vec = saves_[states_[from].save].vec;
  if (!std::equal(vec.begin(), vec.begin() + kSavedLists, to.begin())) {
    game::Room* room = rm_->GetCurrentRoom();
    const int roomAt = states_[from].local.room;
    if (!room || roomAt < 0) return;
    if (views_->Differs(before_, views_->Collect(drv_.GetEngine(), rooms_[static_cast<std::size_t>(roomAt)]->GetNode())))
      return;
    const std::vector<std::string> t = tapsOf(taps);
    const std::string what = changeText(vec, to);
    // Which slot an item goes to depends on the order of earlier pick-ups.
    std::vector<int> was(vec.begin(), vec.begin() + kSavedLists), is(to.begin(), to.begin() + kSavedLists);
    std::fill(was.begin(), was.begin() + game::DataManager::BELONGING_NUM, -1);
    std::fill(is.begin(), is.begin() + game::DataManager::BELONGING_NUM, -1);
    auto [it, fresh] = unseen_.emplace(std::make_tuple(t.empty() ? std::string() : t.back(), changeText(was, is)),
                                       Unseen{from, taps, what});
    if (!fresh && from < it->second.from) it->second = Unseen{from, taps, what};
  }
}

// Every action of every state of one save state: navigation, close-ups and
// whatever else keeps the save stays inside and is followed at once; the
// actions that change the save wait as arrivals of their move.
void Explorer::expandLocal(int save) {
  expanding_ = save;
  while (!saves_[save].pending.empty() && !full_ && !found_) {
    if (std::chrono::duration<double>(Clock::now() - start_).count() > options_.maxSeconds) {
      report_.boundHit = true;
      report_.boundWhy = fmt::format("the safety time limit of {:.0f} s was reached", options_.maxSeconds);
      stop_ = true;
      break;
    }
    const int id = saves_[save].pending.front();
    saves_[save].pending.pop_front();
    if (states_[id].goal) {
      states_[id].expanded = true;
      continue;
    }
    if (!restore(id)) {
      report_.errors.push_back({"explore", describe(id).room,
                                "a state could not be restored: replaying its taps gives another state, so the "
                                "stage does not play the same twice (tap sequence in the JSON report)"});
      continue;
    }
    if (views_ && rm_->GetCurrentRoom() && states_[id].local.room >= 0) {
      before_ = views_->Collect(drv_.GetEngine(), rooms_[static_cast<std::size_t>(states_[id].local.room)]->GetNode());
      framed_ = id;
    }
    const std::vector<Action> todo = actions(surfaces_[states_[id].surface]);  // restored: the key holds the surface
    for (const Action& a : todo) {
      if (a.kind == ActionKind::Zoom) {
        auto known = saves_[save].closeUpActs.find(a.item);
        if (known != saves_[save].closeUpActs.end() && !known->second) continue;
      }
      if (!restore(id)) break;
      std::vector<std::string> taps;
      const bool done = perform(a, taps);
      live_ = -1;
      checkLog(id);
      if (im_->RefusedForFullSlots() != refused_) {
        refused_ = im_->RefusedForFullSlots();
        slotsFull(id);
      }
      if (done && a.kind == ActionKind::Zoom) {
        const bool acts = closeUpHasActions();
        saves_[save].closeUpActs[a.item] = acts;
        // Opening a close-up with nothing to tap but slots and its close
        // button leads only to states reachable without opening it.
        if (!acts) continue;
      }
      if (!done) {
        if (blocked()) {
          StateReport at = describe(id);
          report_.errors.push_back({"input", at.room,
                                    fmt::format("input stays blocked for more than {} s after tapping {}",
                                                kSettleFrames / eng::kStepsPerSecond,
                                                taps.empty() ? std::string("?") : taps.back())});
        }
        continue;
      }
      ++report_.transitions;
      std::vector<int> tapIds;
      for (auto& t : taps) {
        auto [it, fresh] = tapId_.emplace(t, static_cast<int>(tapNames_.size()));
        if (fresh) tapNames_.push_back(t);
        tapIds.push_back(it->second);
      }
      const int seq = tapSeqs_.Of(tapIds);
      const Snapshot snap = capture();
      std::vector<int> vec = saveVec(snap);
      Arrival arrival;
      arrival.from = id;
      arrival.via = a;
      arrival.taps = seq;
      arrival.local = localOf(snap);
      arrival.surface = surfaces_.Of(clickable());
      arrival.goal = isGoal();
      if (om_) arrival.hints = hintResults_.Of(om_->showHintMessage());  // the selector reads the game as it is now
      if (vec != saves_[save].vec) {
        const std::vector<int> made = stepsMade(saves_[save].vec, vec, arrival.goal);
        witness(id, made, arrival.hints);
        // A tap that makes a forbidden step is not followed; what it makes
        // along with it was still made without that step before it.
        if (forbidden(made)) continue;
        checkSeen(id, vec, seq);
        addArrival(save, std::move(vec), snap, std::move(arrival));
        continue;
      }
      if (arrival.goal && !states_[id].goal) witness(id, {kStepGoal}, arrival.hints);
      const int next = addState(id, a, seq, save, arrival.local, arrival.surface, arrival.goal, arrival.hints);
      if (next < 0) {
        boundReached(id);
        break;
      }
      // The game is in that state only if what the key leaves out is the
      // same too: a later edge's taps start from the state as recorded.
      const Local& rec = states_[static_cast<std::size_t>(next)].local;
      const Local& now = arrival.local;
      if (rec.selected == now.selected && rec.previous == now.previous && rec.reset == now.reset) live_ = next;
      link(id, next, seq);
      if (eng::Log::Lines().size() > 20000) {
        eng::Log::Clear();
        logErrors_ = 0;
      }
      if (found_) break;
    }
    if (!full_) states_[id].expanded = true;
  }
  expanding_ = -1;
}

void Explorer::addArrival(int save, std::vector<int>&& to, const Snapshot& snap, Arrival&& a) {
  const std::size_t hash = IntsHash()(to);
  int move = -1;
  {
    auto [from, end] = saves_[save].moveOf.equal_range(hash);
    for (auto it = from; it != end && move < 0; ++it)
      if (saves_[save].moves[static_cast<std::size_t>(it->second)].vec == to) move = it->second;
  }
  if (move < 0) {
    SaveState& sv = saves_[save];
    move = static_cast<int>(sv.moves.size());
    sv.moveOf.emplace(hash, move);
    Move m;
    const std::vector<int> canon = canonVec(snap);
    for (std::size_t i = 0; i < canon.size(); ++i)
      if (canon[i] != sv.canon[i]) m.changes.emplace_back(static_cast<int>(i), canon[i]);
    const std::vector<int>& fromVec = sv.vec;
    for (int i = 0; i < game::DataManager::BELONGING_NUM; ++i) {
      const int held = fromVec[static_cast<std::size_t>(i)];
      if (held >= 0 && std::find(snap.belonging.begin(), snap.belonging.end(), held) == snap.belonging.end())
        m.consumes = true;
    }
    m.vec = std::move(to);
    sv.moves.push_back(std::move(m));
  }
  SaveState& sv = saves_[save];
  Move& m = sv.moves[static_cast<std::size_t>(move)];
  m.goal = m.goal || a.goal;
  m.arrivals.push_back(static_cast<int>(sv.arrivals.size()));
  sv.arrivals.push_back(std::move(a));
  // A move found after the save state's moves were chosen (a member reached
  // late): its arrivals are added at once.
  if (sv.decided && sv.kept < 0) addMove(save, move);
}

void Explorer::addMove(int save, int move) {
  for (std::size_t k = 0; k < saves_[save].moves[static_cast<std::size_t>(move)].arrivals.size() && !full_; ++k) {
    Move& m = saves_[save].moves[static_cast<std::size_t>(move)];
    Arrival& a = saves_[save].arrivals[static_cast<std::size_t>(m.arrivals[k])];
    if (a.added) continue;
    a.added = true;
    const Arrival kept = a;  // saveOf and addState may grow saves_
    std::vector<int> vec = m.vec;
    const Snapshot snap = snapshotOf(vec, kept.local);
    const int target = saveOf(std::move(vec), snap);
    const int next = addState(kept.from, kept.via, kept.taps, target, kept.local, kept.surface, kept.goal, kept.hints);
    if (next < 0) {
      boundReached(kept.from);
      return;
    }
    link(kept.from, next, kept.taps);
  }
}

// The states of a save state reach one another by navigation alone, so that
// they all have the same future and any of them stands for the save state.
bool Explorer::localStronglyConnected(int save) const {
  const SaveState& sv = saves_[save];
  if (sv.members.empty()) return false;
  std::unordered_map<int, std::vector<int>> back;
  for (int m : sv.members) {
    if (states_[m].goal || !states_[m].expanded) return false;
    for (const Edge& e : states_[m].next)
      if (states_[e.to].save == save) back[e.to].push_back(m);
  }
  auto reach = [&](bool forward) {
    std::set<int> seen{sv.members.front()};
    std::deque<int> todo{sv.members.front()};
    while (!todo.empty()) {
      const int s = todo.front();
      todo.pop_front();
      std::vector<int> near;
      if (forward) {
        for (const Edge& e : states_[s].next)
          if (states_[e.to].save == save) near.push_back(e.to);
      } else if (auto it = back.find(s); it != back.end()) {
        near = it->second;
      }
      for (int n : near)
        if (seen.insert(n).second) todo.push_back(n);
    }
    return seen.size() == sv.members.size();
  };
  return reach(true) && reach(false);
}


// Whether move `keep` still does what it did after move `other`: its tap,
// from the same place, with the saved lists that `other` left.
bool Explorer::commutes(int save, int keep, int other) {
  const SaveState& sv = saves_[save];
  const Arrival& a = sv.arrivals[static_cast<std::size_t>(sv.moves[static_cast<std::size_t>(keep)].arrivals.front())];
  const Move& b = sv.moves[static_cast<std::size_t>(other)];
  Snapshot mixed = snapshotOf(a.from);
  setSave(b.vec, mixed);
  Snapshot afterOther = mixed;
  std::vector<int> want = canonVec(afterOther);
  for (auto [entry, value] : sv.moves[static_cast<std::size_t>(keep)].changes) want[static_cast<std::size_t>(entry)] = value;
  restoreSnapshot(mixed);
  live_ = -1;
  std::vector<std::string> taps;
  if (!perform(a.via, taps) || isGoal()) return false;
  return canonVec(capture()) == want;
}

// Partial-order reduction on save states. A move is kept alone when it
// changes entries no other move of the save state touches, takes no held
// item away, leads to a save state not seen before, and commutes with every
// other move: it still works after each of them (checked here) and each of
// them still works after it (checked when its target is expanded, see
// confirmed; otherwise all moves are added after all).
//
// Why dead ends are not missed: a kept move `a` stays enabled and commutes
// along every path that avoids it (independent tasks: disjoint entries, the
// diamond checked both ways). Then a path from s to the clear maps to one
// from a(s) of the same length, so s and a(s) are both live or both dead;
// and a path from s to a dead end d maps to one from a(s) to a(d), which is
// dead too (a successor of a dead state). Kept moves go to new save states
// only, so a chain of kept moves never closes a cycle and ends in a save
// state whose moves are all explored (the usual proviso). Dead ends of the
// explored graph are thus real, and a stage with a dead end shows one; the
// ones reported stand for the orders of independent tasks not explored.
// What the checks here cannot see is a move that only a later task opens
// and that conflicts with the kept one (a hot spot shown later that takes
// the same item, or a zoom the kept move hides that the other move shows):
// that stays an assumption, validated by --no-reduce. Lark breaks it once:
// the mole's spectacles hide the mouse's plate that the cheese shows, so the
// order followed (spectacles first) never reaches the cog; checking every
// such hiding in the kept move's room takes Lark past the state bound. One
// such conflict is seen: the six slots. A kept pick-up holds a slot that a
// path without it still has free, so a later pick-up can fail for it when
// the slots are full. That shows as a pick-up refused in an explored state
// while an item is held that a kept move picked up. With slotOrders, the
// items held there are then never picked up alone again and every such kept
// move is undone (slotsFull): at the end no refusal happens with such an
// item held, and the argument holds. Without it, such states are counted
// and reported: a dead end found is then checked again with slotOrders (it
// may be one only in the order followed, see CheckScene), but a dead end of
// full slots that only another order of pick-ups reaches is not ruled out.
// Lark fills its slots in some orders, and every order of the pick-ups
// involved is far beyond the state bound.
// Slot order is ignored in these comparisons (canonVec).
int Explorer::chooseMove(int save) {
  const std::size_t n = saves_[save].moves.size();
  static const bool debug = std::getenv("ESCAPE_CHECK_DEBUG") != nullptr;
  if (debug) {
    std::string why;
    for (const Move& m : saves_[save].moves) {
      why += fmt::format(" [{}{}{}:", m.consumes ? "C" : "", findSave(m.vec) >= 0 ? "K" : "", m.goal ? "G" : "");
      for (auto [e, v] : m.changes) why += fmt::format(" {}={}", e, v);
      why += "]";
    }
    fmt::print(stderr, "save {} sc={} moves{}\n", save, n >= 2 && localStronglyConnected(save), why);
  }
  if (n < 2 || !localStronglyConnected(save)) return -1;
  for (const Move& m : saves_[save].moves)
    if (m.goal) return -1;
  for (std::size_t i = 0; i < n; ++i) {
    const Move& m = saves_[save].moves[i];
    if (findSave(m.vec) >= 0) continue;
    if (std::any_of(m.takes.begin(), m.takes.end(), [&](int item) { return out_.fullSlotItems.count(item); })) continue;
    std::set<int> touched;
    for (auto [entry, value] : m.changes) touched.insert(entry);
    bool disjoint = true;
    for (std::size_t j = 0; j < n && disjoint; ++j)
      if (j != i)
        for (auto [entry, value] : saves_[save].moves[j].changes) disjoint = disjoint && !touched.count(entry);
    if (!disjoint) continue;
    bool all = true;
    for (std::size_t j = 0; j < n && all; ++j)
      if (j != i) all = commutes(save, static_cast<int>(i), static_cast<int>(j));
    if (all) return static_cast<int>(i);
  }
  return -1;
}


// A pick-up from state `id` found every slot taken. A pick-up followed alone
// may have taken one of them early, where another order still had it free:
// the items held here are no longer picked up alone, anywhere.
void Explorer::slotsFull(int id) {
  if (out_.fullSlotStates++ == 0) fullSlotsAt_ = id;
  if (!options_.slotOrders) return;
  const std::vector<int>& vec = saves_[static_cast<std::size_t>(states_[static_cast<std::size_t>(id)].save)].vec;
  bool more = false;
  for (int i = 0; i < game::DataManager::BELONGING_NUM; ++i)
    if (const int held = vec[static_cast<std::size_t>(i)]; held >= 0) more = out_.fullSlotItems.insert(held).second || more;
  if (!more) return;
  for (std::size_t s = 0; s < saves_.size() && !full_; ++s) {
    if (saves_[s].kept < 0) continue;
    const Move& m = saves_[s].moves[static_cast<std::size_t>(saves_[s].kept)];
    if (std::none_of(m.takes.begin(), m.takes.end(), [&](int item) { return out_.fullSlotItems.count(item); })) continue;
    saves_[s].kept = -1;
    for (std::size_t k = 0; k < saves_[s].moves.size(); ++k) addMove(static_cast<int>(s), static_cast<int>(k));
  }
}

// Each move of `save` other than the kept one is a move of `at` (the kept
// move's target) with the same changes.
bool Explorer::confirmed(int save, int at) const {
  const SaveState& sv = saves_[save];
  for (std::size_t j = 0; j < sv.moves.size(); ++j) {
    if (static_cast<int>(j) == sv.kept) continue;
    std::vector<int> want = saves_[at].canon;
    for (auto [entry, value] : sv.moves[j].changes) want[static_cast<std::size_t>(entry)] = value;
    bool found = false;
    for (const Move& m : saves_[at].moves) found = found || canonOf(m.vec) == want;
    if (!found) return false;
  }
  return true;
}

void Explorer::decide(int save) {
  std::vector<int> waiting;
  waiting.swap(saves_[save].confirmHere);
  for (int w : waiting) {
    if (saves_[w].kept < 0 || confirmed(w, save)) continue;
    saves_[w].kept = -1;
    for (std::size_t m = 0; m < saves_[w].moves.size(); ++m) addMove(w, static_cast<int>(m));
  }
  const bool again = saves_[save].decided;
  saves_[save].decided = true;
  const int keep = options_.reduce && !again ? chooseMove(save) : -1;
  live_ = -1;
  if (keep >= 0) {
    saves_[save].kept = keep;
    addMove(save, keep);
    if (const int target = findSave(saves_[save].moves[static_cast<std::size_t>(keep)].vec); target >= 0)
      saves_[static_cast<std::size_t>(target)].confirmHere.push_back(save);
    return;
  }
  saves_[save].kept = -1;
  for (std::size_t m = 0; m < saves_[save].moves.size(); ++m) addMove(save, static_cast<int>(m));
}

// Tap counts of the shortest sequences through the explored graph (the
// search goes save state by save state, not breadth first).
void Explorer::shortestPaths() {
  const long inf = std::numeric_limits<long>::max();
  std::vector<long> dist(states_.size(), inf);
  std::vector<int> parent(states_.size(), -1);
  std::vector<int> via(states_.size(), -1);
  using Item = std::pair<long, int>;
  std::priority_queue<Item, std::vector<Item>, std::greater<>> todo;
  dist[0] = 0;
  todo.push({0, 0});
  while (!todo.empty()) {
    auto [d, s] = todo.top();
    todo.pop();
    if (d != dist[static_cast<std::size_t>(s)]) continue;
    for (const Edge& e : states_[static_cast<std::size_t>(s)].next) {
      const long nd = d + static_cast<long>(tapSeqs_[e.taps].size());
      if (nd < dist[static_cast<std::size_t>(e.to)]) {
        dist[static_cast<std::size_t>(e.to)] = nd;
        parent[static_cast<std::size_t>(e.to)] = s;
        via[static_cast<std::size_t>(e.to)] = e.taps;
        todo.push({nd, e.to});
      }
    }
  }
  for (std::size_t i = 1; i < states_.size(); ++i) {
    if (via[i] < 0) continue;
    states_[i].dist = dist[i];
    states_[i].parent = parent[i];
    states_[i].taps = via[i];
  }
}

ExploreOutcome Explorer::Run() {
  out_.facts.ran = true;
  report_.explored = true;
  report_.goal = options_.goal;
  if (!setup()) {
    report_.explored = false;
    return out_;
  }
  start_ = Clock::now();
  auto addRoot = [&] {
    const Snapshot snap = capture();
    std::vector<int> vec = saveVec(snap);
    const int save = saveOf(std::move(vec), snap);
    const int hints = om_ ? hintResults_.Of(om_->showHintMessage()) : -1;
    const int id = addState(-1, {}, tapSeqs_.Of({}), save, localOf(snap), surfaces_.Of(clickable()), isGoal(), hints);
    if (id >= 0) live_ = id;
  };
  if (options_.starts.empty()) addRoot();
  for (const StartState& start : options_.starts) {
    Snapshot s = snapshotOf(start.save, Local{});
    s.room = start.room, s.closeUp = start.closeUp, s.zoomed = start.zoomed, s.selected = start.selected;
    s.previous = start.previous;
    s.reset.assign(start.reset.begin(), start.reset.end());
    restoreSnapshot(s);
    addRoot();
  }
  auto queueEmpty = [&] { return searching() ? saveRanks_.empty() : saveQueue_.empty(); };
  while (!queueEmpty() && !full_ && !stop_ && !found_) {
    const int save = nextSave();
    saves_[static_cast<std::size_t>(save)].queued = false;
    expandLocal(save);
    if (full_ || stop_ || found_) break;
    decide(save);
  }
  report_.seconds = std::chrono::duration<double>(Clock::now() - start_).count();
  report_.stoppedAtGoal = found_ && options_.stopAtGoal;
  report_.states = states_.size();
  report_.saveStates = saves_.size();
  report_.reducedSaves = static_cast<std::size_t>(
      std::count_if(saves_.begin(), saves_.end(), [](const SaveState& s) { return s.kept >= 0; }));
  shortestPaths();
  auto shorter = [&](int a, int b) {
    return states_[static_cast<std::size_t>(a)].dist < states_[static_cast<std::size_t>(b)].dist ||
           (states_[static_cast<std::size_t>(a)].dist == states_[static_cast<std::size_t>(b)].dist && a < b);
  };

  // Goal and dead ends: a state is live when the goal, or a state not yet
  // expanded (its future is unknown), can be reached from it.
  std::vector<std::vector<int>> reverse(states_.size());
  for (std::size_t i = 0; i < states_.size(); ++i)
    for (const Edge& e : states_[i].next) reverse[static_cast<std::size_t>(e.to)].push_back(static_cast<int>(i));
  std::vector<char> live(states_.size(), 0);
  std::deque<int> todo;
  int bestGoal = -1;
  for (std::size_t i = 0; i < states_.size(); ++i) {
    const bool goal = states_[i].goal;
    if (goal && (bestGoal < 0 || shorter(static_cast<int>(i), bestGoal))) bestGoal = static_cast<int>(i);
    if (goal || !states_[i].expanded) {
      live[i] = 1;
      todo.push_back(static_cast<int>(i));
    }
  }
  while (!todo.empty()) {
    const int s = todo.front();
    todo.pop_front();
    for (int p : reverse[static_cast<std::size_t>(s)])
      if (!live[static_cast<std::size_t>(p)]) {
        live[static_cast<std::size_t>(p)] = 1;
        todo.push_back(p);
      }
  }
  report_.clearReachable = bestGoal >= 0;
  if (bestGoal >= 0) {
    report_.shortestClear = pathTo(bestGoal);
    for (int s = bestGoal; s >= 0; s = states_[static_cast<std::size_t>(s)].parent) {
      const int save = states_[static_cast<std::size_t>(s)].save;
      if (out_.goalPath.empty() || out_.goalPath.back() != save) out_.goalPath.push_back(save);
    }
    std::reverse(out_.goalPath.begin(), out_.goalPath.end());
  }
  std::vector<int> dead;
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (!live[i]) dead.push_back(static_cast<int>(i));
  std::sort(dead.begin(), dead.end(), shorter);
  report_.deadEndCount = dead.size();
  for (std::size_t i = 0; i < dead.size() && i < 200; ++i) report_.deadEnds.push_back(describe(dead[i]));

  for (auto& [hid, ids] : hintStates_) {
    HintCase& h = out_.hints[hid];
    h.id = hid;
    h.states = ids.size();
    h.first = describe(*std::min_element(ids.begin(), ids.end(), shorter));
  }
  std::sort(noHint_.begin(), noHint_.end(), shorter);
  for (std::size_t i = 0; i < noHint_.size() && report_.hintWithoutText.size() < 50; ++i) {
    StateReport r = describe(noHint_[i]);
    r.note = "the hint selector returned no id";
    report_.hintWithoutText.push_back(std::move(r));
  }

  // Saved changes nobody sees, shortest first.
  std::vector<const Unseen*> unseen;
  for (auto& [k, u] : unseen_) unseen.push_back(&u);
  std::sort(unseen.begin(), unseen.end(), [&](const Unseen* a, const Unseen* b) {
    const long da = states_[static_cast<std::size_t>(a->from)].dist + static_cast<long>(tapSeqs_[a->taps].size());
    const long db = states_[static_cast<std::size_t>(b->from)].dist + static_cast<long>(tapSeqs_[b->taps].size());
    return da != db ? da < db : a->what < b->what;
  });
  for (const Unseen* u : unseen) {
    StateReport r = describe(u->from);
    const std::vector<std::string> t = tapsOf(u->taps);
    r.taps.insert(r.taps.end(), t.begin(), t.end());
    r.note = "saves " + u->what + " but the room view looks the same";
    report_.invisible.push_back(std::move(r));
  }

  // What the puzzle chart is drawn from.
  for (const SaveState& sv : saves_) {
    const auto items = sv.vec.begin() + game::DataManager::BELONGING_NUM;
    const auto flags = items + game::DataManager::ITEM_NUM;
    out_.progress.push_back(
        StepsDone(std::vector<int>(items, flags), std::vector<int>(flags, flags + game::DataManager::FLAG_NUM)));
  }
  for (std::size_t i = 0; i < out_.witnesses.size(); ++i)
    out_.witnesses[i].dist = states_[static_cast<std::size_t>(witnessFrom_[i])].dist;
  out_.hintResults = hintResults_.All();
  if (fullSlotsAt_ >= 0) out_.firstFullSlots = describe(fullSlotsAt_);
  for (std::size_t s = 0; s < saves_.size(); ++s) {
    if (saves_[s].kept < 0) continue;
    const Move& m = saves_[s].moves[static_cast<std::size_t>(saves_[s].kept)];
    // One of its states, one its record restores exactly if there is one.
    int rep = saves_[s].members.front();
    for (int id : saves_[s].members)
      if (states_[static_cast<std::size_t>(id)].snapshotOk == 1 && states_[static_cast<std::size_t>(id)].local.closeUp < 0) {
        rep = id;
        break;
      }
    const State& st = states_[static_cast<std::size_t>(rep)];
    StartState start;
    start.save = saves_[s].vec;
    start.room = st.local.room, start.closeUp = st.local.closeUp, start.zoomed = st.local.zoomed;
    start.selected = st.local.selected;
    if (st.local.previous >= 0) start.previous = roomNames_[st.local.previous];
    if (st.local.reset >= 0) start.reset = resets_[st.local.reset];
    for (int step : stepsMade(saves_[s].vec, m.vec, m.goal)) {
      out_.keptSteps.insert(step);
      out_.keptAt[step].push_back(start);
    }
  }
  return out_;
}

}  // namespace

ExploreOutcome Explore(const Options& options, eng::TestDriver& driver, Report& report) {
  Explorer e(options, driver, report);
  return e.Run();
}

}  // namespace escape_check
