// The contract between the 16-bit colour-effect sprite dispatchers and their
// inner loops (cores): one argument record, the seven option flags that pick
// a core's slot, and the one global the alpha-plane cores share.
//
// Every core, specialised or generic, unscaled or scaled, takes the same
// record: the arguments of the plain sprite cores, computed the same way
// (blendTable always nil at 16 bits), followed by the alpha plane and the
// colour levels.
//
// Other names for the same fields, as the unscaled and scaled core families
// describe them (same order):
//   srcStart      src                colStep        srcPixelStep
//   dstStart      dst                rowStep        srcRowStep / srcLineSkip
//   maskStart     mask               srcSpanV       srcExtent (0 unscaled)
//   visibleWidth  width / dstWidth   dstSpanV       dstExtent (0 unscaled)
//   rowDirection  lineStepCode       minifyH        minify
//   vError        lineError          lookupTable    lookup
//   colorIndex    color / colour     alphaStart     alpha
//   alphaColStep  alphaPixelStep     alphaRowStep   alphaLineSkip
//   redMul ...    redMult ...        transLevel     alphaLevel
//   redAdd ...    redOffset ...      brightMul      brightMult
//   brightAdd     brightOffset
#pragma once

#include <cstdint>

#include "engine/blit/sprite_core_contract.h"

struct ColourEffectCoreArgs : SpriteCoreArgs<uint16_t> {
    const uint8_t* alphaStart;  // alpha byte of the first source pixel read; nil: no plane
    int32_t alphaColStep;       // alpha step per destination column (bytes)
    int32_t alphaRowBytes;
    int32_t alphaRowStep;       // unscaled: alpha step after each destination row
    uint32_t redMul;            // per-channel multipliers, 0-32 (32 neutral)
    uint32_t greenMul;
    uint32_t blueMul;
    uint32_t transLevel;        // share of the drawn pixel in 32nds, sign-extended (32 opaque)
    uint32_t redAdd;            // per-channel offsets, already times 32 (0-992)
    uint32_t greenAdd;
    uint32_t blueAdd;
    uint32_t brightMul;         // one multiplier for all three channels (32: none)
    uint32_t brightAdd;         // its offset in spread form
};

using ColourEffectCore = void (*)(const ColourEffectCoreArgs&);

// The option flags, as bits of a core's slot in the jump tables; lookup,
// colour and mask sit where the plain sprite cores have them.
constexpr unsigned kBrightFlag = 64;
constexpr unsigned kMappingFlag = 32;
constexpr unsigned kAlphaFlag = 16;
constexpr unsigned kLookupFlag = kSlotLookup;
constexpr unsigned kColorFlag = kSlotColor;
constexpr unsigned kTransFlag = 2;
constexpr unsigned kMaskFlag = kSlotMask;
constexpr unsigned kColourEffectSlots = kJumpTableSlots;

// The dispatchers never combine a single colour with a lookup table or with
// colour levels, nor the bright level with per-channel levels: those slots
// hold alert stubs. Every other slot holds a real core.
constexpr bool IsRealColourEffectSlot(unsigned slot) {
    bool color = slot & kColorFlag;
    bool levels = slot & (kBrightFlag | kMappingFlag);
    bool bothLevels = (slot & kBrightFlag) && (slot & kMappingFlag);
    return !bothLevels && !(color && (levels || (slot & kLookupFlag)));
}

// The alpha position of the first pixel of the destination row being drawn.
// Every core that walks an alpha plane stores it at each row start; the
// scaled cores read it back at the row's end. One blit at a time.
extern const uint8_t* alphStart;
