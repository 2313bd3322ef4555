#include "game/enemies/family_stand_ins.h"

#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/enemy_off.h"
#include "game/objects/extras_passes.h"
#include "game/objects/shatter.h"

void MoveBosses() {}
void MoveCrows() {}
void MoveGuards() {}
void MoveHenchmen() {}
void MoveBuckets() {}
void MoveBrooms() { MoveExtrasBySpeed(); }
void MoveEyes() {}
void AnimateGuards() {}
void AnimateHenchmen() {}
void AnimateCrows() {}
void AnimateVultures() {}
void AnimateEye(SpriteVT&) {}
bool NewGuardDoor(int16_t, int16_t, int8_t) { return false; }
void SetVultureDelay(SpriteVT&) {}
void ResetGargoyle() {}
void ResetBigBird() {}
