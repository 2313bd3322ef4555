// "Long Gallery": a hall three screens wide with a camera pin of each kind
// along it, far enough apart that the view holds one at a time; each pin is
// taken up once used.
#pragma once

#include "castle_room_plans.h"

RoomPlan LongGallery();
