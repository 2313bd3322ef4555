// Crows: they perch on ledges, look about, hop along now and then or turn
// to face the viewer, take off with a call and flap about the room, changing
// speed at random, until they land again. A hit crow tumbles down and splats
// (its hit reaction is with the other creatures' hits).
//
// A crow's roles: the horizontal speed it steers toward in flight, the
// hops left on a ledge (pest::SetH);  the vertical speed it steers toward,
// the fall's speed limit (pest::StateF);  placed facing the viewer, it
// neither drops off nor turns away by chance (pest::StateE);  steps before
// its frame may change (pest::TimerB);  origin cell and piece
// (marked::OriginCell, marked::OriginPiece).
#pragma once

#include <cstdint>

class SpriteVT;

// A crow centred on (x, y), crowNum left on it: action 145 faces the
// viewer; otherwise it sits on the floor below (onFloor) or flies. False
// when the crow pool is full.
bool NewCrow(int16_t x, int16_t y, int16_t action, uint8_t onFloor);
// Stops the crow's horizontal motion after a wall or the level's edge: a
// flying crow turns its target speed and facing about, a perched one makes
// no more hops.
void StopCrow(SpriteVT* crow);
// One game step of every crow, the last first.
void MoveCrows();
// One animation step of every crow: splats play out, splashes spread,
// burning crows darken.
void AnimateCrows();
