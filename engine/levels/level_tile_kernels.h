// The level's way into the tile kernels: one class template per kernel
// operation over the copy width and the clipping form, whose constructor
// takes the kernel's arguments (always with a clip rectangle) and calls the
// depth dispatcher of that form; the unclipped forms drop the rectangle.
// Only the forms the level's renderers use exist: the masked and
// see-through copies are byte-wise (Chars) only, the fill is an unclipped
// eight-byte fill, and the blends have no copy width.
#pragma once

#include <cstdint>

#include "engine/blit/tile_blend.h"
#include "engine/blit/tile_kernels.h"
#include "engine/levels/level_renderers.h"

// Turns the renderers' template arguments into a call of one named tile kernel. A renderer names
// an operation with its own Mode and Clip and passes the same arguments for either clipping form;
// the constructor does the whole job and the object keeps nothing. The choice is made while
// compiling, so no test is left for each tile drawn. With NoClip the clip rectangle never reaches
// the kernel, so the caller must already know that the tile lies wholly inside it.
template <DrawMode Mode, Clipped Clip>
struct SetTile {
    // A renderer that asks for another width or for clipping stops the build here instead of
    // getting a fill that ignores its request.
    static_assert(Mode == DrawMode::Doubles && Clip == Clipped::NoClip);
    // The rectangle has no name because it is not used; it is accepted so that the call looks like
    // those of the other operations.
    SetTile(const Rect* dstRect, uint8_t* dstBase, int16_t dstRowBytes, Rect, uint32_t fillValue) {
        SetTile_Doubles_NoClip2(dstRect, dstBase, dstRowBytes, fillValue);
    }
};

// The one copy here with all four forms, so it takes whatever Mode and Clip a renderer was built
// with.
template <DrawMode Mode, Clipped Clip>
struct BlitTile {
    BlitTile(const Rect* srcRect, const Rect* dstRect, const uint8_t* srcBase, uint8_t* dstBase,
             int16_t srcRowBytes, int16_t dstRowBytes, Rect clipRect) {
        // The order of the tests carries meaning: the second asks only for Chars because Chars
        // without clipping is already taken, and the last two are left with Doubles. Chars with
        // Clip, for example, fails the first test, passes the second and ends in
        // BlitTile_Chars_Clip.
        if constexpr (Mode == DrawMode::Chars && Clip == Clipped::NoClip)
            BlitTile_Chars_NoClip2(srcRect, dstRect, srcBase, dstBase, srcRowBytes, dstRowBytes);
        else if constexpr (Mode == DrawMode::Chars)
            BlitTile_Chars_Clip(srcRect, dstRect, srcBase, dstBase, srcRowBytes, dstRowBytes, clipRect);
        else if constexpr (Clip == Clipped::NoClip)
            BlitTile_Doubles_NoClip2(srcRect, dstRect, srcBase, dstBase, srcRowBytes, dstRowBytes);
        else
            BlitTile_Doubles_Clip(srcRect, dstRect, srcBase, dstBase, srcRowBytes, dstRowBytes, clipRect);
    }
};

// Takes the same arguments as BlitTile, so a renderer can switch between the two by name alone,
// provided it asks for Chars.
template <DrawMode Mode, Clipped Clip>
struct BlitTilePartial {
    // A renderer drawing in Doubles must name Chars explicitly here, since passing on its own Mode
    // would not compile.
    static_assert(Mode == DrawMode::Chars);
    BlitTilePartial(const Rect* srcRect, const Rect* dstRect, const uint8_t* srcBase, uint8_t* dstBase,
                    int16_t srcRowBytes, int16_t dstRowBytes, Rect clipRect) {
        if constexpr (Clip == Clipped::NoClip)
            BlitTilePartial_Chars_NoClip2(srcRect, dstRect, srcBase, dstBase, srcRowBytes, dstRowBytes);
        else
            BlitTilePartial_Chars_Clip(srcRect, dstRect, srcBase, dstBase, srcRowBytes, dstRowBytes, clipRect);
    }
};

// Works with three images: source, destination and the under tile. The under tile has its own
// rectangle, base and row bytes, so it may lie at another place and in another pixel map than the
// destination.
template <DrawMode Mode, Clipped Clip>
struct BlitTileMask {
    static_assert(Mode == DrawMode::Chars);
    // The arguments run in groups of rectangles, bases and row bytes, each in the order source,
    // destination, under. The three row bytes share one type, so the compiler does not notice if
    // two are swapped.
    BlitTileMask(const Rect* srcRect, const Rect* dstRect, const Rect* underRect, const uint8_t* srcBase,
                 uint8_t* dstBase, const uint8_t* underBase, int16_t srcRowBytes, int16_t dstRowBytes,
                 int16_t underRowBytes, Rect clipRect) {
        if constexpr (Clip == Clipped::NoClip)
            BlitTileMask_Chars_NoClip2(srcRect, dstRect, underRect, srcBase, dstBase, underBase, srcRowBytes,
                                       dstRowBytes, underRowBytes);
        else
            BlitTileMask_Chars_Clip(srcRect, dstRect, underRect, srcBase, dstBase, underBase, srcRowBytes,
                                    dstRowBytes, underRowBytes, clipRect);
    }
};

