#include "game/stages/finch/finch_01_01_manager.h"

#include <array>

#include "game/core/data_manager.h"
#include "game/items/item_manager.h"
#include "game/rooms/tap_sound.h"
#include "game/stages/finch/finch_ids.h"

namespace game {

using namespace finch;

namespace {

// The chain in order: the item whose use grants a wish, and the gift that
// answers it.
constexpr std::array<ItemTypes, 5> kChain = {kToken, kBulb, kBoot, kClapper, kSongCard};

// The first gift whose wish is granted but which is not given yet; -1 when
// none is waiting. Index i stands for the gift kChain[i + 1].
int waitingGift(const DataManager& data) {
  for (int i = 0; i + 1 < static_cast<int>(kChain.size()); ++i)
    if (data.UsedItem(kChain[i]) && !data.GotItem(kChain[i + 1])) return i;
  return -1;
}

}  // namespace

// No base redraw: the first showing plays the opening instead.
void Finch_01_01_Manager::OnActivate() {
  AddClickHandler(talkButton.Get(), &Finch_01_01_Manager::Talk);
  if (DataManager::Instance().IsClearFlag(kStart))
    UpdateScreen();
  else
    StartSequence(DoAnimation(animeOpeningParam));
}

void Finch_01_01_Manager::OnDeactivate() { RemoveClickHandler(talkButton.Get(), &Finch_01_01_Manager::Talk); }

void Finch_01_01_Manager::OnAnimeStart() { SetShown(balloon, false); }

// The opening ends with the token; an opening cut short plays again.
void Finch_01_01_Manager::OnAnimeEnd() {
  DataManager& data = DataManager::Instance();
  if (!data.IsClearFlag(kStart)) {
    ItemManager::Instance().AddItem(kToken);
    data.SaveFlagStatus(kStart, LogicStatus::Clear);
  }
  UpdateScreen();
}

void Finch_01_01_Manager::Talk(EventButton* eventButton) {
  DataManager& data = DataManager::Instance();
  const std::array<const AnimeParameterList*, 4> giftFrames = {&animeGetItem2Param, &animeGetItem3Param,
                                                               &animeGetItem4Param, &animeGetItem5Param};
  if (const int gift = waitingGift(data); gift >= 0) {
    PlayTapSound(eventButton);
    ItemManager::Instance().AddItem(kChain[gift + 1]);
    StartSequence(DoAnimation(*giftFrames[gift]));
    return;
  }
  if (data.UsedItem(kSongCard) && !data.IsClearFlag(kBoxShown)) {
    data.SaveFlagStatus(kBoxShown, LogicStatus::Clear);  // first, so the box is never lost
    PlayTapSound(eventButton);
    StartSequence(DoAnimation(animeShowBoxParam));
  }
  // Otherwise nothing is waiting: no sound, no change.
}

void Finch_01_01_Manager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  const bool boxShown = data.IsClearFlag(kBoxShown);
  if (boxShown)
    SetRoomSprite(no3Sprite);
  else if (data.GotItem(kSongCard))
    SetRoomSprite(no2Sprite);
  else
    SetRoomSprite(no1Sprite);
  SetShown(zoomBox, boxShown);
  SetShown(talkButton, !boxShown);

  // The wish of the latest gift held: index 4 for the song card, ... 0 for
  // the token.
  int wish = 0;
  for (int i = static_cast<int>(kChain.size()) - 1; i > 0; --i)
    if (data.GotItem(kChain[i])) {
      wish = i;
      break;
    }
  if (eng::Image* img = imgBalloon.Get(); img && wish < static_cast<int>(balloonImages.size()))
    img->sprite = balloonImages[wish];
  // The balloon stands only while the finch waits for a wish to be granted.
  SetShown(balloon, waitingGift(data) < 0 && !data.UsedItem(kSongCard) && !boxShown);
}

ESCAPE_COMPONENT(Finch_01_01_Manager);

}  // namespace game
