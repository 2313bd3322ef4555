#include "game/enemies/family_stand_ins.h"

#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/enemy_off.h"
#include "game/objects/shatter.h"

void MoveBosses() {}
void MoveGuards() {}
void MoveHenchmen() {}
void AnimateGuards() {}
void AnimateHenchmen() {}
bool NewGuardDoor(int16_t, int16_t, int8_t) { return false; }
void ResetGargoyle() {}
void ResetBigBird() {}
