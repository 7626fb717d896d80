// The loop of a view that moves while it is shown: its frames on the room
// picture one after another, each with its sound, over and over, without
// blocking the game UI.
#pragma once

#include <functional>

#include "engine/sequence.h"
#include "engine/ui.h"
#include "game/rooms/anime_parameter.h"

namespace game {

// image may be null (the frames then only sound). stop, when given, is asked
// before each frame: once it answers true the loop ends at once, leaving the
// picture as it is. frames must outlive the sequence (a field of the
// component that runs it); without frames the loop ends at once instead of
// spinning.
eng::Sequence PlayFramesEndlessly(eng::Image* image, const AnimeParameterList& frames,
                                  std::function<bool()> stop = {});

}  // namespace game
