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
          inverted_((a.mode & 16) != 0) {}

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

private:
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
};

}  // namespace colour_effect
