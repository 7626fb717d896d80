// The items and flags that Egret's own code names. Every other item and
// flag of the stage is given, used and set by library rooms in its scene.
#pragma once

#include "game/core/enums.h"

namespace game::egret {

constexpr ItemTypes kSeedTin = Item(2);          // opened in its close-up with the tin's key
constexpr ItemTypes kTorch = Item(5);            // got: the cellar hatch leads down by torchlight
constexpr ItemTypes kBrush = Item(10);           // the painter's brush and her white,
constexpr ItemTypes kWhitePaint = Item(11);      //   given in either order
constexpr ItemTypes kTinKey = Item(14);
constexpr ItemTypes kSunflowerSeeds = Item(15);  // what the tin holds; fed to the mynah
constexpr ItemTypes kCupboardKey = Item(16);     // opens the summerhouse cupboard
constexpr ItemTypes kFoldedLadder = Item(17);
constexpr ItemTypes kBiscuit = Item(18);         // for the mouse at the easel's foot
constexpr ItemTypes kFrameKey = Item(19);        // inside the shed door; opens the glass frame
constexpr ItemTypes kCrankHandle = Item(22);     // opens the dovecote's hatch
constexpr ItemTypes kBoatHook = Item(23);        // in the loft, brings the pulley within reach
constexpr ItemTypes kRope = Item(24);            //   and the rope lowers the basket
constexpr ItemTypes kSeal = Item(25);            // the painter's seal: the ending, and back to the player
constexpr ItemTypes kSeedTinClose = Item(26);    // never held: the tin's lid in the closer view
constexpr ItemTypes kLadder = Item(27);

constexpr LogicFlags kOpeningSeen = Flag(1);     // START
constexpr LogicFlags kMouseFed = Flag(4);        // hides the easel's foot
constexpr LogicFlags kCellarLit = Flag(11);      // the cellar hatch leads down to the lit cellar
constexpr LogicFlags kShedUnlocked = Flag(16);   // the shed's colour padlock

}  // namespace game::egret
