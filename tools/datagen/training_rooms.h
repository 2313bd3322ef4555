// The training's rooms. "Corvin's House", where the hero runs from the main
// screen's training button, two screens wide: on the yard at the right, the
// start, the running lesson's two arrows (cells 185 and 195 of its 40
// columns) with the house's closed door between them (cells 189 and 190
// its middle row, the handle on 190), and a knee-high step at the yard's
// right end that a running jump lands on; the yard's left end drops onto
// the river's near bank. Logs come out from under the dock at the river's
// far end (its arrow on cell 240) and float toward the near bank, where the
// bottle of elixir lies (cell 258); beside the dock a ladder leads up to a
// tree platform (cell 82), from which two swinging ropes reach the other
// platform (cell 96); the left side under the platform leads out to
// "Training Yard". "Inside Corvin's House": the open doorway at the same
// cells of its 20 columns leads back out, on a floor whose right end is the
// head of the stairs (cell 192) leading down left past cells 229 and 248
// into the basement, where a table (cell 253) stands low enough to crawl
// under and a bag of rocks lies in the other corner (cell 246).
#pragma once

#include "castle_room_plans.h"

RoomPlan CorvinsHouse();
RoomPlan InsideCorvinsHouse();
