// The per-pixel rule of the 16-bit colour-effect sprite blit: mask test,
// transfer-mode tests, lookup table, colour levels, single colour and the
// blend with the destination, in that order.
//
// One rule serves every core. Each of the seven options is either off, on,
// or decided per pixel from the arguments; `if constexpr` drops what a core
// does not use, so a specialised core carries only the work of its own
// options while the generic core, which decides each option per pixel, runs
// the very same arithmetic. The transfer mode is a template argument as
// well, so each mode gets its own loop; the generic core reads it per pixel.
#pragma once

#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/blit/blit_pixel_formats.h"
#include "engine/blit/colour_effect_core_args.h"
#include "engine/blit/darken_blend.h"

namespace colour_effect {

constexpr uint16_t kTransparent = kTransparentPixel<uint16_t>;

enum class FlagUse : uint8_t { Off, On, PerPixel };

struct RuleOptions {
    FlagUse bright, mapping, alpha, lookup, color, trans, mask;
};

constexpr FlagUse UseOf(unsigned slot, unsigned flag) { return (slot & flag) ? FlagUse::On : FlagUse::Off; }

constexpr RuleOptions OptionsOfSlot(unsigned slot) {
    return {UseOf(slot, kBrightFlag), UseOf(slot, kMappingFlag), UseOf(slot, kAlphaFlag),
            UseOf(slot, kLookupFlag), UseOf(slot, kColorFlag),   UseOf(slot, kTransFlag),
            UseOf(slot, kMaskFlag)};
}

// The generic core: the per-channel levels and the blend always run (neutral
// parameters leave a pixel unchanged), the other options are tested per pixel
// and the uniform bright parameters are never read.
constexpr RuleOptions kGenericOptions = {FlagUse::Off,      FlagUse::On,       FlagUse::PerPixel,
                                         FlagUse::PerPixel, FlagUse::PerPixel, FlagUse::On,
                                         FlagUse::PerPixel};

// The mode argument of the generic rule: read from the arguments per pixel.
constexpr int kModePerPixel = -1;

// Which modes a specialised core draws: 0-2; 3 with a lookup table; the same
// plus 16 with a mask.
constexpr bool DrawsMode(RuleOptions options, int mode) {
    int base = mode & ~16;
    bool lookup = options.lookup == FlagUse::On;
    bool mask = options.mask == FlagUse::On;
    if (base < 0 || base > 3 || (base == 3 && !lookup)) return false;
    return (mode & 16) == 0 || mask;
}

template <RuleOptions O, int Mode>
class PixelRule {
public:
    explicit PixelRule(const ColourEffectCoreArgs& a)
        : lookup_(a.lookupTable),
          color_(uint16_t(a.colorIndex)),
          colorSpread_(SpreadPixel16(uint32_t(a.colorIndex))),
          redMul_(a.redMul), greenMul_(a.greenMul), blueMul_(a.blueMul),
          redAdd_(a.redAdd), greenAdd_(a.greenAdd), blueAdd_(a.blueAdd),
          brightMul_(a.brightMul), brightAdd_(a.brightAdd),
          transLevel_(a.transLevel),
          hasMask_(a.maskStart != nullptr),
          hasLookup_(a.lookupTable != nullptr),
          hasColor_(a.colorIndex != -1),
          hasAlpha_(a.alphaStart != nullptr),
          baseMode_(a.mode & 3),
          inverted_((a.mode & 16) != 0),
          wide_(WideApplies()) {}

    // What the walks need to know to draw whole rows: whether the rule may
    // read the lookup table, and whether it reads the source pixel at all
    // (a colour in mode 0 without a lookup table does not).
    static constexpr bool kReadsLookup = O.lookup != FlagUse::Off;
    static constexpr bool kReadsSource =
        Mode == kModePerPixel || O.lookup != FlagUse::Off || O.color != FlagUse::On || (Mode & 3) != 0;

