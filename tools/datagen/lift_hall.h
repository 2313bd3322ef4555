// "Lift Hall": every kind of lift a stamp makes, each in a lane of its own.
// Across the left half, between stone posts, the platform, skeleton and
// tree lifts that run sideways; over the right half, each under a stopper,
// those that rise and sink; in the middle a row of the six sliding
// platforms and a rope swinging from 45 degrees. A gap in the floor's right
// end drops the hero into "Kitchen"; beyond it the right edge leads into
// "Ferry Hall".
#pragma once

#include "castle_room_plans.h"

RoomPlan LiftHall();
