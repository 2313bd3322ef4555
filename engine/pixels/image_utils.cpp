/*
 * Outlines, merges, translates and averages 8-bit pixels, turns rectangles, and moves alpha bytes
 * between 8-bit and 32-bit maps. The clipped copies share one path: check the depths, let
 * FrameCopy cut the rectangles, then run a per-row lambda through WalkFrameRows. The alpha pair
 * goes through WalkAlpha instead, where one rectangle serves both maps. No state is kept between
 * calls.
 */
#include "engine/pixels/image_utils.h"

#include <algorithm>
#include <cstring>

#include "engine/pixels/copy_frame.h"
#include "platform/toolkit/drawing.h"

namespace {

// Has to pass before a CopyLayer is built, since that dereferences the handle.
bool EightBit(PixMapHandle map) { return map && *map && (*map)->pixelSize == 8; }

// The neighbours of an element, as offsets in rows of `stride` elements:
// up, left, right, down, or up-left, up, up-right, left, right, down-left,
// down, down-right.
int32_t Neighbours(int32_t stride, bool eightWay, int32_t offsets[8]) {
    // With a stride of 10, up is -10 and up-left is -11. The four-way case fills only the first
    // four offsets, so callers must loop to the returned count.
    if (!eightWay) {
        const int32_t four[] = {-stride, -1, 1, stride};
        std::copy(four, four + 4, offsets);
        return 4;
    }
    const int32_t eight[] = {-stride - 1, -stride, -stride + 1, -1, 1, stride - 1, stride, stride + 1};
    std::copy(eight, eight + 8, offsets);
    return 8;
}

// Scans the array as one run, from width + 1 up to but not including the end, so that even the
// diagonal offsets of width + 1 stay inside it. For 5 x 4 elements it tests 6 to 13, whose
// neighbours span 0 to 19. With fewer than three rows the range is empty.
template <class T>
void TraceEdges(const T* src, T* dst, int16_t width, int16_t height, T key, T mark, uint8_t eightWay) {
    if (!src || !dst || width <= 0 || height <= 0) return;
    int32_t offsets[8];
    const int32_t count = Neighbours(width, eightWay, offsets);
    const int32_t end = int32_t(width) * height - width - 1;
    for (int32_t i = width + 1; i < end; i++) {
        if (src[i] != key) continue;
        for (int32_t n = 0; n < count; n++)
            if (src[i + offsets[n]] != key) dst[i + offsets[n]] = mark;
    }
}

Rect Grown(const Rect& r) {
    return Rect{int16_t(r.top - 1), int16_t(r.left - 1), int16_t(r.bottom + 1), int16_t(r.right + 1)};
}

// A rectangle cut to a map's bounds.
Rect CutToBounds(const Rect& r, const PixMap* map) {
    // Without overlap the result is inverted (0 to 10 cut to 20 to 30 gives 20 to 10), which the
    // callers' loops treat as empty.
    return Rect{std::max(r.top, map->bounds.top), std::max(r.left, map->bounds.left),
                std::min(r.bottom, map->bounds.bottom), std::min(r.right, map->bounds.right)};
}

}  // namespace

void TraceEdges_Chars(const uint8_t* src, uint8_t* dst, int16_t width, int16_t height, uint8_t key,
                      uint8_t mark, uint8_t eightWay) {
    TraceEdges(src, dst, width, height, key, mark, eightWay);
}

void TraceEdges_Shorts(const uint16_t* src, uint16_t* dst, int16_t width, int16_t height, uint16_t key,
                       uint16_t mark, uint8_t eightWay) {
    TraceEdges(src, dst, width, height, key, mark, eightWay);
}

void TraceEdges_ArrayClass_Shorts(const Array<uint16_t>& src, Array<uint16_t>& dst, int16_t width,
                                  int16_t height, uint16_t key, uint16_t mark, uint8_t eightWay) {
    // A zero or negative dimension is left for TraceEdges to refuse.
    const int64_t needed = int64_t(width) * height;
    if (needed > src.Size() || needed > dst.Size()) return;
    TraceEdges<uint16_t>(src.Data(), dst.Data(), width, height, key, mark, eightWay);
}

