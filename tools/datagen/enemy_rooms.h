// "Airborne": a walled hall into which parachute mutants drop across the
// area that two stamps bound, land and walk, until the wave has run out.
#pragma once

#include "castle_room_plans.h"

RoomPlan Airborne();
