// What a sprite dispatcher hands to a sprite core: the arguments of one
// prepared blit, the core's signature, and the named jump tables of 128
// slots through which the dispatchers reach their cores.
#pragma once

#include <array>
#include <cstdint>

// The arguments of a core, in the order of the core contract. Addresses are
// pixel addresses of the depth's pixel type; steps and lengths count pixels.
template <class Pixel>
struct SpriteCoreArgs {
    int32_t mode;              // transfer mode after the option folding
    const Pixel* srcStart;     // source pixel shown at the top-left visible pixel
    Pixel* dstStart;           // top-left visible destination pixel
    const Pixel* maskStart;    // mask pixel for it; nil: no mask
    int32_t colStep;           // source step per destination column
    int32_t srcRowPixels;      // source row length
    int32_t dstRowPixels;      // destination row length
    int32_t maskRowPixels;     // mask row length (meaningless without a mask)
    int32_t rowStep;           // unscaled: source step after each destination row
    int32_t srcSpanV;          // scaled: source extent along the destination's height
    int32_t dstSpanV;          // scaled: height of the whole destination rectangle
    Pixel* dstEnd;             // dstStart + dstRowPixels x visible height
    int32_t visibleWidth;      // pixels per destination row
    int32_t rowDirection;      // scaled: source line step per row (0 down, 1 right, 2 up, 3 left)
    int32_t minifyH;           // scaled: 1 when the source extent across exceeds the width
    int32_t vError;            // scaled: initial vertical error
    const Pixel* lookupTable;  // nil: none
    int32_t colorIndex;        // -1: none
    const Pixel* blendTable;   // 8 bits only; nil: none
};

template <class Pixel>
using SpriteCore = void (*)(const SpriteCoreArgs<Pixel>&);

// Jump tables have 128 slots; the plain sprite families fill slots 0-15 with
// slot = 8 x lookup + 4 x colour + 2 x blend + mask. Each slot carries its
// core's name, built by the naming rule (core_names.h).
constexpr int kJumpTableSlots = 128;
enum : unsigned {
    kSlotMask = 1,
    kSlotBlend = 2,
    kSlotColor = 4,
    kSlotLookup = 8,
};
constexpr int kPlainSpriteSlots = 16;

template <class Pixel>
struct SpriteJumpSlot {
    SpriteCore<Pixel> core;  // nil: an empty slot
    const char* name;
};

template <class Pixel>
using SpriteJumpTable = std::array<SpriteJumpSlot<Pixel>, kJumpTableSlots>;

extern const SpriteJumpTable<uint8_t> CopySprite8Jump;
extern const SpriteJumpTable<uint16_t> CopySprite16Jump;
extern const SpriteJumpTable<uint32_t> CopySprite32Jump;
extern const SpriteJumpTable<uint8_t> ScaleSprite8Jump;
extern const SpriteJumpTable<uint16_t> ScaleSprite16Jump;
extern const SpriteJumpTable<uint32_t> ScaleSprite32Jump;
extern const SpriteJumpTable<uint16_t> TestSprite16Jump;
