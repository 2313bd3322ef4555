#include "scenery_pictures.h"

#include <cmath>
#include <filesystem>

#include "engine/pixels/png_images.h"
#include "plain_art.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int16_t kWidth = 640, kMountainsHeight = 136, kForestHeight = 64;
constexpr const char* kMountains = "Scenery/Mountains";
constexpr const char* kForest = "Scenery/Forest Foreground";
constexpr const char* kFireplace = "Objects/Fireplace";
constexpr int16_t kFireplaceWidth = 320, kFireplaceHeight = 208;

std::string PicturePath(const std::string& dataFolder, const std::string& name) {
    return dataFolder + "/RU3 Graphics.ru3data/" + name + ".png";
}

// A skyline's height at column h: waves whose periods divide the width, so
// the strip wraps without a seam.
int Skyline(int h, double base, double a1, int n1, double a2, int n2) {
    return int(std::lround(base + a1 * std::sin(2 * kPi * n1 * h / kWidth) + a2 * std::sin(2 * kPi * n2 * h / kWidth)));
}

// Ground colour below the skyline of each column, see-through white above.
Canvas Silhouette(int16_t height, Colour near, Colour far, double base, double a1, int n1, double a2, int n2) {
    Canvas canvas(kWidth, height);
    for (int h = 0; h < kWidth; h++) {
        const int ridge = Skyline(h, base, a1, n1, a2, n2);
        for (int v = ridge < 0 ? 0 : ridge; v < height; v++) {
            const int share = v * 255 / (height - 1);
            const Colour c{uint8_t(far.red + (near.red - far.red) * share / 255),
                           uint8_t(far.green + (near.green - far.green) * share / 255),
                           uint8_t(far.blue + (near.blue - far.blue) * share / 255), 0xFF};
            FillBox(canvas, Rect{int16_t(v), int16_t(h), int16_t(v + 1), int16_t(h + 1)}, c);
        }
    }
    return canvas;
}

void Dot(Canvas& canvas, int h, int v, Colour c) {
    FillBox(canvas, Rect{int16_t(v), int16_t(h), int16_t(v + 1), int16_t(h + 1)}, c);
}

// The fire turned a quarter turn into the 56 columns that end at `right`:
// each row a tongue of flame, yellow at its root on the right, red toward
// its tip.
void PaintFire(Canvas& canvas, int right) {
    for (int v = 0; v < 144; v++) {
        const int tongue = 20 + int(std::lround(14 * std::sin(v * 0.31) + 8 * std::sin(v * 0.83)));
        for (int depth = 0; depth < tongue && depth < 56; depth++) {
            const int heat = 255 - depth * 255 / 56;
            Dot(canvas, right - 1 - depth, v, Colour{0xE0, uint8_t(0x30 + heat * 0xA0 / 255), uint8_t(heat / 8), 0xFF});
        }
    }
}

// The fireplace's work picture: the ripple's mask (white, written all over)
// at columns 0-56, the fire on dark embers at columns 56-112 (the embers
// show nowhere, but the ripple shifts them under the flames' edges), the
// work column at 112-168 left see-through, and the flicker's glow, a pale
// orange oval on see-through white, at (0, 144)-(160, 208).
Canvas Fireplace() {
    Canvas canvas(kFireplaceWidth, kFireplaceHeight);
    FillBox(canvas, Rect{0, 56, 144, 112}, Colour{0x60, 0x18, 0x08, 0xFF});
    PaintFire(canvas, 112);
    for (int v = 0; v < 64; v++)
        for (int h = 0; h < 160; h++) {
            const double x = (h - 80) / 80.0, y = (v - 40) / 40.0, r = x * x + y * y;
            if (r < 1) Dot(canvas, h, 144 + v, Colour{0xE0, uint8_t(0xA0 + 0x30 * r), uint8_t(0x70 + 0x50 * r), 0xFF});
        }
    return canvas;
}

}  // namespace

void WriteSceneryPictures(const std::string& dataFolder, std::string* problems) {
    std::error_code failure;
    std::filesystem::create_directories(std::filesystem::path(PicturePath(dataFolder, kMountains)).parent_path(),
                                        failure);
    const Canvas mountains =
        Silhouette(kMountainsHeight, {0x30, 0x38, 0x50, 0xFF}, {0x70, 0x78, 0x98, 0xFF}, 60, 34, 3, 18, 7);
    const Canvas forest = Silhouette(kForestHeight, {0x08, 0x20, 0x10, 0xFF}, {0x18, 0x40, 0x20, 0xFF}, 28, 10, 5,
                                     12, 16);
    bool written = SaveCanvas(mountains, PicturePath(dataFolder, kMountains));
    written &= SaveAlphaOf(mountains, PicturePath(dataFolder, std::string(kMountains) + " (alpha)"));
    written &= SaveCanvas(forest, PicturePath(dataFolder, kForest));
    const Canvas fireplace = Fireplace();
    written &= SaveCanvas(fireplace, PicturePath(dataFolder, kFireplace));
    // Its alpha: the flames' shape over the work column, where the rippled
    // fire is drawn from.
    Canvas fireplaceShape(kFireplaceWidth, kFireplaceHeight);
    PaintFire(fireplaceShape, 168);
    written &= SaveAlphaOf(fireplaceShape, PicturePath(dataFolder, std::string(kFireplace) + " (alpha)"));
    if (!written) *problems += "the scenery pictures could not be written\n";
}

void CheckSceneryPictures(const std::string& dataFolder, std::string* problems) {
    struct Expected {
        std::string name;
        int32_t width, height;
    };
    const Expected expected[] = {{kMountains, kWidth, kMountainsHeight},
                                 {std::string(kMountains) + " (alpha)", kWidth, kMountainsHeight},
                                 {kForest, kWidth, kForestHeight},
                                 {kFireplace, kFireplaceWidth, kFireplaceHeight},
                                 {std::string(kFireplace) + " (alpha)", kFireplaceWidth, kFireplaceHeight}};
    for (const Expected& e : expected) {
        int32_t w = 0, h = 0;
        const std::string path = PicturePath(dataFolder, e.name);
        if (GetPNGDimensions(path.c_str(), &w, &h) != 0 || w != e.width || h != e.height)
            *problems += "\"" + path + "\" does not read back at " + std::to_string(e.width) + " x " +
                         std::to_string(e.height) + "\n";
    }
}
