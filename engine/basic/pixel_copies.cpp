/*
 * Mirrors and copies rectangles of pixels directly in PixMap memory, and turns byte pixels into
 * one-bit masks. Each routine cuts its rectangles to the map bounds before PixelAddress turns
 * coordinates into addresses. The copying routines cut against both maps through CutPair, which
 * keeps source and destination equal in size and in step. Callers must supply suitable depths:
 * FlipPixels works on 16-bit pixels, CopyRect on single bytes, and CopyBlack reads bytes.
 */
#include "engine/basic/pixel_copies.h"

#include <cstring>

#include "engine/basic/alert_dialogs.h"
#include "platform/rects.h"

namespace {
int16_t Width(const Rect& r) { return int16_t(r.right - r.left); }
int16_t Height(const Rect& r) { return int16_t(r.bottom - r.top); }

// Cuts `rect` to `limit` and moves the edges of `partner` (a rectangle of the
// same size elsewhere) by the same amounts. False when nothing is left.
bool CutPair(Rect* rect, Rect* partner, const Rect& limit) {
    Rect cut;
    if (!SectRect(rect, &limit, &cut)) return false;
    // These amounts are measured from the uncut rect, so it must be overwritten last. If rect
    // spans 0 to 10 and the limit starts at 4, a partner spanning 100 to 110 becomes 104 to 110.
    partner->top = int16_t(partner->top + (cut.top - rect->top));
    partner->left = int16_t(partner->left + (cut.left - rect->left));
    partner->bottom = int16_t(partner->bottom - (rect->bottom - cut.bottom));
    partner->right = int16_t(partner->right - (rect->right - cut.right));
    *rect = cut;
    return true;
}

uint8_t* PixelAddress(const PixMap* map, int16_t h, int16_t v, int bytesPerPixel) {
    // Bounds need not start at 0, so their origin is subtracted. The point must lie inside them,
    // since a negative difference would wrap in size_t.
    return static_cast<uint8_t*>(map->baseAddr) + size_t(v - map->bounds.top) * PixMapStride(map) +
           size_t(h - map->bounds.left) * size_t(bytesPerPixel);
}
}  // namespace

void FlipPixels(PixMapHandle pixMap, const Rect* rect) {
    if (!pixMap || !*pixMap || !rect) return;
    const PixMap* map = *pixMap;
    Rect r;
    if (!SectRect(rect, &map->bounds, &r)) return;
    for (int16_t v = r.top; v < r.bottom; v++) {
        auto* row = reinterpret_cast<uint16_t*>(PixelAddress(map, r.left, v, 2));
        // Swaps pairs inward from both ends; with width 5, pixel 2 stays put. The mirror axis is
        // the middle of the cut rectangle, not of the one passed in.
        for (int i = 0, j = Width(r) - 1; i < j; i++, j--) {
            uint16_t left = row[i];
            row[i] = row[j];
            row[j] = left;
        }
    }
}

uint8_t CopyRect(PixMapHandle source, PixMapHandle destination, const Rect* sourceRect,
                 const Rect* destinationRect, const Rect* clip) {
    if (!source || !*source || !destination || !*destination || !sourceRect || !destinationRect) return 0;
    const PixMap* src = *source;
    const PixMap* dst = *destination;
    // Nothing is scaled, so unequal sizes are refused.
    if (Width(*sourceRect) != Width(*destinationRect) || Height(*sourceRect) != Height(*destinationRect))
        return 0;
    Rect limit = dst->bounds;
    if (clip && !SectRect(clip, &dst->bounds, &limit)) return 0;
    Rect from = *sourceRect;
    Rect to = *destinationRect;
    if (!CutPair(&to, &from, limit)) return 0;
    // The second cut can only shrink the destination further, so it stays within the limit set by
    // the first.
    if (!CutPair(&from, &to, src->bounds)) return 0;
    for (int16_t row = 0; row < Height(to); row++)
        std::memmove(PixelAddress(dst, to.left, int16_t(to.top + row), 1),
                     PixelAddress(src, from.left, int16_t(from.top + row), 1), size_t(Width(to)));
    return 1;
}

void CopyBlack(PixMapHandle source, PixMapHandle destination, const Rect* sourceRect,
               const Rect* destinationRect, uint8_t merge) {
    if (!source || !*source || !destination || !*destination || !sourceRect || !destinationRect) return;
    const PixMap* src = *source;
    const PixMap* dst = *destination;
    if (dst->pixelSize != 1) {
        ErrorDialog("Destination must be a one bit PixMap (BitMap).", "CopyBlack()", 0, 1);
        return;
    }
    // Unlike in CopyRect, unequal sizes are a fatal error here.
    if (Width(*sourceRect) != Width(*destinationRect) || Height(*sourceRect) != Height(*destinationRect)) {
        ErrorDialog("Source & destination rects are not equal size.", "CopyBlack()", 0, 1);
        return;
    }
    Rect from = *sourceRect;
    Rect to = *destinationRect;
    // No overlap with either map is not an error; nothing is drawn.
    if (!CutPair(&to, &from, dst->bounds) || !CutPair(&from, &to, src->bounds)) return;
    // Bit by bit, so that a rectangle of any width and position touches no
    // bit outside itself.
    for (int16_t row = 0; row < Height(to); row++) {
        const uint8_t* pixels = PixelAddress(src, from.left, int16_t(from.top + row), 1);
        uint8_t* bits =
            static_cast<uint8_t*>(dst->baseAddr) + size_t(to.top + row - dst->bounds.top) * PixMapStride(dst);
        for (int16_t column = 0; column < Width(to); column++) {
            // Bits count from the map's left edge, the highest bit of a byte being leftmost: bit
            // 10 is in byte 1 under mask 0x20.
            int bit = to.left - dst->bounds.left + column;
            uint8_t mask = uint8_t(0x80 >> (bit & 7));
            // A nonzero pixel sets its bit. A zero pixel clears it, unless merge is on, when the
            // bit already there stays.
            if (pixels[column])
                bits[bit >> 3] = uint8_t(bits[bit >> 3] | mask);
            else if (!merge)
                bits[bit >> 3] = uint8_t(bits[bit >> 3] & ~mask);
        }
    }
}
