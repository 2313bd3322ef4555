/*
 * Fills and copies tiles, either opaquely or with see-through source pixels replaced by what is
 * already there or by one or two under layers. Each draw builds a TilePlan from the destination
 * rectangle and an optional clip, stops if it is empty, and then hands WalkRows a row function and
 * the matching layers. Unclipped fills and opaque copies work in whole move units, while their
 * clipped forms work to the exact pixel. The see-through draws share one routine for both forms,
 * with a null clip meaning unclipped. Nothing is remembered between calls.
 */
#include "engine/blit/tile_kernels.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/blit/blit_pixel_formats.h"
#include "engine/blit/tile_walk.h"

namespace {

// A move unit filled with one pixel value repeated across its bytes.
template <class Pixel, class Unit>
Unit RepeatedPixel(uint32_t fillValue) {
    // Keeps the low bits that fit the pixel: 0x12345678 becomes 0x5678 at 16 bits and 0x78 at 8
    // bits.
    auto pixel = static_cast<Pixel>(fillValue);
    Unit unit;
    // Unit must be a whole multiple of Pixel in size, or some of its bytes would stay unset. An
    // 8-byte unit takes four 16-bit pixels, at byte offsets 0, 2, 4 and 6. Copying bytes lets Unit
    // be a type other than an integer.
    for (size_t i = 0; i < sizeof(Unit) / sizeof(Pixel); i++)
        std::memcpy(reinterpret_cast<uint8_t*>(&unit) + i * sizeof(Pixel), &pixel, sizeof(Pixel));
    return unit;
}

// Gives the see-through value in the pixel's own type, so the comparisons below need no
// conversion.
template <class Pixel>
constexpr Pixel T = kTransparentPixel<Pixel>;

// Walks rows of `bytes` bytes each, copying them bit for bit. Tile rows are
// short, and a call to memcpy per row costs more than the row itself, so the
// usual tile widths get a copy of fixed size that the compiler keeps inline.
void CopyRows(const TilePlan& plan, size_t bytes, LayerRows<uint8_t> dst, LayerRows<const uint8_t> src) {
    // The size travels in the argument's type, not its value, so decltype(size)::value is a
    // compile-time constant inside the row function. A plain size_t argument would lose that and
    // with it the inline copy.
    auto fixed = [&](auto size) {
        WalkRows(
            plan, [](uint8_t* to, const uint8_t* from) { std::memcpy(to, from, decltype(size)::value); }, dst,
            src);
    };
    // The cases count bytes, not pixels: a 32-pixel row is 32, 64 or 128 bytes at 8, 16 or 32
    // bits. Another width, such as 30 pixels at 16 bits (60 bytes), takes the default, which gives
    // the same picture. In every case a row's source and destination must not overlap, as memcpy
    // requires.
    switch (bytes) {
        case 32:
            return fixed(std::integral_constant<size_t, 32>());
        case 64:
            return fixed(std::integral_constant<size_t, 64>());
        case 128:
            return fixed(std::integral_constant<size_t, 128>());
        default:
            WalkRows(
                plan, [bytes](uint8_t* to, const uint8_t* from) { std::memcpy(to, from, bytes); }, dst, src);
    }
}

}  // namespace

template <class Pixel, class Unit>
void FillTile<Pixel, Unit>::NoClip2(const Rect* dstRect, uint8_t* dstBase, int16_t dstRowBytes,
                                    uint32_t fillValue) {
    // With no clip, the plan covers what dstRect alone gives.
    TilePlan plan(*dstRect, nullptr);
    if (plan.Empty()) return;
    const Unit unit = RepeatedPixel<Pixel, Unit>(fillValue);
    // The same pixel and unit sizes must go to Units here and to UnitLayer below, so that the
    // count and the layer agree on how a row is divided.
    const int32_t units = plan.Units(sizeof(Pixel), sizeof(Unit));
    auto fillRow = [units, unit](uint8_t* dst) {
        // Copying by memcpy lets a row start at any address, where a direct store through a Unit
        // pointer would need alignment. Four 8-byte units, for example, go to offsets 0, 8, 16 and
        // 24.
        for (int32_t i = 0; i < units; i++) std::memcpy(dst + i * sizeof(Unit), &unit, sizeof(Unit));
    };
    WalkRows(plan, fillRow, plan.UnitLayer(dstBase, dstRowBytes, *dstRect, sizeof(Pixel), sizeof(Unit)));
}

