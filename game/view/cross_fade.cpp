/*
 * Mixes two pictures into a third in a sparse pixel pattern, so that a fade can be spread over
 * several calls. BlendSprite and BlendSprite_8 both run the template Blend, which checks depths
 * and bounds, clips, and then makes one pass or eight; BlendPassOf gives each pass its phase and
 * weight, and BlendOne picks the arithmetic for the pixel type. Nothing is remembered between
 * calls, so a caller fading in steps must itself supply consecutive levels. A request that fails a
 * check returns without drawing or reporting it.
 */
#include "game/view/cross_fade.h"

#include "platform/toolkit/rects.h"

// Blend steps two rows down and shifts the column by two, so each entry stands for two pixels of a
// tile: {3, 1} visits column 3 of row 1 and column 1 of row 3. Together the eight entries must
// cover all sixteen pixels once.
const BlendPhase kBlendPhases[8] = {{0, 0}, {2, 0}, {1, 1}, {3, 1}, {1, 0}, {3, 0}, {2, 1}, {0, 1}};

uint16_t BlendPixel16(uint16_t a, uint16_t b, int32_t weight) {
    // Green moves to bits 21-25, so the gaps between the three channels
    // absorb each channel's fraction and borrow: one multiplication blends
    // all three, and the mask leaves the floor of each.
    const uint32_t spreadA = (a & 0x7C1Fu) | (uint32_t(a & 0x03E0u) << 16);
    const uint32_t spreadB = (b & 0x7C1Fu) | (uint32_t(b & 0x03E0u) << 16);
    // When b's channels are smaller the difference wraps around as unsigned. The shift then spoils
    // only bits 27 and up, which the mask drops. A channel going from 10 to 20 at weight 16 gives
    // 15; bit 15 of the result is 0 whatever the inputs had.
    const uint32_t delta = uint32_t(weight) * (spreadB - spreadA) >> 5;
    const uint32_t sum = (spreadA + delta) & 0x03E07C1Fu;
    return uint16_t((sum & 0x7C1Fu) | ((sum >> 16) & 0x03E0u));
}

// The remainder of a negative number is negative in C++, hence the second addition: -300 gives
// -43, then 214.
int32_t BlendLevel(int32_t level) { return ((level % 257) + 257) % 257; }

// Level 100 in full runs i from 92 to 99: phases 4-7 get weight 12 and phases 0-3 get 13. At level
// 0, i runs from -8 to -1, where i & 7 still yields phases 0-7 and the weight is 0.
BlendPass BlendPassOf(int32_t i) { return BlendPass{i & 7, (i + 8) / 8}; }

uint8_t BlendPixel8(uint8_t a, uint8_t b, int32_t weight) {
    const int32_t scaled = weight * (int32_t(b) - int32_t(a));
    // Floor division by 32 of a possibly negative product.
    return uint8_t(a + (scaled >> 5));
}

