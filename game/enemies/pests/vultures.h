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

class SpriteVT;

// Set while a dive sound has played in this animation step: one dive sound
// a frame for all the vultures together.
extern uint8_t diveSound;

// The return wait of a vulture that has left play: 30, 20, 9 or 8 seconds
// of game steps by skill (unchanged for any other skill).
void SetVultureDelay(SpriteVT& vulture);
// One game step of the vulture under the cursor pestNum: its flight in
// chunks of at most 12 pixels under the flight rules, its fall, or its wait
// to come back (which stands still during training).
void MoveVultures();
// The flight rules of a flying vulture, called before each chunk; dh and dv
// are the pixels still to move this step, both cleared when a leg ends.
void MoveVulturesDive(int16_t* dh, int16_t* dv);
// One animation step of every vulture: splats play out, the dive loop's
// turns and legs, the perched flap (and the chance of a dive), the tumble
// of a falling one.
void AnimateVultures();