    // Draws the destination pixel at dst, or leaves it. The source cursor
    // gives the source pixel (Read) and, with an alpha plane, its alpha byte
    // (Alpha); the mask pixel is read only when a mask is in use.
    template <class Source>
    [[gnu::always_inline]] inline void Draw(const Source& source, uint16_t* dst, const uint16_t* mask) const {
        if constexpr (O.mask != FlagUse::Off) {
            if (Uses<O.mask>(hasMask_) && (*mask == kTransparent) == Inverted()) return;
        }
        const int base = BaseMode();
        const bool lookup = Uses<O.lookup>(hasLookup_);
        const bool color = Uses<O.color>(hasColor_);

        uint16_t pixel = 0;
        if (base != 0 || !color || lookup) {
            const uint16_t read = source.Read();
            if (base == 3) {
                pixel = lookup ? lookup_[LookupIndex(read)] : read;
                if (pixel == kTransparent) return;
            } else {
                if (base != 0 && read == kTransparent) return;
                if (base == 2 && *dst == kTransparent) return;
                pixel = lookup ? lookup_[LookupIndex(read)] : read;
            }
        }

        if constexpr (O.trans == FlagUse::Off && O.alpha == FlagUse::Off) {
            *dst = Unblended(pixel);
        } else {
            const uint32_t drawn = color ? colorSpread_ : Levelled(pixel);
            *dst = FoldPixel16(BlendSpread(SpreadPixel16(*dst), drawn, Share(source)));
        }
    }

    // The same rule eight pixels at a time (SSE2), channel by channel in
    // 16-bit lanes, for the rules that level or blend. Per channel the
    // spread-form arithmetic above gives exactly
    //   levels:  ((c x mul + add) >> 5) & 31, or (c x mul >> 5) + lift;
    //   blend:   d + floor((g - d) x k / 32)
    // whenever no channel of the drawn colour exceeds 31, the share k is
    // 0-32, bright levels do not carry out of a channel and neither pixel has
    // bit 15 set (it would enter the spread form between red and green).
    // The parameters are checked once per call (else nothing is drawn here:
    // returns 0); each group of eight whose pixels or shares fall outside is
    // drawn by Draw. Draws the leading whole groups of a row of n pixels
    // (source pixel i at s[i x kStep], alpha at a[i x kStep]) and returns
    // how many pixels it drew.
    static constexpr bool kHasWideForm =
        O.lookup == FlagUse::Off && O.mask != FlagUse::PerPixel && O.alpha != FlagUse::PerPixel &&
        O.color != FlagUse::PerPixel && Mode != kModePerPixel && (Mode & 3) != 3 &&
        (O.mapping == FlagUse::On || O.bright == FlagUse::On || O.trans == FlagUse::On || O.alpha == FlagUse::On);

