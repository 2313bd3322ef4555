/*
 * Turns a colour-effect sprite request into a single call through a jump table of 16-bit pixel
 * loops. DispatchColourEffect has PrepareColourEffect fill the argument record and choose the
 * slot, then calls the core in that slot. Preparation runs in a fixed order (geometry plan, option
 * folding, colour levels, alpha plane, scale table, slot) because later steps read what earlier
 * ones stored. The public entry points differ in the table and scaling they pass, and the two that
 * take a named request also test the destination's depth first. Scaled calls fill the shared
 * scaleTABLE just before their core runs.
 */
#include "engine/blit/colour_effect_dispatch.h"

#include "engine/blit/colour_effect_tables.h"
#include "engine/blit/scale_table.h"
#include "engine/blit/sprite_geometry.h"

namespace {

// A channel c becomes (c x mul + add) >> 5.
struct ChannelFactors {
    uint32_t mul;
    uint32_t add;
};

// Levels 0-32 scale the channel by L/32; 33-63 scale it by (64 - L)/32 and
// lift it by L - 32; 64 makes it 31 (the offset is 31 x 32, not 32 x 32).
// Levels above 64 wrap as unsigned arithmetic gives.
ChannelFactors FactorsOfLevel(uint8_t level) {
    // Level 48 gives mul 16 and add 512, so channel 0 becomes 512 >> 5 = 16 and channel 31 becomes
    // (496 + 512) >> 5 = 31.
    if (level <= 32) return {level, 0};
    const uint32_t mul = uint32_t(64 - int32_t(level));
    return {mul, mul == 0 ? 992u : (32 - mul) * 32};
}

// The mask matters for levels above 64, whose wrapped factors can give more than five bits and
// would spill into the next channel once shifted into a pixel.
uint32_t ApplyFactors(uint32_t channel, ChannelFactors f) { return ((channel * f.mul + f.add) >> 5) & 31; }

unsigned SlotOf(const ColourEffectCoreArgs& a) {
    unsigned slot = 0;
    // Uniform levels fill both the bright pair and the per-channel factors, so bright is tested
    // first and the two flags never meet in one slot. Testing multipliers is enough, since an
    // offset is nonzero only where the multiplier is not 32.
    if (a.brightMul != 32)
        slot |= kBrightFlag;
    else if (a.redMul != 32 || a.greenMul != 32 || a.blueMul != 32)
        slot |= kMappingFlag;
    if (a.alphaStart) slot |= kAlphaFlag;
    if (a.lookupTable) slot |= kLookupFlag;
    if (a.colorIndex != -1) slot |= kColorFlag;
    if (a.transLevel != 32) slot |= kTransFlag;
    if (a.maskStart) slot |= kMaskFlag;
    return slot;
}

// The alpha plane lines up with the source's local coordinates: it is walked
// over the trimmed source rectangle exactly as the source is. Refused unless
// it is an 8-bit map that holds every byte of that rectangle.
bool WalkAlphaPlane(PixMapHandle alphaPmap, const SpriteBlitPlan& plan, ColourEffectCoreArgs* a) {
    // Cleared first, so that having no plane, which counts as success, leaves SlotOf with no alpha
    // flag to set.
    a->alphaStart = nullptr;
    if (!alphaPmap) return true;
    const PixMap* alpha = *alphaPmap;
    if (!alpha || !alpha->baseAddr || alpha->pixelSize != 8) return false;
    const Rect& area = plan.src;
    // The rectangle counts from 0, so it is held against the plane's width and height rather than
    // its edges: bounds running from 10 to 42 allow area.right up to 32.
    if (area.top < 0 || area.left < 0 || area.bottom > alpha->bounds.bottom - alpha->bounds.top ||
        area.right > alpha->bounds.right - alpha->bounds.left)
        return false;
    a->alphaRowBytes = int32_t(PixMapStride(alpha));
    a->alphaStart = static_cast<const uint8_t*>(alpha->baseAddr) +
                    WalkStartOffset(plan.startCorner, area, a->alphaRowBytes);
    // The steps come from the same plan codes as the source walk but with the plane's own stride,
    // which keeps both cursors on the same pixel through flips and turns.
    a->alphaColStep = WalkColumnStep(plan.colStepCode, a->alphaRowBytes);
    a->alphaRowStep = WalkRowStep(plan.rowUndoCode, plan.rowDirection, area, a->alphaRowBytes);
    return true;
}

// A nil handle, or one holding nil, counts as not 16-bit, so the depth is read only from a real
// pixel map.
bool DrawsAtSixteenBits(const ColourEffectRequest& request) {
    const PixMapHandle destination = request.sprite.dstPmap;
    return destination && *destination && (*destination)->pixelSize == 16;
}

void DispatchColourEffect(const ColourEffectJumpTable& jump, SpriteScaling scaling,
                          const ColourEffectRequest& request) {
    // Both stay uninitialised until PrepareColourEffect returns true, so neither may be read after
    // a false.
    ColourEffectCoreArgs args;
    unsigned slot;
    if (PrepareColourEffect(request, scaling, &args, &slot)) jump[slot](args);
}

}  // namespace

