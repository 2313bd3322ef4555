#include "colour_wheel_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/gl/image_buffer.h"
#include "engine/pixels/colour_tables.h"
#include "plain_art.h"

namespace {

// 130 view pixels square, drawn into a rectangle one pixel smaller: its
// centre pixel is the picture's centre, and 63 view pixels are this many
// picture pixels.
constexpr int16_t kSize = 208;
constexpr float kCentre = kSize / 2.0f;
constexpr float kRim = 63.0f * kSize / (kSize * 0.625f - 1);
// The disc reaches a little past the rim, to where a press still grabs.
constexpr float kEdge = 103.5f;
// The shadow fades out over its outer ring.
constexpr float kShadowSolid = 88.0f;

const char* const kWheel = "Interface/ColorWheel";
const char* const kShadow = "Interface/ColorWheel-Shadow";

std::string PicturePath(const std::string& dataFolder, const char* name) {
    return dataFolder + "/RU3 Graphics.ru3data/" + name + ".png";
}

void Put(Canvas& canvas, int x, int y, Colour c) {
    uint8_t* p = &canvas.pixels[(size_t(y) * size_t(canvas.width) + size_t(x)) * 4];
    p[0] = c.red;
    p[1] = c.green;
    p[2] = c.blue;
    p[3] = c.alpha;
}

// The wheel's colour at a point of the picture, the hue from the screen
// angle (clockwise, y down) turned counter-clockwise.
Colour WheelColour(float dx, float dy, float r) {
    float degrees = std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float>;
    if (degrees < 0) degrees += 360.0f;
    const float hue = std::fmod(360.0f - degrees, 360.0f) / 360.0f;
    const HSVColor hsv{uint16_t(hue * 65535.0f), uint16_t(std::min(r / kRim, 1.0f) * 65535.0f), 65535};
    RGBColor rgb;
    HSVToRGB(&hsv, &rgb);
    return Colour{uint8_t(rgb.red >> 8), uint8_t(rgb.green >> 8), uint8_t(rgb.blue >> 8), 0xFF};
}

// The opacity of an edge at `edge` for a pixel whose centre lies r out.
float Coverage(float r, float edge) { return std::clamp(edge - r + 0.5f, 0.0f, 1.0f); }

Canvas Wheel() {
    Canvas canvas = FilledCanvas(kSize, kSize, kClear);
    for (int y = 0; y < kSize; y++)
        for (int x = 0; x < kSize; x++) {
            const float dx = float(x) + 0.5f - kCentre, dy = float(y) + 0.5f - kCentre;
            const float r = std::hypot(dx, dy);
            Colour c = WheelColour(dx, dy, r);
            c.alpha = uint8_t(std::lround(255.0f * Coverage(r, kEdge)));
            if (c.alpha) Put(canvas, x, y, c);
        }
    return canvas;
}

Canvas Shadow() {
    Canvas canvas = FilledCanvas(kSize, kSize, kClear);
    for (int y = 0; y < kSize; y++)
        for (int x = 0; x < kSize; x++) {
            const float r = std::hypot(float(x) + 0.5f - kCentre, float(y) + 0.5f - kCentre);
            const float fade = std::clamp((kEdge - r) / (kEdge - kShadowSolid), 0.0f, 1.0f);
            Put(canvas, x, y, Colour{0, 0, 0, uint8_t(std::lround(255.0f * fade))});
        }
    return canvas;
}

}  // namespace

void WriteColourWheel(const std::string& dataFolder, std::string* problems) {
    if (!SaveCanvas(Wheel(), PicturePath(dataFolder, kWheel)))
        *problems += std::string("could not write \"") + kWheel + "\"\n";
    if (!SaveCanvas(Shadow(), PicturePath(dataFolder, kShadow)))
        *problems += std::string("could not write \"") + kShadow + "\"\n";
}

void CheckColourWheel(const std::string& dataFolder, std::string* problems) {
    for (const char* name : {kWheel, kShadow}) {
        ImageBuffer buffer;
        if (buffer.LoadImage(PicturePath(dataFolder, name).c_str(), 1.0f, 1) != 0 ||
            buffer.contentWidth != kSize || buffer.contentHeight != kSize) {
            *problems += std::string("\"") + name + "\" does not read back at its size\n";
            continue;
        }
        if (name != kWheel) continue;
        const auto at = [&](int x, int y) {
            return buffer.pixels[size_t(y) * size_t(buffer.width) + size_t(x)];
        };
        // Red, green, blue and alpha are the word's bytes from the lowest.
        const auto channel = [](uint32_t pixel, int i) { return pixel >> (8 * i) & 0xFF; };
        const uint32_t centre = at(kSize / 2, kSize / 2), rim = at(kSize / 2 + int(kRim), kSize / 2);
        const bool white =
            channel(centre, 0) >= 0xF0 && channel(centre, 1) >= 0xF0 && channel(centre, 2) >= 0xF0;
        const bool red = channel(rim, 0) == 0xFF && channel(rim, 1) < 0x10 && channel(rim, 2) < 0x10;
        if (!white || !red)
            *problems += std::string("\"") + name + "\" is not white at its centre and red at its rim\n";
    }
}
