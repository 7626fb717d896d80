#include "tools/escape_check/explorer.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <memory>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/engine.h"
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
#include "game/rooms/sort_room_manager.h"
#include "game/rooms/room_manager.h"
#include "game/rooms/zoom_button.h"
#include "game/ui/game_manager.h"
#include "game/ui/title_manager.h"
#include "tools/escape_check/scene_walk.h"

namespace escape_check {

namespace {

// Restoring a state sets what the game keeps out of reach of its public
// operations: the name of the room last left, and the entered presses of
// an order puzzle. Explicit instantiation may name private members; the
// friend function hands the member pointer out.
template <class Tag, typename Tag::type Member>
struct Expose {
  friend typename Tag::type get(Tag) { return Member; }
};
struct PreviousRoomTag {
  using type = std::string game::RoomManager::*;
  friend type get(PreviousRoomTag);
};
template struct Expose<PreviousRoomTag, &game::RoomManager::previousRoom>;

struct OrderAccess : game::MoveAfterOrderLogicRoomManager {
  static void DoReset(game::MoveAfterOrderLogicRoomManager& m) { (m.*(&OrderAccess::Reset))(); }
  static void DoPress(game::MoveAfterOrderLogicRoomManager& m, game::OrderButtonTypes t) {
    (m.*(&OrderAccess::TapOrderButton))(t);
  }
};

using Clock = std::chrono::steady_clock;
constexpr int kSettleFrames = 120 * eng::kStepsPerSecond;  // an animation longer than 2 minutes is a fault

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

enum class ActionKind { Tap, Zoom, Close, Solve, Order };

struct Action {
  ActionKind kind = ActionKind::Tap;
  int button = -1;     // index into buttons (Tap, Solve)
  int item = -1;       // item to select first (Tap), or to zoom (Zoom)
  bool select = false; // Tap: set the selection to item first
  int order = -1;      // Order
};

struct State {
  std::string key;
  Snapshot snap;
  int parent = -1;
  Action via;
  std::vector<std::string> taps;  // taps of via
  int depth = 0;
  bool goal = false;
  bool expanded = false;
  int snapshotOk = -1;  // -1 unknown, 0 the snapshot does not restore it, 1 it does
  std::vector<int> next;
  std::vector<int> surface;  // clickable buttons when first reached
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
  std::string keyOf(const Snapshot& s) const;
  std::vector<int> clickable() const;
  std::vector<Action> actions() const;
  bool perform(const Action& a, std::vector<std::string>& taps);
  bool tap(const std::string& path, std::vector<std::string>& taps);
  bool tapSlot(int item, std::vector<std::string>& taps);
  game::ItemButton* slotOf(int item) const;
  int zoomedItem() const;
  int closeUpItem() const;
  bool closeUpHasActions() const;
  void restoreSnapshot(const Snapshot& s);
  bool restore(int id);
  void debugDiff(const State& st) const;
  std::vector<std::string> pathTo(int id) const;
  StateReport describe(int id) const;
  void observe(int id);
  void checkLog(int from);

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

