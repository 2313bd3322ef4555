// Rats, snakes and grubs enter play through NewRat, spiders through
// NewSpider. Each takes the free PEST slot with the highest index (pestNum
// left on it) and answers false, changing no pest, when the pool is full.
#pragma once

#include <cstdint>

// A rat (kind 2), snake (4) or grub (11) at (h, v): on a rope pixel it
// starts down the rope, elsewhere on the floor (onFloor sets it down on the
// floor below; a grub without it falls from the point). generator: the
// GENER index that spawned it, which gives its facing and rope count and
// counts it as live; -1 for none.
bool NewRat(int16_t h, int16_t v, int8_t generator, uint8_t onFloor, int8_t kind);
bool NewSnake(int16_t h, int16_t v, int8_t generator, uint8_t onFloor);
bool NewGrub(int16_t h, int16_t v, int8_t generator, uint8_t onFloor);
// A spider hanging under the ceiling above (h, v), facing either way.
bool NewSpider(int16_t h, int16_t v);
