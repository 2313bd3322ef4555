// What the hero climbs in the sample castle: the stairs of "Great Hall"
// (the marks that lead onto them and the landing at their head), a plain
// and a rung ladder and a ladder's head, ropes, a stopper, a greased rope
// and a hang bar, the exit up and down stamps, and "Upper Gallery", the
// room above "Great Hall" that its ladder leads up into, and "Rope Loft"
// over it, reached by the gallery's rope.
#pragma once

#include <vector>

#include "castle_room_plans.h"
#include "piece_set_tables.h"

// "Great Hall Stairs", "Ladders" and "Ladder Heads".
std::vector<SamplePieceSet> ClimbingPieceSets();
// Their pieces' plan characters, the ropes' and bars' of "Basic Stuff", and
// the exit up and down stamps'.
std::vector<PieceLegend> ClimbingLegend();
RoomPlan UpperGallery();
RoomPlan RopeLoft();
