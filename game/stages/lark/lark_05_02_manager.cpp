/*
 * Drives a feeding sequence from a single button: the first tap talks, later taps offer the
 * selected item. Progress lives in flag 18 and in the used state of items 14, 15 and 17, so
 * UpdateScreen can rebuild the scene on any visit. Starting an animation hides the balloon, and
 * its end leads to a redraw or, after the last food, to destRoom.
 */
#include "game/stages/lark/lark_05_02_manager.h"

#include "game/core/data_manager.h"
#include "game/items/item_manager.h"
#include "game/rooms/room_manager.h"
#include "game/rooms/tap_sound.h"

namespace game {

namespace {
constexpr LogicFlags kTalked = Flag(18);
constexpr ItemTypes kYogurt = Item(14);
constexpr ItemTypes kHay = Item(15);
constexpr ItemTypes kWarmPizza = Item(17);
constexpr ItemTypes kBell = Item(20);
}  // namespace

void Lark_05_02_Manager::OnActivate() {
  // A move left over from an earlier visit would otherwise carry the player off after the next
  // animation.
  moveAfterAnime = false;
  BaseRoomManager::OnActivate();
  AddClickHandler(talkButton.Get(), &Lark_05_02_Manager::Talk);
}

void Lark_05_02_Manager::OnDeactivate() { RemoveClickHandler(talkButton.Get(), &Lark_05_02_Manager::Talk); }

bool Lark_05_02_Manager::passFood(ItemTypes food, const AnimeParameterList& list, bool move) {
  ItemManager& items = ItemManager::Instance();
  // Refuses before anything changes: with hay selected, the yogurt call returns false and the hay
  // is kept.
  if (items.GetSelectedItem() != food || DataManager::Instance().UsedItem(food)) return false;
  // Set before the animation starts, because OnAnimeEnd reads it.
  moveAfterAnime = move;
  items.RemoveItem(food);
  StartSequence(DoAnimation(list));
  return true;
}

void Lark_05_02_Manager::Talk(EventButton* eventButton) {
  DataManager& data = DataManager::Instance();
  // The first tap only talks, even with the yogurt already selected.
  if (!data.IsClearFlag(kTalked)) {
    PlayTapSound(eventButton);
    data.SaveFlagStatus(kTalked, LogicStatus::Clear);
    StartSequence(DoAnimation(animeTalk));
    return;
  }
  // The foods in their order only: a later food offered early is refused.
  if (passFood(kYogurt, animeFood1, false)) {
    PlayTapSound(eventButton);
    return;
  }
  // The food before must be used already; as each success returns at once, one tap feeds one food.
  if (data.UsedItem(kYogurt) && passFood(kHay, animeFood2, false)) {
    PlayTapSound(eventButton);
    return;
  }
  if (data.UsedItem(kHay) && passFood(kWarmPizza, animeFood3, true)) {
    PlayTapSound(eventButton);
    ItemManager::Instance().AddItem(kBell);
    return;
  }
  UpdateScreen();
}

void Lark_05_02_Manager::OnAnimeStart() { SetShown(balloon, false); }

void Lark_05_02_Manager::OnAnimeEnd() {
  if (moveAfterAnime)
    RoomManager::Instance().MoveRoom(destRoom.Get());
  else
    UpdateScreen();
}

void Lark_05_02_Manager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  SetRoomSprite(beforeSprite);
  const bool yogurtEaten = data.UsedItem(kYogurt);
  const bool hayEaten = data.UsedItem(kHay);
  const bool done = data.UsedItem(kWarmPizza);
  const bool wantsFood = !done && (data.IsClearFlag(kTalked) || yogurtEaten || hayEaten);
  if (wantsFood) {
    // Tests the later meal first: with yogurt and hay both eaten the balloon shows food3Sprite,
    // with yogurt alone food2Sprite.
    if (eng::Image* img = balloomImage.Get()) img->sprite = hayEaten ? food3Sprite : yogurtEaten ? food2Sprite : food1Sprite;
  }
  SetShown(balloon, wantsFood);
  SetShown(talkButton, !done);
  logicParam.Show();
}

ESCAPE_COMPONENT(Lark_05_02_Manager);

}  // namespace game
