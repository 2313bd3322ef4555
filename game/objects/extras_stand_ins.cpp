#include "game/objects/extras_stand_ins.h"

#include "game/core/pools.h"

void MoveMugs() {}
void NewBroom(int16_t, int16_t, int8_t, int16_t, int16_t) { broomNum = -1; }
