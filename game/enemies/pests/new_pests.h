// Pests made at a point: from a hole, a nest, the roots or a swarm. Each
// takes the free PEST slot with the highest index (pestNum left on it) and
// answers false when the pool is full. For now a pest is its kind and its
// first frame at the point; its movement and animation come with the pests'
// own steps.
#pragma once

#include <cstdint>

#include "platform/types.h"

// generator: a GENER index 0 to 15 links the pest to it (live count + 1);
// any other value, none. drop nonzero sets the pest onto the floor.
bool NewRat(int16_t h, int16_t v, int8_t generator, uint8_t drop, int8_t kind);
bool NewSnake(int16_t h, int16_t v, int8_t generator, uint8_t drop);
bool NewGrub(int16_t h, int16_t v, int8_t generator, uint8_t drop);
// A mosquito (kind 3) or mosquito bird (kind 6) centred on (h, v), facing
// the hero; its rectangle is copied into *out when out is given.
bool NewMosquitoBird(int8_t kind, int16_t h, int16_t v, Rect* out);
// A spider (kind 10) hanging at (h, v).
bool NewSpider(int16_t h, int16_t v);
// A crow of the CROW pool centred on (h, v), crowNum on it: action 145
// faces the viewer; otherwise it sits (drop nonzero, set onto the floor) or
// flies.
bool NewCrow(int16_t h, int16_t v, int16_t action, uint8_t drop);
// A flying bottle (kind 9) linked to the generator.
bool NewBottle(int16_t h, int16_t v, int8_t generator);
// The pest under pestNum (bottles excepted), on and alive but out of the
// range rectangle, leaves play and puts its marker back at its origin cell.
void CheckPestBounds();
