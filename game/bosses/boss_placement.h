// Placing the bosses of a room from their stamps, when it is entered or
// restarted: each takes a boss slot, its sheet and its first action, and
// waits for its mover. The dragon, tentacle, witch and wizard need one of
// the two boss sheets: without one the slot stays off.
#pragma once

#include <cstdint>

#include "platform/types.h"

// 1289 faces right from the left of its cell, 1290 left from its right,
// both 8 pixels above the cell's bottom.
void PlaceDragon(const Rect& cell, uint16_t piece);
// Hidden below its resting place, surfacing at a random point of its band.
void PlaceTentacle(const Rect& cell);
// The gargoyle and the banshee wait off screen; the big bird too, with the
// room's timers for its cries, kept over the room's restarts.
void PlaceGargoyle();
void PlaceBanshee();
void PlaceBigBird(const Rect& cell);
// The witch stirs on the floor under her cell; the wizard reads there with
// his desk and fire beside him.
void PlaceWitch(const Rect& cell, int32_t index);
void PlaceWizard(const Rect& cell, int32_t index);
// The skull's jaw over the fireplace, still; already open, lower down, in
// the ante room once every orb is on its pedestal.
void PlaceSkullJaw();
