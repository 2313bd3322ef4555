// How each enemy family reacts to a hit of the given kind (enemy_hits.h):
// a stoned creature shatters, a stoneball turns a live one to stone,
// anything else kills, knocks down, burns, closes or splits it. Each acts on
// the member under its pool's cursor and answers nonzero when the hit is
// taken (the caller counts it), 0 when the creature ignores it.
#pragma once

#include <cstdint>

#include "platform/types.h"

class SpriteBaseVT;
class SpriteVT;

uint8_t HitPest(int8_t kind);
uint8_t HitCrow(int8_t kind);
// hitter may be none; a bolt rebounds from an armoured guard.
uint8_t HitGuard(SpriteBaseVT* hitter, int8_t kind, Rect* hitRect);
uint8_t HitBroom(int8_t kind);
uint8_t HitMutant(int8_t kind);
uint8_t HitEye(int8_t kind);
uint8_t HitBigBird(int8_t kind);
// The gargoyle: only a fireball acts, setting it on fire.
void HitBoss(int8_t kind);

// A stoned creature breaks into stone pieces and is gone.
void PestShatter(SpriteVT* pest);
void MutantShatter(SpriteVT* mutant);
// The guard's crossbow stays behind in the highest free weapon slot.
void GuardShatter(SpriteVT* guard);