    template <int kStep, bool kMask, bool kAlpha>
    int32_t DrawWide(const uint16_t* s, const uint8_t* a, uint16_t* d, const uint16_t* m, int32_t n) const {
#if defined(__SSE2__)
        if constexpr (kHasWideForm) {
            if (!wide_) return 0;
            const int32_t groups = n & ~7;
            for (int32_t i = 0; i < groups; i += 8) {
                if (!DrawEight<kStep, kMask, kAlpha>(s + ptrdiff_t(i) * kStep, a + (kAlpha ? ptrdiff_t(i) * kStep : 0),
                                                     d + i, m + (kMask ? i : 0))) {
                    for (int32_t j = i; j < i + 8; j++) {
                        const struct {
                            uint16_t value;
                            uint8_t alpha;
                            uint16_t Read() const { return value; }
                            uint8_t Alpha() const { return alpha; }
                        } source{kReadsSource ? s[ptrdiff_t(j) * kStep] : uint16_t(0),
                                 kAlpha ? a[ptrdiff_t(j) * kStep] : uint8_t(0)};
                        Draw(source, d + j, kMask ? m + j : m);
                    }
                }
            }
            return groups;
        }
#endif
        return 0;
    }

private:
    // Whether the parameters of this call let DrawWide draw.
    bool WideApplies() const {
        if constexpr (!kHasWideForm) {
            return false;
        } else {
            const uint64_t full = 31;
            if ((O.trans == FlagUse::On || O.alpha == FlagUse::Off) && transLevel_ > 32) return false;
            if constexpr (O.color == FlagUse::On) {
                if (colorSpread_ & ~kSpreadChannels) return false;
            } else if constexpr (O.mapping == FlagUse::On) {
                if (full * blueMul_ + blueAdd_ > 1023) return false;
                if (full * redMul_ + redAdd_ > 0xFFFF || full * greenMul_ + greenAdd_ > 0xFFFF) return false;
            } else if constexpr (O.bright == FlagUse::On) {
                const uint32_t lift = brightAdd_ & 31;
                if (brightMul_ > 32 || brightAdd_ != (lift | lift << 10 | lift << 21)) return false;
                if ((full * brightMul_ >> 5) + lift > 31) return false;
            }
            return true;
        }
    }

#if defined(__SSE2__)
    static __m128i Reversed(__m128i v) {
        v = _mm_shufflelo_epi16(v, 0x1B);
        v = _mm_shufflehi_epi16(v, 0x1B);
        return _mm_shuffle_epi32(v, 0x4E);
    }
    // Eight pixels starting at p, in walk order.
    template <int kStep>
    static __m128i LoadPixels(const uint16_t* p) {
        if constexpr (kStep == 1) return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        else return Reversed(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p - 7)));
    }
    // Eight alpha bytes starting at p, in walk order, as 16-bit lanes.
    template <int kStep>
    static __m128i LoadAlpha(const uint8_t* p) {
        const __m128i zero = _mm_setzero_si128();
        if constexpr (kStep == 1) {
            return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero);
        } else {
            return Reversed(_mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p - 7)), zero));
        }
    }
    static __m128i Channel(__m128i p, int shift) {
        return _mm_and_si128(_mm_srli_epi16(p, shift), _mm_set1_epi16(31));
    }
    static __m128i Splat(uint32_t v) { return _mm_set1_epi16(int16_t(uint16_t(v))); }

    // Draws eight pixels, or returns false (having drawn nothing) when one
    // of them is outside what the channel form covers.
    template <int kStep, bool kMask, bool kAlpha>
    [[gnu::always_inline]] bool DrawEight(const uint16_t* s, const uint8_t* a, uint16_t* d, const uint16_t* m) const {
        const __m128i ones = _mm_set1_epi16(-1);
        const __m128i transparent = _mm_set1_epi16(int16_t(kTransparent));
        const __m128i bit15 = _mm_set1_epi16(int16_t(0x8000));
        constexpr int base = Mode & 3;
        constexpr bool color = O.color == FlagUse::On;
        constexpr bool reads = base != 0 || !color;
        constexpr bool blend = O.trans == FlagUse::On || O.alpha == FlagUse::On;

        const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
        const __m128i sv = reads ? LoadPixels<kStep>(s) : _mm_setzero_si128();
        __m128i draw = ones;
        if constexpr (kMask) {
            const __m128i mt = _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(m)), transparent);
            draw = (Mode & 16) ? _mm_andnot_si128(mt, ones) : mt;
        }
        if constexpr (base != 0) draw = _mm_andnot_si128(_mm_cmpeq_epi16(sv, transparent), draw);
        if constexpr (base == 2) draw = _mm_andnot_si128(_mm_cmpeq_epi16(dv, transparent), draw);

        // Bit 15 set where it would change the spread arithmetic.
        __m128i outside = _mm_setzero_si128();
        if constexpr (!color && O.mapping != FlagUse::On) outside = _mm_or_si128(outside, sv);
        if constexpr (blend) outside = _mm_or_si128(outside, dv);

        // The drawn colour's channels.
        __m128i red, green, blue;
        if constexpr (color) {
            red = Splat((colorSpread_ >> 10) & 31);
            green = Splat((colorSpread_ >> 21) & 31);
            blue = Splat(colorSpread_ & 31);
        } else {
            red = Channel(sv, 10);
            green = Channel(sv, 5);
            blue = Channel(sv, 0);
            if constexpr (O.mapping == FlagUse::On) {
                const __m128i thirtyOne = _mm_set1_epi16(31);
                red = _mm_and_si128(
                    _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(red, Splat(redMul_)), Splat(redAdd_)), 5), thirtyOne);
                green = _mm_and_si128(
                    _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(green, Splat(greenMul_)), Splat(greenAdd_)), 5),
                    thirtyOne);
                blue = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(blue, Splat(blueMul_)), Splat(blueAdd_)), 5);
            } else if constexpr (O.bright == FlagUse::On) {
                const __m128i mul = Splat(brightMul_), lift = Splat(brightAdd_ & 31);
                red = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(red, mul), 5), lift);
                green = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(green, mul), 5), lift);
                blue = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(blue, mul), 5), lift);
            }
        }

        if constexpr (blend) {
            __m128i k;
            if constexpr (O.alpha == FlagUse::On) {
                k = LoadAlpha<kStep>(a);
                if constexpr (O.trans == FlagUse::On) k = _mm_srli_epi16(_mm_mullo_epi16(k, Splat(transLevel_)), 5);
                // Shares above 32 leave the channel form.
                outside = _mm_or_si128(outside, _mm_slli_epi16(_mm_cmpgt_epi16(k, _mm_set1_epi16(32)), 15));
            } else {
                k = Splat(transLevel_);
            }
            const __m128i dRed = Channel(dv, 10), dGreen = Channel(dv, 5), dBlue = Channel(dv, 0);
            red = _mm_add_epi16(dRed, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(red, dRed), k), 5));
            green = _mm_add_epi16(dGreen, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(green, dGreen), k), 5));
            blue = _mm_add_epi16(dBlue, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(blue, dBlue), k), 5));
        }
        if (_mm_movemask_epi8(_mm_and_si128(outside, bit15))) return false;

        __m128i value;
        if constexpr (color && !blend) {
            value = Splat(color_);
        } else {
            value = _mm_or_si128(_mm_or_si128(blue, _mm_slli_epi16(green, 5)), _mm_slli_epi16(red, 10));
        }
        const __m128i result = _mm_or_si128(_mm_and_si128(draw, value), _mm_andnot_si128(draw, dv));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), result);
        return true;
    }
