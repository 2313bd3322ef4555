// The level's special objects as the game screen and the level entry call
// them: the room's resources, its warp exits, and the activation of the
// objects near the view, which is not built yet and does nothing.
#pragma once

#include <cstdint>

#include "game/objects/level_resources.h"
#include "game/objects/warp_zones.h"

void ActivateViewSprites(uint8_t flag);