// Writes single pixels instead of units, because a clip edge can fall in the middle of a unit and
// a whole-unit write would then spill past it. The Unit parameter therefore has no effect on this
// form.
template <class Pixel, class Unit>
void FillTile<Pixel, Unit>::Clip(const Rect* dstRect, uint8_t* dstBase, int16_t dstRowBytes, Rect clipRect,
                                 uint32_t fillValue) {
    TilePlan plan(*dstRect, &clipRect);
    if (plan.Empty()) return;
    // Narrowed in the same way as in RepeatedPixel, so both forms fill with the same colour.
    const auto value = static_cast<Pixel>(fillValue);
    WalkRows(plan, EachPixel(plan, [value](Pixel& d) { d = value; }),
             plan.PixelLayer<Pixel>(dstBase, dstRowBytes, *dstRect));
}

// Turns the unit count back into bytes so that CopyRows can pick a fixed-size copy: eight units of
// 8 bytes make 64 and take the inline path. See-through pixels are copied like any others.
template <class Pixel, class Unit>
void CopyTile<Pixel, Unit>::NoClip2(const Rect* srcRect, const Rect* dstRect, const uint8_t* srcBase,
                                    uint8_t* dstBase, int16_t srcRowBytes, int16_t dstRowBytes) {
    TilePlan plan(*dstRect, nullptr);
    if (plan.Empty()) return;
    // Whole units only, at whatever alignment the rows have.
    CopyRows(plan, size_t(plan.Units(sizeof(Pixel), sizeof(Unit))) * sizeof(Unit),
             plan.UnitLayer(dstBase, dstRowBytes, *dstRect, sizeof(Pixel), sizeof(Unit)),
             plan.UnitLayer(srcBase, srcRowBytes, *srcRect, sizeof(Pixel), sizeof(Unit)));
}

// Takes its width from the plan after clipping, so a row of 10 pixels at 32 bits copies exactly 40
// bytes whatever the unit size. As Unit plays no part, both unit types give the same result here.
template <class Pixel, class Unit>
void CopyTile<Pixel, Unit>::Clip(const Rect* srcRect, const Rect* dstRect, const uint8_t* srcBase,
                                 uint8_t* dstBase, int16_t srcRowBytes, int16_t dstRowBytes, Rect clipRect) {
    TilePlan plan(*dstRect, &clipRect);
    if (plan.Empty()) return;
    // Every pixel of the trimmed row: whole units, then the rest.
    const size_t rowBytes = size_t(plan.Width()) * sizeof(Pixel);
    // The layers are typed by pixel, but the length given to memcpy is in bytes, which is why the
    // width was multiplied by the pixel size. Source and destination rows must not overlap.
    WalkRows(
        plan, [rowBytes](Pixel* dst, const Pixel* src) { std::memcpy(dst, src, rowBytes); },
        plan.PixelLayer<Pixel>(dstBase, dstRowBytes, *dstRect),
        plan.PixelLayer<const Pixel>(srcBase, srcRowBytes, *srcRect));
}

