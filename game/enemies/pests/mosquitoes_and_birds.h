// Mosquitoes and birds, the flying pests that pass through the level: a
// placed mosquito wanders about a target that jitters and now and then darts
// far off with a buzz; a mosquito or bird made at a point (the flocks and
// swarms crossing the view) flies straight on. Wanderers keep facing the
// hero; all of them flap.
#pragma once

#include <cstdint>

#include "platform/types.h"

class SpriteVT;

// A straight-flying mosquito (kind 3) or bird (any other kind, normally 6)
// centred on (h, v), facing the hero and flying that way; the birds are the
// white ones, at half the speed, where the room says so. pestNum is left on
// it and its rectangle copied into *out when out is given; false when the
// pest pool is full.
bool NewMosquitoBird(int8_t kind, int16_t h, int16_t v, Rect* out);

// One step of the wandering mosquito under the cursor pestNum.
void MoveMosquito();
// One step of the mosquito or bird under the cursor.
void MoveFlyer();
// One wing beat: birds beat every other animation step.
void FlapFlyer(SpriteVT& flyer);
