/*
 * Plays the clear text's effect on activation and does nothing if the text or its TextEffectPlayer
 * is absent.
 */
#include "game/ui/clear_dialog.h"

#include "engine/node.h"
#include "game/ui/text_effect_player.h"

namespace game {

void ClearDialog::OnActivate() {
  eng::Text* text = clearText.Get();
  if (!text) return;
  if (auto* player = text->GetNode().GetComponent<TextEffectPlayer>()) player->Play(0, 0);
}

ESCAPE_COMPONENT(ClearDialog);

}  // namespace game
