/*
 * Draws flat shapes into a canvas of four bytes a pixel, red, green, blue and alpha, and saves it
 * as PNG. The shapes end in FillBox, which clips to the canvas and replaces pixels without
 * blending, so whatever is drawn last wins. The colour picture and its alpha mask are saved by
 * separate calls.
 */
#include "plain_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/pixels/png_images.h"

Canvas FilledCanvas(int16_t width, int16_t height, Colour colour) {
    Canvas canvas(width, height);
    FillBox(canvas, Rect{0, 0, height, width}, colour);
    return canvas;
}

// Right and bottom are exclusive, and an empty or inverted box draws nothing. A box from -3 to 5
// across fills columns 0 to 4.
void FillBox(Canvas& canvas, const Rect& box, Colour colour) {
    for (int v = std::max<int>(box.top, 0); v < std::min<int>(box.bottom, canvas.height); v++)
        for (int h = std::max<int>(box.left, 0); h < std::min<int>(box.right, canvas.width); h++) {
            uint8_t* pixel = &canvas.pixels[(size_t(v) * size_t(canvas.width) + size_t(h)) * 4];
            pixel[0] = colour.red;
            pixel[1] = colour.green;
            pixel[2] = colour.blue;
            pixel[3] = colour.alpha;
        }
}

// The inner box overwrites the border colour, leaving a frame one pixel wide. A box two pixels
// wide or less is all border.
void FramedBox(Canvas& canvas, const Rect& box, Colour colour, Colour border) {
    FillBox(canvas, box, border);
    FillBox(
        canvas,
        Rect{int16_t(box.top + 1), int16_t(box.left + 1), int16_t(box.bottom - 1), int16_t(box.right - 1)},
        colour);
}

void FillEllipse(Canvas& canvas, const Rect& clip, int h, int v, int radiusH, int radiusV, Colour colour) {
    for (int y = -radiusV; y <= radiusV; y++)
        for (int x = -radiusH; x <= radiusH; x++) {
            // The ellipse equation multiplied out to stay in integers. With radii 4 and 2 the
            // limit is 64: x = 3, y = 1 gives 36 + 16 = 52 and is drawn, x = 4, y = 1 gives 80 and
            // is not.
            if (x * x * radiusV * radiusV + y * y * radiusH * radiusH > radiusH * radiusH * radiusV * radiusV)
                continue;
            const int ph = h + x, pv = v + y;
            if (ph < clip.left || ph >= clip.right || pv < clip.top || pv >= clip.bottom) continue;
            FillBox(canvas, Rect{int16_t(pv), int16_t(ph), int16_t(pv + 1), int16_t(ph + 1)}, colour);
        }
}

void FillTriangle(Canvas& canvas, Point a, Point b, Point c, Colour colour) {
    // Twice the signed area of (p, q, r): its sign tells the side of p-q that r is on.
    const auto side = [](Point p, Point q, int h, int v) {
        return (q.h - p.h) * (v - p.v) - (q.v - p.v) * (h - p.h);
    };
    const int top = std::max(0, int(std::min({a.v, b.v, c.v})));
    const int bottom = std::min(int(canvas.height) - 1, int(std::max({a.v, b.v, c.v})));
    const int left = std::max(0, int(std::min({a.h, b.h, c.h})));
    const int right = std::min(int(canvas.width) - 1, int(std::max({a.h, b.h, c.h})));
    for (int v = top; v <= bottom; v++)
        for (int h = left; h <= right; h++) {
            const int d1 = side(a, b, h, v), d2 = side(b, c, h, v), d3 = side(c, a, h, v);
            // Accepting either sign lets the corners come in either turning order. Zero counts as
            // inside, so edges are drawn.
            if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0))
                FillBox(canvas, Rect{int16_t(v), int16_t(h), int16_t(v + 1), int16_t(h + 1)}, colour);
        }
}

Canvas DropShadow(int16_t width, int16_t height, float scale, uint8_t alpha) {
    const auto scaled = [scale](int v) { return int16_t(float(v) * scale); };
    const int16_t shadowWidth = scaled(int(float(width) / scale) + 2 * kShadowFade);
    const int16_t shadowHeight = scaled(int(float(height) / scale) + 2 * kShadowFade);
    const int fade = scaled(kShadowFade);
    Canvas canvas = FilledCanvas(shadowWidth, shadowHeight, kClear);
    // Each ring in from the edge a little darker, the last filling the core.
    for (int ring = 0; ring <= fade; ring++) {
        // With a fade of 4 and alpha 128, ring 0 gets 1/8 of it, 16, ring 3 gets 112, and ring 4
        // is capped at the full 128. Each smaller box replaces the middle of the one before.
        const float share = std::min(1.0f, (float(ring) + 0.5f) / float(fade));
        const Colour colour{0, 0, 0, uint8_t(std::lround(float(alpha) * share))};
        FillBox(canvas, Rect{int16_t(ring), int16_t(ring), int16_t(shadowHeight - ring), int16_t(shadowWidth - ring)},
                colour);
    }
    return canvas;
}

Colour ArtColour(int n) {
    static constexpr Colour kColours[] = {
        {0xC0, 0x30, 0x30, 0xFF}, {0x30, 0xA0, 0x40, 0xFF}, {0x30, 0x50, 0xC0, 0xFF},
        {0xD0, 0xB0, 0x30, 0xFF}, {0x90, 0x40, 0xB0, 0xFF}, {0x30, 0xA0, 0xA0, 0xFF},
        {0xD0, 0x80, 0x30, 0xFF}, {0x70, 0x70, 0x70, 0xFF},
    };
    // Colours repeat after eight, so 8 gives the first again. n must not be negative, as the
    // remainder would be too.
    return kColours[n % int(std::size(kColours))];
}

bool SaveCanvas(const Canvas& canvas, const std::string& path) {
    return SavePNG(path.c_str(), canvas.pixels.data(), canvas.width, canvas.height, 0, nullptr, 0) != 0;
}

bool SaveAlphaOf(const Canvas& canvas, const std::string& path) {
    std::vector<uint8_t> gray(size_t(canvas.width) * size_t(canvas.height));
    for (size_t i = 0; i < gray.size(); i++) {
        const uint8_t* pixel = &canvas.pixels[i * 4];
        // Pure white alone decides; the canvas's own alpha byte is ignored, so white drawn as
        // opaque still comes out as 0.
        const bool seeThrough = pixel[0] == 0xFF && pixel[1] == 0xFF && pixel[2] == 0xFF;
        gray[i] = seeThrough ? 0 : 0xFF;
    }
    return SavePNG(path.c_str(), gray.data(), canvas.width, canvas.height, 1, nullptr, 0) != 0;
}
