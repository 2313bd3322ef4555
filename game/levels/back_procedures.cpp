#include "game/levels/back_procedures.h"

#include <cmath>

#include "engine/blit/tile_kernels.h"
#include "engine/levels/level.h"
#include "platform/toolkit/rects.h"

uint8_t horzScrollON = 1;
uint8_t vertScrollON = 1;

namespace {

// A remainder in 0 ... divisor - 1 (divisor positive), also for a negative
// value: a negative scroll or drift must still land inside the sky.
int32_t Wrap(int32_t value, int32_t divisor) {
    value %= divisor;
    return value < 0 ? value + divisor : value;
}

// The low 16 bits of a value truncated toward zero; a value no integer holds
// (from a sky file's rates) gives 0 rather than an undefined conversion.
int16_t Low16Bits(double value) {
    if (!std::isfinite(value)) return 0;
    return int16_t(int32_t(std::fmod(std::trunc(value), 65536.0)));
}

// The sky's offset along one axis: the drift in whole pixels, plus the view
// position times the scroll rate while the sky follows the view.
int16_t SkyOffset(uint8_t followsView, double scrollRate, int16_t viewPosition, int32_t driftPosition) {
    const int32_t drift = driftPosition >> 8;
    if (!followsView) return int16_t(drift);
    return Low16Bits(scrollRate * viewPosition + drift);
}

// Properties whose cached tile has see-through pixels over the sky.
bool SeeThrough(int8_t property) {
    switch (property) {
        case 2: case 3: case 4: case 7: case 8: case 9: return true;
        default: return false;
    }
}

Rect RectAt(int32_t left, int32_t top, int32_t width, int32_t height) {
    return Rect{int16_t(top), int16_t(left), int16_t(top + height), int16_t(left + width)};
}

template <bool kClipped>
void DrawSkyCell(Level* level, const Rect* tileRect, const Rect* cellRect, int8_t property) {
    SkyMap& sky = level->skyMap;
    const int32_t skyWidth = sky.skyWidth, skyHeight = sky.skyHeight;
    if (skyWidth < 1 || skyHeight < 1) return;  // no sky to tile

    sky.driftPosH = Wrap(sky.driftPosH, 256 * skyWidth);
    sky.driftPosV = Wrap(sky.driftPosV, 256 * skyHeight);
    const int16_t offsetH = SkyOffset(horzScrollON, sky.scrollH, level->viewH, sky.driftPosH);
    const int16_t offsetV = SkyOffset(vertScrollON, sky.scrollV, level->viewV, sky.driftPosV);

    // Where the cell's top-left pixel lies in the sky.
    const Rect& destRect = level->destRect;
    const int32_t e = Wrap(cellRect->left - destRect.left + Wrap(offsetH, skyWidth), skyWidth);
    const int32_t f = Wrap(cellRect->top - destRect.top + Wrap(offsetV, skyHeight), skyHeight);
    const int32_t pw = level->pieceWidth, ph = level->pieceHeight;
    const int32_t cellWidth = cellRect->right - cellRect->left, cellHeight = cellRect->bottom - cellRect->top;

    if (e < skyWidth - pw && f < skyHeight - ph) {
        // The stretch of sky lies inside the picture: one pass.
        const Rect skyRect = RectAt(e, f, cellWidth, cellHeight);
        if (property == 0) {
            if (kClipped)
                BlitTile_16_Chars_Clip(&skyRect, cellRect, level->backBase, level->destBase, level->backRow,
                                       level->destRow, destRect);
            else
                BlitTile_16_Chars_NoClip2(&skyRect, cellRect, level->backBase, level->destBase, level->backRow,
                                          level->destRow);
        } else if (SeeThrough(property)) {
            if (kClipped)
                BlitTileMask_16_Chars_Clip(tileRect, cellRect, &skyRect, level->tempBase, level->destBase,
                                           level->backBase, level->tempRow, level->destRow, level->backRow,
                                           destRect);
            else
                BlitTileMask_16_Chars_NoClip2(tileRect, cellRect, &skyRect, level->tempBase, level->destBase,
                                              level->backBase, level->tempRow, level->destRow, level->backRow);
        }
        return;
    }

    // The stretch wraps around the picture's right or bottom edge: the sky
    // in up to four pieces, then the tile over it.
    Rect within = *cellRect;
    if (kClipped) SectRect(&within, &destRect, &within);
    const int32_t left = cellRect->left, top = cellRect->top;
    const int32_t splitH = left + skyWidth - e, splitV = top + skyHeight - f;
    struct SkyPiece {
        int32_t skyLeft, skyTop;
        Rect part;
    };
    const SkyPiece pieces[] = {
        {e, f, RectAt(left, top, splitH - left, splitV - top)},
        {e - skyWidth, f, RectAt(splitH, top, left + pw - splitH, splitV - top)},
        {e, f - skyHeight, RectAt(left, splitV, splitH - left, top + ph - splitV)},
        {e - skyWidth, f - skyHeight, RectAt(splitH, splitV, left + pw - splitH, top + ph - splitV)},
    };
    for (const SkyPiece& piece : pieces) {
        Rect clip;
        if (!SectRect(&piece.part, &within, &clip)) continue;
        const Rect skyRect = RectAt(piece.skyLeft, piece.skyTop, cellWidth, cellHeight);
        BlitTile_16_Chars_Clip(&skyRect, cellRect, level->backBase, level->destBase, level->backRow,
                               level->destRow, clip);
    }
    if (!SeeThrough(property)) return;
    if (kClipped)
        BlitTilePartial_16_Chars_Clip(tileRect, cellRect, level->tempBase, level->destBase, level->tempRow,
                                      level->destRow, destRect);
    else
        BlitTilePartial_16_Chars_NoClip2(tileRect, cellRect, level->tempBase, level->destBase, level->tempRow,
                                         level->destRow);
}

}  // namespace

void BackProc_Clip(Level* level, const Rect* tileRect, const Rect* cellRect, int8_t property) {
    DrawSkyCell<true>(level, tileRect, cellRect, property);
}

void BackProc_NoClip(Level* level, const Rect* tileRect, const Rect* cellRect, int8_t property) {
    DrawSkyCell<false>(level, tileRect, cellRect, property);
}
