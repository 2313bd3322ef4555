// The tile kernels: the level draws its rectangular pieces with them, many
// times per frame. Each operation exists per pixel depth (8, 16, 32) and in a
// NoClip2 form, which draws the whole destination rectangle, and a Clip form,
// which first trims it to a clip rectangle. The fill and the opaque copy also
// exist in two move widths: Chars members move 4 bytes at a time, Doubles
// members 8; a NoClip2 row draws only its whole units, so a 16-bit Chars copy
// of width 7 draws 6 pixels and a Doubles copy 4. The dispatchers without a
// depth in their name pick the member by the application's drawing depth.
//
// Layers are raw rows (see tile_walk.h); the caller keeps every rectangle
// inside its rows and gives all rectangles of a call the destination's size.
// Under interlaced drawing only the destination rows of one parity are drawn.
//
// Every member is an instantiation of one template per operation over the
// pixel type (and the move unit); the names below are those instantiations.
#pragma once

#include <cstdint>

#include "engine/core/application.h"
#include "platform/types.h"

// SetTile: every pixel of the destination becomes fillValue (which fits the depth).
template <class Pixel, class Unit>
struct FillTile {
    static void NoClip2(const Rect* dstRect, uint8_t* dstBase, int16_t dstRowBytes, uint32_t fillValue);
    static void Clip(const Rect* dstRect, uint8_t* dstBase, int16_t dstRowBytes, Rect clipRect,
                     uint32_t fillValue);
};

// BlitTile: the source pixel, bit for bit.
template <class Pixel, class Unit>
struct CopyTile {
    static void NoClip2(const Rect* srcRect, const Rect* dstRect, const uint8_t* srcBase, uint8_t* dstBase,
                        int16_t srcRowBytes, int16_t dstRowBytes);
    static void Clip(const Rect* srcRect, const Rect* dstRect, const uint8_t* srcBase, uint8_t* dstBase,
                     int16_t srcRowBytes, int16_t dstRowBytes, Rect clipRect);
};

// BlitTilePartial: the source pixel where it is not see-through; elsewhere the
// destination is not written.
template <class Pixel>
struct TransparentCopyTile {
    static void NoClip2(const Rect* srcRect, const Rect* dstRect, const uint8_t* srcBase, uint8_t* dstBase,
                        int16_t srcRowBytes, int16_t dstRowBytes);
    static void Clip(const Rect* srcRect, const Rect* dstRect, const uint8_t* srcBase, uint8_t* dstBase,
                     int16_t srcRowBytes, int16_t dstRowBytes, Rect clipRect);
};

// BlitTileMask: the source pixel, or the under-layer pixel where the source is
// see-through; every pixel is written.
template <class Pixel>
struct OverUnderTile {
    static void NoClip2(const Rect* srcRect, const Rect* dstRect, const Rect* underRect,
                        const uint8_t* srcBase, uint8_t* dstBase, const uint8_t* underBase,
                        int16_t srcRowBytes, int16_t dstRowBytes, int16_t underRowBytes);
    static void Clip(const Rect* srcRect, const Rect* dstRect, const Rect* underRect, const uint8_t* srcBase,
                     uint8_t* dstBase, const uint8_t* underBase, int16_t srcRowBytes, int16_t dstRowBytes,
                     int16_t underRowBytes, Rect clipRect);
};

// BlitTileTwiceMask: the source pixel, else the first under-layer pixel, else
// the second under-layer pixel (even when that is see-through too).
template <class Pixel>
struct OverTwoUnderTile {
    static void NoClip2(const Rect* srcRect, const Rect* dstRect, const Rect* underRect,
                        const Rect* under2Rect, const uint8_t* srcBase, uint8_t* dstBase,
                        const uint8_t* underBase, const uint8_t* under2Base, int16_t srcRowBytes,
                        int16_t dstRowBytes, int16_t underRowBytes, int16_t under2RowBytes);
    static void Clip(const Rect* srcRect, const Rect* dstRect, const Rect* underRect, const Rect* under2Rect,
                     const uint8_t* srcBase, uint8_t* dstBase, const uint8_t* underBase,
                     const uint8_t* under2Base, int16_t srcRowBytes, int16_t dstRowBytes,
                     int16_t underRowBytes, int16_t under2RowBytes, Rect clipRect);
};

