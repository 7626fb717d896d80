// A lamp push, the same in the three rooms that light a terrace lantern:
// the tap's sound, the room's lantern flag saved as clear, then the room's
// own start frames followed by the frames of the lantern count that now
// includes this one.
#pragma once

#include "game/core/enums.h"
#include "game/rooms/anime_parameter.h"
#include "game/rooms/event_button.h"

namespace game {

class SparrowOriginalManager;

// Plays the sound and saves the flag; returns the frames to play (the start
// frames alone when the stage settings are missing).
AnimeParameterList PushLamp(const SparrowOriginalManager* originalManager, LogicFlags lampFlag,
                            const EventButton* eventButton, const AnimeParameterList& animeStart);

}  // namespace game
