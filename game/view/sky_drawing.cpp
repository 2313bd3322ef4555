/*
 * Paints distant scenery, stars, sun and moon into buildPMAP, over a sky that is already there.
 * DrawSunMoon sets the order: it keeps part of the frame in skyTempPMAP, draws the stars and
 * bodies, then uses the kept part to put the mountains back in front or to haze the tree. After
 * each star or body, DrawSkyAlpha lays the matching part of the sky picture over it. The mountain
 * strip and the tree share skyTempPMAP, which works because a level has a single scenery kind.
 */
#include "game/view/sky_drawing.h"

#include "engine/blit/blit_pixel_formats.h"
#include "engine/blit/colour_effect_dispatch.h"
#include "engine/blit/sprite_blitter.h"
#include "engine/core/call_trace.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "game/core/camera.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/view_rects.h"
#include "game/core/picture_rects.h"
#include "game/core/pools.h"
#include "game/core/work_pixmaps.h"
#include "game/screens/end_water.h"
#include "game/screens/preferences.h"
#include "game/screens/copy_scale_sprite.h"
#include "game/view/cross_fade.h"
#include "game/view/day_night.h"
#include "game/view/scroll_layer.h"
#include "game/view/sky_roles.h"
#include "platform/toolkit/drawing.h"
#include "platform/toolkit/rects.h"

Rect oldMazePict;