// A depth dispatcher: reads the drawing depth once and calls the 8-bit member
// at 8, the 16-bit member at 16 and the 32-bit member at any other depth.
template <auto Member8, auto Member16, auto Member32>
struct ByGameDepth;
template <class... Args, void (*Member8)(Args...), void (*Member16)(Args...), void (*Member32)(Args...)>
struct ByGameDepth<Member8, Member16, Member32> {
    static void Call(Args... args) {
        int8_t depth = APPL.buildDepth;
        if (depth == 8)
            Member8(args...);
        else if (depth == 16)
            Member16(args...);
        else
            Member32(args...);
    }
};

// Move units: Chars members store 4 bytes at a time, Doubles members 8.
using TileChars = uint32_t;
using TileDoubles = uint64_t;

// clang-format off
inline constexpr auto& SetTile_8_Chars_NoClip2 = FillTile<uint8_t, TileChars>::NoClip2;
inline constexpr auto& SetTile_16_Chars_NoClip2 = FillTile<uint16_t, TileChars>::NoClip2;
inline constexpr auto& SetTile_32_Chars_NoClip2 = FillTile<uint32_t, TileChars>::NoClip2;
inline constexpr auto& SetTile_8_Chars_Clip = FillTile<uint8_t, TileChars>::Clip;
inline constexpr auto& SetTile_16_Chars_Clip = FillTile<uint16_t, TileChars>::Clip;
inline constexpr auto& SetTile_32_Chars_Clip = FillTile<uint32_t, TileChars>::Clip;
inline constexpr auto& SetTile_8_Doubles_NoClip2 = FillTile<uint8_t, TileDoubles>::NoClip2;
inline constexpr auto& SetTile_16_Doubles_NoClip2 = FillTile<uint16_t, TileDoubles>::NoClip2;
inline constexpr auto& SetTile_32_Doubles_NoClip2 = FillTile<uint32_t, TileDoubles>::NoClip2;
inline constexpr auto& SetTile_8_Doubles_Clip = FillTile<uint8_t, TileDoubles>::Clip;
inline constexpr auto& SetTile_16_Doubles_Clip = FillTile<uint16_t, TileDoubles>::Clip;
inline constexpr auto& SetTile_32_Doubles_Clip = FillTile<uint32_t, TileDoubles>::Clip;

inline constexpr auto& BlitTile_8_Chars_NoClip2 = CopyTile<uint8_t, TileChars>::NoClip2;
inline constexpr auto& BlitTile_16_Chars_NoClip2 = CopyTile<uint16_t, TileChars>::NoClip2;
inline constexpr auto& BlitTile_32_Chars_NoClip2 = CopyTile<uint32_t, TileChars>::NoClip2;
inline constexpr auto& BlitTile_8_Chars_Clip = CopyTile<uint8_t, TileChars>::Clip;
inline constexpr auto& BlitTile_16_Chars_Clip = CopyTile<uint16_t, TileChars>::Clip;
inline constexpr auto& BlitTile_32_Chars_Clip = CopyTile<uint32_t, TileChars>::Clip;
inline constexpr auto& BlitTile_8_Doubles_NoClip2 = CopyTile<uint8_t, TileDoubles>::NoClip2;
inline constexpr auto& BlitTile_16_Doubles_NoClip2 = CopyTile<uint16_t, TileDoubles>::NoClip2;
inline constexpr auto& BlitTile_32_Doubles_NoClip2 = CopyTile<uint32_t, TileDoubles>::NoClip2;
inline constexpr auto& BlitTile_8_Doubles_Clip = CopyTile<uint8_t, TileDoubles>::Clip;
inline constexpr auto& BlitTile_16_Doubles_Clip = CopyTile<uint16_t, TileDoubles>::Clip;
inline constexpr auto& BlitTile_32_Doubles_Clip = CopyTile<uint32_t, TileDoubles>::Clip;

inline constexpr auto& BlitTilePartial_8_Chars_NoClip2 = TransparentCopyTile<uint8_t>::NoClip2;
inline constexpr auto& BlitTilePartial_16_Chars_NoClip2 = TransparentCopyTile<uint16_t>::NoClip2;
inline constexpr auto& BlitTilePartial_32_Chars_NoClip2 = TransparentCopyTile<uint32_t>::NoClip2;
inline constexpr auto& BlitTilePartial_8_Chars_Clip = TransparentCopyTile<uint8_t>::Clip;
inline constexpr auto& BlitTilePartial_16_Chars_Clip = TransparentCopyTile<uint16_t>::Clip;
inline constexpr auto& BlitTilePartial_32_Chars_Clip = TransparentCopyTile<uint32_t>::Clip;

