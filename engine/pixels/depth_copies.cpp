#include "engine/pixels/depth_copies.h"

#include <cstring>

#include "engine/core/application.h"
#include "engine/pixels/line_skipping.h"
#include "engine/pixels/copy_frame.h"

uint16_t flushTABLE[256];
uint32_t flushLongTABLE[256];

namespace {

// The rows and columns a copy reads and writes, from each map's first pixel.
struct RowWalk {
    int32_t srcTop, srcLeft;
    int32_t dstTop, dstLeft;
    int32_t width, height;
};

bool PlanWalk(const PixMap* src, const PixMap* dst, const Rect* srcRect, const Rect* dstRect,
              const Rect* clipRect, RowWalk* walk) {
    const CopyLayer source{src, srcRect}, destination{dst, dstRect};
    CopyFrame frame;
    if (!FrameCopy(destination, clipRect, {source}, &frame)) return false;
    *walk = RowWalk{frame.RowIn(source), frame.ColumnIn(source), frame.RowIn(destination),
                    frame.ColumnIn(destination), frame.Width(), frame.Height()};
    return true;
}

// Calls copyRow(sourceRow, destinationRow) for the rows a copy reads and
// writes, counted from the frame's first row. Every row, unless the
// application allows line skipping and lineSKIPPING asks for it: mode 1
// reads the source rows of even number (in the source map) and writes each
// into two destination rows; modes 2 and 3 copy every other row, each map
// starting on its first row whose parity is lineINTERLACE.
template <class CopyRow>
void ForEachRow(const RowWalk& frame, CopyRow copyRow) {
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
void WalkRows(PixMap* src, PixMap* dst, const RowWalk& frame, Convert convert) {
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
    RowWalk frame;
    if (!src || !dst || !PlanWalk(*src, *dst, srcRect, dstRect, clipRect, &frame)) return;
    // The gamma path marks its pixels with bit 15, as the screen expects.
    uint16_t mark = gamma ? 0x8000 : 0;
    BuildTable(*src, colors, gamma, [mark](int e, EntryLevels c) {
        flushTABLE[e] = uint16_t(mark | (c.red >> 3) << 10 | (c.green >> 3) << 5 | (c.blue >> 3));
    });
    WalkRows<uint8_t, uint16_t>(*src, *dst, frame, [](uint8_t p) { return flushTABLE[p]; });
}

void CopyRect8To32(PixMapHandle src, PixMapHandle dst, const Rect* srcRect, const Rect* dstRect,
                   const Rect* clipRect, CTabHandle colors, const GammaTable* gamma) {
    RowWalk frame;
    if (!src || !dst || !PlanWalk(*src, *dst, srcRect, dstRect, clipRect, &frame)) return;
    uint32_t alpha = gamma ? 0xFF000000u : 0;
    BuildTable(*src, colors, gamma, [alpha](int e, EntryLevels c) {
        flushLongTABLE[e] = alpha | c.red << 16 | c.green << 8 | c.blue;
    });
    WalkRows<uint8_t, uint32_t>(*src, *dst, frame, [](uint8_t p) { return flushLongTABLE[p]; });
}

void CopyRect16To32(PixMapHandle src, PixMapHandle dst, const Rect* srcRect, const Rect* dstRect,
                    const Rect* clipRect, const GammaTable*) {
    RowWalk frame;
    if (!src || !dst || !PlanWalk(*src, *dst, srcRect, dstRect, clipRect, &frame)) return;
    WalkRows<uint16_t, uint32_t>(*src, *dst, frame,
                                 [](uint16_t p) { return 0xFF000000u | Convert16To32(p); });
}

void CopyRect32To16(PixMapHandle src, PixMapHandle dst, const Rect* srcRect, const Rect* dstRect,
                    const Rect* clipRect, const GammaTable*) {
    RowWalk frame;
    if (!src || !dst || !PlanWalk(*src, *dst, srcRect, dstRect, clipRect, &frame)) return;
    WalkRows<uint32_t, uint16_t>(*src, *dst, frame, [](uint32_t p) { return Convert32To16(p); });
}
