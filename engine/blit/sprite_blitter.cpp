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
    if (!PlanSpriteBlit(request, scaling, sizeof(Pixel), &plan)) return;
    if (scaling == SpriteScaling::kScaled && !scaleTABLE) return;
    SpriteCoreArgs<Pixel> a = SpriteCoreWalk<Pixel>(request, plan);
    unsigned slot = FoldSpriteOptions(mode, colorIndex, lookupTable, &a);
    if (sizeof(Pixel) == 1 && blendTable) {
        a.blendTable = static_cast<const Pixel *>(blendTable);
        slot |= kSlotBlend;
    }
    if (a.maskStart) slot |= kSlotMask;
    if (scaling == SpriteScaling::kScaled)
        BuildScaleTable(request.srcRect, &plan.dst, &plan.visible, request.quarterTurns, a.colStep,
                        scaleTABLE, &a.vError);
    jump[slot].core(a);
}

}  // namespace

// The parameter list of SpriteBlitFunction, for the definitions below.
#define SPRITE_BLIT_PARAMETERS                                                                              \
    PixMapHandle srcPmap, PixMapHandle dstPmap, PixMapHandle maskPmap, const Rect *srcRect,                 \
        const Rect *dstRect, const Rect *clipRect, int32_t mode, int32_t colorIndex,                        \
        const void *lookupTable, const void *blendTable, uint8_t flipH, uint8_t flipV, int8_t quarterTurns, \
        const Rect *maskRect
#define SPRITE_BLIT_REQUEST                                                                          \
    SpriteBlitRequest {                                                                              \
        srcPmap, dstPmap, maskPmap, srcRect, dstRect, clipRect, flipH, flipV, quarterTurns, maskRect \
    }
#define SPRITE_BLIT_ARGUMENTS                                                                          \
    srcPmap, dstPmap, maskPmap, srcRect, dstRect, clipRect, mode, colorIndex, lookupTable, blendTable, \
        flipH, flipV, quarterTurns, maskRect

void CopySprite8(SPRITE_BLIT_PARAMETERS) {
    DispatchSprite(CopySprite8Jump, SpriteScaling::kUnscaled, SPRITE_BLIT_REQUEST, mode, colorIndex,
                   lookupTable, blendTable);
}
void CopySprite16(SPRITE_BLIT_PARAMETERS) {
    DispatchSprite(CopySprite16Jump, SpriteScaling::kUnscaled, SPRITE_BLIT_REQUEST, mode, colorIndex,
                   lookupTable, blendTable);
}
void CopySprite32(SPRITE_BLIT_PARAMETERS) {
    DispatchSprite(CopySprite32Jump, SpriteScaling::kUnscaled, SPRITE_BLIT_REQUEST, mode, colorIndex,
                   lookupTable, blendTable);
}
void ScaleSprite8(SPRITE_BLIT_PARAMETERS) {
    DispatchSprite(ScaleSprite8Jump, SpriteScaling::kScaled, SPRITE_BLIT_REQUEST, mode, colorIndex,
                   lookupTable, blendTable);
}
void ScaleSprite16(SPRITE_BLIT_PARAMETERS) {
    DispatchSprite(ScaleSprite16Jump, SpriteScaling::kScaled, SPRITE_BLIT_REQUEST, mode, colorIndex,
                   lookupTable, blendTable);
}
void ScaleSprite32(SPRITE_BLIT_PARAMETERS) {
    DispatchSprite(ScaleSprite32Jump, SpriteScaling::kScaled, SPRITE_BLIT_REQUEST, mode, colorIndex,
                   lookupTable, blendTable);
}
void TestSprite16(SPRITE_BLIT_PARAMETERS) {
    DispatchSprite(TestSprite16Jump, SpriteScaling::kUnscaled, SPRITE_BLIT_REQUEST, mode, colorIndex,
                   lookupTable, blendTable);
}

void CopySprite(SPRITE_BLIT_PARAMETERS) {
    if (!dstPmap || !*dstPmap) return;
    switch ((*dstPmap)->pixelSize) {
        case 8:
            return CopySprite8(SPRITE_BLIT_ARGUMENTS);
        case 16:
            return CopySprite16(SPRITE_BLIT_ARGUMENTS);
        default:
            return CopySprite32(SPRITE_BLIT_ARGUMENTS);
    }
}

void ScaleSprite(SPRITE_BLIT_PARAMETERS) {
    if (!dstPmap || !*dstPmap) return;
    switch ((*dstPmap)->pixelSize) {
        case 8:
            return ScaleSprite8(SPRITE_BLIT_ARGUMENTS);
        case 16:
            return ScaleSprite16(SPRITE_BLIT_ARGUMENTS);
        default:
            return ScaleSprite32(SPRITE_BLIT_ARGUMENTS);
    }
}

#undef SPRITE_BLIT_PARAMETERS
#undef SPRITE_BLIT_REQUEST
#undef SPRITE_BLIT_ARGUMENTS
