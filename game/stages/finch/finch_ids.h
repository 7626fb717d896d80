// The items and flags that Finch's own code names (the pier arcade; see
// assets/stages/finch/DESIGN.md for what each one is).
#pragma once

#include "game/core/enums.h"

namespace game::finch {

// The Fortune Finch's chain: the opening's token, then one gift for each
// wish granted.
constexpr ItemTypes kToken = Item(1);
constexpr ItemTypes kBulb = Item(2);
constexpr ItemTypes kBoot = Item(3);
constexpr ItemTypes kClapper = Item(4);
constexpr ItemTypes kSongCard = Item(5);

constexpr ItemTypes kCrank = Item(6);
constexpr ItemTypes kCap = Item(7);
constexpr ItemTypes kSpyglass = Item(8);
constexpr ItemTypes kBrassHorse = Item(9);
constexpr ItemTypes kLilacHorse = Item(10);
constexpr ItemTypes kWrench = Item(12);
constexpr ItemTypes kSandyPenny = Item(13);
constexpr ItemTypes kValveWheel = Item(15);
constexpr ItemTypes kShinyPenny = Item(16);
constexpr ItemTypes kCapsuleKey = Item(17);
constexpr ItemTypes kLantern = Item(19);
constexpr ItemTypes kLitLantern = Item(20);
constexpr ItemTypes kFoldedLadder = Item(21);
constexpr ItemTypes kLadder = Item(22);
constexpr ItemTypes kCapsule = Item(25);
// Never held: the boot's sole, the second look of the boot's close-up.
constexpr ItemTypes kBootSole = Item(26);

constexpr LogicFlags kStart = Flag(1);     // the opening has been seen
constexpr LogicFlags kBoxShown = Flag(2);  // the finch has shown its box
constexpr LogicFlags kLadderBoxOpen = Flag(16);
constexpr LogicFlags kLockerCode = Flag(12);

}  // namespace game::finch