namespace {

// The __restrict qualifiers promise that the two rows share no memory. The caller must check this
// first, since overlapping rows would make the behaviour undefined.
template <class Pixel>
void KeyedRow(Pixel* __restrict d, const Pixel* __restrict s, int32_t width) {
    for (int32_t i = 0; i < width; i++) {
        const Pixel v = s[i];
        // Stores on every step, with no branch around the write. A see-through source pixel writes
        // the destination's old value back, so the pixel is touched but unchanged.
        d[i] = v != T<Pixel> ? v : d[i];
    }
}

template <class Pixel>
void DrawTransparentCopy(const Rect* srcRect, const Rect* dstRect, const uint8_t* srcBase, uint8_t* dstBase,
                         int16_t srcRowBytes, int16_t dstRowBytes, const Rect* clip) {
    TilePlan plan(*dstRect, clip);
    if (plan.Empty()) return;
    // The plain form of the rule, which writes only where the source has a colour. It is used for
    // rows that overlap.
    auto rule = [](Pixel& d, Pixel s) {
        if (s != T<Pixel>) d = s;
    };
    // A row whose source does not share memory with it is drawn by storing
    // every pixel back, the destination's own where the source is
    // see-through: the same picture, in a loop the compiler vectorises.
    auto row = [width = plan.Width(), eachPixel = EachPixel(plan, rule)](Pixel* d, const Pixel* s) {
        // The addresses are compared as integers because ordering pointers into unrelated buffers
        // has no guaranteed result.
        const uintptr_t to = reinterpret_cast<uintptr_t>(d), from = reinterpret_cast<uintptr_t>(s);
        const uintptr_t bytes = uintptr_t(width) * sizeof(Pixel);
        // Two byte ranges overlap when each starts before the other ends. With 64-byte rows and a
        // destination at 1000, a source at 1064 only touches it and goes to KeyedRow, while one at
        // 1062 shares two bytes and is drawn pixel by pixel. The test is made for each row, so one
        // tile may use both ways.
        if (to < from + bytes && from < to + bytes) return eachPixel(d, s);
        KeyedRow(d, s, width);
    };
    WalkRows(plan, row, plan.PixelLayer<Pixel>(dstBase, dstRowBytes, *dstRect),
             plan.PixelLayer<const Pixel>(srcBase, srcRowBytes, *srcRect));
}

template <class Pixel>
void DrawOverUnder(const Rect* srcRect, const Rect* dstRect, const Rect* underRect, const uint8_t* srcBase,
                   uint8_t* dstBase, const uint8_t* underBase, int16_t srcRowBytes, int16_t dstRowBytes,
                   int16_t underRowBytes, const Rect* clip) {
    TilePlan plan(*dstRect, clip);
    if (plan.Empty()) return;
    // Writes every pixel and does not read the old destination. Where source and under are both
    // see-through, the see-through value itself is stored, so earlier contents do not show.
    auto rule = [](Pixel& d, Pixel s, Pixel u) { d = s != T<Pixel> ? s : u; };
    // The order must match the rule's parameters. Source and under have the same type, so swapping
    // them would still compile but put the under layer on top.
    WalkRows(plan, EachPixel(plan, rule), plan.PixelLayer<Pixel>(dstBase, dstRowBytes, *dstRect),
             plan.PixelLayer<const Pixel>(srcBase, srcRowBytes, *srcRect),
             plan.PixelLayer<const Pixel>(underBase, underRowBytes, *underRect));
}

template <class Pixel>
void DrawOverTwoUnder(const Rect* srcRect, const Rect* dstRect, const Rect* underRect, const Rect* under2Rect,
                      const uint8_t* srcBase, uint8_t* dstBase, const uint8_t* underBase,
                      const uint8_t* under2Base, int16_t srcRowBytes, int16_t dstRowBytes,
                      int16_t underRowBytes, int16_t under2RowBytes, const Rect* clip) {
    TilePlan plan(*dstRect, clip);
    if (plan.Empty()) return;
    // The first layer with a colour wins, in the order source, under, second under. The last is
    // stored without a test, so if all three are see-through the destination becomes see-through
    // too.
    auto rule = [](Pixel& d, Pixel s, Pixel u, Pixel u2) { d = s != T<Pixel> ? s : u != T<Pixel> ? u : u2; };
    // Each layer has its own base, row size and rectangle, and these must stay together, since a
    // mismatched set of the same types would compile unnoticed.
    WalkRows(plan, EachPixel(plan, rule), plan.PixelLayer<Pixel>(dstBase, dstRowBytes, *dstRect),
             plan.PixelLayer<const Pixel>(srcBase, srcRowBytes, *srcRect),
             plan.PixelLayer<const Pixel>(underBase, underRowBytes, *underRect),
             plan.PixelLayer<const Pixel>(under2Base, under2RowBytes, *under2Rect));
}

}  // namespace

template <class Pixel>
void TransparentCopyTile<Pixel>::NoClip2(const Rect* srcRect, const Rect* dstRect, const uint8_t* srcBase,
                                         uint8_t* dstBase, int16_t srcRowBytes, int16_t dstRowBytes) {
    // The null clip is the only difference from the clipped form, so a change to the shared
    // routine affects both.
    DrawTransparentCopy<Pixel>(srcRect, dstRect, srcBase, dstBase, srcRowBytes, dstRowBytes, nullptr);
}
template <class Pixel>
void TransparentCopyTile<Pixel>::Clip(const Rect* srcRect, const Rect* dstRect, const uint8_t* srcBase,
                                      uint8_t* dstBase, int16_t srcRowBytes, int16_t dstRowBytes,
                                      Rect clipRect) {
    // The pointer refers to this call's by-value copy, which outlives the draw.
    DrawTransparentCopy<Pixel>(srcRect, dstRect, srcBase, dstBase, srcRowBytes, dstRowBytes, &clipRect);
}