namespace {

constexpr uint8_t kMountainStrip = 2, kGiantTree = 3, kEndWater = 4;
constexpr int16_t kStripFadeRows = 40;  // the strip's top rows, drawn see-through white skipped

SkyMap& Sky() { return mainLEVEL.skyMap; }

int16_t Width(const Rect& r) { return int16_t(r.right - r.left); }
int16_t Height(const Rect& r) { return int16_t(r.bottom - r.top); }

// A picture drawn over the frame: through the level's cached layers on the
// game screen, straight into the frame elsewhere.
void DrawOverFrame(const ColourEffectRequest& request) {
    if (gamePLAY)
        mainLEVEL.CopyTempSpriteRGB(request, 0, nullptr, 0);
    else
        CopySpriteRGB(request);
}

// The frame under the mountain strip, kept before the sky objects are drawn;
// whether the strip was drawn this frame and where.
struct StripSave {
    bool drawn = false;
    Rect onScreen{};  // S: the strip's rows of the frame
    Rect saved{};     // R: where they are kept in skyTempPMAP
};

StripSave DrawMountainStrip() {
    StripSave save;
    const Rect& strip = levelEXTRA.stripRect;
    const int16_t width = Width((*backStripPMAP)->bounds), height = Height(strip);
    // The width comes from the strip picture and the height from the level. On this early return
    // drawn stays false, which tells DrawSunMoon that skyTempPMAP holds nothing to restore.
    if (!Sky().skyObjects || mainLEVEL.levelRect.bottom <= mountainsLOC || height <= 0) return save;
    QuickRGBA16 halfSeen(32, 32, 32, 16);
    const Rect topSource{0, 0, kStripFadeRows, width};
    const Rect topDest{mountainsLOC, 0, int16_t(mountainsLOC + kStripFadeRows), width};
    DrawOverFrame({.sprite = {.srcPmap = backStripPMAP, .dstPmap = buildPMAP, .srcRect = &topSource,
                              .dstRect = &topDest, .clipRect = &viewRECT},
                   .mode = 1,
                   .levels = halfSeen});
    // The rest continues where the top rows end, in the picture and on the screen alike. With
    // mountainsLOC 300 and a height of 200, the top fills rows 300 to 339 and the rest 340 to 499.
    // Only the top uses mode 1.
    const Rect restSource{kStripFadeRows, 0, height, width};
    const Rect restDest{int16_t(mountainsLOC + kStripFadeRows), 0, int16_t(mountainsLOC + height), width};
    DrawOverFrame({.sprite = {.srcPmap = backStripPMAP, .dstPmap = buildPMAP, .srcRect = &restSource,
                              .dstRect = &restDest, .clipRect = &viewRECT},
                   .levels = halfSeen});
    // Saved and restored at the strip's own height, so that a strip picture
    // of any height comes back unscaled.
    save.onScreen = Rect{mountainsLOC, 0, int16_t(mountainsLOC + height), width};
    save.saved = Rect{0, 0, height, width};
    // Must come after both draws and before the stars: what is kept is the sky with the
    // half-strength strip already on it, so restoring it needs no second blend.
    CopyBits(*buildPMAP, *skyTempPMAP, &save.onScreen, &save.saved, 0, nullptr);
    save.drawn = true;
    return save;
}

// Where the giant tree stands on the screen: its frame's size, centred on
// its position shifted by its parallax offset.
Rect TreePlace() {
    const Rect& frame = TREE.base.CurrentFrame()->rect;
    // With posH 100, a parallax offset of -20 and a frame 200 wide, left is 100 - 20 - 100 + 320 =
    // 300 and right is 500. The top is fixed at screen row 0.
    const int16_t left = int16_t(TREE.posH + sky::ParallaxOffset(TREE) - Width(frame) / 2 + 320);
    return Rect{0, left, Height(frame), int16_t(left + Width(frame))};
}

void DrawStars() {
    // The stars' own rectangles fit a horizon of 440; a horizon of 460 draws them 20 pixels lower.
    // The shift is applied to a copy, so it does not add up from frame to frame.
    const int16_t lowered = int16_t(Sky().horizon - 440);
    PixMapHandle alpha = GetPixMapAlpha(skyStuffPMAP);
    // The counter is a global, not a local, and ends at -1. Counting down puts lower-numbered
    // stars on top where two overlap.
    for (starNum = 49; starNum >= 0; starNum--) {
        SpriteVT& star = STAR[starNum];
        if (!star.base.on) continue;
        Rect dest = star.base.rect;
        OffsetRect(&dest, 0, lowered);
        DrawOverFrame({.sprite = {.srcPmap = skyStuffPMAP,
                                  .dstPmap = buildPMAP,
                                  .srcRect = &starPICT[sky::PictureIndex(star)],
                                  .dstRect = &dest,
                                  .clipRect = &viewRECT},
                       .levels = &star.color,
                       .alphaPmap = alpha});
        // Takes the shifted rectangle, not the star's own, so that the sky laid back matches the
        // place where the star was just drawn.
        DrawSkyAlpha(&dest);
    }
}

void DrawSunAndMoon() {
    PixMapHandle alpha = GetPixMapAlpha(skyStuffPMAP);
    for (SpriteVT& body : SUNMOON) {
        if (!body.base.on) continue;
        DrawOverFrame({.sprite = {.srcPmap = skyStuffPMAP, .dstPmap = buildPMAP,
                                  .srcRect = &body.base.CurrentFrame()->rect, .dstRect = &body.base.rect,
                                  .clipRect = &viewRECT},
                       .alphaPmap = alpha});
        DrawSkyAlpha(&body.base.rect);
    }
}

// One piece of the sky picture at its place on the screen, its alpha
// re-blended first when the time-of-day pictures have alphas of their own.
void DrawSkyPiece(const Rect& piece, int16_t h, int16_t v) {
    SkyMap& sky = Sky();
    // DrawSkyAlpha passes all four of its pieces without looking at them; the ones it did not need
    // are empty and stop here, before any blend or draw.
    if (piece.right <= piece.left || piece.bottom <= piece.top) return;
    PixMapHandle alpha = sky.backAlphaMap;
    if (sky.transitionAlpha) {
        // Blending the piece itself is enough: a full blend writes each of
        // its pixels once, anchored at the piece, with the current fade.
        BlendSprite_8(sky.alphaMap[prevSkyNum], sky.alphaMap[nextSkyNum], alpha, &piece, &piece, &piece, &viewRECT,
                      skyFade, 1);
    } else {
        // Without time-of-day alphas there is nothing to blend, and the first map is used as it is
        // instead of backAlphaMap.
        alpha = sky.alphaMap[0];
    }
    const Rect dest{v, h, int16_t(v + Height(piece)), int16_t(h + Width(piece))};
    DrawOverFrame({.sprite = {.srcPmap = scenePMAP, .dstPmap = buildPMAP, .srcRect = &piece, .dstRect = &dest,
                              .clipRect = &viewRECT},
                   .alphaPmap = alpha});
}

}  // namespace

