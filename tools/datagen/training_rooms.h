// The training's room: "Corvin's House", where the hero runs from the main
// screen's training button. One screen, walls left and right, the start on
// the floor's left end; the running lesson's two arrows (cells 185 and 195
// of its 20 columns) hang over the floor left and right of the middle.
#pragma once

#include "castle_room_plans.h"

RoomPlan CorvinsHouse();
