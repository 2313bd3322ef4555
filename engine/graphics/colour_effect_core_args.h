// The contract between the 16-bit colour-effect sprite dispatchers and their
// inner loops (cores): one argument record, the seven option flags that pick
// a core's slot, and the one global the alpha-plane cores share.
//
// Every core, specialised or generic, unscaled or scaled, takes the same
// record. Its first eighteen fields are those of the plain sprite cores,
// computed the same way; the rest carry the alpha plane and the colour levels.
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

struct ColourEffectCoreArgs {
    int32_t mode;                  // transfer mode 0-3, +16 inverts the mask test
    const uint16_t* srcStart;      // source pixel shown at the first destination pixel
    uint16_t* dstStart;            // top-left visible destination pixel
    const uint16_t* maskStart;     // mask pixel under dstStart; nil: no mask
    int32_t colStep;               // source step per destination column (pixels)
    int32_t srcRowPixels;
    int32_t dstRowPixels;
    int32_t maskRowPixels;         // meaningless without a mask
    int32_t rowStep;               // unscaled: source step after each destination row
    int32_t srcSpanV;              // scaled: source lines over the whole destination height
    int32_t dstSpanV;              // scaled: the whole destination height
    uint16_t* dstEnd;              // first pixel of the row below the visible rectangle
    int32_t visibleWidth;          // destination pixels per row
    int32_t rowDirection;          // scaled: source line step per row (0 down, 1 right, 2 up, 3 left)
    int32_t minifyH;               // scaled: the scale table holds column steps, not run lengths
    int32_t vError;                // scaled: starting vertical error
    const uint16_t* lookupTable;   // 32,768 entries indexed by source pixel; nil: none
    int32_t colorIndex;            // single 5-5-5 colour; -1: none
    const uint8_t* alphaStart;     // alpha byte of the first source pixel read; nil: no plane
    int32_t alphaColStep;          // alpha step per destination column (bytes)
    int32_t alphaRowBytes;
    int32_t alphaRowStep;          // unscaled: alpha step after each destination row
    uint32_t redMul;               // per-channel multipliers, 0-32 (32 neutral)
    uint32_t greenMul;
    uint32_t blueMul;
    uint32_t transLevel;           // share of the drawn pixel in 32nds, sign-extended (32 opaque)
    uint32_t redAdd;               // per-channel offsets, already times 32 (0-992)
    uint32_t greenAdd;
    uint32_t blueAdd;
    uint32_t brightMul;            // one multiplier for all three channels (32: none)
    uint32_t brightAdd;            // its offset in spread form
};

using ColourEffectCore = void (*)(const ColourEffectCoreArgs&);

// The option flags, as bits of a core's slot in the jump tables.
constexpr unsigned kBrightFlag = 64;
constexpr unsigned kMappingFlag = 32;
constexpr unsigned kAlphaFlag = 16;
constexpr unsigned kLookupFlag = 8;
constexpr unsigned kColorFlag = 4;
constexpr unsigned kTransFlag = 2;
constexpr unsigned kMaskFlag = 1;
constexpr unsigned kColourEffectSlots = 128;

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
