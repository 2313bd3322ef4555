// "Arsenal", the room where loose weapons fall and lie: a ledge over the
// floor with a shovel on it, a mace and a hammer on the floor, a pool of
// water in the floor and a barrier across the floor's right part. Its
// right edge leads into "Gatehouse".
#pragma once

#include "castle_room_plans.h"

RoomPlan Arsenal();