void SetColourEffectLevels(const RGBAColor16* levels, ColourEffectCoreArgs* a) {
    a->redMul = a->greenMul = a->blueMul = a->brightMul = a->transLevel = 32;
    a->redAdd = a->greenAdd = a->blueAdd = a->brightAdd = 0;
    if (!levels) return;
    // A negative alpha level becomes a huge unsigned share. It is stored before the neutral test
    // below, so a sprite with neutral colours still fades.
    a->transLevel = uint32_t(int32_t(levels->alpha));
    if (levels->red == 32 && levels->green == 32 && levels->blue == 32) return;

    const ChannelFactors red = FactorsOfLevel(levels->red);
    const ChannelFactors green = FactorsOfLevel(levels->green);
    const ChannelFactors blue = FactorsOfLevel(levels->blue);
    a->redMul = red.mul, a->redAdd = red.add;
    a->greenMul = green.mul, a->greenAdd = green.add;
    a->blueMul = blue.mul, a->blueAdd = blue.add;
    // The per-channel factors stay set as well, because the generic core never reads the bright
    // pair and has to reach the same colours through them.
    if (levels->red == levels->green && levels->green == levels->blue) {
        // One multiply of the spread pixel levels all three channels.
        const uint32_t lift = red.add / 32;
        // The bright offset is added after the shift by 5, the channel offset before it, hence the
        // division by 32. Level 48 has add 512 and so lift 16, placed at bits 0, 10 and 21 for
        // blue, red and green.
        a->brightMul = red.mul;
        a->brightAdd = lift | lift << 10 | lift << 21;
    }
    if (a->colorIndex != -1) {
        // Levelled once here rather than per pixel; the core then gets no
        // level but the alpha level.
        const uint32_t c = uint32_t(a->colorIndex);
        // With red level 16 and the others at 32, 0x7C00 has red 31 x 16 >> 5 = 15 and becomes
        // 0x3C00. The result fits in 15 bits, so it can never turn into -1, the value that means
        // no colour.
        a->colorIndex = int32_t(ApplyFactors((c >> 10) & 31, red) << 10 | ApplyFactors((c >> 5) & 31, green) << 5 |
                                ApplyFactors(c & 31, blue));
        // Only the multipliers go back to neutral, as SlotOf looks at nothing else. Offsets may
        // remain, but PixelRule uses the colour in place of a levelled pixel.
        a->redMul = a->greenMul = a->blueMul = a->brightMul = 32;
    }
}

