// The doors, secret doors and gates that close behind a hero who came in
// through them, and the door pictures a door opening leaves. For now the
// closers only put a closed door's pieces and lock back (the others note
// their call in the call trace); the closing animations and sounds come with
// the doors' own objects.
#pragma once

#include <cstdint>

// The closed door's 2 x 3 layer-3 block at its top-left cell, with the lock
// stamp 2886 there when lock is nonzero (the low byte of the lock found
// beside the door).
void CloseDoor(int32_t cell, uint8_t lock);
void CloseSecret(int32_t cell, int8_t layer);
void CloseGate(int32_t cell);
void CloseMoonGate(int32_t cell);
// Scatters the black knight's armour in "The End 2": nothing yet.
void PlaceBlackKnightArmor();

// The closed door at its top-left cell (layer-3 piece 3142) opened: its
// layer-3 block and lock stamp taken away, the open-door mark 2949 one row
// up and one column left. A cell without a closed door is left alone.
void OpenDoorPieces(int32_t cell);
