/*
 * Carries a sprite draw from its entry point to the core that paints it. CopySprite and
 * ScaleSprite choose a sized entry by the destination's depth; the sized entry packs its geometry
 * into a request and hands it to DispatchSprite with its own jump table. DispatchSprite plans the
 * blit, folds the options into a slot number and calls the core found there. A scaled draw also
 * refills the global scaleTABLE just before its core runs.
 */
#include "engine/blit/sprite_blitter.h"

#include "engine/blit/scale_table.h"
#include "engine/blit/sprite_blit_setup.h"
#include "engine/blit/sprite_core_contract.h"

namespace {

// Plans the blit, folds its options into a slot and calls the slot's core.
template <class Pixel>
void DispatchSprite(const SpriteJumpTable<Pixel> &jump, SpriteScaling scaling,
                    const SpriteBlitRequest &request, int32_t mode, int32_t colorIndex,
                    const void *lookupTable, const void *blendTable) {
    SpriteBlitPlan plan;
    // The pixel type of the jump table sets the depth asked for, so CopySprite16 on an 8-bit
    // destination stops here and draws nothing.
    if (!PlanSpriteBlit(request, scaling, sizeof(Pixel), &plan)) return;
    // Only scaled draws depend on the table; unscaled ones work without it.
    if (scaling == SpriteScaling::kScaled && !scaleTABLE) return;
    // SpriteCoreWalk follows the pixel map handles without testing them, so it may only run after
    // PlanSpriteBlit has returned true.
    SpriteCoreArgs<Pixel> a = SpriteCoreWalk<Pixel>(request, plan);
    // Lookup and colour never both reach the slot: with a table and colour 5, the table's entry
    // for 5 becomes the colour, the table is dropped and the slot is 4, not 12. Mode 3 with
    // neither gives mode 1 and slot 0.
    unsigned slot = FoldSpriteOptions(mode, colorIndex, lookupTable, &a);
    // At 16 and 32 bits the blend bit stays clear and a.blendTable stays nil from the
    // value-initialisation in SpriteCoreWalk.
    if (sizeof(Pixel) == 1 && blendTable) {
        a.blendTable = static_cast<const Pixel *>(blendTable);
        slot |= kSlotBlend;
    }
    // A lookup table, a blend table and a mask at 8 bits add up to slot 8 + 2 + 1 = 11.
    if (a.maskStart) slot |= kSlotMask;
    // Takes the caller's untrimmed source rectangle together with the plan's local destination
    // rectangles. It also receives the address of a.vError, so it has to run before the arguments
    // go to the core.
    if (scaling == SpriteScaling::kScaled)
        BuildScaleTable(request.srcRect, &plan.dst, &plan.visible, request.quarterTurns, a.colStep,
                        scaleTABLE, &a.vError);
    // The four slot bits add up to 15 at most, which keeps the call within the slots that the
    // tables fill; the slots above them hold a nil core.
    jump[slot].core(a);
}

// The dispatcher for the destination's depth: 8, 16, or 32 for anything else.
SpriteBlitFunction* ForDepth(int16_t pixelSize, SpriteBlitFunction* for8, SpriteBlitFunction* for16,
                             SpriteBlitFunction* for32) {
    // Splits the depths just as PixelBytesOfDepth does, so the width check in PlanSpriteBlit
    // accepts the dispatcher chosen here. Change the two together.
    return pixelSize == 8 ? for8 : pixelSize == 16 ? for16 : for32;
}

}  // namespace

// The request is filled by position and must follow the field order of SpriteBlitRequest; swapping
// neighbours of one type, such as flipH and flipV, would still compile.
void CopySprite8(PixMapHandle srcPmap, PixMapHandle dstPmap, PixMapHandle maskPmap, const Rect* srcRect,
                 const Rect* dstRect, const Rect* clipRect, int32_t mode, int32_t colorIndex,
                 const void* lookupTable, const void* blendTable, uint8_t flipH, uint8_t flipV, int8_t quarterTurns,
                 const Rect* maskRect) {
    DispatchSprite(CopySprite8Jump, SpriteScaling::kUnscaled,
                   SpriteBlitRequest{srcPmap, dstPmap, maskPmap, srcRect, dstRect, clipRect, flipH, flipV, quarterTurns,
                                     maskRect},
                   mode, colorIndex, lookupTable, blendTable);
}

// CopySprite16Jump makes Pixel uint16_t, so lookupTable is read as 16-bit entries; blendTable is
// accepted only to keep the shared signature.
void CopySprite16(PixMapHandle srcPmap, PixMapHandle dstPmap, PixMapHandle maskPmap, const Rect* srcRect,
                  const Rect* dstRect, const Rect* clipRect, int32_t mode, int32_t colorIndex,
                  const void* lookupTable, const void* blendTable, uint8_t flipH, uint8_t flipV, int8_t quarterTurns,
                  const Rect* maskRect) {
    DispatchSprite(CopySprite16Jump, SpriteScaling::kUnscaled,
                   SpriteBlitRequest{srcPmap, dstPmap, maskPmap, srcRect, dstRect, clipRect, flipH, flipV, quarterTurns,
                                     maskRect},
                   mode, colorIndex, lookupTable, blendTable);
}

// Source and destination sizes must agree here as in the other unscaled entries, because kUnscaled
// turns on the size comparison in PlanSpriteBlit.
void CopySprite32(PixMapHandle srcPmap, PixMapHandle dstPmap, PixMapHandle maskPmap, const Rect* srcRect,
                  const Rect* dstRect, const Rect* clipRect, int32_t mode, int32_t colorIndex,
                  const void* lookupTable, const void* blendTable, uint8_t flipH, uint8_t flipV, int8_t quarterTurns,
                  const Rect* maskRect) {
    DispatchSprite(CopySprite32Jump, SpriteScaling::kUnscaled,
                   SpriteBlitRequest{srcPmap, dstPmap, maskPmap, srcRect, dstRect, clipRect, flipH, flipV, quarterTurns,
                                     maskRect},
                   mode, colorIndex, lookupTable, blendTable);
}

