// "Ferry Hall": east of "Lift Hall", its left edge leading back there. Five
// lifts run sideways over the floor, each in a lane of its own, and each
// lane holds one stopper whose line lies left of its cell's right edge by
// 8, 12, 20, 24 or 28 pixels (from the top lane down). The lifts of the
// first, third and fifth lanes start right and turn at their stopper's
// line; those of the second and fourth start left and turn at theirs.
// Each runs back to a side wall and comes again.
#pragma once

#include "castle_room_plans.h"

RoomPlan FerryHall();
