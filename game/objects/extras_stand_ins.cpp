/*
 * Empty bodies that let the passes call every routine; only NewBroom has an effect, marking
 * through broomNum that no broom exists.
 */
#include "game/objects/extras_stand_ins.h"

#include "game/core/pools.h"

void AnimateBombs() {}
void AnimateSpells() {}
void MoveSpells() {}
void AnimateWater() {}
void AnimateTorches() {}
void CheckWaterClipping(SpriteVT*) {}
void MoveMugs() {}
void NewBroom(int16_t, int16_t, int8_t, int16_t, int16_t) { broomNum = -1; }
int8_t CheckBeltRoll(SpriteBaseVT*, uint8_t) { return 0; }
void ActivateMoths(int32_t, uint16_t, int16_t, int16_t) {}
