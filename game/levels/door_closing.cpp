/*
 * Scans layer 4 for open-door marks and applies one table of piece writes relative to each mark,
 * which turns the open door back into a closed, locked one.
 */
#include "game/levels/door_closing.h"

#include "game/core/globals.h"
#include "game/levels/exit_areas.h"

namespace {
constexpr uint16_t kOpenDoorMark = 2949;

struct PieceWrite {
    int8_t layer;
    int8_t rows, columns;  // from the open-door mark
    uint16_t piece;
};

// The closed door, the open door's picture taken away, the lock put back.
constexpr PieceWrite kClosing[] = {
    {3, 1, 1, 3142}, {3, 1, 2, 3143}, {3, 2, 1, 3398}, {3, 2, 2, 3399}, {3, 3, 1, 3654}, {3, 3, 2, 3655},
    {4, 0, 0, 0},    {4, 0, 1, 0},    {4, 1, 0, 0},    {4, 1, 1, 0},    {4, 2, 0, 0},    {4, 2, 1, 0},
    {4, 3, 1, 0},    {8, 1, 1, kDoorLockStamp},
};
}  // namespace

void CloseDoors() {
    const int32_t row = mainLEVEL.sizeX;
    const int32_t cells = mainLEVEL.NumPieces();
    // Table offsets are never negative, so writes land on the mark or on cells already scanned.
    // Going upwards, clearing one door could erase a neighbouring mark before it was tested.
    for (int32_t cell = cells - 1; cell >= 0; cell--) {
        if (mainLEVEL.GetPiece(4, cell) != kOpenDoorMark) continue;
        for (const PieceWrite& w : kClosing) {
            const int32_t target = cell + w.rows * row + w.columns;
            if (target >= 0 && target < cells) mainLEVEL.SetPiece(w.layer, target, w.piece);
        }
    }
}
