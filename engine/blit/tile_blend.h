// The tile kernels that blend instead of copying: the translucent copy
// through an effect table (the level's shadows and translucent pieces), the
// same limited by an under layer, and the alpha blend by 8-bit weights. Their
// geometry, forms, interlacing and dispatchers are those of tile_kernels.h.
//
// A 16-bit effect table is indexed by the source pixel (32768 entries; a
// pixel's bit 15 carries no colour and is not used as part of the index). An
// entry with bit 15 set darkens the destination by (entry & 0x7FFF)/32; any
// other entry draws the source pixel itself. An 8-bit effect table is a
// blend table of 65536 entries indexed by source x 256 + destination. Alpha
// rows hold one weight per pixel, in 32nds, read at the source's coordinates.
//
// The game draws at 16 bits. The 8-bit alpha blend and every 32-bit blend
// have no rule in this system and draw nothing.
#pragma once

#include <cstdint>

#include "engine/blit/tile_kernels.h"

// BlitTile_TransSolid (every source pixel) and BlitTile_TransPartial
// (see-through source pixels skipped). At 16 bits a copy entry draws the
// source; a darkening entry darkens the destination unless it is see-through.
template <class Pixel, bool SkipSeeThrough>
struct TranslucentTile {
    static void NoClip2(const Rect* srcRect, const Rect* dstRect, const uint8_t* srcBase, uint8_t* dstBase,
                        int16_t srcRowBytes, int16_t dstRowBytes, const void* effectTable);
    static void Clip(const Rect* srcRect, const Rect* dstRect, const uint8_t* srcBase, uint8_t* dstBase,
                     int16_t srcRowBytes, int16_t dstRowBytes, Rect clipRect, const void* effectTable);
};

// BlitTileMask_TransSolid and BlitTileMask_TransPartial: as above, but a
// darkening entry darkens only where the under layer is not see-through (and
// then also a see-through destination). At 8 bits the under layer alone
// decides, so the two are the same.
template <class Pixel, bool SkipSeeThrough>
struct MaskedTranslucentTile {
    static void NoClip2(const Rect* srcRect, const Rect* dstRect, const Rect* underRect,
                        const uint8_t* srcBase, uint8_t* dstBase, const uint8_t* underBase,
                        int16_t srcRowBytes, int16_t dstRowBytes, int16_t underRowBytes,
                        const void* effectTable);
    static void Clip(const Rect* srcRect, const Rect* dstRect, const Rect* underRect, const uint8_t* srcBase,
                     uint8_t* dstBase, const uint8_t* underBase, int16_t srcRowBytes, int16_t dstRowBytes,
                     int16_t underRowBytes, Rect clipRect, const void* effectTable);
};

// BlitTile_AlphaSolid: the destination moves toward the source by the weight;
// a see-through destination stays unless the weight is 32.
template <class Pixel>
struct AlphaTile {
    static void NoClip2(const Rect* srcRect, const Rect* dstRect, const uint8_t* srcBase, uint8_t* dstBase,
                        const uint8_t* alphaBase, int16_t srcRowBytes, int16_t dstRowBytes,
                        int16_t alphaRowBytes);
    static void Clip(const Rect* srcRect, const Rect* dstRect, const uint8_t* srcBase, uint8_t* dstBase,
                     const uint8_t* alphaBase, int16_t srcRowBytes, int16_t dstRowBytes,
                     int16_t alphaRowBytes, Rect clipRect);
};

// clang-format off
inline constexpr auto& BlitTile_8_TransSolid_NoClip2 = TranslucentTile<uint8_t, false>::NoClip2;
inline constexpr auto& BlitTile_16_TransSolid_NoClip2 = TranslucentTile<uint16_t, false>::NoClip2;
inline constexpr auto& BlitTile_32_TransSolid_NoClip2 = TranslucentTile<uint32_t, false>::NoClip2;
inline constexpr auto& BlitTile_8_TransSolid_Clip = TranslucentTile<uint8_t, false>::Clip;
inline constexpr auto& BlitTile_16_TransSolid_Clip = TranslucentTile<uint16_t, false>::Clip;
inline constexpr auto& BlitTile_32_TransSolid_Clip = TranslucentTile<uint32_t, false>::Clip;

inline constexpr auto& BlitTile_8_TransPartial_NoClip2 = TranslucentTile<uint8_t, true>::NoClip2;
inline constexpr auto& BlitTile_16_TransPartial_NoClip2 = TranslucentTile<uint16_t, true>::NoClip2;
inline constexpr auto& BlitTile_32_TransPartial_NoClip2 = TranslucentTile<uint32_t, true>::NoClip2;
inline constexpr auto& BlitTile_8_TransPartial_Clip = TranslucentTile<uint8_t, true>::Clip;
inline constexpr auto& BlitTile_16_TransPartial_Clip = TranslucentTile<uint16_t, true>::Clip;
inline constexpr auto& BlitTile_32_TransPartial_Clip = TranslucentTile<uint32_t, true>::Clip;

