// The extras' steps that the game screen calls: falling bricks and debris,
// the free-sprite machinery, traps, flames, smoke and dust. A bomb going off
// in the hero's hands or the carried orb is not built yet.
#pragma once

#include "game/objects/debris.h"
#include "game/objects/dust.h"
#include "game/objects/fire_smoke.h"
#include "game/objects/machinery_motion.h"
#include "game/objects/traps.h"

class SpriteVT;

void AnimateBombExploding(SpriteVT* bomb);
