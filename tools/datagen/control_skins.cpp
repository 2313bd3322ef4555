/*
 * Paints small interface pictures from plain geometry, saves them as PNG files and checks that
 * they load back at the right size. A shape is a function that says whether a point lies inside
 * it; painters start from a clear canvas and lay shapes over one another from back to front, so
 * later ones cover earlier ones. One table pairs file names with painters, and writing and
 * checking both walk it. Checking reads what writing left in the same data folder, so it has to
 * come second.
 */
#include "control_skins.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

#include "engine/gl/image_buffer.h"
#include "plain_art.h"

namespace {

constexpr Colour kFrame{0x3A, 0x24, 0x12, 0xFF};   // dark wood
constexpr Colour kFace{0xC8, 0xA8, 0x70, 0xFF};    // parchment
constexpr Colour kLight{0xF0, 0xE0, 0xB8, 0xFF};   // the face's lit top
constexpr Colour kGroove{0x50, 0x38, 0x20, 0xFF};  // slider tracks
constexpr Colour kMark{0x20, 0x50, 0x20, 0xFF};    // ticks and dots
constexpr Colour kMetal{0xB8, 0xB8, 0xC8, 0xFF};   // thumb and arrow
constexpr Colour kWhite{0xFF, 0xFF, 0xFF, 0xFF};
constexpr Colour kBlack{0x00, 0x00, 0x00, 0xFF};

// A shape by its inside test in picture coordinates (pixel centres at +0.5).
using Inside = std::function<bool(float x, float y)>;

// Lays the colour over the canvas where the shape is, with its coverage
// from 4 x 4 samples a pixel as opacity.
void PaintShape(Canvas& canvas, const Inside& inside, Colour colour) {
    for (int y = 0; y < canvas.height; y++)
        for (int x = 0; x < canvas.width; x++) {
            int hits = 0;
            // Samples sit at 1/8, 3/8, 5/8 and 7/8 of the pixel both ways, so hits runs from 0 to
            // 16.
            for (int sy = 0; sy < 4; sy++)
                for (int sx = 0; sx < 4; sx++)
                    hits += inside(float(x) + (float(sx) + 0.5f) / 4, float(y) + (float(sy) + 0.5f) / 4);
            if (!hits) continue;
            uint8_t* p = &canvas.pixels[(size_t(y) * size_t(canvas.width) + size_t(x)) * 4];
            const float a = float(colour.alpha) / 255.0f * float(hits) / 16.0f;
            const float below = float(p[3]) / 255.0f;
            // Stored colours are not multiplied by their alpha, so the blend weighs both by
            // opacity and divides by the total. An opaque colour with 8 hits on a clear pixel
            // gives a = 0.5 and out = 0.5: the channels keep the full colour and alpha becomes
            // 128, so soft edges do not darken.
            const float out = a + below * (1 - a);
            const uint8_t c[3] = {colour.red, colour.green, colour.blue};
            for (int i = 0; i < 3; i++)
                p[i] = out > 0 ? uint8_t(std::lround((float(c[i]) * a + float(p[i]) * below * (1 - a)) / out))
                               : 0;
            p[3] = uint8_t(std::lround(out * 255.0f));
        }
}

Inside RoundedBox(float left, float top, float right, float bottom, float radius) {
    return [=](float x, float y) {
        if (x < left || x >= right || y < top || y >= bottom) return false;
        // The nearest point of the box shrunk by the radius; only near a corner do both
        // coordinates move. With radius 12 at the origin, (1, 1) moves to (12, 12), a squared
        // distance of 242 against 144, so it is outside. The radius may be at most half the
        // shorter side, or the clamp's limits would cross.
        const float cx = std::clamp(x, left + radius, right - radius);
        const float cy = std::clamp(y, top + radius, bottom - radius);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
    };
}

Inside Disc(float cx, float cy, float radius) {
    return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius; };
}

// The side of the line a-b a point lies on.
float Side(float ax, float ay, float bx, float by, float x, float y) {
    return (bx - ax) * (y - ay) - (by - ay) * (x - ax);
}

