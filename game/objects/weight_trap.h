// The weight trap over a key hook. Not built yet: no weight falls.
#pragma once

#include <cstdint>

// Releases the weight hanging over the key hook at the cell.
void DropWeight(int32_t cell, uint8_t flag);
