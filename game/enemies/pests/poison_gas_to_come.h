// The poison gas spawner's stand-in until the spawners of the wall eyes'
// family arrive: one still cloud of gas.
#pragma once

#include <cstdint>

// One puff of gas at (h, v) in level pixels blowing toward `direction`.
void DoPoisonGas(int16_t h, int16_t v, int8_t direction, uint8_t mode);
