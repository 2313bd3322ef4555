/*
 * Punches transparent pixels into a destination map wherever a table gives the source byte a
 * visible value. Both rectangles are first made relative to their own map, then the destination is
 * cut to the clip and the source trimmed to match. Only after the depth and bounds tests does the
 * template for the drawing depth walk the rows.
 */
#include "engine/levels/copy_rect_table.h"

#include <string>

#include "engine/blit/blit_pixel_formats.h"
#include "engine/core/application.h"
#include "engine/core/errors.h"
#include "engine/pixels/line_skipping.h"
#include "platform/toolkit/rects.h"

namespace {

// Makes a rectangle count from its map's top left corner, because baseAddr is the address of that
// corner's pixel whatever the bounds are.
Rect Moved(Rect r, const Rect& bounds) {
    OffsetRect(&r, int16_t(-bounds.left), int16_t(-bounds.top));
    return r;
}

template <class Pixel>
void CutHoles(const PixMap& src, PixMap& dst, const Rect& from, const Rect& to, const void* table) {
    const Pixel* values = static_cast<const Pixel*>(table);
    // Under interlaced drawing only the rows of one parity are visited, as
    // in the tile kernels.
    const bool skipping = APPL.lineSkipping && lineSKIPPING;
    for (int32_t row = 0; row < to.bottom - to.top; row++) {
        // The parity is that of the row in the destination map, not in the rectangle, so cuts
        // starting on different rows agree on which rows are visited.
        if (skipping && ((to.top + row) & 1) != lineINTERLACE) continue;
        const uint8_t* in = static_cast<const uint8_t*>(src.baseAddr) +
                            int32_t(from.top + row) * int32_t(PixMapStride(&src)) + from.left;
        // The stride is in bytes, so the row is found before the cast; to.left then counts whole
        // pixels.
        Pixel* out = reinterpret_cast<Pixel*>(static_cast<uint8_t*>(dst.baseAddr) +
                                              int32_t(to.top + row) * int32_t(PixMapStride(&dst))) +
                     to.left;
        for (int32_t column = 0; column < to.right - to.left; column++)
            if (values[in[column]] != kTransparentPixel<Pixel>) out[column] = kTransparentPixel<Pixel>;
    }
}

bool Inside(const Rect& r, const Rect& bounds) {
    return r.left >= 0 && r.top >= 0 && r.right <= bounds.right - bounds.left &&
           r.bottom <= bounds.bottom - bounds.top;
}

}  // namespace

void CopyRectTable(PixMapHandle srcPmap, PixMapHandle dstPmap, const Rect* srcRect, const Rect* dstRect,
                   const Rect* clipRect, const void* table) {
    if (!srcPmap || !*srcPmap || !dstPmap || !*dstPmap || !srcRect || !dstRect || !clipRect || !table) return;
    const PixMap& src = **srcPmap;
    PixMap& dst = **dstPmap;
    Rect from = Moved(*srcRect, src.bounds);
    Rect to = Moved(*dstRect, dst.bounds);
    Rect clip;
    // This keeps the writes inside the destination map; Inside is asked about the source alone.
    if (!SectRect(clipRect, &dst.bounds, &clip)) return;
    clip = Moved(clip, dst.bounds);
    if (from.right - from.left != to.right - to.left || from.bottom - from.top != to.bottom - to.top) return;

    Rect cut;
    if (!SectRect(&clip, &to, &cut)) return;
    // Each source edge moves as far as its destination edge was cut: with to spanning 10 to 42 and
    // cut 16 to 42, a source from 64 to 96 becomes 70 to 96.
    from = Rect{int16_t(from.top + cut.top - to.top), int16_t(from.left + cut.left - to.left),
                int16_t(from.bottom + cut.bottom - to.bottom), int16_t(from.right + cut.right - to.right)};

    const int8_t depth = APPL.buildDepth;
    if (depth != 8 && depth != 16 && depth != 32)
        ErrorDialog(("Bit Depth unsupported: " + std::to_string(depth)).c_str(), "CopyRectTable()", 0, 1);
    // Reading past the mask picture or writing pixels of another size would
    // go outside the maps.
    if (src.pixelSize != 8 || dst.pixelSize != depth || !Inside(from, src.bounds)) return;

    if (depth == 8)
        CutHoles<uint8_t>(src, dst, from, cut, table);
    else if (depth == 16)
        CutHoles<uint16_t>(src, dst, from, cut, table);
    else
        CutHoles<uint32_t>(src, dst, from, cut, table);
}