// kScaled and the jump table belong together: this table's cores are built on ScaledWalk, and only
// kScaled fills the spans, the scale table and the vertical error.
void ScaleSprite8(PixMapHandle srcPmap, PixMapHandle dstPmap, PixMapHandle maskPmap, const Rect* srcRect,
                  const Rect* dstRect, const Rect* clipRect, int32_t mode, int32_t colorIndex,
                  const void* lookupTable, const void* blendTable, uint8_t flipH, uint8_t flipV, int8_t quarterTurns,
                  const Rect* maskRect) {
    DispatchSprite(ScaleSprite8Jump, SpriteScaling::kScaled,
                   SpriteBlitRequest{srcPmap, dstPmap, maskPmap, srcRect, dstRect, clipRect, flipH, flipV, quarterTurns,
                                     maskRect},
                   mode, colorIndex, lookupTable, blendTable);
}

// Beyond the checks of an unscaled draw, this one draws nothing when the source is empty, the
// visible width exceeds kMaxScaledVisibleWidth or scaleTABLE is nil.
void ScaleSprite16(PixMapHandle srcPmap, PixMapHandle dstPmap, PixMapHandle maskPmap, const Rect* srcRect,
                   const Rect* dstRect, const Rect* clipRect, int32_t mode, int32_t colorIndex,
                   const void* lookupTable, const void* blendTable, uint8_t flipH, uint8_t flipV, int8_t quarterTurns,
                   const Rect* maskRect) {
    DispatchSprite(ScaleSprite16Jump, SpriteScaling::kScaled,
                   SpriteBlitRequest{srcPmap, dstPmap, maskPmap, srcRect, dstRect, clipRect, flipH, flipV, quarterTurns,
                                     maskRect},
                   mode, colorIndex, lookupTable, blendTable);
}

// The width limit counts visible pixels only, so a destination rectangle far wider than the limit
// can be drawn if the clip leaves a narrow enough part.
void ScaleSprite32(PixMapHandle srcPmap, PixMapHandle dstPmap, PixMapHandle maskPmap, const Rect* srcRect,
                   const Rect* dstRect, const Rect* clipRect, int32_t mode, int32_t colorIndex,
                   const void* lookupTable, const void* blendTable, uint8_t flipH, uint8_t flipV, int8_t quarterTurns,
                   const Rect* maskRect) {
    DispatchSprite(ScaleSprite32Jump, SpriteScaling::kScaled,
                   SpriteBlitRequest{srcPmap, dstPmap, maskPmap, srcRect, dstRect, clipRect, flipH, flipV, quarterTurns,
                                     maskRect},
                   mode, colorIndex, lookupTable, blendTable);
}

// Goes through the same planning and folding as CopySprite16, but the filled slots of its table
// share one core, so the slot number does not change what runs.
void TestSprite16(PixMapHandle srcPmap, PixMapHandle dstPmap, PixMapHandle maskPmap, const Rect* srcRect,
                  const Rect* dstRect, const Rect* clipRect, int32_t mode, int32_t colorIndex,
                  const void* lookupTable, const void* blendTable, uint8_t flipH, uint8_t flipV, int8_t quarterTurns,
                  const Rect* maskRect) {
    DispatchSprite(TestSprite16Jump, SpriteScaling::kUnscaled,
                   SpriteBlitRequest{srcPmap, dstPmap, maskPmap, srcRect, dstRect, clipRect, flipH, flipV, quarterTurns,
                                     maskRect},
                   mode, colorIndex, lookupTable, blendTable);
}

void CopySprite(PixMapHandle srcPmap, PixMapHandle dstPmap, PixMapHandle maskPmap, const Rect* srcRect,
                const Rect* dstRect, const Rect* clipRect, int32_t mode, int32_t colorIndex,
                const void* lookupTable, const void* blendTable, uint8_t flipH, uint8_t flipV, int8_t quarterTurns,
                const Rect* maskRect) {
    // The depth is read from the destination before any planning, so a nil destination has to be
    // caught here; the other arguments are checked by PlanSpriteBlit.
    if (!dstPmap || !*dstPmap) return;
    SpriteBlitFunction* const byDepth = ForDepth((*dstPmap)->pixelSize, CopySprite8, CopySprite16, CopySprite32);
    byDepth(srcPmap, dstPmap, maskPmap, srcRect, dstRect, clipRect, mode, colorIndex, lookupTable, blendTable, flipH,
            flipV, quarterTurns, maskRect);
}

void ScaleSprite(PixMapHandle srcPmap, PixMapHandle dstPmap, PixMapHandle maskPmap, const Rect* srcRect,
                 const Rect* dstRect, const Rect* clipRect, int32_t mode, int32_t colorIndex,
                 const void* lookupTable, const void* blendTable, uint8_t flipH, uint8_t flipV, int8_t quarterTurns,
                 const Rect* maskRect) {
    // Needed ahead of the depth lookup for the same reason as in CopySprite.
    if (!dstPmap || !*dstPmap) return;
    SpriteBlitFunction* const byDepth = ForDepth((*dstPmap)->pixelSize, ScaleSprite8, ScaleSprite16, ScaleSprite32);
    byDepth(srcPmap, dstPmap, maskPmap, srcRect, dstRect, clipRect, mode, colorIndex, lookupTable, blendTable, flipH,
            flipV, quarterTurns, maskRect);
}
