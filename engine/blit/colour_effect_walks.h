// The colour-effect cores: the per-pixel rule run along the sprite walks
// (sprite_walks.h), unscaled or scaled, with one loop per transfer mode
// chosen once per call.
//
// The source cursor of these cores carries an alpha position that moves with
// the source pixel: by alphaColStep where the source moves by colStep, by
// alphaRowStep after an unscaled row, by one alpha line where the source
// moves one line. Minifying, the alpha cores read the scale table as plain
// counts of source columns and step both positions by count x step. At the
// start of each row the alpha position is stored in alphStart.
//
// Rules that read no lookup table are drawn row by row where the walk allows
// (sprite_walks.h); those that level or blend draw eight pixels at a time in
// their wide form (PixelRule::DrawWide) wherever its conditions hold.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/blit/colour_effect_core_args.h"
#include "engine/blit/colour_effect_rule.h"
#include "engine/blit/scale_table.h"
#include "engine/blit/sprite_cores.h"
#include "engine/blit/sprite_walks.h"

namespace colour_effect {

template <bool kWithAlpha>
class ColourEffectCursor {
public:
    explicit ColourEffectCursor(const ColourEffectCoreArgs& a)
        : pixels_(a.srcStart, a.colStep, a.rowStep, a.srcRowPixels),
          alpha_(a.alphaStart),
          colStep_(a.colStep),
          alphaColStep_(a.alphaColStep),
          alphaRowStep_(a.alphaRowStep),
          alphaRowBytes_(a.alphaRowBytes) {}

    static constexpr bool kAlpha = kWithAlpha;

    uint16_t Read() const { return pixels_.Read(); }
    uint8_t Alpha() const { return alpha_[alphaAt_]; }

    void BeginRow() {
        if constexpr (kAlpha) alphStart = alpha_ + alphaAt_;
    }
    void Next() {
        pixels_.Next();
        if constexpr (kAlpha) alphaAt_ += alphaColStep_;
    }
    void NextRow() {
        pixels_.NextRow();
        if constexpr (kAlpha) alphaAt_ += alphaRowStep_;
    }
    void Skip(int32_t entry) {
        if constexpr (kAlpha) {
            pixels_.Skip(entry * colStep_);
            alphaAt_ += entry * alphaColStep_;
        } else {
            pixels_.Skip(entry);
        }
    }
    void NextLine(int32_t rowDirection) {
        pixels_.NextLine(rowDirection);
        if constexpr (kAlpha) alphaAt_ += WalkLineStep(rowDirection, alphaRowBytes_);
    }

    // For the row-by-row walk (sprite_walks.h).
    const uint16_t* Address() const { return pixels_.Address(); }
    int32_t ColStep() const { return colStep_; }
    const uint8_t* AlphaAddress() const { return kAlpha ? alpha_ + alphaAt_ : nullptr; }
    int32_t AlphaColStep() const { return alphaColStep_; }
    void Advance(int32_t columns) {
        pixels_.Advance(columns);
        if constexpr (kAlpha) alphaAt_ += ptrdiff_t(columns) * alphaColStep_;
    }

private:
    SourceCursor<uint16_t> pixels_;
    const uint8_t* alpha_;
    ptrdiff_t alphaAt_ = 0;
    int32_t colStep_, alphaColStep_, alphaRowStep_, alphaRowBytes_;
};

// The pixel operation of a rule: row by row (sprite_walks.h) when the rule
// reads no lookup table.
template <class Rule>
struct RuleOp {
    Rule rule;  // a copy: a row loop keeps its parameters in registers

    static constexpr bool kRowWise = !Rule::kReadsLookup;
    static constexpr bool kReadsSource = Rule::kReadsSource;

    template <class Source>
    [[gnu::always_inline]] void operator()(const Source& s, uint16_t* d, const uint16_t* m) const {
        rule.Draw(s, d, m);
    }

    // The leading whole groups of a row, eight pixels at a time.
    template <int kStep, bool kMask, bool kAlpha>
    int32_t DrawWide(const uint16_t* s, const uint8_t* a, uint16_t* d, const uint16_t* m, int32_t n) const {
        return rule.template DrawWide<kStep, kMask, kAlpha>(s, a, d, m, n);
    }
};

// Runs a rule over the visible rectangle along the unscaled or scaled walk.
template <bool kScaled, bool kMask, bool kAlpha, class Rule>
void Walk(const ColourEffectCoreArgs& a, const Rule& rule) {
    const RuleOp<Rule> op{rule};
    const DestinationWalk<uint16_t> destination = UnscaledWalk::Destination<uint16_t>(a);
    if constexpr (kScaled) {
        const ScaledSampling sampling{scaleTABLE, a.srcSpanV,     a.dstSpanV,
                                      a.vError,   a.rowDirection, a.minifyH != 0};
        WalkScaled<kMask>(destination, sampling, ColourEffectCursor<kAlpha>(a), op);
    } else {
        WalkUnscaled<kMask>(destination, ColourEffectCursor<kAlpha>(a), op);
    }
}

// The specialised core of a slot: one loop for each mode it draws (0-2; 3
// with a lookup table; the same plus 16 with a mask); any other mode draws
// nothing.
template <bool kScaled, unsigned Slot>
void SpecialisedCore(const ColourEffectCoreArgs& a) {
    static constexpr RuleOptions O = OptionsOfSlot(Slot);
    auto run = [&a]<int Mode>() {
        if constexpr (DrawsMode(O, Mode))
            Walk<kScaled, bool(Slot & kMaskFlag), bool(Slot & kAlphaFlag)>(a, PixelRule<O, Mode>(a));
    };
    switch (a.mode) {
        case 0: return run.template operator()<0>();
        case 1: return run.template operator()<1>();
        case 2: return run.template operator()<2>();
        case 3: return run.template operator()<3>();
        case 16: return run.template operator()<16>();
        case 17: return run.template operator()<17>();
        case 18: return run.template operator()<18>();
        case 19: return run.template operator()<19>();
        default: return;
    }
}

// The reference path, at natural size: every option and the mode tested per
// pixel. It draws modes 0-3 and 16-19; without a mask, 16-19 draw as 0-3.
inline void GenericCore(const ColourEffectCoreArgs& a) {
    const int base = a.mode & ~16;
    if (base < 0 || base > 3) return;
    const PixelRule<kGenericOptions, kModePerPixel> rule(a);
    const bool mask = a.maskStart != nullptr, alpha = a.alphaStart != nullptr;
    if (mask && alpha) return Walk<false, true, true>(a, rule);
    if (mask) return Walk<false, true, false>(a, rule);
    if (alpha) return Walk<false, false, true>(a, rule);
    return Walk<false, false, false>(a, rule);
}

}  // namespace colour_effect
