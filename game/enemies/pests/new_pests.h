// Mosquitoes, birds, bottles and crows made at a point. Each
// takes the free PEST slot with the highest index (pestNum left on it) and
// answers false when the pool is full. For now a pest is its kind and its
// first frame at the point; its movement and animation come with the pests'
// own steps.
#pragma once

#include <cstdint>

#include "platform/types.h"

// A mosquito (kind 3) or mosquito bird (kind 6) centred on (h, v), facing
// the hero; its rectangle is copied into *out when out is given.
bool NewMosquitoBird(int8_t kind, int16_t h, int16_t v, Rect* out);
// A crow of the CROW pool centred on (h, v), crowNum on it: action 145
// faces the viewer; otherwise it sits (drop nonzero, set onto the floor) or
// flies.
bool NewCrow(int16_t h, int16_t v, int16_t action, uint8_t drop);
// A flying bottle (kind 9) linked to the generator.
bool NewBottle(int16_t h, int16_t v, int8_t generator);
