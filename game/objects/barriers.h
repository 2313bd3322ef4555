// A barrier piece struck by the hero. Not built yet: nothing happens.
#pragma once

#include <cstdint>

void DoBarrier(int32_t cell, uint16_t piece, uint8_t flag1, uint8_t flag2);
