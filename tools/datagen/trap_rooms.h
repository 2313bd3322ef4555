// "Trap Hall", east of "Machine Hall": the traps and the swinging and
// shooting machinery at work. A trap door in the floor by the entrance
// drops the hero into the cellar below, spikes rise from the floor, a
// pounder hammers it, two laser beams fire across the room in turn, a rope
// and the blade swing overhead, a chandelier hangs over the floor, and a
// pool by the far wall swallows what rolls into it.
#pragma once

#include <vector>

#include "castle_room_plans.h"
#include "piece_set_tables.h"

RoomPlan TrapHall();
// The firing order of a room's two beams, the same on every skill, under
// the timer stamp's cell: the first beam, after `space` seconds the second,
// then a rest of `delay` seconds.
void SetLaserTiming(PlistTag* params, int32_t timerCell, double space, double delay);
// The trap door's floor and its open hole, and the laser emitters.
std::vector<SamplePieceSet> TrapPieceSets();
