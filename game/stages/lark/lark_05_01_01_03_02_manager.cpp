/*
 * Lets two items be picked up independently from one close-up. A tap adds the item and redraws,
 * and UpdateScreen asks DataManager what has been got, hiding that item's button and picture
 * together. Nothing is remembered in this class.
 */
#include "game/stages/lark/lark_05_01_01_03_02_manager.h"

#include "game/core/data_manager.h"
#include "game/items/item_manager.h"
#include "game/rooms/tap_sound.h"

namespace game {

namespace {
constexpr ItemTypes kYogurt = Item(14);
constexpr ItemTypes kPizza = Item(16);
}  // namespace

void Lark_05_01_01_03_02_Manager::OnActivate() {
  BaseRoomManager::OnActivate();
  AddClickHandler(pizzaButton.Get(), &Lark_05_01_01_03_02_Manager::GetPizza);
  AddClickHandler(yogurtButton.Get(), &Lark_05_01_01_03_02_Manager::GetYogurt);
}

// Takes off each handler that OnActivate added, so a new button needs a line in both.
void Lark_05_01_01_03_02_Manager::OnDeactivate() {
  RemoveClickHandler(pizzaButton.Get(), &Lark_05_01_01_03_02_Manager::GetPizza);
  RemoveClickHandler(yogurtButton.Get(), &Lark_05_01_01_03_02_Manager::GetYogurt);
}

void Lark_05_01_01_03_02_Manager::GetPizza(EventButton* eventButton) {
  PlayTapSound(eventButton);
  ItemManager::Instance().AddItem(kPizza);
  // The redraw hides the button at once, so the pizza isn't offered a second time.
  UpdateScreen();
}

void Lark_05_01_01_03_02_Manager::GetYogurt(EventButton* eventButton) {
  PlayTapSound(eventButton);
  ItemManager::Instance().AddItem(kYogurt);
  UpdateScreen();
}

void Lark_05_01_01_03_02_Manager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  SetRoomSprite(defaultSprite);
  // Asks whether the food was got, not whether it is still held, so a pizza put in the oven
  // doesn't reappear here.
  const bool pizzaTaken = data.GotItem(kPizza);
  const bool yogurtTaken = data.GotItem(kYogurt);
  SetShown(pizzaButton, !pizzaTaken);
  SetShown(pizzaImage, !pizzaTaken);
  SetShown(yogurtButton, !yogurtTaken);
  SetShown(yogurtImage, !yogurtTaken);
}

ESCAPE_COMPONENT(Lark_05_01_01_03_02_Manager);

}  // namespace game
