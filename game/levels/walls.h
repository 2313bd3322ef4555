// The walls of a room, built from their stamps when it is built: bomb walls
// intact or blasted open by skill, option and this visit's blasts, open
// walls, and secret walls unless the hero broke them before. Each stands on
// the floor below its stamp, capped unless the ceiling meets it; a wall
// whose floor lies low in its cell is three pieces tall.
#pragma once

#include <cstdint>

class Level;

// Stamps 18, 19, 274, 275, 530, 531, 786, 787 (secret 0) and 1042, 1043
// (secret 1); odd stamps are two cells wide.
void BuildWall(Level* level, uint16_t stamp, int32_t cell, uint8_t secret);
