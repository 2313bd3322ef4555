#include "game/objects/place_objects.h"

#include "game/core/globals.h"
#include "game/levels/lifts.h"

namespace {
constexpr int8_t kStampLayer = 8;

bool IsPlatformStamp(uint16_t stamp) {
    return (stamp >= 2304 && stamp <= 2309) || (stamp >= 2560 && stamp <= 2565);
}
}  // namespace

void PlaceObjects() {
    for (int32_t cell = 0; cell < mainLEVEL.NumPieces(); cell++) {
        const uint16_t stamp = mainLEVEL.GetPiece(kStampLayer, cell);
        if (!IsPlatformStamp(stamp)) continue;
        const Rect r = mainLEVEL.GetPieceRect(cell);
        NewLift(cell, int16_t(r.left + (r.right - r.left) / 2), r.top, int16_t(stamp));
    }
}
