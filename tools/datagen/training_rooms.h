// The training's rooms. "Corvin's House", where the hero runs from the main
// screen's training button: one screen, walls left and right, the start on
// the floor's left end; the running lesson's two arrows (cells 185 and 195
// of its 20 columns) hang over the floor left and right of the middle, and
// between them the house's closed door (cells 189 and 190 its middle row,
// the handle on 190) leads inside. "Inside Corvin's House": the open
// doorway at the same cells leads back out, on a floor whose right end is the head of
// the stairs (cell 192) leading down left past cells 229 and 248 into the
// basement, where a table (cell 253) stands low enough to crawl under and
// a bag of rocks lies in the other corner (cell 246).
#pragma once

#include "castle_room_plans.h"

RoomPlan CorvinsHouse();
RoomPlan InsideCorvinsHouse();