  std::vector<State> states_;
  std::unordered_map<std::string, int> byKey_;
  int live_ = -1;  // the state the game is in now, -1 when unknown
  std::size_t logErrors_ = 0;
  std::set<std::string> toldErrors_;
};

bool Explorer::setup() {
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
  } else if (options_.goal != "clear") {
    report_.errors.push_back({"explore", options_.goal, "unknown goal: clear, flag:LogicFlagNNN or item:ItemNNN"});
    return false;
  }
  collectButtons();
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

bool Explorer::settle() {
  for (int i = 0; i < kSettleFrames; ++i) {
    if (!blocked()) return true;
    drv_.Frames(1);
  }
  return !blocked();
}

bool Explorer::isGoal() const {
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

std::vector<int> Explorer::clickable() const {
  std::vector<int> out;
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const ButtonInfo& b = buttons_[i];
    if (!b.node->ActiveInHierarchy() || !b.button->interactable) continue;
    if (eng::WhyNotClickable(*b.node).empty()) out.push_back(static_cast<int>(i));
  }
  return out;
}

// Three parts of a snapshot stay out of the key because they cannot change
// what any later action does:
// - the selection while no close-up is open: every action sets the selection
//   it needs first, so states that differ only in it have the same futures;
// - the name of the room last left: rooms read it when they are shown, and
//   what they make of it shows in which buttons can be tapped (in the key);
//   the next move overwrites it;
// - the input-reset bits: a puzzle whose bit is still set has its dials at
//   their first position anyway, so resetting them changes nothing.
// The snapshot keeps all three, so that a state is restored exactly as it
// was first reached.
std::string Explorer::keyOf(const Snapshot& s) const {
  std::string k;
  auto put = [&k](int v) { k.append(reinterpret_cast<const char*>(&v), sizeof v); };
  for (int v : s.belonging) put(v);
  for (int v : s.items) put(v);
  for (int v : s.flags) put(v);
  for (int v : s.dials) put(v);
  for (auto& o : s.orders) {
    put(static_cast<int>(o.size()));
    for (int v : o) put(v);
  }
  put(s.room);
  put(s.closeUp);
  put(s.zoomed);
  put(s.closeUp >= 0 ? s.selected : -2);
  for (int b : clickable()) put(b);
  return k;
}

std::vector<Action> Explorer::actions() const {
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
  for (int b : clickable()) {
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

bool Explorer::tap(const std::string& path, std::vector<std::string>& taps) {
  if (!drv_.Tap(path).empty()) return false;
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
  rm_->*get(PreviousRoomTag{}) = s.previous;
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

void Explorer::debugDiff(const State& st) const {
  const Snapshot now = capture();
  const Snapshot& s = st.snap;
  auto cmp = [](const char* what, auto& a, auto& b) {
    if (a != b) fmt::print(stderr, "  differs: {}\n", what);
  };
  cmp("belonging", now.belonging, s.belonging);
  cmp("items", now.items, s.items);
  cmp("flags", now.flags, s.flags);
  cmp("reset", now.reset, s.reset);
  cmp("dials", now.dials, s.dials);
  cmp("orders", now.orders, s.orders);
  cmp("room", now.room, s.room);
  cmp("previous", now.previous, s.previous);
  cmp("selected", now.selected, s.selected);
  cmp("closeUp", now.closeUp, s.closeUp);
  cmp("zoomed", now.zoomed, s.zoomed);
  const std::vector<int> surface = clickable();
  for (int b : surface)
    if (std::find(st.surface.begin(), st.surface.end(), b) == st.surface.end())
      fmt::print(stderr, "  now clickable: {}\n", buttons_[b].path);
  for (int b : st.surface)
    if (std::find(surface.begin(), surface.end(), b) == surface.end())
      fmt::print(stderr, "  was clickable: {} ({})\n", buttons_[b].path, eng::WhyNotClickable(*buttons_[b].node));
  fmt::print(stderr, "restore {}: key {}\n", describe(static_cast<int>(&st - states_.data())).room,
             keyOf(now) == st.key ? "same" : "differs");
}

bool Explorer::restore(int id) {
  if (live_ == id) return true;
  State& st = states_[id];
  if (st.snapshotOk != 0) {
    restoreSnapshot(st.snap);
    if (std::getenv("ESCAPE_CHECK_DEBUG")) debugDiff(st);
    if (keyOf(capture()) == st.key) {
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
  if (!perform(st.via, taps) || keyOf(capture()) != st.key) return false;
  live_ = id;
  return true;
}

std::vector<std::string> Explorer::pathTo(int id) const {
  std::vector<int> chain;
  for (int s = id; s >= 0; s = states_[s].parent) chain.push_back(s);
  std::vector<std::string> taps;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    taps.insert(taps.end(), states_[*it].taps.begin(), states_[*it].taps.end());
  return taps;
}

StateReport Explorer::describe(int id) const {
  const Snapshot& s = states_[id].snap;
  StateReport r;
  r.room = s.room >= 0 ? rooms_[s.room]->GetNode().Name() : "(no room)";
  if (s.closeUp >= 0) r.closeUp = ItemName(s.closeUp);
  if (s.selected >= 0) r.selected = ItemName(s.selected);
  for (int i : s.belonging)
    if (i >= 0) r.held.push_back(ItemName(i));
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

void Explorer::observe(int id) {
  State& st = states_[id];
  for (std::size_t i = 0; i < st.snap.items.size(); ++i)
    if (st.snap.items[i] != 0) out_.facts.itemsGot.insert(static_cast<int>(i));
  if (!om_) return;
  const std::vector<int> ids = om_->showHintMessage();
  if (ids.empty()) {
    StateReport r = describe(id);
    r.note = "the hint selector returned no id";
    if (report_.hintWithoutText.size() < 50) report_.hintWithoutText.push_back(r);
    return;
  }
  for (int hid : ids) {
    out_.facts.hintIds.insert(hid);
    HintCase& h = out_.hints[hid];
    if (h.states++ == 0) {
      h.id = hid;
      h.first = describe(id);
    }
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
  const auto start = Clock::now();
  auto addState = [&](int parent, const Action& via, std::vector<std::string> taps) {
    Snapshot snap = capture();
    std::string key = keyOf(snap);
    if (auto it = byKey_.find(key); it != byKey_.end()) return std::pair<int, bool>{it->second, false};
    if (states_.size() >= options_.maxStates) return std::pair<int, bool>{-1, false};
    byKey_.emplace(key, static_cast<int>(states_.size()));
    State st;
    st.key = std::move(key);
    st.snap = std::move(snap);
    st.surface = clickable();
    st.parent = parent;
    st.via = via;
    st.taps = std::move(taps);
    st.depth = parent >= 0 ? states_[parent].depth + 1 : 0;
    st.goal = isGoal();
    states_.push_back(std::move(st));
    return std::pair<int, bool>{static_cast<int>(states_.size()) - 1, true};
  };
  addState(-1, {}, {});
  live_ = 0;
  observe(0);
  std::deque<int> queue{0};
  bool full = false;
  while (!queue.empty() && !full) {
    if (std::chrono::duration<double>(Clock::now() - start).count() > options_.maxSeconds) {
      report_.boundHit = true;
      report_.boundWhy = fmt::format("the safety time limit of {:.0f} s was reached", options_.maxSeconds);
      break;
    }
    const int id = queue.front();
    queue.pop_front();
    if (states_[id].goal) continue;
    if (!restore(id)) {
      report_.errors.push_back({"explore", describe(id).room,
                                "a state could not be restored: replaying its taps gives another state, so the "
                                "stage does not play the same twice (tap sequence in the JSON report)"});
      continue;
    }
    const std::vector<Action> todo = actions();
    for (const Action& a : todo) {
      if (!restore(id)) break;
      std::vector<std::string> taps;
      const bool done = perform(a, taps);
      live_ = -1;
      checkLog(id);
      if (done && a.kind == ActionKind::Zoom && !closeUpHasActions()) {
        // Opening a close-up with nothing to tap but slots and its close
        // button leads only to states reachable without opening it.
        continue;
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
      auto [next, fresh] = addState(id, a, std::move(taps));
      if (next < 0) {
        // A new state beyond the bound: this state stays unexpanded.
        full = true;
        report_.boundHit = true;
        report_.boundWhy = fmt::format("the state bound of {} states was reached", options_.maxStates);
        break;
      }
      live_ = next;
      if (next == id) continue;
      states_[id].next.push_back(next);
      if (fresh) {
        states_[next].snapshotOk = -1;
        observe(next);
        queue.push_back(next);
      }
      if (eng::Log::Lines().size() > 20000) {
        eng::Log::Clear();
        logErrors_ = 0;
      }
    }
    if (!full) states_[id].expanded = true;
  }
  report_.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (std::getenv("ESCAPE_CHECK_DEBUG")) {
    std::set<std::vector<int>> saved;
    std::map<int, int> perRoom;
    for (auto& s : states_) {
      std::vector<int> d = s.snap.belonging;
      d.insert(d.end(), s.snap.items.begin(), s.snap.items.end());
      d.insert(d.end(), s.snap.flags.begin(), s.snap.flags.end());
      saved.insert(d);
      ++perRoom[s.snap.room];
    }
    std::map<std::string, int> vary;
    for (auto& s : states_) {
      for (std::size_t i = 0; i < s.snap.items.size(); ++i)
        if (s.snap.items[i]) ++vary[ItemName(static_cast<int>(i)) + "=" + std::to_string(s.snap.items[i])];
      for (std::size_t i = 0; i < s.snap.flags.size(); ++i)
        if (s.snap.flags[i]) ++vary[FlagName(static_cast<int>(i)) + "=" + std::to_string(s.snap.flags[i])];
      if (s.snap.closeUp >= 0) ++vary["closeup " + ItemName(s.snap.closeUp)];
    }
    for (auto& [k, n] : vary) fmt::print(stderr, "  {} {}\n", k, n);
    fmt::print(stderr, "{} states, {} distinct saved lists, {} close-up states\n", states_.size(), saved.size(),
               std::count_if(states_.begin(), states_.end(), [](const State& s) { return s.snap.closeUp >= 0; }));
  }
  report_.states = states_.size();

  // Goal and dead ends: a state is live when the goal, or a state not yet
  // expanded (its future is unknown), can be reached from it.
  std::vector<std::vector<int>> reverse(states_.size());
  for (std::size_t i = 0; i < states_.size(); ++i)
    for (int n : states_[i].next) reverse[n].push_back(static_cast<int>(i));
  std::vector<char> live(states_.size(), 0);
  std::deque<int> todo;
  int bestGoal = -1;
  for (std::size_t i = 0; i < states_.size(); ++i) {
    const bool goal = states_[i].goal;
    if (goal && (bestGoal < 0 || states_[i].depth < states_[bestGoal].depth)) bestGoal = static_cast<int>(i);
    if (goal || !states_[i].expanded) {
      live[i] = 1;
      todo.push_back(static_cast<int>(i));
    }
  }
  while (!todo.empty()) {
    const int s = todo.front();
    todo.pop_front();
    for (int p : reverse[s])
      if (!live[p]) {
        live[p] = 1;
        todo.push_back(p);
      }
  }
  report_.clearReachable = bestGoal >= 0;
  if (bestGoal >= 0) report_.shortestClear = pathTo(bestGoal);
  std::vector<int> dead;
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (!live[i]) dead.push_back(static_cast<int>(i));
  std::stable_sort(dead.begin(), dead.end(), [&](int a, int b) { return states_[a].depth < states_[b].depth; });
  report_.deadEndCount = dead.size();
  for (std::size_t i = 0; i < dead.size() && i < 200; ++i) report_.deadEnds.push_back(describe(dead[i]));
  return out_;
}

}  // namespace

ExploreOutcome Explore(const Options& options, eng::TestDriver& driver, Report& report) {
  Explorer e(options, driver, report);
  return e.Run();
}

}  // namespace escape_check
