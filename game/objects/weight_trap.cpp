#include "game/objects/weight_trap.h"

void DropWeight(int32_t, uint8_t) {}
