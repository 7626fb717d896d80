// An endless frame loop on an image: each frame's picture for its duration,
// then the first again, for ever. The caller starts it on the component that
// owns it, so it stops when that component's node is hidden.
#pragma once

#include "engine/sequence.h"
#include "engine/ui.h"
#include "game/rooms/anime_parameter.h"

namespace game {

// playSounds: each frame's sound starts with it (silent loops ignore them).
// A list without frames ends at once instead of spinning.
eng::Sequence FrameLoop(eng::Image* image, AnimeParameterList frames, bool playSounds);

}  // namespace game
