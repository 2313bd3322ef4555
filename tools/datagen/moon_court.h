// "Moon Court": a small room off the left of "Workshop's" floor holding the
// pieces the level build changes by the hero's progress and by draws:
// from the right, a leaf column hung from the ceiling, a moon gate that
// stands open in the first quarter hour after midnight, the quest gate
// that opens for five quest orbs, a framed picture drawn anew each visit,
// a diagonal pattern and a secret wall whose decoration goes once the wall
// was broken. An end-water stamp gives the room the ocean backdrop. A
// ladder on the right leads up through the ceiling onto the head of the
// workshop's stairs.
#pragma once

#include <vector>

#include "castle_room_plans.h"
#include "piece_set_tables.h"

// "Quest Gate", "Framed Pictures", "Diagonal Patterns" and "Wall
// Decorations".
std::vector<SamplePieceSet> MoonCourtPieceSets();
RoomPlan MoonCourt();
