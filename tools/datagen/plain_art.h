// Plain pictures for the sample data: boxes of one colour on a canvas,
// saved as the PNG pictures the game reads, with the alpha companion of a
// sheet derived from its art.
#pragma once

#include <cstdint>
#include <string>

#include "hero_poses.h"
#include "platform/types.h"

struct Colour {
    uint8_t red, green, blue, alpha;
};

// On the sheets white is see-through; opaque art keeps every channel at
// 0xE0 or below so that no pixel of it turns white at 5 bits a channel.
constexpr Colour kSeeThrough{0xFF, 0xFF, 0xFF, 0xFF};
// A GL picture's empty pixels.
constexpr Colour kClear{0, 0, 0, 0};

Canvas FilledCanvas(int16_t width, int16_t height, Colour colour);
// The box, clipped to the canvas.
void FillBox(Canvas& canvas, const Rect& box, Colour colour);
// A box of `colour` with a one-pixel border of `border`.
void FramedBox(Canvas& canvas, const Rect& box, Colour colour, Colour border);
// The ellipse centred on (h, v) with the given radii, clipped to `clip`.
void FillEllipse(Canvas& canvas, const Rect& clip, int h, int v, int radiusH, int radiusV, Colour colour);
// The triangle of the three points, clipped to the canvas.
void FillTriangle(Canvas& canvas, Point a, Point b, Point c, Colour colour);
// The drop shadow of a dialog whose picture is `width` x `height`, drawn at
// `scale` picture pixels a view pixel. The screens stretch a dialog's shadow
// picture over the dialog moved right and down and grown by kShadowFade view
// pixels on every side: the shadow's dark core (`alpha`) is then the
// dialog's own size and the kShadowFade around it fade out, a shadow that
// peeks out below and to the right instead of a block wider than the dialog.
constexpr int kShadowFade = 24;
Canvas DropShadow(int16_t width, int16_t height, float scale, uint8_t alpha);
// A colour of the art, told apart by n.
Colour ArtColour(int n);

bool SaveCanvas(const Canvas& canvas, const std::string& path);
// The gray alpha picture of a sheet: 255 where the art is, 0 where it is
// see-through.
bool SaveAlphaOf(const Canvas& canvas, const std::string& path);