#endif

    template <FlagUse U>
    bool Uses(bool present) const {
        if constexpr (U == FlagUse::PerPixel) return present;
        else return U == FlagUse::On;
    }
    int BaseMode() const {
        if constexpr (Mode == kModePerPixel) return baseMode_;
        else return Mode & 3;
    }
    bool Inverted() const {
        if constexpr (Mode == kModePerPixel) return inverted_;
        else return (Mode & 16) != 0;
    }

    // The colour levels, in spread form.
    uint32_t Levelled(uint16_t p) const {
        if constexpr (O.mapping == FlagUse::On) {
            uint32_t blue = ((p & 31u) * blueMul_ + blueAdd_) >> 5;
            uint32_t red = ((((p >> 10) & 31u) * redMul_ + redAdd_) >> 5) & 31;
            uint32_t green = ((((p >> 5) & 31u) * greenMul_ + greenAdd_) >> 5) & 31;
            return blue | red << 10 | green << 21;
        } else if constexpr (O.bright == FlagUse::On) {
            return (((brightMul_ * SpreadPixel16(p)) >> 5) + brightAdd_) & kSpreadChannels;
        } else {
            return SpreadPixel16(p);
        }
    }

    // The value stored by a core that does not blend.
    uint16_t Unblended(uint16_t p) const {
        if constexpr (O.color == FlagUse::On) {
            return color_;
        } else if constexpr (O.mapping == FlagUse::On || O.bright == FlagUse::On) {
            return FoldPixel16(Levelled(p));
        } else {
            return p;
        }
    }

    // The share of the drawn colour against the destination, in 32nds.
    template <class Source>
    uint32_t Share(const Source& source) const {
        if constexpr (O.alpha != FlagUse::Off) {
            if (Uses<O.alpha>(hasAlpha_)) {
                if constexpr (O.trans == FlagUse::Off) return source.Alpha();
                else return (uint32_t(source.Alpha()) * transLevel_) >> 5;
            }
        }
        return transLevel_;
    }

    const uint16_t* lookup_;
    uint16_t color_;
    uint32_t colorSpread_;
    uint32_t redMul_, greenMul_, blueMul_, redAdd_, greenAdd_, blueAdd_;
    uint32_t brightMul_, brightAdd_;
    uint32_t transLevel_;
    bool hasMask_, hasLookup_, hasColor_, hasAlpha_;
    int baseMode_;
    bool inverted_;
    bool wide_;  // DrawWide may draw with these parameters
};

}  // namespace colour_effect
