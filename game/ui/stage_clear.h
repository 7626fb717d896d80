// The clear of a stage, once its last animation has ended: "correct", the
// stage marked cleared under its title in "Collection", the clear dialog.
#pragma once

namespace game {

class OriginalManager;

// original: the stage's settings (its GameTitle is the key of the mark);
// without them the mark is not written.
void ClearStage(const OriginalManager* original);

}  // namespace game
