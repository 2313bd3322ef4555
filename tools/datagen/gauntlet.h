// "Gauntlet": a hall five screens wide whose creatures show the skills'
// tiers. Past the start's screen a snake nest and a stalactite of the
// second shape come alive on every skill; beyond them each tiered kind's
// Intermediate marker beside its Advanced one, each alive only from the
// skill its tier names on, so that an easier game walks the same hall
// emptier.
#pragma once

#include "castle_room_plans.h"

RoomPlan Gauntlet();
