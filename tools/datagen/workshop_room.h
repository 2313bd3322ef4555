// "Workshop": a room of lifts and stamp structures. On the left a platform
// carries what stands on it between two stoppers over a deadly drop, a lift
// rises and sinks in place, turned by a stopper below it and by the ceiling
// above, and a jump puzzle drawn anew each visit leads down from the ledge
// to the floor. Behind the start on the ledge, a lever lets the held
// platform go and a plate starts the rope winch. Through the opening on
// the right: the rope winch over a shaft crossing a hang bar, a rope guide
// and a secret, stairs down from a gallery with one cell kept free of stair
// pieces, a landing at their head and the room's exit down on their top
// steps (a hero climbing up out of "Moon Court" comes out there, on the
// stairs), a ladder from the gallery past a torch to the floor, the
// platform held until the lever's channel fires, running between stoppers
// one of which Advanced heroes lack, belts and shelf pieces that change
// with the skill, and a row of walls: broken through, bomb walls from
// Intermediate up and always, and a secret wall. The floor leads out left
// into "Moon Court", the gallery right into "Machine Hall".
#pragma once

#include <vector>

#include "castle_room_plans.h"
#include "piece_set_tables.h"

// "Jump Puzzle" and "Workshop Stairs".
std::vector<SamplePieceSet> WorkshopPieceSets();
RoomPlan Workshop();
