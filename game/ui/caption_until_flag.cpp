/*
 * Shows the caption at activation while its flag is not cleared, then checks each frame and hides
 * it once the flag is.
 */
#include "game/ui/caption_until_flag.h"

#include "game/core/data_manager.h"

namespace game {

void CaptionUntilFlag::show(bool shown) {
  if (eng::Node* n = caption.Get(); n && n->ActiveSelf() != shown) n->SetActive(shown);
}

void CaptionUntilFlag::OnActivate() { show(!DataManager::Instance().IsClearFlag(logicFlag)); }

// Only hides; showing again takes another activation.
void CaptionUntilFlag::OnFrame(float) {
  if (eng::Node* n = caption.Get(); n && n->ActiveSelf() && DataManager::Instance().IsClearFlag(logicFlag))
    show(false);
}

ESCAPE_COMPONENT(CaptionUntilFlag);

}  // namespace game
