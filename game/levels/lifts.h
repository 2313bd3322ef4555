// The lifts: the platforms that move or change while sprites stand on them,
// all in the pool LIFT of 16 sprites. Platform stamps of layer 8 make them
// (NewLift); every game step moves them and carries what stands on them
// (MoveLifts), every animation step steps their pictures (AnimateLifts),
// and the floor tests ask whether a point stands on one (CheckLifts). The
// kinds and their rules are the table of lift_kinds.h; turning back at
// walls, edges, other lifts and stoppers is lift_bouncing.h.
//
// Every scan runs from slot 15 down to 0 and leaves liftNum at -1, but for
// CheckLifts and NewLift, which leave it on the lift they found or made.
#pragma once

#include <cstdint>

#include "game/core/sprite_classes.h"
#include "game/levels/lift_roles.h"

// The lift carries what stands on it.
inline bool LiftIsSolid(const SpriteVT& l) { return lift::Solid(l) != 0; }

// Makes the lift of a platform stamp (2304 to 2309, 2560 to 2565) found at
// the cell, hanging from (h, v): the cell's horizontal centre and top. Its
// "Platform" tags give its type, speed, breaking and stopper; a switch
// stamp above or below holds it until its channel fires. liftNum ends on
// the new lift, or at -1 when the tags say "Inactive" or no slot is free.
void NewLift(int32_t cell, int16_t h, int16_t v, int16_t piece);

// The game step of every lift: its kind's rule, then (unless held, and but
// for the boat) its move by its speeds with its riders; then the winch.
void MoveLifts();
// The animation step of every lift, by its kind.
void AnimateLifts();

// The point stands on an active solid lift: inside its collision rectangle,
// or inside that rectangle moved 8 pixels down (up to 7 pixels below its
// bottom). True with liftNum on that lift; false leaves liftNum at -1.
bool CheckLifts(int16_t h, int16_t v);

// Moves every sprite standing on the lift by (dh, dv), with the weapon it
// holds.
void AdjustLiftSprites(SpriteVT* lift, int16_t dh, int16_t dv);

// The floating log LIFT[liftNum] sinks and rises around its water line.
void BobLog();

// The sprite is one of the weapons of WEAP; weapNum ends on it, or at -1.
bool IsWeapon(const SpriteClass* sprite);