void DrawSkyAlpha(const Rect* rect) {
    SkyMap& sky = Sky();
    if (!sky.alphaLoaded[0]) return;
    // Fetched on first use and kept in the level's sky map for later calls.
    if (!sky.backAlphaMap) sky.backAlphaMap = GetPixMapAlpha(scenePMAP);
    const int16_t width = Width(*rect), height = Height(*rect);
    Rect piece = *rect;
    // Turns screen coordinates into picture coordinates. The drift is held in 1/256 pixel: a
    // driftPosH of 2560 moves the piece 10 pixels to the right in the picture.
    OffsetRect(&piece, int16_t(sky.driftPosH / 256), int16_t(sky.driftPosV / 256));
    const Rect& picture = sky.pictRect;
    const bool wraps = picture.right > picture.left && picture.bottom > picture.top;
    if (wraps && sky.skyWidth > 0 && sky.skyHeight > 0) {
        // Brings the piece back into one repeat of the picture while keeping its size: with
        // skyWidth 1000, a piece from 2300 to 2350 becomes 300 to 350. Right and bottom are
        // rebuilt from the new left and top, since a remainder of their own could fall before
        // them.
        piece.left = int16_t(piece.left % sky.skyWidth);
        piece.right = int16_t(piece.left + width);
        piece.top = int16_t(piece.top % sky.skyHeight);
        piece.bottom = int16_t(piece.top + height);
    }
    // Up to four pieces: the piece cut at the picture's right and bottom
    // edges, the overhangs taken from the picture's left and top.
    Rect pieces[4] = {piece, {}, {}, {}};
    // Example with the picture's right edge and skyWidth both 1000: a piece from 980 to 1030 is
    // cut to 980 to 1000, and the second piece takes 0 to 30.
    if (wraps && piece.right > picture.right) {
        pieces[0].right = picture.right;
        pieces[1] = Rect{piece.top, int16_t(picture.right - sky.skyWidth), piece.bottom,
                         int16_t(piece.right - sky.skyWidth)};
    }
    // Has to follow the horizontal cut, because the lower piece copies the left and right of
    // pieces[0] as already trimmed.
    if (wraps && piece.bottom > picture.bottom) {
        pieces[0].bottom = picture.bottom;
        pieces[2] = Rect{int16_t(picture.bottom - sky.skyHeight), pieces[0].left,
                         int16_t(piece.bottom - sky.skyHeight), pieces[0].right};
        // Cut both ways, the piece also needs a corner. It is built from the lower piece's rows
        // and the right-hand piece's columns, and the right-hand piece, still at full height, is
        // then trimmed to the picture's bottom.
        if (pieces[1].right > pieces[1].left) {
            pieces[3] = Rect{pieces[2].top, pieces[1].left, pieces[2].bottom, pieces[1].right};
            pieces[1].bottom = picture.bottom;
        }
    }
    const int16_t h0 = rect->left, v0 = rect->top;
    // The overhangs start on the screen where the first piece ends: if that one is 20 wide at h0
    // 100, the next is drawn at 120, leaving no gap.
    const int16_t h1 = int16_t(h0 + Width(pieces[0])), v1 = int16_t(v0 + Height(pieces[0]));
    DrawSkyPiece(pieces[0], h0, v0);
    DrawSkyPiece(pieces[1], h1, v0);
    DrawSkyPiece(pieces[2], h0, v1);
    DrawSkyPiece(pieces[3], h1, v1);
}

