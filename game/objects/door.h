// Doors, wide doors, square doors and their locks. A door is named by its
// key cell: the middle right piece of a closed door (3399, or 3403 for a
// wide door three cells across), the bottom right of a square door (11096).
// DOOR shows the door swinging (frames 7 closed to 0 open); BOLT shows a
// lock's bolt (frame 8 shot to 0 drawn back). Its fields: posX, posY the
// point its align point 0 stays on, animDir -1 drawing back, 1 shooting, 0
// waiting for the door, cell its key cell.
#pragma once

#include <cstdint>

// The door at the key cell swings open; at its end the open pieces are
// written (the opened-locked pieces in layer 4 when heroFILE.lockedDoor is
// set). Nothing while another door-like object moves.
void OpenDoor(int32_t cell);
void OpenSquareDoor(int32_t cell);
// The lock of the door at the key cell draws its bolt back, then opens the
// door. A random door that is not the one open now refuses: the hero puts
// his key back and shrugs.
void OpenLock(int32_t cell);
// The door whose top-left cell is t (3142, or 3145 for a wide door) swings
// shut behind the hero, its switch stamps noted to fire when the level
// starts; `locked` shoots a bolt once it is shut.
void CloseDoor(int32_t cell, uint8_t locked);
// Puts the lock pieces and a waiting bolt by the door at t; nothing when the
// door's rectangle shows no exit opening.
void CloseLock(int32_t cell, uint8_t wide);
