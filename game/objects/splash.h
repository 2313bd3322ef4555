// Splashes of water, mud and leaves, made as short-lived extras.
#pragma once

#include <cstdint>

// A splash of `action` centred on (h, v) at `scale` (16.16), tinted for
// swamp water with `swamp`, its sound played on `channel` (0: a new one)
// with `sound`. True when a splash was made; it is then EXTRA[extraNum].
// Extras are not made yet: the answer is false and nothing changes.
bool DoSplash(int16_t action, int16_t h, int16_t v, int8_t swamp, int8_t step, uint8_t sound, int32_t scale,
              uint32_t channel);