template <class Pixel>
void OverUnderTile<Pixel>::NoClip2(const Rect* srcRect, const Rect* dstRect, const Rect* underRect,
                                   const uint8_t* srcBase, uint8_t* dstBase, const uint8_t* underBase,
                                   int16_t srcRowBytes, int16_t dstRowBytes, int16_t underRowBytes) {
    DrawOverUnder<Pixel>(srcRect, dstRect, underRect, srcBase, dstBase, underBase, srcRowBytes, dstRowBytes,
                         underRowBytes, nullptr);
}
template <class Pixel>
void OverUnderTile<Pixel>::Clip(const Rect* srcRect, const Rect* dstRect, const Rect* underRect,
                                const uint8_t* srcBase, uint8_t* dstBase, const uint8_t* underBase,
                                int16_t srcRowBytes, int16_t dstRowBytes, int16_t underRowBytes,
                                Rect clipRect) {
    // The clip is given once, for the destination; the plan built from it then places the source
    // and under layers as well, which keeps them in step.
    DrawOverUnder<Pixel>(srcRect, dstRect, underRect, srcBase, dstBase, underBase, srcRowBytes, dstRowBytes,
                         underRowBytes, &clipRect);
}

template <class Pixel>
void OverTwoUnderTile<Pixel>::NoClip2(const Rect* srcRect, const Rect* dstRect, const Rect* underRect,
                                      const Rect* under2Rect, const uint8_t* srcBase, uint8_t* dstBase,
                                      const uint8_t* underBase, const uint8_t* under2Base,
                                      int16_t srcRowBytes, int16_t dstRowBytes, int16_t underRowBytes,
                                      int16_t under2RowBytes) {
    DrawOverTwoUnder<Pixel>(srcRect, dstRect, underRect, under2Rect, srcBase, dstBase, underBase, under2Base,
                            srcRowBytes, dstRowBytes, underRowBytes, under2RowBytes, nullptr);
}
template <class Pixel>
void OverTwoUnderTile<Pixel>::Clip(const Rect* srcRect, const Rect* dstRect, const Rect* underRect,
                                   const Rect* under2Rect, const uint8_t* srcBase, uint8_t* dstBase,
                                   const uint8_t* underBase, const uint8_t* under2Base, int16_t srcRowBytes,
                                   int16_t dstRowBytes, int16_t underRowBytes, int16_t under2RowBytes,
                                   Rect clipRect) {
    DrawOverTwoUnder<Pixel>(srcRect, dstRect, underRect, under2Rect, srcBase, dstBase, underBase, under2Base,
                            srcRowBytes, dstRowBytes, underRowBytes, under2RowBytes, &clipRect);
}

// The templates are defined only in this source file, so each pixel and unit pairing that other
// code uses must be listed here to link.
template struct FillTile<uint8_t, TileChars>;
template struct FillTile<uint16_t, TileChars>;
template struct FillTile<uint32_t, TileChars>;
template struct FillTile<uint8_t, TileDoubles>;
template struct FillTile<uint16_t, TileDoubles>;
template struct FillTile<uint32_t, TileDoubles>;
template struct CopyTile<uint8_t, TileChars>;
template struct CopyTile<uint16_t, TileChars>;
template struct CopyTile<uint32_t, TileChars>;
template struct CopyTile<uint8_t, TileDoubles>;
template struct CopyTile<uint16_t, TileDoubles>;
template struct CopyTile<uint32_t, TileDoubles>;
// The see-through draws decide pixel by pixel and so have no unit type, which leaves one
// instantiation per pixel size.
template struct TransparentCopyTile<uint8_t>;
template struct TransparentCopyTile<uint16_t>;
template struct TransparentCopyTile<uint32_t>;
template struct OverUnderTile<uint8_t>;
template struct OverUnderTile<uint16_t>;
template struct OverUnderTile<uint32_t>;
template struct OverTwoUnderTile<uint8_t>;
template struct OverTwoUnderTile<uint16_t>;
template struct OverTwoUnderTile<uint32_t>;
