// The two walks of the colour-effect cores over the visible destination
// rectangle, and the per-call choice of one loop per transfer mode.
//
// The destination and the mask are walked left to right, top to bottom; the
// source and the alpha plane in the direction the dispatcher's flips and
// quarter turns chose. Every cursor moves for skipped pixels too. Each
// destination pixel is written at most once, after its source pixel has been
// read, so a sprite can be recoloured in place.
#pragma once

#include <cstdint>

#include "engine/graphics/colour_effect_core_args.h"
#include "engine/graphics/colour_effect_rule.h"
#include "engine/graphics/scale_table.h"
#include "engine/graphics/sprite_geometry.h"

namespace colour_effect {

// Natural size: the source moves by colStep per pixel and by rowStep per row.
template <class Rule>
void WalkUnscaled(const ColourEffectCoreArgs& a, const Rule& rule) {
    const bool walksMask = rule.WalksMask();
    const bool walksAlpha = rule.WalksAlpha();
    const int32_t width = a.visibleWidth;
    const int32_t colStep = a.colStep;
    const int32_t alphaColStep = a.alphaColStep;
    uint16_t* dst = a.dstStart;
    const uint16_t* src = a.srcStart;
    const uint16_t* mask = a.maskStart;
    const uint8_t* alpha = a.alphaStart;
    while (dst < a.dstEnd) {
        if (walksAlpha) alphStart = alpha;
        for (int32_t x = 0; x < width; x++) {
            rule.Draw(src, dst, mask, alpha);
            dst++;
            src += colStep;
            if (walksMask) mask++;
            if (walksAlpha) alpha += alphaColStep;
        }
        dst += a.dstRowPixels - width;
        src += a.rowStep;
        if (walksMask) mask += a.maskRowPixels - width;
        if (walksAlpha) alpha += a.alphaRowStep;
    }
}

// Nearest-neighbour scaling. Along a row the scale table drives the source:
// minifying, entry k is the step after destination column k (a plain count of
// source columns for the alpha-plane cores, already times colStep for the
// others); magnifying, entry k is how many destination pixels show the k-th
// source pixel of the row. From row to row the vertical error grows by
// srcSpanV and each time it reaches dstSpanV the row's source start moves one
// line. The alpha row start lives in alphStart while a row is drawn.
template <class Rule>
void WalkScaled(const ColourEffectCoreArgs& a, const Rule& rule, const int32_t* scaleTable) {
    uint16_t* dst = a.dstStart;
    if (!(dst < a.dstEnd)) return;
    const bool walksMask = rule.WalksMask();
    const bool walksAlpha = rule.WalksAlpha();
    const int32_t width = a.visibleWidth;
    const int32_t colStep = a.colStep;
    const int32_t alphaColStep = a.alphaColStep;
    const int32_t srcLineStep = WalkLineStep(a.rowDirection, a.srcRowPixels);
    const int32_t alphaLineStep = WalkLineStep(a.rowDirection, a.alphaRowBytes);
    const uint16_t* rowSrc = a.srcStart;
    const uint8_t* rowAlpha = a.alphaStart;
    const uint16_t* mask = a.maskStart;
    int32_t error = a.vError;
    do {
        if (walksAlpha) alphStart = rowAlpha;
        const uint16_t* src = rowSrc;
        const uint8_t* alpha = rowAlpha;
        if (a.minifyH) {
            for (int32_t x = 0; x < width; x++) {
                rule.Draw(src, dst, mask, alpha);
                dst++;
                if (walksMask) mask++;
                const int32_t entry = scaleTable[x];
                if (walksAlpha) {
                    src += entry * colStep;
                    alpha += entry * alphaColStep;
                } else {
                    src += entry;
                }
            }
        } else {
            uint16_t* const rowEnd = dst + width;
            const int32_t* entry = scaleTable;
            while (dst < rowEnd) {
                // A run never reaches past the row, whatever the table holds.
                uint16_t* runEnd = rowEnd - dst > *entry ? dst + *entry : rowEnd;
                entry++;
                for (; dst < runEnd; dst++) {
                    rule.Draw(src, dst, mask, alpha);
                    if (walksMask) mask++;
                }
                src += colStep;
                if (walksAlpha) alpha += alphaColStep;
            }
        }
        dst += a.dstRowPixels - width;
        if (walksMask) mask += a.maskRowPixels - width;
        if (walksAlpha) rowAlpha = alphStart;
        error += a.srcSpanV;
        while (error >= a.dstSpanV) {
            error -= a.dstSpanV;
            rowSrc += srcLineStep;
            if (walksAlpha) rowAlpha += alphaLineStep;
        }
    } while (dst < a.dstEnd);
}

// A specialised core: one loop per mode it draws, chosen once per call; any
// other mode draws nothing.
template <RuleOptions O, class Walker>
void RunSpecialised(const ColourEffectCoreArgs& a, Walker walk) {
    auto run = [&]<int Mode>() {
        if constexpr (DrawsMode(O, Mode)) walk(PixelRule<O, Mode>(a));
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

template <unsigned Slot>
void UnscaledCore(const ColourEffectCoreArgs& a) {
    RunSpecialised<OptionsOfSlot(Slot)>(a, [&](const auto& rule) { WalkUnscaled(a, rule); });
}

template <unsigned Slot>
void ScaledCore(const ColourEffectCoreArgs& a) {
    RunSpecialised<OptionsOfSlot(Slot)>(a, [&](const auto& rule) { WalkScaled(a, rule, scaleTABLE); });
}

// The reference path: every option and the mode tested per pixel. It draws
// modes 0-3 and 16-19; without a mask, 16-19 draw as 0-3.
inline void GenericCore(const ColourEffectCoreArgs& a) {
    const int base = a.mode & ~16;
    if (base < 0 || base > 3) return;
    WalkUnscaled(a, PixelRule<kGenericOptions, kModePerPixel>(a));
}

}  // namespace colour_effect