// Works on a local record and writes *args and *slot only at the end, so a false return leaves
// both untouched. The scale table is likewise built after the last test that can refuse the blit.
bool PrepareColourEffect(const ColourEffectRequest& request, SpriteScaling scaling, ColourEffectCoreArgs* args,
                         unsigned* slot) {
    SpriteBlitPlan plan;
    if (!PlanSpriteBlit(request.sprite, scaling, sizeof(uint16_t), &plan)) return false;
    const bool scaled = scaling == SpriteScaling::kScaled;
    if (scaled && !scaleTABLE) return false;

    // Zeroed because WalkAlphaPlane sets no alpha steps when there is no plane.
    ColourEffectCoreArgs a{};
    static_cast<SpriteCoreArgs<uint16_t>&>(a) = SpriteCoreWalk<uint16_t>(request.sprite, plan);
    FoldSpriteOptions(request.mode, request.colorIndex, request.lookupTable, &a);
    // Needs the final colorIndex, which decides whether the levels are applied here or by the
    // core, so it must follow the folding.
    SetColourEffectLevels(request.levels, &a);
    if (!WalkAlphaPlane(request.alphaPmap, plan, &a)) return false;
    if (scaled) {
        // The alpha cores read minifying entries as counts of source columns
        // and step the source and the alpha plane by them, so with a plane
        // the table is counted in single columns.
        BuildScaleTable(request.sprite.srcRect, &plan.dst, &plan.visible, request.sprite.quarterTurns,
                        a.alphaStart ? 1 : a.colStep, scaleTABLE, &a.vError);
    }
    *args = a;
    *slot = SlotOf(a);
    return true;
}

void CopySpriteRGB16(PixMapHandle srcPmap, PixMapHandle dstPmap, PixMapHandle maskPmap, const Rect* srcRect,
                     const Rect* dstRect, const Rect* clipRect, int32_t mode, int32_t colorIndex, const void* lookupTable,
                     const RGBAColor16* levels, uint8_t flipH, uint8_t flipV, int8_t quarterTurns, const Rect* maskRect,
                     PixMapHandle alphaPmap, const Rect* alphaRect) {
    // The braces fill the request by position. Several neighbouring fields share a type, so
    // reordering them in the struct would still compile but swap the arguments.
    DispatchColourEffect(CopySpriteRGB16Jump, SpriteScaling::kUnscaled,
                         ColourEffectRequest{{srcPmap, dstPmap, maskPmap, srcRect, dstRect, clipRect, flipH, flipV,
                                              quarterTurns, maskRect},
                                             mode, colorIndex, lookupTable, levels, alphaPmap});
}

void ScaleSpriteRGB16(PixMapHandle srcPmap, PixMapHandle dstPmap, PixMapHandle maskPmap, const Rect* srcRect,
                      const Rect* dstRect, const Rect* clipRect, int32_t mode, int32_t colorIndex, const void* lookupTable,
                      const RGBAColor16* levels, uint8_t flipH, uint8_t flipV, int8_t quarterTurns, const Rect* maskRect,
                      PixMapHandle alphaPmap, const Rect* alphaRect) {
    DispatchColourEffect(ScaleSpriteRGB16Jump, SpriteScaling::kScaled,
                         ColourEffectRequest{{srcPmap, dstPmap, maskPmap, srcRect, dstRect, clipRect, flipH, flipV,
                                              quarterTurns, maskRect},
                                             mode, colorIndex, lookupTable, levels, alphaPmap});
}

void TestSpriteRGB16(PixMapHandle srcPmap, PixMapHandle dstPmap, PixMapHandle maskPmap, const Rect* srcRect,
                     const Rect* dstRect, const Rect* clipRect, int32_t mode, int32_t colorIndex, const void* lookupTable,
                     const RGBAColor16* levels, uint8_t flipH, uint8_t flipV, int8_t quarterTurns, const Rect* maskRect,
                     PixMapHandle alphaPmap, const Rect* alphaRect) {
    // Preparation and slot are the same as for CopySpriteRGB16; only the table differs, so both
    // draw from identical arguments.
    DispatchColourEffect(TestSpriteRGB16Jump, SpriteScaling::kUnscaled,
                         ColourEffectRequest{{srcPmap, dstPmap, maskPmap, srcRect, dstRect, clipRect, flipH, flipV,
                                              quarterTurns, maskRect},
                                             mode, colorIndex, lookupTable, levels, alphaPmap});
}

void CopySpriteRGB(const ColourEffectRequest& request) {
    if (DrawsAtSixteenBits(request))
        DispatchColourEffect(CopySpriteRGB16Jump, SpriteScaling::kUnscaled, request);
}
void ScaleSpriteRGB(const ColourEffectRequest& request) {
    if (DrawsAtSixteenBits(request))
        DispatchColourEffect(ScaleSpriteRGB16Jump, SpriteScaling::kScaled, request);
}

