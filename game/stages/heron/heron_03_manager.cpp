#include "game/stages/heron/heron_03_manager.h"

#include "game/core/data_manager.h"

namespace game {

namespace {
constexpr LogicFlags kStandsSet = Flag(8);
constexpr int kFirstPlateItem = 2;  // Item003: Item001 (0) can never lie on a plate
}  // namespace

void Heron_03_Manager::UpdateScreen() {
  const bool solved = DataManager::Instance().IsClearFlag(kStandsSet);
  SetShown(beforeInputUI, !solved);
  SetShown(afterInputUI, solved);
  ShowItem(Flag(5), imageDeco2.Get(), spriteDeco2);
  ShowItem(Flag(6), imageDeco3.Get(), spriteDeco3);
  ShowItem(Flag(7), imageDeco4.Get(), spriteDeco4);
}

// A cell that names no picture (empty, the -1 a plate treats as empty, or an
// item without an entry) shows nothing rather than reading past the array.
void Heron_03_Manager::ShowItem(LogicFlags flag, eng::Image* image, const std::vector<eng::Sprite>& sprites) {
  if (!image) return;
  const int v = static_cast<int>(DataManager::Instance().GetFlagStatus(flag));
  const int k = v - kFirstPlateItem;
  const bool shown = v != 0 && k >= 0 && k < static_cast<int>(sprites.size());
  SetShown(image->NodePtr(), shown);
  if (shown) image->sprite = sprites[k];
}

ESCAPE_COMPONENT(Heron_03_Manager);

}  // namespace game