void DrawSunMoon() {
    TraceCall("DrawSunMoon");
    if (!PREFS.skyObjects) return;
    const uint8_t kind = levelEXTRA.sceneryKind;
    StripSave strip;
    Rect treePlace{};
    // Both scenery branches run before the stars, so that skyTempPMAP receives a frame without
    // stars, sun or moon in it.
    if (gamePLAY && kind == kMountainStrip) strip = DrawMountainStrip();
    if (gamePLAY && kind == kGiantTree && TREE.base.on) {
        treePlace = TreePlace();
        const Rect kept{0, 0, Height(treePlace), Width(treePlace)};
        // Keeps the plain sky behind the tree, moved to the top left corner of skyTempPMAP. The
        // haze further down reads it from there.
        CopyBits(*buildPMAP, *skyTempPMAP, &treePlace, &kept, 0, nullptr);
    }
    if (Sky().transitions) {
        DrawStars();
        DrawSunAndMoon();
    }
    // The strip comes after the sun and moon and before the tree, so it covers the former and
    // stands behind the latter. It is drawn even when the tree is off or the sky has no
    // transitions.
    if (gamePLAY && kind == kGiantTree) {
        DrawBackStripFade();
        // The same TREE.base.on test as above guarantees that treePlace and the kept sky were
        // filled in this call.
        if (Sky().transitions && TREE.base.on) {
            const Rect& frame = TREE.base.CurrentFrame()->rect;
            DrawOverFrame({.sprite = {.srcPmap = forePMAP, .dstPmap = buildPMAP, .srcRect = &frame,
                                      .dstRect = &treePlace, .clipRect = &viewRECT},
                           .alphaPmap = GetPixMapAlpha(forePMAP)});
            if (TREE.color.alpha > 0) {
                // The kept sky over the tree's opaque pixels, at haze / 32.
                const Rect kept{0, 0, Height(treePlace), Width(treePlace)};
                CopySpriteRGB({.sprite = {.srcPmap = skyTempPMAP, .dstPmap = buildPMAP, .maskPmap = forePMAP,
                                          .srcRect = &kept, .dstRect = &treePlace, .clipRect = &mainRECT,
                                          .maskRect = &frame},
                               .mode = 16,
                               .levels = &TREE.color});
            }
        }
    }
    if (gamePLAY && kind == kEndWater) DrawEndWater(1);
    // Without transitions no star, sun or moon was drawn over the strip, so there is nothing to
    // restore. The strip picture serves as the mask; the kept rows start at 0, 0 as its own do, so
    // one rectangle fits both.
    if (gamePLAY && kind == kMountainStrip && Sky().transitions && strip.drawn)
        CopySprite(skyTempPMAP, buildPMAP, backStripPMAP, &strip.saved, &strip.onScreen, &mainRECT, 16, -1, nullptr,
                   nullptr, 0, 0, 0, &strip.saved);
}

void DrawBackStripFade() {
    backSCROLL.ScrollTo(mainLEVEL.viewH / 8);
    Rect squashed = backSCROLL.sourceBounds;
    // The strip loses one row for every 8 of mountainsOffset: at 80 it is 168 - 10 = 158 rows
    // high.
    squashed.bottom = int16_t(squashed.top + 168 - mountainsOffset / 8);
    // Scaling is repeated only when the height changes; otherwise the strip left in savePMAP by an
    // earlier frame is used again. Anything else that writes to savePMAP must therefore also reset
    // oldMazePict.
    if (squashed.bottom != oldMazePict.bottom) {
        if (PREFS.smoothScaling)
            CopyBits(*backStripPMAP, *savePMAP, &backSCROLL.sourceBounds, &squashed, 64, nullptr);
        else
            CopyScaleSprite(backStripPMAP, savePMAP, nullptr, &backSCROLL.sourceBounds, &squashed,
                            &backSCROLL.sourceBounds, 0, -1, nullptr, nullptr, 0, 0, 0, nullptr);
        oldMazePict = squashed;
    }
    QuickRGBA16 threeQuarters(32, 32, 32, 24);
    // ScrollTo has to run first, as the strip is drawn in two parts, each source rectangle with
    // the destination of the same index.
    for (int k = 0; k < 2; k++) {
        Rect dest = backSCROLL.destStrip[k];
        // With no tree standing on it, the strip sits 10 pixels lower. Only the local copy moves,
        // not the scroll layer's rectangle.
        if (!TREE.base.on) OffsetRect(&dest, 0, 10);
        DrawOverFrame({.sprite = {.srcPmap = savePMAP, .dstPmap = buildPMAP, .srcRect = &backSCROLL.sourceStrip[k],
                                  .dstRect = &dest, .clipRect = &viewRECT},
                       .levels = threeQuarters,
                       .alphaPmap = GetPixMapAlpha(backStripPMAP)});
    }
}
