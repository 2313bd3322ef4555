// Drawing a layer only where the opaque layers drawn over it leave it
// showing. A layer whose every covered pixel is overwritten, whatever lay
// there, need not be drawn there: skipping it gives the same pixels and
// spares the software renderer the fill.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/rect_f.h"

// Window pixels, origin bottom left as the GL counts them; left and bottom
// inclusive, right and top exclusive.
struct WindowBox {
    int32_t left = 0, bottom = 0, right = 0, top = 0;
    bool Empty() const { return right <= left || top <= bottom; }
    bool operator==(const WindowBox&) const = default;
};

// The window pixels that lie wholly inside the rectangle of the game's
// coordinates, as the model-view matrix and the viewport place it, less a
// pixel all round so that rounding never reaches past its edge; empty when
// nothing does.
WindowBox WindowPixelsInside(const RectF& rect);

// The window pixels that the rectangle of the game's coordinates reaches
// into, and a pixel more all round, within the viewport; empty when none.
WindowBox WindowPixelsTouching(const RectF& rect);

// The same as WindowPixelsInside for each rectangle, empty ones left out.
std::vector<WindowBox> WindowBoxesInside(const std::vector<RectF>& rects);

// The parts of `whole` outside every cover, as disjoint boxes, band by band
// from the bottom.
std::vector<WindowBox> UncoveredParts(const WindowBox& whole, const std::vector<WindowBox>& covers);

// Runs `draw` once for each part of the current scissor box (the viewport
// when scissoring is off) that no cover hides, clipped to it; without
// covers, once as it is. The scissor box and test are restored after.
void DrawUncovered(const std::vector<WindowBox>& covers, const std::function<void()>& draw);

// Runs `draw` clipped to the box as well as to the current scissor box (the
// viewport when scissoring is off); not at all when they share no pixel.
// The scissor box and test are restored after.
void DrawWithin(const WindowBox& box, const std::function<void()>& draw);