// With no copy width to choose, Clip is the only template argument, and a renderer leaves out its
// Mode when naming this blend.
template <Clipped Clip>
struct BlitTile_TransSolid {
    // The effect table comes after the clip rectangle, and in the unclipped call it directly
    // follows the row bytes. It is an untyped pointer passed on as it is, so the caller must
    // supply a table that fits the kernel.
    BlitTile_TransSolid(const Rect* srcRect, const Rect* dstRect, const uint8_t* srcBase, uint8_t* dstBase,
                        int16_t srcRowBytes, int16_t dstRowBytes, Rect clipRect, const void* effectTable) {
        if constexpr (Clip == Clipped::NoClip)
            BlitTile_TransSolid_NoClip2(srcRect, dstRect, srcBase, dstBase, srcRowBytes, dstRowBytes, effectTable);
        else
            BlitTile_TransSolid_Clip(srcRect, dstRect, srcBase, dstBase, srcRowBytes, dstRowBytes, clipRect,
                                     effectTable);
    }
};

// Has the same constructor arguments as BlitTile_TransSolid, so the choice between solid and
// partial lies wholly in the name the renderer uses.
template <Clipped Clip>
struct BlitTile_TransPartial {
    BlitTile_TransPartial(const Rect* srcRect, const Rect* dstRect, const uint8_t* srcBase, uint8_t* dstBase,
                          int16_t srcRowBytes, int16_t dstRowBytes, Rect clipRect, const void* effectTable) {
        if constexpr (Clip == Clipped::NoClip)
            BlitTile_TransPartial_NoClip2(srcRect, dstRect, srcBase, dstBase, srcRowBytes, dstRowBytes,
                                          effectTable);
        else
            BlitTile_TransPartial_Clip(srcRect, dstRect, srcBase, dstBase, srcRowBytes, dstRowBytes, clipRect,
                                       effectTable);
    }
};

// Joins the under tile of BlitTileMask with the effect table of the blends, adding the table as
// the last argument.
template <Clipped Clip>
struct BlitTileMask_TransSolid {
    BlitTileMask_TransSolid(const Rect* srcRect, const Rect* dstRect, const Rect* underRect,
                            const uint8_t* srcBase, uint8_t* dstBase, const uint8_t* underBase,
                            int16_t srcRowBytes, int16_t dstRowBytes, int16_t underRowBytes, Rect clipRect,
                            const void* effectTable) {
        if constexpr (Clip == Clipped::NoClip)
            BlitTileMask_TransSolid_NoClip2(srcRect, dstRect, underRect, srcBase, dstBase, underBase,
                                            srcRowBytes, dstRowBytes, underRowBytes, effectTable);
        else
            BlitTileMask_TransSolid_Clip(srcRect, dstRect, underRect, srcBase, dstBase, underBase, srcRowBytes,
                                         dstRowBytes, underRowBytes, clipRect, effectTable);
    }
};

// Arguments match BlitTileMask_TransSolid one for one; only the kernel pair called differs.
template <Clipped Clip>
struct BlitTileMask_TransPartial {
    BlitTileMask_TransPartial(const Rect* srcRect, const Rect* dstRect, const Rect* underRect,
                              const uint8_t* srcBase, uint8_t* dstBase, const uint8_t* underBase,
                              int16_t srcRowBytes, int16_t dstRowBytes, int16_t underRowBytes, Rect clipRect,
                              const void* effectTable) {
        if constexpr (Clip == Clipped::NoClip)
            BlitTileMask_TransPartial_NoClip2(srcRect, dstRect, underRect, srcBase, dstBase, underBase,
                                              srcRowBytes, dstRowBytes, underRowBytes, effectTable);
        else
            BlitTileMask_TransPartial_Clip(srcRect, dstRect, underRect, srcBase, dstBase, underBase,
                                           srcRowBytes, dstRowBytes, underRowBytes, clipRect, effectTable);
    }
};

// Takes its alpha from a separate plane instead of an effect table. That plane comes with a base
// and row bytes but no rectangle of its own, unlike the under tile of the masked forms.
template <Clipped Clip>
struct BlitTile_AlphaSolid {
    // Source and alpha bases have the same type, so swapping them would compile; the alpha base
    // comes third, after the destination, and its row bytes come third likewise.
    BlitTile_AlphaSolid(const Rect* srcRect, const Rect* dstRect, const uint8_t* srcBase, uint8_t* dstBase,
                        const uint8_t* alphaBase, int16_t srcRowBytes, int16_t dstRowBytes,
                        int16_t alphaRowBytes, Rect clipRect) {
        if constexpr (Clip == Clipped::NoClip)
            BlitTile_AlphaSolid_NoClip2(srcRect, dstRect, srcBase, dstBase, alphaBase, srcRowBytes, dstRowBytes,
                                        alphaRowBytes);
        else
            BlitTile_AlphaSolid_Clip(srcRect, dstRect, srcBase, dstBase, alphaBase, srcRowBytes, dstRowBytes,
                                     alphaRowBytes, clipRect);
    }
};
