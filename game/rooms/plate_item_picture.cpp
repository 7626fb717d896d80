/*
 * Turns a plate's saved number into a picture by its position in the answer list, so sprites must
 * be in the same order as answers.
 */
#include "game/rooms/plate_item_picture.h"

#include <algorithm>

#include "engine/node.h"

namespace game {

void ShowPlateItem(LogicStatus status, const std::vector<ItemTypes>& answers, eng::Image* image,
                   const std::vector<eng::Sprite>& sprites) {
  if (!image) return;
  const int value = static_cast<int>(status);
  int k = -1;
  // 0 and -1 are empty plates, never an item to show.
  if (value != 0 && value != -1) {
    auto it = std::find(answers.begin(), answers.end(), static_cast<ItemTypes>(value));
    if (it != answers.end()) k = static_cast<int>(it - answers.begin());
  }
  // With answers {5, 9} and two sprites, value 9 gives k = 1 and shows sprites[1]; value 7 leaves
  // k at -1 and hides the node.
  const bool shown = k >= 0 && k < static_cast<int>(sprites.size());
  if (shown) image->sprite = sprites[k];
  image->GetNode().SetActive(shown);
}

}  // namespace game
