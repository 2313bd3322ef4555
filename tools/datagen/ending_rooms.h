// The ending's rooms. "The End": the hero and Halvek come in on a deck on
// the right, above which the armour chase flies (x 304-576, y 128-192, in
// view from the hero's start); a rope hangs from the deck's left end down
// to the floor, where they walk off to the right. "The End 2": a floor
// under open sky, the armour's pieces drifting over x 16-268, y 48-112,
// Halvek's figure bobbing in the sky's lowest row (it is drawn behind the
// scenery, so only the open sky shows it), with the ambient sounds of the
// night and the dawn.
// Neither is joined to the castle: the ending goes to "The End" itself.
#pragma once

#include "castle_room_plans.h"

RoomPlan TheEnd();
RoomPlan TheEnd2();
