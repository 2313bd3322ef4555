/*
 * Draws sprite frames for the object drawers and chooses, by the global shadowMode, between the
 * frame itself and its shadow. DrawSprite, DrawSpriteAlpha and DrawSpriteFadeShadow only fill in
 * defaults and end in DrawSpriteAlphaShadow, which makes the choice; DrawScaleSprite and
 * DrawSprite2 make it themselves. Silhouettes share DrawSilhouette, except for the mirrored shadow
 * of DrawSprite2. Each shadow overwrites the global shadowRect, so its value lasts only until the
 * next one.
 */
#include "game/view/sprite_draw_wrappers.h"

#include <utility>

#include "engine/blit/colour_effect_dispatch.h"
#include "game/core/globals.h"
#include "game/view/shadow_mode.h"
#include "platform/toolkit/rects.h"

namespace {

constexpr int8_t kShadowAlpha = 16;  // half strength
// Skip the source's transparent pixels and draw only where the composed
// scenery mask is opaque.
constexpr int32_t kSilhouetteMode = 17;

// The silhouette of every wrapper: the frame in black at `alpha`, moved by
// the shadow offset into shadowRect and drawn through the level's cached
// scenery with the mask layers' stairs, floors and walls cut out. The
// layered copy draws 1:1, so a frame of another size than the destination
// shows at its natural size, centred on shadowRect and cut to it.
void DrawSilhouette(PixMapHandle src, PixMapHandle dst, const Rect* srcRect, const Rect* dstRect, const Rect* clip,
                    uint8_t flipH, uint8_t flipV, int8_t turns, const Rect* maskRect, PixMapHandle alphaMap,
                    int8_t alpha) {
    shadowRect = *dstRect;
    OffsetRect(&shadowRect, shadOffsH, shadOffsV);
    auto width = int16_t(srcRect->right - srcRect->left), height = int16_t(srcRect->bottom - srcRect->top);
    // An odd number of quarter turns lays the frame on its side: 20 by 40 covers 40 by 20 on the
    // screen, and the centring below needs the size as drawn.
    if (turns & 1) std::swap(width, height);
    // Half the difference goes on each side. For a shadow rectangle from 106 to 166, a frame 40
    // wide starts at 106 + 10 = 116. A frame 100 wide starts at 106 - 20 = 86, and the cut below
    // removes what sticks out on both sides.
    const auto left = int16_t(shadowRect.left + (shadowRect.right - shadowRect.left - width) / 2);
    const auto top = int16_t(shadowRect.top + (shadowRect.bottom - shadowRect.top - height) / 2);
    const Rect natural{top, left, int16_t(top + height), int16_t(left + width)};
    // The caller's clip can only narrow the shadow's rectangle, never widen it; without a clip the
    // rectangle alone is the limit.
    Rect cut = shadowRect;
    if (clip) SectRect(&cut, clip, &cut);
    // The alpha passes through uint8_t before it is widened, so that a negative int8_t is not
    // sign-extended: -1 arrives as 255, not 65535. The mask layers and table go in as separate
    // arguments after the request, and are what keeps the shadow off stairs, floors and walls.
    mainLEVEL.CopyTempSpriteRGB({.sprite = {.srcPmap = src,
                                            .dstPmap = dst,
                                            .srcRect = srcRect,
                                            .dstRect = &natural,
                                            .clipRect = &cut,
                                            .flipH = flipH,
                                            .flipV = flipV,
                                            .quarterTurns = turns,
                                            .maskRect = maskRect},
                                 .mode = kSilhouetteMode,
                                 .colorIndex = 0,
                                 .levels = QuickRGBA16(32, 32, 32, uint16_t(uint8_t(alpha))),
                                 .alphaPmap = alphaMap},
                                maskLAYERS, maskTABLE, 1);
}

}  // namespace

void DrawSprite(PixMapHandle src, PixMapHandle dst, PixMapHandle mask, const Rect* srcRect, const Rect* dstRect,
                const Rect* clip, int32_t mode, int32_t colorIndex, const void* table, const RGBAColor16* levels,
                uint8_t flipH, uint8_t flipV, int8_t turns) {
    // In the normal pass the shadow alpha has no effect, so this one call serves both passes.
    DrawSpriteFadeShadow(src, dst, mask, srcRect, dstRect, clip, mode, colorIndex, table, levels, flipH, flipV,
                         turns, kShadowAlpha);
}

void DrawSpriteAlpha(PixMapHandle src, PixMapHandle dst, PixMapHandle mask, const Rect* srcRect,
                     const Rect* dstRect, const Rect* clip, int32_t mode, int32_t colorIndex, const void* table,
                     const RGBAColor16* levels, uint8_t flipH, uint8_t flipV, int8_t turns, const Rect* maskRect,
                     PixMapHandle alphaMap) {
    // A faded sprite casts a fainter shadow, never a darker one.
    const int8_t alpha = levels && levels->alpha <= 15 ? levels->alpha : kShadowAlpha;
    DrawSpriteAlphaShadow(src, dst, mask, srcRect, dstRect, clip, mode, colorIndex, table, levels, flipH, flipV,
                          turns, maskRect, alphaMap, alpha);
}

