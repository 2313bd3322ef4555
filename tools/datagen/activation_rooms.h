// Rooms whose markers come alive as the view nears them, joined in a row
// to the left of "Ante Room": "Menagerie" with every pest marker, nests,
// generators, stalactites, holes, a swarm and the rats' way down two ropes
// to a ledge and out by the exit; "Armoury" with items, a note,
// a timed item, weapons on and off their holders, torches, fire jets, the
// boat, the elixir generator, armour and a candle; "Crypt" with mutants,
// a parachute wave, wall eyes, brooms and buckets; "Barracks" with guards
// and henchmen; "Water" with glints and "Tangled Roots" with its roots and
// a moon gate.
#pragma once

#include "castle_room_plans.h"

RoomPlan Menagerie();
RoomPlan Armoury();
RoomPlan Crypt();
RoomPlan Barracks();
RoomPlan WaterRoom();
RoomPlan TangledRoots();
