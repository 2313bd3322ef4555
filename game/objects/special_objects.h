// The level's special objects as the game screen calls them. Not built yet:
// each does nothing.
#pragma once

#include <cstdint>

void ActivateViewSprites(uint8_t flag);
void CheckSpriteWarpExits();
void LoadSpecialObjects();