uint8_t TraceEdges_PixMap(PixMapHandle src, PixMapHandle dst, const Rect* srcRect, const Rect* dstRect,
                          const Rect* clipRect, uint8_t key, uint8_t mark, uint8_t eightWay) {
    if (!EightBit(src) || !EightBit(dst) || !srcRect || !dstRect) return 0;
    // Framed one pixel wider all round, then narrowed again: every tested
    // pixel's neighbours lie inside the frame.
    const Rect grownSrc = Grown(*srcRect), grownDst = Grown(*dstRect);
    // The layers keep pointers to the grown rectangles, which must therefore outlive the walk.
    const CopyLayer source{*src, &grownSrc}, destination{*dst, &grownDst};
    CopyFrame frame;
    if (!FrameCopy(destination, clipRect, {source}, &frame)) return 0;
    // Unclipped, columns 10 to 20 grow to 9 to 21 and come back as 10 to 20. If the clip starts at
    // 10, the box shrinks to 11 to 20, because column 10 has no left neighbour to look at. Marks
    // may land one pixel outside dstRect, but still within the clip.
    frame.box = Rect{int16_t(frame.box.top + 1), int16_t(frame.box.left + 1), int16_t(frame.box.bottom - 1),
                     int16_t(frame.box.right - 1)};
    // FrameCopy vouched for the wider frame; one that was 1 or 2 pixels across has nothing left
    // after narrowing.
    if (frame.Width() <= 0 || frame.Height() <= 0) return 0;
    int32_t srcOffsets[8], dstOffsets[8];
    // At 8 bits a row's byte stride is also its stride in elements. The maps may differ in stride,
    // so each gets its own offsets, in the same order: entry n is the same direction in both.
    const int32_t count = Neighbours(int32_t(PixMapStride(*src)), eightWay, srcOffsets);
    Neighbours(int32_t(PixMapStride(*dst)), eightWay, dstOffsets);
    WalkFrameRows(
        frame, destination,
        [&](uint8_t* d, const uint8_t* s) {
            for (int32_t x = 0; x < frame.Width(); x++) {
                if (s[x] != key) continue;
                for (int32_t n = 0; n < count; n++)
                    if (s[x + srcOffsets[n]] != key) d[x + dstOffsets[n]] = mark;
            }
        },
        source);
    return 1;
}

uint8_t CopyRectMask(PixMapHandle src, PixMapHandle dst, PixMapHandle background, const Rect* srcRect,
                     const Rect* dstRect, const Rect* backgroundRect, const Rect* clipRect) {
    if (!EightBit(src) || !EightBit(dst) || !EightBit(background)) return 0;
    const CopyLayer source{*src, srcRect}, under{*background, backgroundRect}, destination{*dst, dstRect};
    CopyFrame frame;
    if (!FrameCopy(destination, clipRect, {source, under}, &frame)) return 0;
    WalkFrameRows(
        frame, destination,
        [&](uint8_t* d, const uint8_t* s, const uint8_t* b) {
            for (int32_t x = 0; x < frame.Width(); x++) d[x] = s[x] ? s[x] : b[x];
        },
        source, under);
    return 1;
}

uint8_t CopyRectTranslateTwice(PixMapHandle src, PixMapHandle dst, const Rect* srcRect, const Rect* dstRect,
                               const Rect* clipRect, const uint8_t* first, const uint8_t* second) {
    // The first table needs an entry for each source byte and the second for each value the first
    // yields: with first[5] = 9 and second[9] = 40, a 5 is written as 40.
    if (!EightBit(src) || !EightBit(dst) || !first || !second) return 0;
    const CopyLayer source{*src, srcRect}, destination{*dst, dstRect};
    CopyFrame frame;
    if (!FrameCopy(destination, clipRect, {source}, &frame)) return 0;
    WalkFrameRows(
        frame, destination,
        [&](uint8_t* d, const uint8_t* s) {
            for (int32_t x = 0; x < frame.Width(); x++) d[x] = second[first[s[x]]];
        },
        source);
    return 1;
}

void GetRectColor(PixMapHandle pixMap, const Rect* rect, RGBColor* out, uint8_t skipZero) {
    if (!out) return;
    *out = RGBColor{};
    if (!EightBit(pixMap) || !rect) return;
    const PixMap* map = *pixMap;
    const Rect area = CutToBounds(*rect, map);
    uint32_t red = 0, green = 0, blue = 0, counted = 0;
    for (int32_t v = area.top; v < area.bottom; v++) {
        const uint8_t* row =
            static_cast<const uint8_t*>(map->baseAddr) + size_t(v - map->bounds.top) * PixMapStride(map);
        for (int32_t h = area.left; h < area.right; h++) {
            const uint8_t index = row[h - map->bounds.left];
            if (skipZero && index == 0) continue;
            const RGBColor colour = PixelToColor(index, map);
            red += colour.red;
            green += colour.green;
            blue += colour.blue;
            counted++;
        }
    }
    // Reached with 0 when the cut area is empty or skipZero passed over every pixel; the black
    // stored at the start then stands.
    if (counted == 0) return;
    *out = RGBColor{uint16_t(red / counted), uint16_t(green / counted), uint16_t(blue / counted)};
}

void TransformRect(const Rect* src, Rect* out, int8_t quarterTurns) {
    if (!src || !out) return;
    if ((quarterTurns & 1) == 0) {
        *out = *src;
        return;
    }
    // A 10 x 4 rectangle at 0, 0 becomes left 3, top -3, 4 wide and 10 high, still centred on 5,
    // 2. Everything is worked out before the write, so out may be src.
    const int16_t w = int16_t(src->right - src->left), h = int16_t(src->bottom - src->top);
    const int16_t left = int16_t(src->left + w / 2 - h / 2), top = int16_t(src->top + h / 2 - w / 2);
    *out = Rect{top, left, int16_t(top + w), int16_t(left + h)};
}

