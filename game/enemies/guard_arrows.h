// The guards' arrows: one slot of ARROW a guard, the slot under guardNum. An
// arrow flies straight at 20 pixels a step, probed every 8 pixels, slowly
// drops, sticks quivering in the wall it hits, or is turned back by a
// barrier piece (which it raises).
#pragma once

#include "game/core/sprite_classes.h"

// The arrow of the guard under guardNum leaves his raised crossbow.
void LaunchGuardArrow(const SpriteVT& guard);
// One step of the arrow under guardNum, whether or not its guard is in play.
void MoveGuardArrow();
