// The sprite cores: one per-pixel rule, written once over the options, and
// the core templates that run it along the unscaled or the scaled walk.
//
// A specialised core fixes its options by its slot (lookup table, colour,
// blend table, mask) and has one loop per transfer mode it draws, so no
// option or mode is tested per pixel; the generic core (TEST16) tests every
// option per pixel and defines what every slot draws.
//
// Per destination pixel, in this order:
//   1. mask test: go on only where the mask pixel is T (with 16 in the mode,
//      only where it is not T);
//   2. mode test: 0 passes; 1 needs s not T; 2 needs s and d not T; 3 needs
//      lookup(s) not T (and d not T in the cores that have lookup table,
//      blend table and mask together);
//   3. value: the colour; else lookup(s) with a lookup table; else s;
//   4. store: through the blend table, entry (v x 256 + d), or v itself.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/blit/blit_pixel_formats.h"
#include "engine/blit/scale_table.h"
#include "engine/blit/sprite_core_contract.h"
#include "engine/blit/sprite_walks.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Options fixed by a core's slot and the mode loop it runs.
template <class Pixel, unsigned kSlot, int kMode, bool kInvertMask>
struct SlotOptions {
    const Pixel* lookup;
    const Pixel* blend;
    Pixel color;

    static constexpr bool HasLookup() { return kSlot & kSlotLookup; }
    static constexpr bool HasColor() { return kSlot & kSlotColor; }
    static constexpr bool HasBlend() { return kSlot & kSlotBlend; }
    static constexpr bool HasMask() { return kSlot & kSlotMask; }
    static constexpr bool InvertMask() { return kInvertMask; }
    static constexpr int Mode() { return kMode; }
    static constexpr bool TestsDestInMode3() { return HasLookup() && HasBlend() && HasMask(); }
};

// Options tested per pixel by the generic core.
template <class Pixel>
struct GenericOptions {
    const Pixel* lookup;
    const Pixel* blend;
    Pixel color;
    bool hasColor, hasMask, invertMask;
    int mode;  // 0-3

    bool HasLookup() const { return lookup != nullptr; }
    bool HasColor() const { return hasColor; }
    bool HasBlend() const { return blend != nullptr; }
    bool HasMask() const { return hasMask; }
    bool InvertMask() const { return invertMask; }
    int Mode() const { return mode; }
    static constexpr bool TestsDestInMode3() { return false; }
};

template <class Pixel, class Options, class Source>
inline void DrawSpritePixel(const Options& o, const Source& source, Pixel* d, const Pixel* m) {
    constexpr Pixel T = kTransparentPixel<Pixel>;
    if (o.HasMask() && ((*m == T) == o.InvertMask())) return;
    Pixel v;
    if (o.Mode() == 3) {
        v = o.lookup[LookupIndex(source.Read())];
        if (v == T) return;
        if (o.TestsDestInMode3() && *d == T) return;
        if (o.HasColor()) v = o.color;
    } else {
        // Modes 1 and 2 test the source as read, before any lookup; a
        // colour in mode 0 never reads the source.
        if (o.Mode() != 0 && source.Read() == T) return;
        if (o.Mode() == 2 && *d == T) return;
        v = o.HasColor() ? o.color : o.HasLookup() ? o.lookup[LookupIndex(source.Read())] : source.Read();
    }
    *d = o.HasBlend() ? o.blend[size_t(v) * 256 + *d] : v;
}

// The walk of the unscaled cores.
struct UnscaledWalk {
    template <bool kMask, class Pixel, class PixelOp>
    static void Run(const SpriteCoreArgs<Pixel>& a, PixelOp&& op) {
        WalkUnscaled<kMask>(Destination(a),
                            SourceCursor<Pixel>(a.srcStart, a.colStep, a.rowStep, a.srcRowPixels), op);
    }
    template <class Pixel>
    static DestinationWalk<Pixel> Destination(const SpriteCoreArgs<Pixel>& a) {
        return {a.dstStart, a.dstEnd, a.dstRowPixels, a.visibleWidth, a.maskStart, a.maskRowPixels};
    }
};

