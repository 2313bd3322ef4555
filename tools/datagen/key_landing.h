// "Key Landing": a landing at the head of a stair, reached with --level.
// From the start on the floor the hero passes two hooks hung with key
// bunches, each giving him five keys, and comes to the stair door at the
// right, linked to the far door of "Doors": going up into it takes him
// there.
#pragma once

#include <string>
#include <vector>

#include "castle_room_plans.h"
#include "piece_set_tables.h"

// The stair door's set; the key bunches belong in "Basic Stuff".
std::vector<SamplePieceSet> KeyLandingPieceSets();
std::vector<SamplePiece> KeyLandingBasicStuffPieces();
RoomPlan KeyLanding();
