// "Lock Hall": a hall west of "Key Landing", its right edge leading there.
// From the left: the start, a barred wide door that a key from the hero's
// pocket opens and a square door that the action key opens, both leading
// into "Strongroom", and a key hook under a
// weight mark that drops the weight instead of giving the key whenever the
// level's coin, drawn as the room starts, falls on the right hooks; the
// same mark on the floor beyond it drops its weight on a hero who steps
// onto it then.
// "Strongroom": a closed room reached only through those doors; the hero
// comes in at its wide door, which closes behind him, and the same door
// takes him back to the wide door of "Lock Hall", which closes behind him
// in turn and is barred again.
#pragma once

#include <vector>

#include "castle_room_plans.h"
#include "piece_set_tables.h"

// The wide door's, the square door's and the weight mark's sets.
std::vector<SamplePieceSet> LockHallPieceSets();
RoomPlan LockHall();
RoomPlan Strongroom();
