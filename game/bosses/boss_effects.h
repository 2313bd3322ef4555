// The boss effects pool, BOSSPOW: the black knight's knives, stuck or
// flying, his armour pieces, burst and glow, fire and smoke, poison gas and
// the ending's ship sides. Both passes visit the pool from slot 99 down.
#pragma once

#include <cstdint>

// One game step: ship sides bob, the burst and glow shrink, knives fly and
// stick in walls, fire and smoke drift and slow.
void MoveBossEffects();
// One animation step: knives spin, stuck knives, fire and smoke fade.
void AnimateBossEffects();

// The white flash of the black knight's defeat, its strength out of 32:
// the defeat sets it full, and it fades by 1 at the start of each later
// game step (FadeDefeatFlash); every frame drawn shows it at the strength
// its step left. While above 16 his burst and glow shrink three times
// slower.
extern int8_t whiteFade;
void FadeDefeatFlash();
