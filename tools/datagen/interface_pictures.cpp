#include "interface_pictures.h"

#include <cstdlib>
#include <filesystem>

#include "engine/gl/image_buffer.h"
#include "plain_art.h"

namespace {

constexpr Colour kFace{0x90, 0x70, 0x40, 0xFF};
constexpr Colour kEdge{0x30, 0x20, 0x10, 0xFF};
constexpr Colour kMark{0xE0, 0xD0, 0x90, 0xFF};
constexpr Colour kShadow{0, 0, 0, 0x80};
constexpr Colour kWhite{0xFF, 0xFF, 0xFF, 0xFF};
constexpr Colour kParchment{0xE8, 0xD8, 0xB0, 0xFF};
// Pictures are drawn at 1.6 times their size in the view.
constexpr float kScale = 1.6f;

// A panel framed in the edge colour; parchment is a light panel that the
// notes' black text reads on.
// The list screens' buttons carry the sign of what they do: a cross for
// Cancel, a triangle for Play, a tick for OK, a bin for Delete and a dot
// for Record (at 20 x 20 in the view a sign reads where a word cannot).
enum class Shape { kPanel, kParchment, kMarked, kShadow, kSolid, kCross, kTriangle, kTick, kBin, kDot };

struct InterfacePicture {
    const char* name;
    int16_t width, height;  // a shadow's: those of the dialog it lies under
    Shape shape;
    Colour mark = kMark;  // the marked shape's inner square
};

// The list screens' picture buttons, told apart by their marks.
constexpr Colour kCancelMark{0xC0, 0x30, 0x30, 0xFF};
constexpr Colour kGoMark{0x40, 0xB0, 0x40, 0xFF};
constexpr Colour kDeleteMark{0x20, 0x20, 0x20, 0xFF};
constexpr Colour kRecordMark{0xE0, 0x10, 0x10, 0xFF};

constexpr InterfacePicture kPictures[] = {
    // 400 x 200 in the view: three lines of a note above the buttons.
    {"Interface/Alert", 640, 320, Shape::kParchment},
    {"Interface/Alert_Shadow", 640, 320, Shape::kShadow},
    // 180 x 240 in the view: the colour wheel beside its brightness slider
    // above "Cancel" and "Set".
    {"Interface/Alert-Small", 288, 384, Shape::kPanel},
    {"Interface/Alert-Small-Shadow", 288, 384, Shape::kShadow},
    // 250 x 310 in the view: the title, nine lines of a list with its
    // arrows, and the buttons under them.
    {"Interface/Scroll", 400, 496, Shape::kPanel},
    {"Interface/Scroll_Shadow", 400, 496, Shape::kShadow},
    {"Interface/Divider", 300, 4, Shape::kSolid},
    {"Interface/JoystickButton", 32, 32, Shape::kMarked},
    {"Interface/WindowButton", 32, 32, Shape::kMarked},
    {"Interface/Select", 320, 36, Shape::kMarked},
    {"Interface/MiniOrb", 24, 24, Shape::kMarked},
    // 20 x 20 in the view: the list screens' buttons and the pictures
    // beside their entries.
    {"Interface/Controls/Cancel", 32, 32, Shape::kCross, kCancelMark},
    {"Interface/Controls/Play", 32, 32, Shape::kTriangle, kGoMark},
    {"Interface/Controls/OK", 32, 32, Shape::kTick, kGoMark},
    {"Interface/Controls/Delete", 32, 32, Shape::kBin, kDeleteMark},
    {"Interface/Controls/Record", 32, 32, Shape::kDot, kRecordMark},
    {"Interface/Replay", 32, 32, Shape::kMarked, kRecordMark},
    {"Interface/Levels", 32, 32, Shape::kMarked, kGoMark},
    {"Interface/Generic", 32, 32, Shape::kMarked},
    {"pixel", 1, 1, Shape::kSolid},
};

std::string PicturePath(const std::string& dataFolder, const char* name) {
    return dataFolder + "/RU3 Graphics.ru3data/" + name + ".png";
}

// Whether the button's sign covers pixel (h, v) of its 32 x 32 picture.
bool InSign(Shape shape, int h, int v) {
    const int x = h - 16, y = v - 16;
    switch (shape) {
        case Shape::kCross: return std::abs(std::abs(x) - std::abs(y)) <= 2 && std::abs(x) <= 10;
        case Shape::kTriangle: return x >= -8 && x <= 10 && std::abs(y) <= (10 - x) / 2;
        case Shape::kTick:
            return (x >= -10 && x <= -3 && std::abs(y - (x + 3) - 6) <= 2) ||
                   (x >= -3 && x <= 10 && std::abs(y - 6 + (x + 3)) <= 2);
        case Shape::kBin:
            return (y >= -10 && y <= -8 && std::abs(x) <= 10) ||
                   (y >= -6 && y <= 11 && std::abs(x) <= 7 && (std::abs(x) >= 5 || x == 0 || y >= 9));
        case Shape::kDot: return x * x + y * y <= 81;
        default: return false;
    }
}

Canvas Paint(const InterfacePicture& picture) {
    const Rect whole{0, 0, picture.height, picture.width};
    if (picture.shape == Shape::kSolid) return FilledCanvas(picture.width, picture.height, kWhite);
    if (picture.shape == Shape::kShadow) return DropShadow(picture.width, picture.height, kScale, kShadow.alpha);
    Canvas canvas = FilledCanvas(picture.width, picture.height, kClear);
    FramedBox(canvas, whole, picture.shape == Shape::kParchment ? kParchment : kFace, kEdge);
    if (picture.shape == Shape::kMarked)
        FillBox(canvas,
                Rect{int16_t(picture.height / 4), int16_t(picture.width / 4), int16_t(picture.height * 3 / 4),
                     int16_t(picture.width * 3 / 4)},
                picture.mark);
    for (int v = 0; v < picture.height; v++)
        for (int h = 0; h < picture.width; h++)
            if (InSign(picture.shape, h, v))
                FillBox(canvas, Rect{int16_t(v), int16_t(h), int16_t(v + 1), int16_t(h + 1)}, picture.mark);
    return canvas;
}

}  // namespace

void WriteInterfacePictures(const std::string& dataFolder, std::string* problems) {
    for (const InterfacePicture& picture : kPictures) {
        std::error_code failure;
        std::filesystem::create_directories(std::filesystem::path(PicturePath(dataFolder, picture.name)).parent_path(),
                                            failure);
        if (!SaveCanvas(Paint(picture), PicturePath(dataFolder, picture.name)))
            *problems += std::string("could not write \"") + picture.name + "\"\n";
    }
}

void CheckInterfacePictures(const std::string& dataFolder, std::string* problems) {
    for (const InterfacePicture& picture : kPictures) {
        const Canvas expected = Paint(picture);
        ImageBuffer buffer;
        if (buffer.LoadImage(PicturePath(dataFolder, picture.name).c_str(), 1.0f, 1) != 0 ||
            buffer.contentWidth != expected.width || buffer.contentHeight != expected.height)
            *problems += std::string("\"") + picture.name + "\" does not read back at its size\n";
    }
}