Inside Triangle(float ax, float ay, float bx, float by, float cx, float cy) {
    return [=](float x, float y) {
        const float d1 = Side(ax, ay, bx, by, x, y), d2 = Side(bx, by, cx, cy, x, y),
                    d3 = Side(cx, cy, ax, ay, x, y);
        // Both signs are accepted so that the corners may be given in either turning direction;
        // points on an edge count as inside.
        return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
    };
}

// A stroke of the width from a to b.
Inside Stroke(float ax, float ay, float bx, float by, float width) {
    return [=](float x, float y) {
        const float dx = bx - ax, dy = by - ay;
        // How far along a-b the nearest point lies, held to the segment, which rounds the stroke's
        // ends. The two ends must differ, or this divides by zero.
        const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
        const float px = ax + t * dx - x, py = ay + t * dy - y;
        return px * px + py * py <= width * width / 4;
    };
}

// A framed panel with a lit upper half: the button and the boxes.
Canvas Panel(int16_t width, int16_t height, float radius) {
    Canvas canvas = FilledCanvas(width, height, kClear);
    const float w = float(width), h = float(height);
    PaintShape(canvas, RoundedBox(0, 0, w, h, radius), kFrame);
    PaintShape(canvas, RoundedBox(2.5f, 2.5f, w - 2.5f, h - 2.5f, radius - 2), kFace);
    // Stops at half the height, leaving the lower face plain: on the 42 high button it runs from 4
    // to 21. That strip is 17 high, just enough for its corner radius of 8.
    PaintShape(canvas, RoundedBox(4, 4, w - 4, h / 2, std::max(radius - 4, 1.0f)), kLight);
    return canvas;
}

Canvas Button() { return Panel(96, 42, 12); }

Canvas Checkbox(bool on) {
    Canvas canvas = Panel(32, 32, 5);
    if (on) {
        // The two strokes share the point (14, 23), where their round ends join without a notch.
        PaintShape(canvas, Stroke(8, 16, 14, 23, 4.5f), kMark);
        PaintShape(canvas, Stroke(14, 23, 25, 8, 4.5f), kMark);
    }
    return canvas;
}

Canvas Radio(bool on) {
    Canvas canvas = FilledCanvas(32, 32, kClear);
    PaintShape(canvas, Disc(16, 16, 15.5f), kFrame);
    PaintShape(canvas, Disc(16, 16, 13), kFace);
    // Set 4 above the middle with radius 8, it reaches at most 12 out and so stays inside the
    // face's 13.
    PaintShape(canvas, Disc(16, 12, 8), kLight);
    if (on) PaintShape(canvas, Disc(16, 16, 6.5f), kMark);
    return canvas;
}

Canvas Track(bool vertical) {
    const int16_t length = 96, across = 20;
    Canvas canvas = FilledCanvas(vertical ? across : length, vertical ? length : across, kClear);
    const float w = float(canvas.width), h = float(canvas.height);
    // Radius 9 on a track 20 across makes the ends nearly half circles; more than 10 would break
    // the rounded box's limit.
    PaintShape(canvas, RoundedBox(0, 0, w, h, 9), kFrame);
    PaintShape(canvas, RoundedBox(3, 3, w - 3, h - 3, 6), kGroove);
    return canvas;
}

Canvas Thumb() {
    Canvas canvas = FilledCanvas(26, 26, kClear);
    PaintShape(canvas, Disc(13, 13, 12.5f), kFrame);
    PaintShape(canvas, Disc(13, 13, 10.5f), kMetal);
    PaintShape(canvas, Disc(11, 10, 4.5f), kWhite);
    return canvas;
}

Canvas ScrollArrow() {
    Canvas canvas = FilledCanvas(26, 26, kClear);
    PaintShape(canvas, Triangle(13, 1, 25, 24, 1, 24), kFrame);
    PaintShape(canvas, Triangle(13, 6, 21.5f, 21.5f, 4.5f, 21.5f), kMetal);
    return canvas;
}

