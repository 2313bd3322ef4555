// "Crossroads", east of "Dungeon": the room of the ways in. Two left exits
// name "Dungeon" (a high one on a ledge, first in cell order, and one on the
// floor in line with the dungeon's right exit); three doorways whose door
// links lie under random-door markers; a gap in the floor out of which the
// hero falls back into "Dungeon", where he slides in from its slide marker.
// It has no sky map of its own and holds the raised-sky stamp, so the
// default sky shows through its windows lifted; a signal lamp blinks
// (dark four steps, lit one); emptied orb pedestals lie under a switch
// stamp (its barrier opens as the room is entered) and under the
// any-switch stamp (nothing happens); as the room is built, an emptied
// stand on the high ledge, under the switch stamp of the secret door at the
// ledge's end, opens that door, and an emptied wide stand, its right half
// on a switch stamp, lets the rope winch's rope down; and a door that stood
// open closes and locks again on entry.
#pragma once

#include <vector>

#include "castle_room_plans.h"
#include "piece_set_tables.h"

// "Slide Markers" (the two slide-in markers) and "Signal Lamp" (a two-frame
// chain).
std::vector<SamplePieceSet> EntryPieceSets();
// The slide-in markers: the dungeon's, facing right, and the kitchen's,
// facing left.
PieceLegend SlideInMarker();
PieceLegend SlideInLeftMarker();
RoomPlan Crossroads();
