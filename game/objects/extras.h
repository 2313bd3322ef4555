// The extras' steps that the game screen calls: falling bricks and debris,
// ropes, traps, flames, smoke and dust. Ropes are not built yet, and of the
// traps only the special effects' animate pass runs; a bomb going off in the
// hero's hands is not built yet either.
#pragma once

#include "game/objects/debris.h"
#include "game/objects/dust.h"
#include "game/objects/fire_smoke.h"

class Hero;

void MoveRopes();
void MoveTraps();
void AnimateBombExploding(Hero& hero);