// Takes the sub-rectangle relative to its frame's centre, turns it, mirrors it, then moves it to
// the destination frame's centre. Nothing is scaled: destFrame gives only its centre.
void TransformSubRect(const Rect* frame, const Rect* sub, const Rect* destFrame, Rect* out, uint8_t flipH,
                      uint8_t flipV, int8_t quarterTurns) {
    if (!frame || !sub || !destFrame || !out) return;
    // Relative to the frame's centre.
    const int16_t e = int16_t(sub->left - frame->left - (frame->right - frame->left) / 2);
    const int16_t c = int16_t(sub->top - frame->top - (frame->bottom - frame->top) / 2);
    const int16_t f = int16_t(e + (sub->right - sub->left)), g = int16_t(c + (sub->bottom - sub->top));
    Rect r{c, e, g, f};
    bool mirrorH = flipH != 0, mirrorV = flipV != 0;
    // The mask wraps the count, so -1 is handled as 3 and 4 as 0.
    switch (quarterTurns & 3) {
        case 1:
            // Counter-clockwise: in a 10 x 10 frame, columns 6 to 10 and rows 0 to 4 are 1 to 5
            // and -5 to -1 about the centre, and land on -5 to -1 both ways, the top left corner.
            r = Rect{int16_t(-f), c, int16_t(-e), g};
            // The flips are meant along the image's own axes but applied after the turn, which has
            // exchanged those axes.
            std::swap(mirrorH, mirrorV);
            break;
        case 2:
            // A half turn equals both mirrors, so it is folded into the flags; a horizontal flip
            // with it leaves just the vertical mirror.
            mirrorH = !mirrorH;
            mirrorV = !mirrorV;
            break;
        case 3:
            r = Rect{e, int16_t(-g), f, int16_t(-c)};
            std::swap(mirrorH, mirrorV);
            break;
        default:
            break;
    }
    // The edges trade places as they change sign, which keeps left below right: -5 to -1 becomes 1
    // to 5.
    if (mirrorH) r = Rect{r.top, int16_t(-r.right), r.bottom, int16_t(-r.left)};
    if (mirrorV) r = Rect{int16_t(-r.bottom), r.left, int16_t(-r.top), r.right};
    const int16_t h = int16_t(destFrame->left + (destFrame->right - destFrame->left) / 2);
    const int16_t v = int16_t(destFrame->top + (destFrame->bottom - destFrame->top) / 2);
    *out = Rect{int16_t(r.top + v), int16_t(r.left + h), int16_t(r.bottom + v), int16_t(r.right + h)};
}

namespace {

// Walks the rectangle (cut to both maps) with a pointer to each 8-bit pixel
// and its 32-bit pixel; the number of rows walked.
template <class Move>
int16_t WalkAlpha(PixMapHandle eightBit, PixMapHandle thirtyTwoBit, const Rect* rect, Move move) {
    if (!EightBit(eightBit) || !thirtyTwoBit || !*thirtyTwoBit || (*thirtyTwoBit)->pixelSize != 32) return 0;
    const PixMap* bytes = *eightBit;
    const PixMap* words = *thirtyTwoBit;
    // The same coordinates address both maps, each offset by its own bounds.
    const Rect area = CutToBounds(CutToBounds(rect ? *rect : bytes->bounds, bytes), words);
    int16_t rows = 0;
    for (int32_t v = area.top; v < area.bottom; v++, rows++) {
        auto* byteRow =
            static_cast<uint8_t*>(bytes->baseAddr) + size_t(v - bytes->bounds.top) * PixMapStride(bytes);
        auto* wordRow =
            static_cast<uint8_t*>(words->baseAddr) + size_t(v - words->bounds.top) * PixMapStride(words);
        for (int32_t h = area.left; h < area.right; h++)
            move(byteRow + (h - bytes->bounds.left), wordRow + size_t(h - words->bounds.left) * 4);
    }
    return rows;
}

}  // namespace

int16_t InsertAlpha(PixMapHandle src, PixMapHandle dst, const Rect* rect) {
    return WalkAlpha(src, dst, rect, [](uint8_t* alpha, uint8_t* pixel) {
        uint32_t word;
        std::memcpy(&word, pixel, 4);
        // Alpha 0x80 put into 0x00112233 gives 0x80112233; the colour bits are kept.
        word = (word & 0x00FFFFFFu) | uint32_t(*alpha) << 24;
        std::memcpy(pixel, &word, 4);
    });
}

int16_t ExtractAlpha(PixMapHandle src, PixMapHandle dst, const Rect* rect) {
    // The maps are passed the other way round from InsertAlpha, because WalkAlpha expects the
    // 8-bit one first.
    return WalkAlpha(dst, src, rect, [](uint8_t* alpha, uint8_t* pixel) {
        uint32_t word;
        std::memcpy(&word, pixel, 4);
        *alpha = uint8_t(word >> 24);
    });
}
