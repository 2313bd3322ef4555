#include "game/enemies/family_stand_ins.h"

void MoveGuards() {}
void AnimateGuards() {}
bool NewGuardDoor(int16_t, int16_t, int8_t) { return false; }
void ResetBigBird() {}
