// Drawing the pests. The pests' pictures come with the renderer; until then
// nothing is drawn.
#pragma once

#include <cstdint>

// Draws the game-over rats at the given colour level.
void DrawDeathRats(int8_t level);
