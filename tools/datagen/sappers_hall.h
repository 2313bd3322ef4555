// "Sapper's Hall": what a blast and a switch open, side by side on one
// floor. From the hero's start rightward: bombs to take; a tall wall one
// cell wide (1920 twice over 2176) and one two cells wide (1921, 1922
// twice over 2177, 2178), which a bomb laid before them breaks
// into rubble; a stone wall whose foot is boarded up (8237), the boards a
// bomb smashes; two levers, each on a channel of its own; and the secret
// doors of the second layer that the channels slide open: a narrow one
// (2635 over 2891), tied to the first lever, and a wide one (2636, 2637
// over 2892, 2893), tied by its right half to the second.
#pragma once

#include <vector>

#include "castle_room_plans.h"
#include "piece_set_tables.h"

// "Tall Walls" (the intact tall walls), "Tall Rubble" (what a blast leaves
// of them beside "Range Rubble"), "Boards" and "Second Layer Secret Doors".
std::vector<SamplePieceSet> SappersHallPieceSets();
RoomPlan SappersHall();
