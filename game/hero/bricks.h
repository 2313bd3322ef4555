// Breakable bricks: a projectile striking one breaks it out of the wall in a
// white flash; breaking the last brick of a room plays the secret and fires
// switch channel 0.
#pragma once

#include <cstdint>

// Breaks the brick at the cell; true when its flash was made (the projectile
// is then spent on it), false when the extras are full and nothing changed.
bool BreakBrick(int32_t cell);