// The colour wheel's dot: a white ring edged in black, seen on any colour.
Canvas Dot() {
    Canvas canvas = FilledCanvas(16, 16, kClear);
    // Each smaller disc leaves a ring of the one below: black from 6 to 7.5, white from 3.5 to 6.
    PaintShape(canvas, Disc(8, 8, 7.5f), kBlack);
    PaintShape(canvas, Disc(8, 8, 6), kWhite);
    PaintShape(canvas, Disc(8, 8, 3.5f), kBlack);
    return canvas;
}

// The colour chooser's Reset: a round metal button with a dot in the middle,
// where Reset puts the wheel's dot.
Canvas ResetButton() {
    Canvas canvas = FilledCanvas(32, 32, kClear);
    PaintShape(canvas, Disc(16, 16, 15.5f), kFrame);
    PaintShape(canvas, Disc(16, 16, 13), kMetal);
    PaintShape(canvas, Disc(16, 16, 4.5f), kMark);
    return canvas;
}

// A black-edged white arrow with its tip at (4, 4).
Canvas Cursor() {
    Canvas canvas = FilledCanvas(32, 32, kClear);
    // Pushes the outline outward for the black edge. At 1.5 the stroke widens from 5 to 8, 1.5 on
    // either side, while the sharp tip moves further, from (4, 4) to (2.5, 1).
    const auto arrow = [](float grow) {
        return [grow](float x, float y) {
            return Triangle(4 - grow, 4 - 2 * grow, 4 - grow, 27 + grow, 21 + 2 * grow, 21 + grow)(x, y) ||
                   Stroke(9, 18, 15, 29, 5 + 2 * grow)(x, y);
        };
    };
    PaintShape(canvas, arrow(1.5f), kBlack);
    PaintShape(canvas, arrow(0), kWhite);
    return canvas;
}

struct ControlPicture {
    const char* name;
    // A plain function pointer, so a lambda in the table fits only if it captures nothing.
    Canvas (*paint)();
};

const ControlPicture kControlPictures[] = {
    {"Interface/Controls/Button", Button},
    {"Interface/Controls/Checkbox-Off", [] { return Checkbox(false); }},
    {"Interface/Controls/Checkbox-On", [] { return Checkbox(true); }},
    {"Interface/Controls/Radio-Off", [] { return Radio(false); }},
    {"Interface/Controls/Radio-On", [] { return Radio(true); }},
    {"Interface/Controls/Slider", [] { return Track(false); }},
    {"Interface/Controls/Slider-Vertical", [] { return Track(true); }},
    {"Interface/Controls/Thumb", Thumb},
    {"Interface/Controls/ScrollArrow", ScrollArrow},
    {"Interface/Controls/Reset", ResetButton},
    {"Interface/Dot", Dot},
    {"Cursor", Cursor},
};

std::string PicturePath(const std::string& dataFolder, const char* name) {
    return dataFolder + "/RU3 Graphics.ru3data/" + name + ".png";
}

}  // namespace

void WriteControlSkins(const std::string& dataFolder, std::string* problems) {
    std::error_code failure;
    // Makes the parent folders too, which the pictures outside Controls need; a name in another
    // new folder needs its own call.
    std::filesystem::create_directories(dataFolder + "/RU3 Graphics.ru3data/Interface/Controls", failure);
    for (const ControlPicture& picture : kControlPictures)
        if (!SaveCanvas(picture.paint(), PicturePath(dataFolder, picture.name)))
            *problems += std::string("could not write \"") + picture.name + "\"\n";
}

void CheckControlSkins(const std::string& dataFolder, std::string* problems) {
    for (const ControlPicture& picture : kControlPictures) {
        // Painted again only for its size; the pixels are not compared.
        const Canvas expected = picture.paint();
        ImageBuffer buffer;
        // The sizes are looked at only after a load that returned 0.
        if (buffer.LoadImage(PicturePath(dataFolder, picture.name).c_str(), 1.0f, 1) != 0 ||
            buffer.contentWidth != expected.width || buffer.contentHeight != expected.height)
            *problems += std::string("\"") + picture.name + "\" does not read back at its size\n";
    }
}
