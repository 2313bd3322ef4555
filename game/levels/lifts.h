// The lifts: the platforms that move or change while sprites stand on them,
// all in the pool LIFT of 16 sprites. Platform stamps of layer 8 make them
// (NewLift); every game step moves them and carries what stands on them
// (MoveLifts), every animation step steps their pictures (AnimateLifts),
// and the floor tests ask whether a point stands on one (CheckLifts). The
// kinds and their rules are the table of lift_kinds.h; turning back at
// walls, edges, other lifts and stoppers is lift_bouncing.h.
//
// Lift fields by their names here, continuing the maps of SpriteClass and
// SpriteVT: main -> base.rect;  real -> realRect;  other -> rect2 (a chain
// lift's picture window);  clip -> clipRect;  active -> base.on;
// stepDelay -> base.actionCount;  flipH -> base.flipH;  dirH -> facing;
// dirV;  animDir;  targetSpeed -> byte1;  hitsLeft -> byte2;  variant ->
// byte3;  held -> byteU;  channel -> short1;  timer1, timer2, timer3 ->
// short2, short3, short4;  waterLine -> short5;  cell -> long1;  solid ->
// byteA;  tint -> color;  onLift (of every sprite) -> lift.
//
// Every scan runs from slot 15 down to 0 and leaves liftNum at -1, but for
// CheckLifts and NewLift, which leave it on the lift they found or made.
#pragma once

#include <cstdint>

#include "game/core/sprite_classes.h"

// A lift's solid flag (byteA): it carries what stands on it.
inline bool LiftIsSolid(const SpriteVT& lift) { return lift.byteA != 0; }

// The lift fields that have no name of their own in SpriteVT.
inline int8_t& TargetSpeed(SpriteVT& lift) { return lift.byte1; }
inline int8_t& HitsLeft(SpriteVT& lift) { return lift.byte2; }
inline int8_t& Variant(SpriteVT& lift) { return lift.byte3; }
inline int8_t& Held(SpriteVT& lift) { return lift.byteU; }
inline int16_t& Channel(SpriteVT& lift) { return lift.short1; }
inline int16_t& Timer1(SpriteVT& lift) { return lift.short2; }
inline int16_t& Timer2(SpriteVT& lift) { return lift.short3; }
inline int16_t& Timer3(SpriteVT& lift) { return lift.short4; }
inline int16_t& WaterLine(SpriteVT& lift) { return lift.short5; }
inline int32_t& LiftCell(SpriteVT& lift) { return lift.long1; }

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
