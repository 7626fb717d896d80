/*
 * Places the node at its start and appends one path tween through seven points, whose offset from
 * defaultPosX grows from 5 to 30 units.
 */
#include "game/rooms/zigzag_rise.h"

#include <vector>

#include "engine/node.h"

namespace game {

void ZigzagRise::buildMotion(eng::Tweens& tweens, eng::TweenSequence& motion) {
  eng::Node& node = GetNode();
  const float x = defaultPosX;
  // Set before the path is built: its first point is at y 0, 100 units above this start.
  node.position = {x, START_Y, 0};
  // The swing widens as it rises.
  std::vector<eng::Vec3> points = {{x - 5, 0, 0},    {x + 10, 100, 0}, {x - 10, 200, 0}, {x + 20, 300, 0},
                                   {x - 20, 400, 0}, {x + 30, 500, 0}, {x - 30, 600, 0}};
  motion.Append(tweens.Path(&node, std::move(points), RISE_SECONDS, SUBDIVISIONS));
}

ESCAPE_ABSTRACT_COMPONENT(ZigzagRise);

}  // namespace game
