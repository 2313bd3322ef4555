// The piece sets of the rooms the game generates, the two labyrinths and
// the hedge maze: every piece number their builders write, in the layers
// the builders read back, with walls, floors, ropes and doors in their
// masks; and the stamps they write, for "Basic Stamps".
#pragma once

#include <vector>

#include "piece_set_tables.h"

// "Basic Stuff", "Labyrinths", "Doors & Windows", "Zorozu Basic", "Hedge
// Maze", "Forest Stuff" and "Giant Tree".
std::vector<SamplePieceSet> GeneratedRoomPieceSets();
// The stamps of the generated rooms, placed in "Basic Stamps" (base 0).
std::vector<SamplePiece> GeneratedRoomStamps();

// The piece of the "Giant Tree" set that the room "Giant Tree" is built of.
constexpr uint16_t kGiantTreeBark = 0x3800;
