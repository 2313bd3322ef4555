#include "engine/graphics/depth_copies.h"

#include <algorithm>
#include <cstring>

#include "engine/basic/application.h"
#include "engine/basic/line_skipping.h"
#include "engine/graphics/png_images.h"

uint16_t flushTABLE[256];
uint32_t flushLongTABLE[256];

namespace {

// The part of a copy that survives clipping, relative to each map's first pixel.
struct CopyFrame {
    int32_t srcTop, srcLeft;
    int32_t dstTop, dstLeft;
    int32_t width, height;
};

bool FrameCopy(PixMap* src, PixMap* dst, const Rect* srcRect, const Rect* dstRect, const Rect* clipRect,
               CopyFrame* frame) {
    if (!src || !dst || !srcRect || !dstRect || !clipRect) return false;
    int32_t srcTop = srcRect->top - src->bounds.top, srcLeft = srcRect->left - src->bounds.left;
    int32_t srcBottom = srcRect->bottom - src->bounds.top, srcRight = srcRect->right - src->bounds.left;
    int32_t dstTop = dstRect->top - dst->bounds.top, dstLeft = dstRect->left - dst->bounds.left;
    int32_t dstBottom = dstRect->bottom - dst->bounds.top, dstRight = dstRect->right - dst->bounds.left;
    // The clip, within the destination's bounds, relative to its first pixel.
    int32_t clipTop = std::max(clipRect->top, dst->bounds.top) - dst->bounds.top;
    int32_t clipLeft = std::max(clipRect->left, dst->bounds.left) - dst->bounds.left;
    int32_t clipBottom = std::min(clipRect->bottom, dst->bounds.bottom) - dst->bounds.top;
    int32_t clipRight = std::min(clipRect->right, dst->bounds.right) - dst->bounds.left;

    if (srcRight - srcLeft != dstRight - dstLeft || srcBottom - srcTop != dstBottom - dstTop) return false;
    int32_t top = std::max(dstTop, clipTop), left = std::max(dstLeft, clipLeft);
    int32_t bottom = std::min(dstBottom, clipBottom), right = std::min(dstRight, clipRight);
    if (top >= bottom || left >= right) return false;

    frame->srcTop = srcTop + (top - dstTop);
    frame->srcLeft = srcLeft + (left - dstLeft);
    frame->dstTop = top;
    frame->dstLeft = left;
    frame->width = right - left;
    frame->height = bottom - top;
    return true;
}

// Calls copyRow(sourceRow, destinationRow) for the rows a copy reads and
// writes, counted from the frame's first row. Every row, unless the
// application allows line skipping and lineSKIPPING asks for it: mode 1
// reads the source rows of even number (in the source map) and writes each
// into two destination rows; modes 2 and 3 copy every other row, each map
// starting on its first row whose parity is lineINTERLACE.
template <class CopyRow>
void ForEachRow(const CopyFrame& frame, CopyRow copyRow) {
    const int32_t mode = APPL.lineSkipping ? lineSKIPPING : 0;
    if (mode == 1) {
        for (int32_t y = frame.srcTop & 1; y < frame.height; y += 2) {
            copyRow(y, y);
            if (y + 1 < frame.height) copyRow(y, y + 1);
        }
    } else if (mode == 2 || mode == 3) {
        const int32_t parity = lineINTERLACE & 1;
        int32_t srcY = (frame.srcTop & 1) == parity ? 0 : 1;
        int32_t dstY = (frame.dstTop & 1) == parity ? 0 : 1;
        for (; srcY < frame.height && dstY < frame.height; srcY += 2, dstY += 2) copyRow(srcY, dstY);
    } else {
        for (int32_t y = 0; y < frame.height; y++) copyRow(y, y);
    }
}

// Walks the frame row by row, converting each source pixel into the destination.
template <class SrcPixel, class DstPixel, class Convert>
void WalkRows(PixMap* src, PixMap* dst, const CopyFrame& frame, Convert convert) {
    auto* srcBase = static_cast<uint8_t*>(src->baseAddr);
    auto* dstBase = static_cast<uint8_t*>(dst->baseAddr);
    ForEachRow(frame, [&](int32_t srcY, int32_t dstY) {
        const uint8_t* srcRow =
            srcBase + size_t(frame.srcTop + srcY) * PixMapStride(src) + size_t(frame.srcLeft) * sizeof(SrcPixel);
        uint8_t* dstRow =
            dstBase + size_t(frame.dstTop + dstY) * PixMapStride(dst) + size_t(frame.dstLeft) * sizeof(DstPixel);
        for (int32_t x = 0; x < frame.width; x++) {
            SrcPixel in;
            std::memcpy(&in, srcRow + x * sizeof(SrcPixel), sizeof in);
            DstPixel out = convert(in);
            std::memcpy(dstRow + x * sizeof(DstPixel), &out, sizeof out);
        }
    });
}

// A channel of a colour entry through the gamma table, as 0-255 (truncated,
// negative values 0).
uint32_t GammaLevel(const float* channel, uint16_t level) {
    float value = 255.0f * channel[level >> 8];
    return value <= 0.0f ? 0u : uint32_t(value);
}

// The 8-bit red, green and blue of every colour-table entry, through the gamma
// table when there is one. Entries past the table's size are black.
struct EntryLevels {
    uint32_t red, green, blue;
};

template <class Store>
void BuildTable(PixMap* src, CTabHandle colors, const GammaTable* gamma, Store store) {
    CTabHandle table = colors ? colors : src->pmTable;
    for (int e = 0; e < 256; e++) {
        RGBColor rgb = table && *table && e <= (*table)->ctSize ? (*table)->ctTable[e].rgb : RGBColor{};
        EntryLevels levels =
            gamma ? EntryLevels{GammaLevel(gamma->red, rgb.red), GammaLevel(gamma->green, rgb.green),
                                GammaLevel(gamma->blue, rgb.blue)}
                  : EntryLevels{uint32_t(rgb.red >> 8), uint32_t(rgb.green >> 8), uint32_t(rgb.blue >> 8)};
        store(e, levels);
    }
}

}  // namespace

