/*
 * Draws a room from saved item records and flags alone, taking no taps itself. The furthest stage
 * reached picks the picture, and the three stand images are filled in only at the earliest one.
 */
#include "game/stages/sparrow/sparrow_03_front_manager.h"

#include "game/core/data_manager.h"
#include "game/rooms/plate_item_picture.h"

namespace game {

namespace {
constexpr ItemTypes kDrawerPrize = Item(10);
constexpr ItemTypes kShrineKey = Item(16);
constexpr LogicFlags kStandsSolved = Flag(14);
constexpr LogicFlags kLeftStand = Flag(11);
constexpr LogicFlags kCentreStand = Flag(12);
constexpr LogicFlags kRightStand = Flag(13);
}  // namespace

void Sparrow_03_Front_Manager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  const bool got = data.GotItem(kDrawerPrize);
  const bool used = data.UsedItem(kShrineKey);
  const bool solved = data.IsClearFlag(kStandsSolved);
  // Hidden first in every case, so that images from an earlier redraw don't linger over the later
  // pictures; only the last branch hands them to ShowItem.
  SetShown(lImage, false);
  SetShown(cImage, false);
  SetShown(rImage, false);
  if (used) {
    SetRoomSprite(afterSprite);
  } else if (got || solved) {
    SetRoomSprite(got ? offSprite : onSprite);
  } else {
    SetRoomSprite(beforeSprite);
    ShowItem(data.GetFlagStatus(kLeftStand), lImage.Get(), lSprites);
    ShowItem(data.GetFlagStatus(kCentreStand), cImage.Get(), cSprites);
    ShowItem(data.GetFlagStatus(kRightStand), rImage.Get(), rSprites);
  }
  // The zoom depends on the solved flag alone, whichever picture was chosen above.
  SetShown(zoomBefore, !solved);
  SetShown(zoomAfter, solved);
}

void Sparrow_03_Front_Manager::ShowItem(LogicStatus status, eng::Image* image, const std::vector<eng::Sprite>& sprites) {
  ShowPlateItem(status, answers, image, sprites);
}

ESCAPE_COMPONENT(Sparrow_03_Front_Manager);

}  // namespace game
