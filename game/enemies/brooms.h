// Walking brooms: they march back and forth along floors, turn at walls,
// ledges, the level's sides and the broom turn stamp, fall where nothing is
// under either foot, and pause when hit; a large or middle broom then splits
// into three of the next size through the broom divide.
#pragma once

#include <cstdint>

// A broom of `size` centred on (h, v), pushed `push` pixels sideways
// (negative left) until something stands at knee height ahead or nothing
// lies underfoot ahead, then set on the floor; it starts with a pause of 8
// steps, mirrored when direction is -1. broomNum is then its slot, or -1
// when BROOM was full and nothing was made.
void NewBroom(int16_t h, int16_t v, int8_t direction, int8_t size, int8_t push);
// One game step of every broom, then the move of every extra by its speeds.
void MoveBrooms();
