/*
 * Runs the shared cycle of a room view: an item action changes the stored state, an animation
 * plays, and its end redraws the screen from that state. Clicks reach ClickGetButton or
 * ClickUseButton, which start DoAnimation; the subclass's UpdateScreen draws on activation and
 * again through OnAnimeEnd.
 */
#include "game/rooms/base_room_manager.h"

#include "engine/node.h"
#include "game/core/data_manager.h"
#include "game/core/save_store_manager.h"
#include "game/core/sound_manager.h"
#include "game/items/item_manager.h"
#include "game/ui/game_manager.h"

namespace game {

void BaseRoomManager::OnActivate() { UpdateScreen(); }

void BaseRoomManager::AddClickHandler(EventButton* button, const EventButton::ClickHandler& handler) {
  if (button) button->Clicked.Add(handler);
}

void BaseRoomManager::RemoveClickHandler(EventButton* button, const EventButton::ClickHandler& handler) {
  if (button) button->Clicked.Remove(handler);
}

// Takes the list by value, so the suspended sequence holds its own copy. An empty list skips the
// wait but still runs both hooks, so the redraw, or whatever an override does at the end, still
// happens.
eng::Sequence BaseRoomManager::DoAnimation(AnimeParameterList animeList) {
  OnAnimeStart();
  if (!animeList.Empty()) co_await GameManager::Instance().DoAnime(RoomImage(), animeList);
  OnAnimeEnd();
}

void BaseRoomManager::OnAnimeEnd() { UpdateScreen(); }

void BaseRoomManager::ClickGetButton(const GetParameter& param, EventButton* eventButton) {
  if (eventButton) SoundManager::Play(eventButton->ClickSound());
  ItemManager::Instance().AddItem(param.ItemType);
  StartSequence(DoAnimation(param.AnimeParamList));
}

void BaseRoomManager::ClickUseButton(const UseParameter& param, EventButton* eventButton) {
  SaveStoreManager::Batch batch;  // the use and its gift in one write
  // A refused use stops here: no sound, no gift, no animation.
  if (!UsedItem(param)) return;
  if (eventButton) SoundManager::Play(eventButton->ClickSound());
  // After the used item left: the gift takes its slot unless an earlier one
  // is empty.
  if (param.ItemGotAfterUsed != ItemTypes::None) ItemManager::Instance().AddItem(param.ItemGotAfterUsed);
  StartSequence(DoAnimation(param.AnimeParamList));
}

bool BaseRoomManager::UsedItem(const UseParameter& param) {
  ItemManager& items = ItemManager::Instance();
  if (param.ItemType == ItemTypes::None || items.GetSelectedItem() != param.ItemType) return false;
  const ItemTypes gift = param.ItemGotAfterUsed;
  // Only a gift that differs from the used item and is not yet held needs a slot. If RemoveItem is
  // set, the used item frees one, so a full inventory does not block the use.
  const bool gives = gift != ItemTypes::None && gift != param.ItemType && !items.HaveItem(gift);
  // With six items held and none freed the gift would be dropped: refuse the
  // use like a wrong item.
  if (gives && !items.HasFreeSlot() && !param.RemoveItem) return false;
  SaveStoreManager::Batch batch;
  if (param.RemoveItem) items.RemoveItem(param.ItemType);
  if (param.UsedFlag != LogicFlags::None) DataManager::Instance().SaveFlagStatus(param.UsedFlag, LogicStatus::Clear);
  return true;
}

// Without a flag the answer depends on the item type alone, so two spots taking the same item
// would both count as used. A flag of its own tells a spot apart.
bool BaseRoomManager::WasItemUsed(const UseParameter& param) {
  DataManager& data = DataManager::Instance();
  if (param.UsedFlag == LogicFlags::None) return data.UsedItem(param.ItemType);
  return data.IsClearFlag(param.UsedFlag);
}

eng::Image* BaseRoomManager::RoomImage() const { return GetNode().GetComponent<eng::Image>(); }

void BaseRoomManager::SetRoomSprite(const eng::Sprite& sprite) {
  if (eng::Image* img = RoomImage()) img->sprite = sprite;
}

void BaseRoomManager::SetShown(eng::Node* node, bool shown) {
  // Leaves a node alone that is already in the wanted state, so repeated redraws do not call
  // SetActive again.
  if (node && node->ActiveSelf() != shown) node->SetActive(shown);
}

ESCAPE_ABSTRACT_COMPONENT(BaseRoomManager);

}  // namespace game
