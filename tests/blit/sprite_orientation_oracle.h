// An independent statement of sprite orientation for the tests: which source
// pixel a destination pixel shows when the source is turned clockwise by
// quarter turns (y down) and then mirrored in the destination.
#pragma once

#include <cstdint>

struct SourcePoint {
    int32_t x, y;
};

// (x, y) counted from the whole destination rectangle's top-left; the source
// is srcW x srcH. The destination is srcW x srcH for even turns, else srcH x srcW.
inline SourcePoint OrientedSource(int32_t x, int32_t y, int32_t srcW, int32_t srcH, bool flipH, bool flipV,
                                  int quarterTurns) {
    const bool odd = quarterTurns % 2 != 0;
    const int32_t dstW = odd ? srcH : srcW, dstH = odd ? srcW : srcH;
    if (flipH) x = dstW - 1 - x;
    if (flipV) y = dstH - 1 - y;
    switch (quarterTurns) {
        case 1:
            return {y, srcH - 1 - x};
        case 2:
            return {srcW - 1 - x, srcH - 1 - y};
        case 3:
            return {srcW - 1 - y, x};
        default:
            return {x, y};
    }
}
