// The pieces of a room that show the hero's progress: the torch of the
// grand stairway, the quest-orb gate, the moon gate, the orb holders of
// orbs he took from this room and the pedestals of orbs he placed, and,
// after every restart, the boards he broke and the fireplace whose fire
// went out.
#pragma once

#include <cstdint>

#include "platform/types.h"

class Level;

// The levels file name orbs of the level are stored under: "RU3 Levels" for
// the built-in levels, else the custom set's file name (63 characters at
// most).
void OrbFileName(const Level* level, Str63 name);

// The torch, the quest gate and the moon gate at one cell of the build.
void ShowProgressAt(Level* level, int32_t cell);
// The holders of orbs taken from this room show empty.
void ShowTakenOrbs(Level* level);
// The pedestals of the rooms that keep placed orbs show them.
void ShowPlacedOrbs(Level* level);
// The boards broken and the fireplace gone out, at one cell.
void PutBackLastingProgress(Level* level, int32_t cell);
