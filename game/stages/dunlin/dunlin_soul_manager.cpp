#include "game/stages/dunlin/dunlin_soul_manager.h"

#include "engine/node.h"
#include "engine/ui.h"

namespace game {

// The rise, the growth and the fade start together once the picture is
// opaque; growing keeps the library's default easing.
void Dunlin_Soul_Manager::buildMotion(eng::Tweens& tweens, eng::TweenSequence& motion) {
  eng::Node& node = GetNode();
  node.position = {defaultPosX, START_Y, 0};
  node.scale = {1, 1, 1};
  eng::Image* image = node.GetComponent<eng::Image>();
  if (image) motion.Append(tweens.AlphaTo(image, 1, APPEAR_SECONDS));
  motion.Append(tweens.MoveY(&node, END_Y, RISE_SECONDS)->SetEase(eng::Ease::OutSine));
  motion.Join(tweens.ScaleTo(&node, END_SCALE, RISE_SECONDS));
  if (image) motion.Join(tweens.AlphaTo(image, 0, RISE_SECONDS)->SetEase(eng::Ease::OutSine));
}

ESCAPE_COMPONENT(Dunlin_Soul_Manager);

}  // namespace game