void DrawSpriteFadeShadow(PixMapHandle src, PixMapHandle dst, PixMapHandle mask, const Rect* srcRect,
                          const Rect* dstRect, const Rect* clip, int32_t mode, int32_t colorIndex,
                          const void* table, const RGBAColor16* levels, uint8_t flipH, uint8_t flipV, int8_t turns,
                          int8_t shadowAlpha) {
    // The two nulls stand for the mask rectangle and the alpha plane, which callers of this form
    // do not have.
    DrawSpriteAlphaShadow(src, dst, mask, srcRect, dstRect, clip, mode, colorIndex, table, levels, flipH, flipV,
                          turns, nullptr, nullptr, shadowAlpha);
}

void DrawSpriteAlphaShadow(PixMapHandle src, PixMapHandle dst, PixMapHandle mask, const Rect* srcRect,
                           const Rect* dstRect, const Rect* clip, int32_t mode, int32_t colorIndex,
                           const void* table, const RGBAColor16* levels, uint8_t flipH, uint8_t flipV,
                           int8_t turns, const Rect* maskRect, PixMapHandle alphaMap, int8_t shadowAlpha) {
    // The single test for the four unscaled wrappers. The silhouette gets neither mask nor levels,
    // so a drawer's tint or flash does not colour its shadow; flips, turns and alpha plane are
    // passed on, so the outline follows the frame.
    if (shadowMode) {
        DrawSilhouette(src, dst, srcRect, dstRect, clip, flipH, flipV, turns, maskRect, alphaMap, shadowAlpha);
        return;
    }
    CopySpriteRGB16(src, dst, mask, srcRect, dstRect, clip, mode, colorIndex, table, levels, flipH, flipV, turns,
                    maskRect, alphaMap, nullptr);
}

void DrawScaleSprite(PixMapHandle src, PixMapHandle dst, PixMapHandle mask, const Rect* srcRect,
                     const Rect* dstRect, const Rect* clip, int32_t mode, int32_t colorIndex, const void* table,
                     const RGBAColor16* levels, uint8_t flipH, uint8_t flipV, int8_t turns, const Rect* maskRect,
                     PixMapHandle alphaMap) {
    if (shadowMode) {
        // The mask rectangle and alpha plane are left out here, unlike in DrawSpriteAlphaShadow,
        // so this silhouette is shaped by the source frame alone, at the fixed alpha.
        DrawSilhouette(src, dst, srcRect, dstRect, clip, flipH, flipV, turns, nullptr, nullptr, kShadowAlpha);
        return;
    }
    CopyScaleSpriteRGB(src, dst, mask, srcRect, dstRect, clip, mode, colorIndex, table, levels, flipH, flipV, turns,
                       maskRect, alphaMap, nullptr);
}

void DrawSprite2(PixMapHandle src, PixMapHandle dst, PixMapHandle mask, const Rect* srcRect, const Rect* dstRect,
                 const Rect* clip, int32_t mode, int32_t colorIndex, const void* table, const RGBAColor16* levels,
                 uint8_t flipH, uint8_t flipV, int8_t turns) {
    if (!shadowMode) {
        CopyScaleSpriteRGB(src, dst, mask, srcRect, dstRect, clip, mode, colorIndex, table, levels, flipH, flipV,
                           turns, nullptr, nullptr, nullptr);
        return;
    }
    const auto height = int16_t(dstRect->bottom - dstRect->top);
    shadowRect = *dstRect;
    // For a sprite from row 100 to 160 the height is 60: the shadow starts at 158 and, at half
    // height, ends at 188. Left and right stay those of the sprite, so it is squashed only
    // vertically.
    OffsetRect(&shadowRect, 0, int16_t(height - 2));
    shadowRect.bottom = int16_t(shadowRect.top + height / 2);
    // The vertical flip is inverted, not just set, so a frame already drawn upside down casts an
    // upright shadow and the two still mirror each other. Calling CopyScaleSpriteRGB directly
    // matters: it does not test shadowMode, whereas DrawScaleSprite would turn this into an
    // ordinary silhouette.
    CopyScaleSpriteRGB(src, dst, nullptr, srcRect, &shadowRect, clip, 1, 0, nullptr, QuickRGBA16(32, 32, 32, 16),
                       flipH, uint8_t(flipV ? 0 : 1), turns, nullptr, nullptr, nullptr);
}

void CopyScaleSpriteRGB(PixMapHandle src, PixMapHandle dst, PixMapHandle mask, const Rect* srcRect,
                        const Rect* dstRect, const Rect* clip, int32_t mode, int32_t colorIndex, const void* table,
                        const RGBAColor16* levels, uint8_t flipH, uint8_t flipV, int8_t turns,
                        const Rect* maskRect, PixMapHandle alphaMap, const Rect* alphaRect) {
    int16_t width = int16_t(srcRect->right - srcRect->left), height = int16_t(srcRect->bottom - srcRect->top);
    if (turns & 1) std::swap(width, height);
    // Compared after the exchange: a 20 by 40 frame turned once into a 40 by 20 destination counts
    // as the same size and is copied unscaled. Both blitters take the same arguments, so only the
    // function differs.
    const bool sameSize =
        width == dstRect->right - dstRect->left && height == dstRect->bottom - dstRect->top;
    (sameSize ? CopySpriteRGB16 : ScaleSpriteRGB16)(src, dst, mask, srcRect, dstRect, clip, mode, colorIndex, table,
                                                    levels, flipH, flipV, turns, maskRect, alphaMap, alphaRect);
}