// The walk of the scaled cores: reads the scale table its dispatcher built.
struct ScaledWalk {
    template <bool kMask, class Pixel, class PixelOp>
    static void Run(const SpriteCoreArgs<Pixel>& a, PixelOp&& op) {
        const ScaledSampling sampling{scaleTABLE, a.srcSpanV,     a.dstSpanV,
                                      a.vError,   a.rowDirection, a.minifyH != 0};
        WalkScaled<kMask>(UnscaledWalk::Destination(a), sampling,
                          SourceCursor<Pixel>(a.srcStart, a.colStep, a.rowStep, a.srcRowPixels), op);
    }
};

// Every visible destination pixel becomes the colour: a colour core without
// blend table and mask in mode 0, whatever the walk.
template <class Pixel>
inline void FillVisible(const SpriteCoreArgs<Pixel>& a, Pixel color) {
    if (a.visibleWidth <= 0) return;
    for (Pixel* row = a.dstStart; row < a.dstEnd; row += a.dstRowPixels)
        std::fill_n(row, a.visibleWidth, color);
}

// The pixel operation of a specialised core. Without lookup and blend
// tables its rule reads nothing but the source, mask and destination
// pixels, so the walks may run it row by row (sprite_walks.h).
template <class Pixel, class Options>
struct SlotPixelOp {
    Options options;

    static constexpr bool kRowWise = !Options::HasLookup() && !Options::HasBlend();
    static constexpr bool kReadsSource = Options::Mode() != 0 || !Options::HasColor() || Options::HasLookup();

    template <class Source>
    [[gnu::always_inline]] void operator()(const Source& s, Pixel* d, const Pixel* m) const {
        DrawSpritePixel(options, s, d, m);
    }

#if defined(__SSE2__)
    // The same rule sixteen bytes of pixels at a time (SSE2), forwards or
    // backwards along the source: the mask and mode tests as lane masks, the
    // value (colour or source) stored where they pass and the destination's
    // own pixel elsewhere. Draws the leading whole groups of the row (source
    // pixel i at s[i x kStep]) and returns how many pixels it drew.
    template <int kStep, bool kMask, bool kAlpha>
    int32_t DrawWide(const Pixel* s, const uint8_t*, Pixel* d, const Pixel* m, int32_t n) const {
        constexpr int32_t kLanes = 16 / int32_t(sizeof(Pixel));
        constexpr int kMode = Options::Mode();
        const __m128i transparent = Splat(kTransparentPixel<Pixel>);
        const __m128i color = Splat(options.color);
        const int32_t groups = n & ~(kLanes - 1);
        for (int32_t i = 0; i < groups; i += kLanes) {
            const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
            __m128i sv = _mm_setzero_si128();
            if constexpr (kReadsSource) {
                if constexpr (kStep == 1) {
                    sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
                } else {
                    sv = Reversed(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s - i - (kLanes - 1))));
                }
            }
            __m128i draw = _mm_set1_epi32(-1);
            if constexpr (Options::HasMask()) {
                const __m128i mt = Equal(_mm_loadu_si128(reinterpret_cast<const __m128i*>(m + i)), transparent);
                draw = Options::InvertMask() ? _mm_andnot_si128(mt, draw) : mt;
            }
            if constexpr (kMode != 0) draw = _mm_andnot_si128(Equal(sv, transparent), draw);
            if constexpr (kMode == 2) draw = _mm_andnot_si128(Equal(dv, transparent), draw);
            const __m128i value = Options::HasColor() ? color : sv;
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i),
                             _mm_or_si128(_mm_and_si128(draw, value), _mm_andnot_si128(draw, dv)));
        }
        return groups;
    }

