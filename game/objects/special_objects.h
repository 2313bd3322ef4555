// The level's special objects as the game screen and the level entry call
// them: the room's resources, its warp exits, and the activation of the
// objects near the view.
#pragma once

#include "game/objects/level_resources.h"
#include "game/objects/view_activation.h"
#include "game/objects/warp_zones.h"
