// The items and flags that Dunlin's own code names. Every other item and
// flag of the stage is given, used and set by library rooms in its scene.
#pragma once

#include "game/core/enums.h"

namespace game::dunlin {

constexpr ItemTypes kEmptyBottle = Item(1);     // filled at the pump's lever
constexpr ItemTypes kWaterBottle = Item(2);     // for the thirsty dog
constexpr ItemTypes kGlowLantern = Item(5);     // hung in the boat shed
constexpr ItemTypes kMatchbox = Item(7);        // struck in the close-up
constexpr ItemTypes kLitMatch = Item(8);
constexpr ItemTypes kFishToken = Item(13);      // the goose's fare, either order
constexpr ItemTypes kGooseToken = Item(14);     // also the prize of the decoy shelf
constexpr ItemTypes kGreenFloat = Item(19);     // for the otter statues, either one
constexpr ItemTypes kBlueFloat = Item(20);      // also the prize of the beaver's chest
constexpr ItemTypes kGoggles = Item(21);        // for the beaver, either order
constexpr ItemTypes kSnorkel = Item(22);        // also the statues' gift

constexpr LogicFlags kOpeningSeen = Flag(1);    // START
constexpr LogicFlags kGooseTalked = Flag(7);
constexpr LogicFlags kBridgeBuilt = Flag(19);   // the beaver has both its things
constexpr LogicFlags kLeftStatue = Flag(21);
constexpr LogicFlags kRightStatue = Flag(22);
constexpr LogicFlags kLampUncovered = Flag(23);

}  // namespace game::dunlin
