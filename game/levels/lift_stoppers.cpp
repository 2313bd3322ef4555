/*
 * Builds the pair of barrier rectangles for a stopper stamp and hands it to stopLIST, which keeps
 * it until ClearStoppers frees the whole list.
 */
#include "game/levels/lift_stoppers.h"

#include "game/core/globals.h"
#include "game/levels/rule_pieces.h"
#include "game/objects/stamps.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int8_t kStampLayer = 8;
constexpr uint16_t kHalvesStamp = rule_piece::kStopperHalves, kLeftOnlyStamp = rule_piece::kStopperLeftOnly;
constexpr uint16_t kRightOnlyStamp = rule_piece::kStopperRightOnly;

constexpr int16_t kShiftStep = 4;

// The shift of the stopper line from the cell's right edge (the left
// rectangle moves by it, the right one by it + 32): 4 pixels more for each
// later shifted stamp; 0 for none.
int16_t ShiftOf(uint16_t stamp) {
    // The first shifted stamp gives -4, the second -8, so 0 is free to mean "not a shifted stamp".
    int16_t d = 0;
    for (const uint16_t shifted : rule_piece::kStopperShifts) {
        d = int16_t(d - kShiftStep);
        if (shifted == stamp) return d;
    }
    return 0;
}
}  // namespace

void Stopper::Reset() {
    leftRect = rightRect = Rect{};
    flag1 = flag2 = 0;
}

bool IsStopperStamp(uint16_t stamp) {
    return stamp == kHalvesStamp || stamp == kLeftOnlyStamp || stamp == kRightOnlyStamp ||
           ShiftOf(stamp) != 0;
}

void SetupStopper(int32_t cell) {
    Rect r = mainLEVEL.GetPieceRect(cell);
    CheckOffsetStamp(cell, -1, &r);
    const uint16_t stamp = mainLEVEL.GetPiece(kStampLayer, cell);
    auto* stopper = new Stopper;
    if (stamp != kRightOnlyStamp) stopper->leftRect = r;
    if (stamp != kLeftOnlyStamp) stopper->rightRect = r;
    // With d = -4 and a cell spanning 0 to 32, the trimmed rectangles end up as 12 to 28 and 28 to
    // 44, meeting at 28.
    if (const int16_t d = ShiftOf(stamp)) {
        OffsetRect(&stopper->leftRect, d, 0);
        OffsetRect(&stopper->rightRect, int16_t(d + 32), 0);
    }
    // A one-sided stamp leaves the other rectangle all zero; trimming that would give it a
    // negative width.
    if (!EmptyRect(&stopper->leftRect)) stopper->leftRect.left = int16_t(stopper->leftRect.left + 16);
    if (!EmptyRect(&stopper->rightRect)) stopper->rightRect.right = int16_t(stopper->rightRect.right - 16);
    // The list owns the stopper only if the append succeeds.
    if (!stopLIST.AddLastItem(stopper)) delete stopper;
}

void ClearStoppers() {
    while (Stopper* stopper = stopLIST.FirstItem()) {
        stopLIST.RemoveItem(stopper);
        delete stopper;
    }
}
