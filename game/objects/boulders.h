// Boulders, barrels, metal drums, rolling logs and iron balls of the BOULD
// pool: they roll along floors, fall under their own gravity, bounce with a
// shrinking rebound, climb onto stairs and lifts, turn back at walls,
// jolt barriers they run into and sink in water.
//
// Fields by their roles: hPos, vPos (the centre, 24.8) -> posH, posV;
// hSpeed, vSpeed (24.8 a step) -> speedH, speedV; fallAccel, bounceFactor,
// fallStart and option are trap::FallAccel, trap::BounceFactor,
// trap::FallStart and trap::Option.
#pragma once

#include <cstdint>

class SpriteVT;

// True when a slot is free, bouldNum on the highest free one (-1 for none).
bool FreeBoulder();
// A still boulder centred at (h, v) in the highest free slot; none when
// all are in use.
SpriteVT* NewBoulder(int16_t h, int16_t v);
// The object under bouldNum turns back: met a wall at h (wallHit: jolting
// a barrier there), or batted back by a hit.
void BoulderHitWall(int16_t h, bool wallHit);
// One step of the whole pool.
void MoveBoulders();
