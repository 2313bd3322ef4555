#include "game/objects/stamps.h"

#include "engine/levels/level.h"
#include "game/core/globals.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr uint16_t kFirstChannelStamp = 1802;
constexpr uint16_t kLastChannelStamp = 1810;

struct OffsetStamp {
    uint16_t first;  // left; + 1 right, + 2 up, + 3 down
    int16_t pixels;
};
constexpr OffsetStamp kOffsetStamps[] = {{2576, 4}, {2832, 8}, {3088, 16}, {3344, 32}};

// The cell one row away in the direction, a cell of the top row looking
// below; -1 when that lies outside the level.
int32_t StampCell(int32_t cell, int16_t direction) {
    const int32_t row = mainLEVEL.sizeX;
    if (cell < row && direction == -1) direction = 1;
    const int32_t stamp = cell + direction * row;
    return stamp >= 0 && stamp < mainLEVEL.NumPieces() ? stamp : -1;
}

bool ShiftByStamp(uint16_t piece, Rect* rect) {
    for (const OffsetStamp& offset : kOffsetStamps) {
        if (piece < offset.first || piece > offset.first + 3) continue;
        const auto d = offset.pixels;
        switch (piece - offset.first) {
            case 0:
                OffsetRect(rect, int16_t(-d), 0);
                break;
            case 1:
                OffsetRect(rect, d, 0);
                break;
            case 2:
                OffsetRect(rect, 0, int16_t(-d));
                break;
            default:
                OffsetRect(rect, 0, d);
                break;
        }
        return true;
    }
    return false;
}
}  // namespace

bool CheckOffsetStamp(int32_t cell, int16_t direction, Rect* rect) {
    int32_t stamp = StampCell(cell, direction);
    if (stamp < 0 || !ShiftByStamp(mainLEVEL.GetPiece(8, stamp), rect)) return false;
    // The chain runs upward from the stamp through every consecutive offset
    // stamp; the top row ends it (for a top-row object, at its own cell).
    while (stamp >= mainLEVEL.sizeX) {
        stamp -= mainLEVEL.sizeX;
        if (!ShiftByStamp(mainLEVEL.GetPiece(8, stamp), rect)) break;
    }
    return true;
}

int8_t CheckSwitchActionStamp(int32_t cell, int16_t direction) {
    const int32_t stamp = StampCell(cell, direction);
    if (stamp < 0) return 0;
    const uint16_t piece = mainLEVEL.GetPiece(8, stamp);
    if (piece < kFirstChannelStamp || piece > kLastChannelStamp) return 0;
    return int8_t(piece - (kFirstChannelStamp - 1));
}