void CopyRect8To16(PixMapHandle src, PixMapHandle dst, const Rect* srcRect, const Rect* dstRect,
                   const Rect* clipRect, CTabHandle colors, const GammaTable* gamma) {
    CopyFrame frame;
    if (!src || !dst || !FrameCopy(*src, *dst, srcRect, dstRect, clipRect, &frame)) return;
    // The gamma path marks its pixels with bit 15, as the screen expects.
    uint16_t mark = gamma ? 0x8000 : 0;
    BuildTable(*src, colors, gamma, [mark](int e, EntryLevels c) {
        flushTABLE[e] = uint16_t(mark | (c.red >> 3) << 10 | (c.green >> 3) << 5 | (c.blue >> 3));
    });
    WalkRows<uint8_t, uint16_t>(*src, *dst, frame, [](uint8_t p) { return flushTABLE[p]; });
}

void CopyRect8To32(PixMapHandle src, PixMapHandle dst, const Rect* srcRect, const Rect* dstRect,
                   const Rect* clipRect, CTabHandle colors, const GammaTable* gamma) {
    CopyFrame frame;
    if (!src || !dst || !FrameCopy(*src, *dst, srcRect, dstRect, clipRect, &frame)) return;
    uint32_t alpha = gamma ? 0xFF000000u : 0;
    BuildTable(*src, colors, gamma, [alpha](int e, EntryLevels c) {
        flushLongTABLE[e] = alpha | c.red << 16 | c.green << 8 | c.blue;
    });
    WalkRows<uint8_t, uint32_t>(*src, *dst, frame, [](uint8_t p) { return flushLongTABLE[p]; });
}

void CopyRect16To32(PixMapHandle src, PixMapHandle dst, const Rect* srcRect, const Rect* dstRect,
                    const Rect* clipRect, const GammaTable*) {
    CopyFrame frame;
    if (!src || !dst || !FrameCopy(*src, *dst, srcRect, dstRect, clipRect, &frame)) return;
    WalkRows<uint16_t, uint32_t>(*src, *dst, frame,
                                 [](uint16_t p) { return 0xFF000000u | Convert16To32(p); });
}

void CopyRect32To16(PixMapHandle src, PixMapHandle dst, const Rect* srcRect, const Rect* dstRect,
                    const Rect* clipRect, const GammaTable*) {
    CopyFrame frame;
    if (!src || !dst || !FrameCopy(*src, *dst, srcRect, dstRect, clipRect, &frame)) return;
    WalkRows<uint32_t, uint16_t>(*src, *dst, frame, [](uint32_t p) { return Convert32To16(p); });
}