inline constexpr auto& BlitTileMask_8_Chars_NoClip2 = OverUnderTile<uint8_t>::NoClip2;
inline constexpr auto& BlitTileMask_16_Chars_NoClip2 = OverUnderTile<uint16_t>::NoClip2;
inline constexpr auto& BlitTileMask_32_Chars_NoClip2 = OverUnderTile<uint32_t>::NoClip2;
inline constexpr auto& BlitTileMask_8_Chars_Clip = OverUnderTile<uint8_t>::Clip;
inline constexpr auto& BlitTileMask_16_Chars_Clip = OverUnderTile<uint16_t>::Clip;
inline constexpr auto& BlitTileMask_32_Chars_Clip = OverUnderTile<uint32_t>::Clip;

inline constexpr auto& BlitTileTwiceMask_8_Chars_NoClip2 = OverTwoUnderTile<uint8_t>::NoClip2;
inline constexpr auto& BlitTileTwiceMask_16_Chars_NoClip2 = OverTwoUnderTile<uint16_t>::NoClip2;
inline constexpr auto& BlitTileTwiceMask_32_Chars_NoClip2 = OverTwoUnderTile<uint32_t>::NoClip2;
inline constexpr auto& BlitTileTwiceMask_8_Chars_Clip = OverTwoUnderTile<uint8_t>::Clip;
inline constexpr auto& BlitTileTwiceMask_16_Chars_Clip = OverTwoUnderTile<uint16_t>::Clip;
inline constexpr auto& BlitTileTwiceMask_32_Chars_Clip = OverTwoUnderTile<uint32_t>::Clip;

// The depth dispatchers (there are none for the Clip fills).
inline constexpr auto& SetTile_Chars_NoClip2 = ByGameDepth<&SetTile_8_Chars_NoClip2, &SetTile_16_Chars_NoClip2, &SetTile_32_Chars_NoClip2>::Call;
inline constexpr auto& SetTile_Doubles_NoClip2 = ByGameDepth<&SetTile_8_Doubles_NoClip2, &SetTile_16_Doubles_NoClip2, &SetTile_32_Doubles_NoClip2>::Call;
inline constexpr auto& BlitTile_Chars_NoClip2 = ByGameDepth<&BlitTile_8_Chars_NoClip2, &BlitTile_16_Chars_NoClip2, &BlitTile_32_Chars_NoClip2>::Call;
inline constexpr auto& BlitTile_Chars_Clip = ByGameDepth<&BlitTile_8_Chars_Clip, &BlitTile_16_Chars_Clip, &BlitTile_32_Chars_Clip>::Call;
inline constexpr auto& BlitTile_Doubles_NoClip2 = ByGameDepth<&BlitTile_8_Doubles_NoClip2, &BlitTile_16_Doubles_NoClip2, &BlitTile_32_Doubles_NoClip2>::Call;
inline constexpr auto& BlitTile_Doubles_Clip = ByGameDepth<&BlitTile_8_Doubles_Clip, &BlitTile_16_Doubles_Clip, &BlitTile_32_Doubles_Clip>::Call;
inline constexpr auto& BlitTilePartial_Chars_NoClip2 = ByGameDepth<&BlitTilePartial_8_Chars_NoClip2, &BlitTilePartial_16_Chars_NoClip2, &BlitTilePartial_32_Chars_NoClip2>::Call;
inline constexpr auto& BlitTilePartial_Chars_Clip = ByGameDepth<&BlitTilePartial_8_Chars_Clip, &BlitTilePartial_16_Chars_Clip, &BlitTilePartial_32_Chars_Clip>::Call;
inline constexpr auto& BlitTileMask_Chars_NoClip2 = ByGameDepth<&BlitTileMask_8_Chars_NoClip2, &BlitTileMask_16_Chars_NoClip2, &BlitTileMask_32_Chars_NoClip2>::Call;
inline constexpr auto& BlitTileMask_Chars_Clip = ByGameDepth<&BlitTileMask_8_Chars_Clip, &BlitTileMask_16_Chars_Clip, &BlitTileMask_32_Chars_Clip>::Call;
inline constexpr auto& BlitTileTwiceMask_Chars_NoClip2 = ByGameDepth<&BlitTileTwiceMask_8_Chars_NoClip2, &BlitTileTwiceMask_16_Chars_NoClip2, &BlitTileTwiceMask_32_Chars_NoClip2>::Call;
inline constexpr auto& BlitTileTwiceMask_Chars_Clip = ByGameDepth<&BlitTileTwiceMask_8_Chars_Clip, &BlitTileTwiceMask_16_Chars_Clip, &BlitTileTwiceMask_32_Chars_Clip>::Call;
// clang-format on
