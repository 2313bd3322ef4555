// Placing a room's traps and mechanisms from their pieces and stamps, when
// it is entered or restarted: each takes a slot of its pool, stands by its
// cell and the offset stamps, and fills what its mover starts from.
#pragma once

#include <cstdint>

#include "platform/types.h"

// The trap door of layer-3 piece 1320, opening after 30 to 59 steps.
void PlaceTrapDoor(const Rect& cell, int32_t index);
// The two halves of a chain lift hanging from the cell, 18 pixels either
// side of its centre, one going down and one up.
void PlaceChains(int32_t index, const Rect& cell);
// Gears, raised through the open air above them to the ceiling.
void PlaceGears(int32_t index, const Rect& cell);
void PlaceCogwheel(const Rect& cell, int32_t index);
// A pounder; stamp 10052 starts a skill-dependent number of steps on, out
// of phase with a 10051 beside it.
void PlacePounder(int32_t index, const Rect& cell, uint16_t piece);
// A spike trap on the floor under its cell, with random waits by skill
// unless the cell's "Timing" gives them (the draws are made all the same).
void PlaceSpikes(const Rect& cell, int32_t index);
// The two lasers of a laser stamp (3591 searching forward, 3592 backward,
// across row ends) at the first emitter piece of layer 7 from its cell;
// nothing when the search leaves the level. Each laser placed counts up
// the caller's counter and the room's laser count.
void PlaceLaser(int32_t index, uint16_t piece, int8_t& count);
// The generators of floating logs (on a river, drifting with its flow) and
// of rolling boulders (entering from outside the level at its edges).
void PlaceLogGenerator(int32_t index, const Rect& cell);
void PlaceBoulderGenerator(int32_t index, const Rect& cell);
