// The picture of what lies on one sort plate, shared by the plate room and
// by views that show the same plates from further away.
#pragma once

#include <vector>

#include "engine/ui.h"
#include "game/core/enums.h"

namespace game {

// Shows on image the entry of sprites at the first position of the plate's
// item (its flag cell value) in answers; hides image's node for an empty
// plate (0 or -1), an item not among the answers, or a missing picture.
void ShowPlateItem(LogicStatus status, const std::vector<ItemTypes>& answers, eng::Image* image,
                   const std::vector<eng::Sprite>& sprites);

}  // namespace game
