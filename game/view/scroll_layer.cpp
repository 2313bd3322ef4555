/*
 * Turns a horizontal position into two source and two destination rectangles that together show a
 * wrapping window onto a picture. Init, Scroll and ScrollTo all end in Place, which rebuilds the
 * strips, so sourceBounds and destination must be filled in first. DrawScrollingForeground
 * repositions foreSCROLL from the view before it blits both strips. The torches use none of this
 * and are drawn from their own pool.
 */
#include "game/view/scroll_layer.h"

#include "engine/blit/sprite_blitter.h"
#include "engine/core/call_trace.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "game/core/globals.h"
#include "game/core/view_rects.h"
#include "game/core/pools.h"
#include "game/core/work_pixmaps.h"
#include "game/view/sprite_draw_wrappers.h"

ScrollLayer backSCROLL, foreSCROLL;

void ScrollLayer::Init(int16_t start) {
    // Place needs the width, so it is set before the Scroll by zero that builds the first strips.
    width = int16_t(destination.right - destination.left);
    position = start;
    Scroll(0, 0);
}

void ScrollLayer::Scroll(int16_t amount, uint8_t absolute) {
    if (absolute) {
        ScrollTo(amount);
        return;
    }
    position = int16_t(position - amount);
    Place();
}

void ScrollLayer::ScrollTo(int32_t to) {
    // Absolute positions repeat every 640, whatever the source's width.
    while (to > 639) to -= 640;
    // 1500 comes down to 220. A negative position passes the loop unchanged and is left to Place.
    position = int16_t(to);
    Place();
}

void ScrollLayer::Place() {
    const int16_t sourceWidth = int16_t(sourceBounds.right - sourceBounds.left);
    // One source width is added or taken at most, so the position must lie within one width of the
    // bounds. A position exactly on the right edge stays: the first strip is then empty and the
    // second fills the window.
    if (position > sourceBounds.right) position = int16_t(position - sourceWidth);
    if (position < sourceBounds.left) position = int16_t(position + sourceWidth);
    Rect& first = sourceStrip[0];
    Rect& second = sourceStrip[1];
    first = Rect{sourceBounds.top, position, sourceBounds.bottom, int16_t(position + width)};
    // Must come before the cut below, as it measures how far the first strip overshoots. With a
    // source of 0 to 800, a 640 window at 300 reaches 940: the first strip becomes 300 to 800, the
    // second 0 to 140.
    second = Rect{sourceBounds.top, sourceBounds.left, sourceBounds.bottom,
                  int16_t(sourceBounds.left + (first.right - sourceBounds.right))};
    if (first.right > sourceBounds.right) first.right = sourceBounds.right;
    destStrip[0] = Rect{destination.top, destination.left, destination.bottom,
                        int16_t(destination.left + (first.right - first.left))};
    destStrip[1] = Rect{destination.top, int16_t(destination.right - (second.right - second.left)),
                        destination.bottom, destination.right};
}

void DrawScrollingForeground() {
    TraceCall("DrawScrollingForeground");
    if (!levelEXTRA.scrollForeground) return;
    // Multiplying in 32 bits before dividing keeps the precision and avoids overflow. A view at
    // 600 gives 800, which wraps to 160.
    foreSCROLL.ScrollTo(int32_t(mainLEVEL.viewH) * 4 / 3);
    for (int k = 0; k < 2; k++)
        CopySprite(scrollPMAP, buildPMAP, nullptr, &foreSCROLL.sourceStrip[k], &foreSCROLL.destStrip[k], &mainRECT,
                   1, -1, nullptr, nullptr, 0, 0, 0, nullptr);
}

void DrawTorches(const Rect* clip) {
    TraceCall("DrawTorches");
    for (torchNum = 7; torchNum >= 0; torchNum--) {
        SpriteVT& torch = TORCH[torchNum];
        if (!torch.base.on) continue;
        // The torches' sheet is only looked up for a torch that is lit: a
        // room without torches may have none loaded.
        const Rect source = torch.base.CurrentFrame()->rect;
        CopyScaleSpriteRGB(torchPMAP, buildPMAP, nullptr, &source, &torch.base.drawRect, clip, 0, -1, nullptr,
                           nullptr, 0, 0, 0, nullptr, GetPixMapAlpha(torchPMAP), nullptr);
    }
}