inline constexpr auto& BlitTileMask_8_TransSolid_NoClip2 = MaskedTranslucentTile<uint8_t, false>::NoClip2;
inline constexpr auto& BlitTileMask_16_TransSolid_NoClip2 = MaskedTranslucentTile<uint16_t, false>::NoClip2;
inline constexpr auto& BlitTileMask_32_TransSolid_NoClip2 = MaskedTranslucentTile<uint32_t, false>::NoClip2;
inline constexpr auto& BlitTileMask_8_TransSolid_Clip = MaskedTranslucentTile<uint8_t, false>::Clip;
inline constexpr auto& BlitTileMask_16_TransSolid_Clip = MaskedTranslucentTile<uint16_t, false>::Clip;
inline constexpr auto& BlitTileMask_32_TransSolid_Clip = MaskedTranslucentTile<uint32_t, false>::Clip;

inline constexpr auto& BlitTileMask_8_TransPartial_NoClip2 = MaskedTranslucentTile<uint8_t, true>::NoClip2;
inline constexpr auto& BlitTileMask_16_TransPartial_NoClip2 = MaskedTranslucentTile<uint16_t, true>::NoClip2;
inline constexpr auto& BlitTileMask_32_TransPartial_NoClip2 = MaskedTranslucentTile<uint32_t, true>::NoClip2;
inline constexpr auto& BlitTileMask_8_TransPartial_Clip = MaskedTranslucentTile<uint8_t, true>::Clip;
inline constexpr auto& BlitTileMask_16_TransPartial_Clip = MaskedTranslucentTile<uint16_t, true>::Clip;
inline constexpr auto& BlitTileMask_32_TransPartial_Clip = MaskedTranslucentTile<uint32_t, true>::Clip;

inline constexpr auto& BlitTile_8_AlphaSolid_NoClip2 = AlphaTile<uint8_t>::NoClip2;
inline constexpr auto& BlitTile_16_AlphaSolid_NoClip2 = AlphaTile<uint16_t>::NoClip2;
inline constexpr auto& BlitTile_32_AlphaSolid_NoClip2 = AlphaTile<uint32_t>::NoClip2;
inline constexpr auto& BlitTile_8_AlphaSolid_Clip = AlphaTile<uint8_t>::Clip;
inline constexpr auto& BlitTile_16_AlphaSolid_Clip = AlphaTile<uint16_t>::Clip;
inline constexpr auto& BlitTile_32_AlphaSolid_Clip = AlphaTile<uint32_t>::Clip;

inline constexpr auto& BlitTile_TransSolid_NoClip2 = ByGameDepth<&BlitTile_8_TransSolid_NoClip2, &BlitTile_16_TransSolid_NoClip2, &BlitTile_32_TransSolid_NoClip2>::Call;
inline constexpr auto& BlitTile_TransSolid_Clip = ByGameDepth<&BlitTile_8_TransSolid_Clip, &BlitTile_16_TransSolid_Clip, &BlitTile_32_TransSolid_Clip>::Call;
inline constexpr auto& BlitTile_TransPartial_NoClip2 = ByGameDepth<&BlitTile_8_TransPartial_NoClip2, &BlitTile_16_TransPartial_NoClip2, &BlitTile_32_TransPartial_NoClip2>::Call;
inline constexpr auto& BlitTile_TransPartial_Clip = ByGameDepth<&BlitTile_8_TransPartial_Clip, &BlitTile_16_TransPartial_Clip, &BlitTile_32_TransPartial_Clip>::Call;
inline constexpr auto& BlitTileMask_TransSolid_NoClip2 = ByGameDepth<&BlitTileMask_8_TransSolid_NoClip2, &BlitTileMask_16_TransSolid_NoClip2, &BlitTileMask_32_TransSolid_NoClip2>::Call;
inline constexpr auto& BlitTileMask_TransSolid_Clip = ByGameDepth<&BlitTileMask_8_TransSolid_Clip, &BlitTileMask_16_TransSolid_Clip, &BlitTileMask_32_TransSolid_Clip>::Call;
inline constexpr auto& BlitTileMask_TransPartial_NoClip2 = ByGameDepth<&BlitTileMask_8_TransPartial_NoClip2, &BlitTileMask_16_TransPartial_NoClip2, &BlitTileMask_32_TransPartial_NoClip2>::Call;
inline constexpr auto& BlitTileMask_TransPartial_Clip = ByGameDepth<&BlitTileMask_8_TransPartial_Clip, &BlitTileMask_16_TransPartial_Clip, &BlitTileMask_32_TransPartial_Clip>::Call;
inline constexpr auto& BlitTile_AlphaSolid_NoClip2 = ByGameDepth<&BlitTile_8_AlphaSolid_NoClip2, &BlitTile_16_AlphaSolid_NoClip2, &BlitTile_32_AlphaSolid_NoClip2>::Call;
inline constexpr auto& BlitTile_AlphaSolid_Clip = ByGameDepth<&BlitTile_8_AlphaSolid_Clip, &BlitTile_16_AlphaSolid_Clip, &BlitTile_32_AlphaSolid_Clip>::Call;
// clang-format on
