// The extras' steps that the game screen calls: falling bricks and debris,
// ropes, traps, flames, smoke and dust. Ropes only turn to their angles so
// far, and of the traps only the special effects' animate pass runs; a bomb
// going off in the hero's hands is not built yet either.
#pragma once

#include "game/objects/debris.h"
#include "game/objects/dust.h"
#include "game/objects/fire_smoke.h"

class Hero;

// The ropes, the swinging blade, the catapult and the chandelier (or
// throne) turned to their angles; their swinging comes with them.
void MoveRopes();
void MoveTraps();
void AnimateBombExploding(Hero& hero);
