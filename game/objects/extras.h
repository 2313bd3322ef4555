// The extras' steps that the game screen calls: falling bricks, ropes,
// traps, flames, smoke and dust. Not built yet: each does nothing, but for
// what AnimateExtras says.
#pragma once

#include <cstdint>

#include "game/objects/dust.h"
#include "platform/types.h"

void MoveBricks();
void MoveRopes();
void MoveTraps();
void DoSmallFlames(const Rect* area, int8_t count);
void DoFireSmoke(const Rect* area, int8_t count);

class SpriteClass;
class Hero;
// A burning sprite darkens; a puff of smoke rises at a level point; a bomb
// goes off in the hero's hands.
void AnimateSprite_Fire(SpriteClass* sprite);
void DoSmokePuff(int16_t h, int16_t v);
void AnimateBombExploding(Hero& hero);
