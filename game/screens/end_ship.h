// The black knight's ship of the end screen, carrying the hero and Halvek:
// it bobs 8 pixels up and back, its sails flutter, its ropes and crew move
// with it, and water splashes off its hull. The ship is the DOOR sprite, its
// sails BOLT, its ropes WINCH; the splashes are taken from BOSSPOW.
#pragma once

#include <cstdint>

#include "engine/math/momentum.h"
#include "platform/types.h"

// The ship's centre easing toward its target, and the target.
extern MomentumPoint shipSrcePoint;
extern Point shipDestPoint;

// The ship (unless it is on already) at the view's top-left moved 16 right
// and 16 up, its sails (unless on), ropes, the hero and Halvek aboard.
void PlaceEndShip();
// One animation step of the ship, its crew and its splashes.
void AnimateEndShip();
// Sails, hero, ship, Halvek, the water over the hull, ropes and splashes.
void DrawEndShip();
