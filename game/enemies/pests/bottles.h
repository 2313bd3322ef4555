// Bottles thrown by the bottle generators: a bottle wobbles on its shelf,
// slides over the edge and tumbles down, falling freely through its
// generator's zone and breaking into glass where it lands outside it (or on
// the hero's head).
#pragma once

#include <cstdint>

class SpriteVT;

// A bottle centred on (h, v) for the generator (0 to 15; any other value:
// none, and the bottle breaks on the first floor it meets), pestNum left on
// it. Nothing when the pest pool is full.
void NewBottle(int16_t h, int16_t v, int8_t generator);
// The bottle under pestNum breaks into glass and is gone; its generator
// keeps counting it.
void BreakBottle();
// One step of the bottle under pestNum: the fall of a tumbling bottle.
void MoveBottle();
// One animation step: the wobble and slide, then the tumble.
void AnimateBottle(SpriteVT& bottle);