private:
    static __m128i Splat(Pixel p) {
        if constexpr (sizeof(Pixel) == 1) return _mm_set1_epi8(char(p));
        else if constexpr (sizeof(Pixel) == 2) return _mm_set1_epi16(int16_t(p));
        else return _mm_set1_epi32(int32_t(p));
    }
    static __m128i Equal(__m128i a, __m128i b) {
        if constexpr (sizeof(Pixel) == 1) return _mm_cmpeq_epi8(a, b);
        else if constexpr (sizeof(Pixel) == 2) return _mm_cmpeq_epi16(a, b);
        else return _mm_cmpeq_epi32(a, b);
    }
    // The lanes in the opposite order.
    static __m128i Reversed(__m128i v) {
        if constexpr (sizeof(Pixel) == 4) return _mm_shuffle_epi32(v, 0x1B);
        if constexpr (sizeof(Pixel) == 1) v = _mm_or_si128(_mm_slli_epi16(v, 8), _mm_srli_epi16(v, 8));
        v = _mm_shufflelo_epi16(v, 0x1B);
        v = _mm_shufflehi_epi16(v, 0x1B);
        return _mm_shuffle_epi32(v, 0x4E);
    }
#endif
};

template <class Pixel, unsigned kSlot, class Walk, int kMode, bool kInvertMask>
inline void RunSlotMode(const SpriteCoreArgs<Pixel>& a) {
    using Options = SlotOptions<Pixel, kSlot, kMode, kInvertMask>;
    const Options options{a.lookupTable, a.blendTable, Pixel(a.colorIndex)};
    if constexpr (Options::HasColor() && !Options::HasBlend() && !Options::HasMask() && kMode == 0) {
        FillVisible(a, options.color);
    } else {
        Walk::template Run<Options::HasMask()>(a, SlotPixelOp<Pixel, Options>{options});
    }
}

// The specialised core of a slot: modes 0-2, 3 with a lookup table, and the
// same plus 16 with a mask; any other mode draws nothing.
template <class Pixel, unsigned kSlot, class Walk>
void SlotSpriteCore(const SpriteCoreArgs<Pixel>& a) {
    constexpr bool kLookup = kSlot & kSlotLookup;
    constexpr bool kMask = kSlot & kSlotMask;
    switch (a.mode) {
        case 0:
            return RunSlotMode<Pixel, kSlot, Walk, 0, false>(a);
        case 1:
            return RunSlotMode<Pixel, kSlot, Walk, 1, false>(a);
        case 2:
            return RunSlotMode<Pixel, kSlot, Walk, 2, false>(a);
        case 3:
            if constexpr (kLookup) return RunSlotMode<Pixel, kSlot, Walk, 3, false>(a);
            return;
        case 16:
            if constexpr (kMask) return RunSlotMode<Pixel, kSlot, Walk, 0, true>(a);
            return;
        case 17:
            if constexpr (kMask) return RunSlotMode<Pixel, kSlot, Walk, 1, true>(a);
            return;
        case 18:
            if constexpr (kMask) return RunSlotMode<Pixel, kSlot, Walk, 2, true>(a);
            return;
        case 19:
            if constexpr (kLookup && kMask) return RunSlotMode<Pixel, kSlot, Walk, 3, true>(a);
            return;
        default:
            return;
    }
}

// The generic core: every option tested per pixel. Modes 16-19 without a
// mask draw as 0-3; mode 3 needs a lookup table.
template <class Pixel, class Walk>
void GenericSpriteCore(const SpriteCoreArgs<Pixel>& a) {
    if (a.mode < 0 || a.mode > 19 || (a.mode & 15) > 3) return;
    const bool hasMask = a.maskStart != nullptr;
    const GenericOptions<Pixel> options{a.lookupTable,      a.blendTable, Pixel(a.colorIndex),
                                        a.colorIndex != -1, hasMask,      (a.mode & 16) != 0,
                                        a.mode & 3};
    if (options.mode == 3 && !options.HasLookup()) return;
    auto op = [&options](const SourceCursor<Pixel>& s, Pixel* d, const Pixel* m) {
        DrawSpritePixel(options, s, d, m);
    };
    if (hasMask)
        Walk::template Run<true>(a, op);
    else
        Walk::template Run<false>(a, op);
}
