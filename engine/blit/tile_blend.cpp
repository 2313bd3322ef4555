/*
 * Blends one tile into a destination rectangle, pixel by pixel, from a source tile plus an effect
 * table or a row of weights. A public NoClip2 or Clip method picks the shared draw function for
 * its pixel type and passes either a null clip or the address of its own clip rectangle. The draw
 * function turns the destination rectangle and clip into a TilePlan, returns if that is empty, and
 * otherwise gives WalkRows a per-pixel rule with one layer per buffer. The layers must be listed
 * in the order of the rule's parameters, destination first. No state is kept between calls.
 */
#include "engine/blit/tile_blend.h"

#include "engine/blit/blit_pixel_formats.h"
#include "engine/blit/darken_blend.h"
#include "engine/blit/tile_walk.h"

namespace {

// The 16-bit rules compare both source and destination pixels with this value, while the 8-bit
// rules below test for 0 directly.
constexpr uint16_t T16 = kTransparentPixel<uint16_t>;

// What a 16-bit effect-table entry orders for a source pixel: draw the source
// (copy entry), or darken the destination by the factor in its low 15 bits.
struct Effect16 {
    // Read once per source pixel and kept whole, since bit 15 picks the action and the rest is the
    // factor. For example, 0x8010 darkens with factor 16, while 0x0010 is a copy entry whose low
    // bits go unused.
    uint16_t entry;
    Effect16(const void* table, uint16_t source)
        : entry(static_cast<const uint16_t*>(table)[LookupIndex(source)]) {}
    bool Darkens() const { return entry & 0x8000; }
    // The flag bit is masked off first, otherwise it would reach Darken555 as part of the factor.
    // Meaningful only when Darkens() is true.
    uint16_t Darkened(uint16_t pixel) const { return Darken555(pixel, entry & 0x7FFFu); }
};

// Each source value owns a run of 256 results, one per destination value: source 3 over
// destination 10 reads entry 778. The largest index is 255 * 256 + 255 = 65535, so the table must
// hold all 65536 bytes. The arithmetic is done in int and does not wrap at 8 bits.
uint8_t Blended8(const void* table, uint8_t source, uint8_t destination) {
    return static_cast<const uint8_t*>(table)[source * 256 + destination];
}

template <class Pixel, bool SkipSeeThrough>
void DrawTranslucent(const Rect* srcRect, const Rect* dstRect, const uint8_t* srcBase, uint8_t* dstBase,
                     int16_t srcRowBytes, int16_t dstRowBytes, const Rect* clip, const void* table) {
    // The area drawn comes from dstRect and the clip alone. srcRect serves only to place the
    // source layer and is not compared with dstRect, so the source must have pixels for the whole
    // area drawn.
    TilePlan plan(*dstRect, clip);
    if (plan.Empty()) return;
    // The destination is taken by reference because the blend reads its old value before writing;
    // returning early leaves the pixel as it was.
    auto rule = [table](Pixel& d, Pixel s) {
        if constexpr (sizeof(Pixel) == 1) {
            if (SkipSeeThrough && s == 0) return;
            d = Blended8(table, s, d);
        } else {
            // Tested before the table lookup, so with skipping on, the table's entry for the
            // see-through value has no effect. With skipping off, that entry is obeyed like any
            // other.
            if (SkipSeeThrough && s == T16) return;
            Effect16 effect(table, s);
            // A copy entry overwrites even a see-through destination; only darkening is held back
            // there, because there is no colour to darken and a changed value could stop the pixel
            // from counting as see-through.
            if (!effect.Darkens())
                d = s;
            else if (d != T16)
                d = effect.Darkened(d);
        }
    };
    WalkRows(plan, EachPixel(plan, rule), plan.PixelLayer<Pixel>(dstBase, dstRowBytes, *dstRect),
             plan.PixelLayer<const Pixel>(srcBase, srcRowBytes, *srcRect));
}

template <class Pixel, bool SkipSeeThrough>
void DrawMaskedTranslucent(const Rect* srcRect, const Rect* dstRect, const Rect* underRect,
                           const uint8_t* srcBase, uint8_t* dstBase, const uint8_t* underBase,
                           int16_t srcRowBytes, int16_t dstRowBytes, int16_t underRowBytes, const Rect* clip,
                           const void* table) {
    // As in DrawTranslucent, the plan follows dstRect. The source and under layers are each placed
    // by their own rectangle, so the three may lie at different positions in their buffers.
    TilePlan plan(*dstRect, clip);
    if (plan.Empty()) return;
    auto rule = [table](Pixel& d, Pixel s, Pixel u) {
        if constexpr (sizeof(Pixel) == 1) {
            // Source 0 is looked up like any other value here, whatever SkipSeeThrough says.
            if (u != 0) d = Blended8(table, s, d);
        } else {
            if (SkipSeeThrough && s == T16) return;
            Effect16 effect(table, s);
            // The under layer limits darkening only. A copy entry draws the source even where the
            // under pixel is see-through.
            if (!effect.Darkens())
                d = s;
            else if (u != T16)
                d = effect.Darkened(d);
        }
    };
    WalkRows(plan, EachPixel(plan, rule), plan.PixelLayer<Pixel>(dstBase, dstRowBytes, *dstRect),
             plan.PixelLayer<const Pixel>(srcBase, srcRowBytes, *srcRect),
             plan.PixelLayer<const Pixel>(underBase, underRowBytes, *underRect));
}

void DrawAlpha16(const Rect* srcRect, const Rect* dstRect, const uint8_t* srcBase, uint8_t* dstBase,
                 const uint8_t* alphaBase, int16_t srcRowBytes, int16_t dstRowBytes, int16_t alphaRowBytes,
                 const Rect* clip) {
    TilePlan plan(*dstRect, clip);
    if (plan.Empty()) return;
    auto rule = [](uint16_t& d, uint16_t s, uint8_t weight) {
        // Blending with a see-through destination would mix its marker value in as if it were a
        // colour. A weight of 31 therefore leaves such a pixel alone, while 32 goes on to the
        // blend.
        if (d == T16 && weight < 32) return;
        d = Blend555(s, d, weight);
    };
    // The weights are placed with srcRect but read as bytes, so pixel 10 of a row is 20 bytes
    // along in the source and 10 bytes along in the weights.
    WalkRows(plan, EachPixel(plan, rule), plan.PixelLayer<uint16_t>(dstBase, dstRowBytes, *dstRect),
             plan.PixelLayer<const uint16_t>(srcBase, srcRowBytes, *srcRect),
             plan.PixelLayer<const uint8_t>(alphaBase, alphaRowBytes, *srcRect));
}

// The blends with a rule in this system; the others draw nothing.
template <class Pixel>
constexpr bool kTranslucentRule = sizeof(Pixel) <= 2;
// A separate condition from the one above because 8-bit pixels have a table blend but no weighted
// one.
template <class Pixel>
constexpr bool kAlphaRule = sizeof(Pixel) == 2;

}  // namespace

