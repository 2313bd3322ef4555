// The rooms of the room bosses, joined in a row going left from "Gargoyle
// Bridge": "Dragon's Lair", where a dragon comes out of the wall over the
// walkway and a doorway leads up; "Battlements", beyond that doorway,
// where the banshee sweeps by day; then by their left edges "Bird Court",
// where the big bird homes on the hero; "Wizard's Study", where the wizard
// reads on a high floor with the room's orb on a shelf; and "Witch's Hut",
// where the witch stirs beside the room's orb. Apart from them, "Dragon's
// Den": a dragon facing left, out of the right wall.
#pragma once

#include "castle_room_plans.h"

RoomPlan DragonsLair();
RoomPlan DragonsDen();
RoomPlan Battlements();
RoomPlan BirdCourt();
RoomPlan WizardsStudy();
RoomPlan WitchsHut();