namespace {

template <typename Pixel>
Pixel BlendOne(Pixel a, Pixel b, int32_t weight);
template <>
uint16_t BlendOne<uint16_t>(uint16_t a, uint16_t b, int32_t weight) {
    return BlendPixel16(a, b, weight);
}
template <>
uint8_t BlendOne<uint8_t>(uint8_t a, uint8_t b, int32_t weight) {
    return BlendPixel8(a, b, weight);
}

// A rectangle moved into a pixel map's own coordinates (its bounds' top-left
// at 0, 0).
Rect Local(const Rect& r, const PixMap& map) {
    return Rect{int16_t(r.top - map.bounds.top), int16_t(r.left - map.bounds.left),
                int16_t(r.bottom - map.bounds.top), int16_t(r.right - map.bounds.left)};
}

int16_t Width(const Rect& r) { return int16_t(r.right - r.left); }
int16_t Height(const Rect& r) { return int16_t(r.bottom - r.top); }

// A source rectangle trimmed by what clipping took from each side of the
// destination.
Rect Trimmed(const Rect& source, const Rect& oldDest, const Rect& newDest) {
    // The new top is measured from the source's bottom and the new bottom from its top, which fits
    // only when source and old destination have equal sizes. A source spanning 0-100 for a
    // destination 50-150 cut to 70-150 becomes 20-100.
    return Rect{int16_t(source.bottom - (oldDest.bottom - newDest.top)),
                int16_t(source.right - (oldDest.right - newDest.left)),
                int16_t(source.top + (newDest.bottom - oldDest.top)),
                int16_t(source.left + (newDest.right - oldDest.left))};
}

// Within the map's own coordinates, and of the pixel type's depth.
template <typename Pixel>
bool InsideOf(const Rect& r, const PixMap& map) {
    return map.pixelSize == int16_t(8 * sizeof(Pixel)) && r.left >= 0 && r.top >= 0 &&
           r.right <= Width(map.bounds) && r.bottom <= Height(map.bounds);
}

template <typename Pixel>
Pixel* PixelAt(const PixMap& map, int32_t h, int32_t v) {
    // The stride is in bytes, so the row offset is added before the cast, and h counts pixels
    // after it.
    return reinterpret_cast<Pixel*>(static_cast<uint8_t*>(map.baseAddr) + size_t(v) * PixMapStride(&map)) + h;
}

template <typename Pixel>
void Blend(PixMapHandle source1, PixMapHandle source2, PixMapHandle destination, const Rect* rect1,
           const Rect* rect2, const Rect* destRect, const Rect* clip, int32_t level, uint8_t full) {
    if (!source1 || !*source1 || !source2 || !*source2 || !destination || !*destination) return;
    level = BlendLevel(level);
    if (!full && level == 0) return;
    const int32_t last = level - 1;

    const PixMap& src1 = **source1;
    const PixMap& src2 = **source2;
    const PixMap& dst = **destination;
    Rect local1 = Local(*rect1, src1), local2 = Local(*rect2, src2);
    Rect clipInDest{};
    // The clip and the map's bounds are in the same coordinates here, so they are intersected
    // before either is shifted to start at zero.
    if (dst.pixelSize != int16_t(8 * sizeof(Pixel)) || !SectRect(clip, &dst.bounds, &clipInDest)) return;
    clipInDest = Local(clipInDest, dst);
    const Rect localDest = Local(*destRect, dst);
    Rect drawn{};
    if (Width(local1) != Width(localDest) || Height(local1) != Height(localDest)) return;
    if (!SectRect(&localDest, &clipInDest, &drawn)) return;
    local1 = Trimmed(local1, localDest, drawn);
    local2 = Trimmed(local2, localDest, drawn);
    // Pixels are read from both sources over the whole clipped size: a
    // source rectangle reaching outside its map draws nothing.
    if (!InsideOf<Pixel>(local1, src1) || !InsideOf<Pixel>(Rect{local2.top, local2.left, int16_t(local2.top + Height(drawn)),
                                              int16_t(local2.left + Width(drawn))},
                                         src2))
        return;

    const int32_t width = Width(drawn), height = Height(local1);
    for (int32_t i = full ? last - 7 : last; i <= last; i++) {
        const BlendPass pass = BlendPassOf(i);
        const int32_t weight = pass.weight;
        const BlendPhase phase = kBlendPhases[pass.phase];
        int32_t column = phase.column;
        // Masking with 3 makes the start column alternate, for example 3, 1, 3, 1, which keeps the
        // two pixels of a phase on a diagonal in each tile.
        for (int32_t row = phase.row; row < height; row += 2, column = (column + 2) & 3) {
            const Pixel* a = PixelAt<Pixel>(src1, local1.left, local1.top + row);
            const Pixel* b = PixelAt<Pixel>(src2, local2.left, local2.top + row);
            Pixel* out = PixelAt<Pixel>(dst, drawn.left, drawn.top + row);
            for (int32_t h = column; h < width; h += 4) out[h] = BlendOne<Pixel>(a[h], b[h], weight);
        }
    }
}

}  // namespace

void BlendSprite(PixMapHandle source1, PixMapHandle source2, PixMapHandle destination, const Rect* rect1,
                 const Rect* rect2, const Rect* destRect, const Rect* clip, int32_t level, uint8_t full) {
    Blend<uint16_t>(source1, source2, destination, rect1, rect2, destRect, clip, level, full);
}

void BlendSprite_8(PixMapHandle source1, PixMapHandle source2, PixMapHandle destination, const Rect* rect1,
                   const Rect* rect2, const Rect* destRect, const Rect* clip, int32_t level, uint8_t full) {
    Blend<uint8_t>(source1, source2, destination, rect1, rect2, destRect, clip, level, full);
}
