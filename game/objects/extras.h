// The extras' steps that the game screen calls: falling bricks and debris,
// the free-sprite machinery, traps, flames, smoke and dust, and the blasts of
// bombs.
#pragma once

#include "game/objects/bombs.h"
#include "game/objects/debris.h"
#include "game/objects/dust.h"
#include "game/objects/fire_smoke.h"
#include "game/objects/machinery_motion.h"
#include "game/objects/traps.h"
