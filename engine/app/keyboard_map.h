// The keyboard map's table of key numbers by key-map bit position.
#pragma once

#include <cstdint>

// For each of the 128 bit positions of the key map, numbered as a bit test
// numbers them (bit 0 is the high bit of the first byte), the engine key
// number of that key (key_state.h), 255 where there is none. Filled before
// main runs.
extern uint8_t codeToKey[256];
