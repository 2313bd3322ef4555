// Putting a pickup item into the level.
#pragma once

#include <cstdint>

// An item of `kind` (item::Kind) in a 16 x 16 rectangle centred on
// (h, v), dropped onto the floor below with toFloor, in the free ITEM slot
// with the highest index. False, with nothing made, when the pool is full.
// The item gets no action here: its drawer reads the kind.
bool NewItem(int8_t kind, int16_t h, int16_t v, uint8_t toFloor);
