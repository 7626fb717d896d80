// The clear of a stage, once its last animation has ended: "correct", the
// stage marked cleared under its title in "Collection", the clear dialog.
#pragma once

#include "game/core/enums.h"

namespace game {

class OriginalManager;

// original: the stage's settings (its GameTitle is the key of the mark);
// without them the mark is not written.
void ClearStage(const OriginalManager* original);

// Whether the stage's last lock (its flag saved when it opened) is open but
// the clear was never recorded: the app stopped while the ending played.
// The last room then plays its ending again, so the clear is not lost.
bool ClearCutShort(const OriginalManager* original, LogicFlags lastLock);

}  // namespace game