template <class Pixel, bool Skip>
void TranslucentTile<Pixel, Skip>::NoClip2(const Rect* srcRect, const Rect* dstRect, const uint8_t* srcBase,
                                           uint8_t* dstBase, int16_t srcRowBytes, int16_t dstRowBytes,
                                           const void* effectTable) {
    // The discarded branch is not instantiated for 32-bit pixels. Without the test they would fall
    // into the 16-bit rule, which is the else branch for every size but one byte.
    if constexpr (kTranslucentRule<Pixel>)
        DrawTranslucent<Pixel, Skip>(srcRect, dstRect, srcBase, dstBase, srcRowBytes, dstRowBytes, nullptr,
                                     effectTable);
}
template <class Pixel, bool Skip>
void TranslucentTile<Pixel, Skip>::Clip(const Rect* srcRect, const Rect* dstRect, const uint8_t* srcBase,
                                        uint8_t* dstBase, int16_t srcRowBytes, int16_t dstRowBytes,
                                        Rect clipRect, const void* effectTable) {
    // clipRect is this call's own copy, and its address is used only while the draw function runs.
    if constexpr (kTranslucentRule<Pixel>)
        DrawTranslucent<Pixel, Skip>(srcRect, dstRect, srcBase, dstBase, srcRowBytes, dstRowBytes, &clipRect,
                                     effectTable);
}

