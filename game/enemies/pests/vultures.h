// The vultures of a room: how many its stamps placed and the limits of
// their flight, reset before every placement of the room's objects.
#pragma once

#include <cstdint>

#include "platform/types.h"

extern uint8_t vultCount;
extern int16_t vultMaxLeft, vultMaxRight, vultMaxBottom;

// Moves every vulture back along its flight, one step a sweep, until a
// sweep leaves none overlapping the view; at least one sweep runs. Only
// vultures in flight count: one hovering with no speed (as in a maze)
// cannot be pushed anywhere and would hold the room's entry for ever.
// Each vulture swept is no longer alive.
void PushVulturesOutOfView();

// A vulture stamp's vulture (263, 519, 775 facing right; 264, 520, 776
// left) diving from the cell's centre, its home point; none during
// training past stage 17. One draw in three lets it dive at the hero once
// (never in "Invaders", a quarter as often at Novice); in a maze it flaps
// in place.
void PlaceVulture(const Rect& cell, int32_t index, uint16_t piece);
