// The rooms of the framework's own creatures. "Watch Hall": a burning eye
// on the wall and a slime eye under the ceiling watch the hero, a hopping
// bucket waits between him and the left wall, and a large broom walks a
// platform between a ledge and the broom turn stamp; below, a low wall on
// the floor that only small brooms on the pass stamp walk through. "Boss
// Pool": the boss eye drifts above a pool of water and the medusa looks on.
#pragma once

#include "castle_room_plans.h"

RoomPlan WatchHall();
RoomPlan BossPool();
