/*
 * Puts a door's six layer-3 pieces into the level or clears them again, writing the level directly
 * with no moving sprite. CloseDoor and OpenDoorPieces share WriteDoorBlock and both name the door
 * by its top-left cell; the lock stamp in layer 8 sits on that same cell.
 */
#include "game/objects/door_closers.h"

#include "engine/core/call_trace.h"
#include "game/core/globals.h"
#include "game/levels/exit_areas.h"

namespace {
constexpr uint16_t kOpenDoorMark = 2949;
constexpr uint16_t kClosedDoorTopLeft = 3142;
constexpr int8_t kDoorLayer = 3, kPictureLayer = 4, kStampLayer = 8;
// The closed door's pieces by (row, column) from its top-left cell.
constexpr uint16_t kClosedDoor[3][2] = {{3142, 3143}, {3398, 3399}, {3654, 3655}};

bool InLevel(int32_t cell) { return cell >= 0 && cell < mainLEVEL.NumPieces(); }

void WriteDoorBlock(int32_t cell, bool closed) {
    const int32_t row = mainLEVEL.sizeX;
    for (int32_t r = 0; r < 3; r++)
        for (int32_t c = 0; c < 2; c++) {
            // Each cell is tested on its own, so a block running past the level's end is written
            // in part.
            const int32_t target = cell + r * row + c;
            if (InLevel(target)) mainLEVEL.SetPiece(kDoorLayer, target, closed ? kClosedDoor[r][c] : 0);
        }
}
}  // namespace

void CloseDoor(int32_t cell, uint8_t lock) {
    TraceCall("CloseDoor");
    if (!InLevel(cell)) return;
    WriteDoorBlock(cell, true);
    if (lock) mainLEVEL.SetPiece(kStampLayer, cell, kDoorLockStamp);
}

void CloseSecret(int32_t, int8_t) { TraceCall("CloseSecret"); }
void CloseGate(int32_t) { TraceCall("CloseGate"); }
void CloseMoonGate(int32_t) { TraceCall("CloseMoonGate"); }
void PlaceBlackKnightArmor() {}

void OpenDoorPieces(int32_t cell) {
    if (!InLevel(cell) || mainLEVEL.GetPiece(kDoorLayer, cell) != kClosedDoorTopLeft) return;
    WriteDoorBlock(cell, false);
    mainLEVEL.SetPiece(kStampLayer, cell, 0);
    // With 100 cells to a row, a door at 205 gets its mark at 104; for a door in the top row the
    // result is negative and no mark is written.
    const int32_t mark = cell - mainLEVEL.sizeX - 1;
    if (InLevel(mark)) mainLEVEL.SetPiece(kPictureLayer, mark, kOpenDoorMark);
}
