/*
 * The picture and the buttons follow three saved facts: the cup used, the tea served and the
 * lantern lit. A tap on animeButton serves the tea only after the cup is used, which then uncovers
 * openButton, and that one lights the lantern through PushLamp.
 */
#include "game/stages/sparrow/sparrow_07_02_manager.h"

#include "game/core/data_manager.h"
#include "game/rooms/tap_sound.h"
#include "game/stages/sparrow/sparrow_lamp_push.h"

namespace game {

namespace {
constexpr ItemTypes kCup = Item(20);
constexpr LogicFlags kTeaServed = Flag(25);
constexpr LogicFlags kLamp = Flag(10);
}  // namespace

void Sparrow_07_02_Manager::OnCreate() { originalManager.Reset(SparrowOriginalManager::Find()); }

void Sparrow_07_02_Manager::OnActivate() {
  BaseRoomManager::OnActivate();
  AddClickHandler(animeButton.Get(), &Sparrow_07_02_Manager::TapAnime);
  AddClickHandler(useCupParam.UseButton.Get(), &Sparrow_07_02_Manager::UseItem);
  AddClickHandler(openButton.Get(), &Sparrow_07_02_Manager::PushAnime);
}

void Sparrow_07_02_Manager::OnDeactivate() {
  RemoveClickHandler(animeButton.Get(), &Sparrow_07_02_Manager::TapAnime);
  RemoveClickHandler(useCupParam.UseButton.Get(), &Sparrow_07_02_Manager::UseItem);
  RemoveClickHandler(openButton.Get(), &Sparrow_07_02_Manager::PushAnime);
}

void Sparrow_07_02_Manager::TapAnime(EventButton* eventButton) {
  PlayTapSound(eventButton);
  if (WasItemUsed(useCupParam)) {
    // Saved before the sequence starts, so the progress does not hang on the animation reaching
    // its end.
    DataManager::Instance().SaveFlagStatus(kTeaServed, LogicStatus::Clear);
    StartSequence(DoAnimation(animeAfter));
  } else {
    StartSequence(DoAnimation(animeBefore));
  }
}

void Sparrow_07_02_Manager::UseItem(EventButton* eventButton) { ClickUseButton(useCupParam, eventButton); }

void Sparrow_07_02_Manager::PushAnime(EventButton* eventButton) {
  StartSequence(DoAnimation(PushLamp(originalManager.Get(), kLamp, eventButton, animeStart)));
}

void Sparrow_07_02_Manager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  // TapAnime asks useCupParam about the cup while this asks kCup, so both must name the same item
  // for tap and picture to agree.
  const bool cup = data.UsedItem(kCup);
  const bool served = data.IsClearFlag(kTeaServed);
  const bool lit = data.IsClearFlag(kLamp);
  // Latest progress is tested first: with the cup used and the tea served but no light yet, served
  // wins and after3Sprite is drawn.
  if (lit)
    SetRoomSprite(after4Sprite);
  else if (served)
    SetRoomSprite(after3Sprite);
  else if (cup)
    SetRoomSprite(after2Sprite);
  else
    SetRoomSprite(after1Sprite);
  SetShown(animeButton, !served);
  SetShown(useCupParam.UseButton, !cup);
  SetShown(openButton, served && !lit);
}

ESCAPE_COMPONENT(Sparrow_07_02_Manager);

}  // namespace game