template <class Pixel, bool Skip>
void MaskedTranslucentTile<Pixel, Skip>::NoClip2(const Rect* srcRect, const Rect* dstRect,
                                                 const Rect* underRect, const uint8_t* srcBase,
                                                 uint8_t* dstBase, const uint8_t* underBase,
                                                 int16_t srcRowBytes, int16_t dstRowBytes,
                                                 int16_t underRowBytes, const void* effectTable) {
    if constexpr (kTranslucentRule<Pixel>)
        DrawMaskedTranslucent<Pixel, Skip>(srcRect, dstRect, underRect, srcBase, dstBase, underBase,
                                           srcRowBytes, dstRowBytes, underRowBytes, nullptr, effectTable);
}
template <class Pixel, bool Skip>
void MaskedTranslucentTile<Pixel, Skip>::Clip(const Rect* srcRect, const Rect* dstRect, const Rect* underRect,
                                              const uint8_t* srcBase, uint8_t* dstBase,
                                              const uint8_t* underBase, int16_t srcRowBytes,
                                              int16_t dstRowBytes, int16_t underRowBytes, Rect clipRect,
                                              const void* effectTable) {
    if constexpr (kTranslucentRule<Pixel>)
        DrawMaskedTranslucent<Pixel, Skip>(srcRect, dstRect, underRect, srcBase, dstBase, underBase,
                                           srcRowBytes, dstRowBytes, underRowBytes, &clipRect, effectTable);
}

template <class Pixel>
void AlphaTile<Pixel>::NoClip2(const Rect* srcRect, const Rect* dstRect, const uint8_t* srcBase,
                               uint8_t* dstBase, const uint8_t* alphaBase, int16_t srcRowBytes,
                               int16_t dstRowBytes, int16_t alphaRowBytes) {
    // DrawAlpha16 has no pixel parameter, so this test is what keeps 8-bit and 32-bit buffers from
    // being walked as 16-bit ones.
    if constexpr (kAlphaRule<Pixel>)
        DrawAlpha16(srcRect, dstRect, srcBase, dstBase, alphaBase, srcRowBytes, dstRowBytes, alphaRowBytes,
                    nullptr);
}
template <class Pixel>
void AlphaTile<Pixel>::Clip(const Rect* srcRect, const Rect* dstRect, const uint8_t* srcBase,
                            uint8_t* dstBase, const uint8_t* alphaBase, int16_t srcRowBytes,
                            int16_t dstRowBytes, int16_t alphaRowBytes, Rect clipRect) {
    if constexpr (kAlphaRule<Pixel>)
        DrawAlpha16(srcRect, dstRect, srcBase, dstBase, alphaBase, srcRowBytes, dstRowBytes, alphaRowBytes,
                    &clipRect);
}

// The method bodies are visible only here, so each combination named in the header must be
// instantiated or its users fail to link. The 32-bit ones are needed although they draw nothing,
// since the depth dispatchers refer to all three sizes.
template struct TranslucentTile<uint8_t, false>;
template struct TranslucentTile<uint16_t, false>;
template struct TranslucentTile<uint32_t, false>;
template struct TranslucentTile<uint8_t, true>;
template struct TranslucentTile<uint16_t, true>;
template struct TranslucentTile<uint32_t, true>;
template struct MaskedTranslucentTile<uint8_t, false>;
template struct MaskedTranslucentTile<uint16_t, false>;
template struct MaskedTranslucentTile<uint32_t, false>;
template struct MaskedTranslucentTile<uint8_t, true>;
template struct MaskedTranslucentTile<uint16_t, true>;
template struct MaskedTranslucentTile<uint32_t, true>;
template struct AlphaTile<uint8_t>;
template struct AlphaTile<uint16_t>;
template struct AlphaTile<uint32_t>;
