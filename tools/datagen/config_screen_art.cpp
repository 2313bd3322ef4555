#include "config_screen_art.h"

#include <filesystem>

#include "engine/gl/image_buffer.h"
#include "game/core/picture_rects.h"
#include "lettering.h"
#include "plain_art.h"

namespace {

constexpr Colour kFace{0x90, 0x70, 0x40, 0xFF};
constexpr Colour kEdge{0x30, 0x20, 0x10, 0xFF};
constexpr Colour kBoard{0x50, 0x48, 0x40, 0xFF};
constexpr Colour kKeyCap{0xD8, 0xD0, 0xC0, 0xFF};
constexpr Colour kSlot{0xB0, 0xA0, 0x80, 0xFF};
constexpr Colour kShadow{0, 0, 0, 0x80};
constexpr Colour kBlack{0, 0, 0, 0xFF};

// Pictures are drawn at 1.6 times their size in the view.
constexpr float kScale = 1.6f;
int16_t Scaled(int v) { return int16_t(float(v) * kScale); }

// 400 x 352 in the view: the dialog's centre lies at (320, 216), so its
// left top at (120, 40); tall enough for the keyboard to lie wholly
// between the two dividers. The preferences screen shares it: its two
// columns of boxes fit the width, its rows the height.
constexpr int16_t kDialogWidth = 640, kDialogHeight = 564;
// 300 x 176 in the view, centred on the dialog 5 right and 26 up: its left
// top 55 and 62 inside the dialog's.
constexpr int16_t kKeyboardWidth = 480, kKeyboardHeight = 282;
constexpr int16_t kKeyboardLeft = 55, kKeyboardTop = 62;
// 120 x 120 in the view; the five slots 27.5 apart from 8 above its top.
constexpr int16_t kPanelPictureSize = 192;
constexpr float kSlotPitch = 27.5f;

Rect Box(int top, int left, int bottom, int right) {
    return Rect{int16_t(top), int16_t(left), int16_t(bottom), int16_t(right)};
}

Canvas Dialog() {
    Canvas canvas = FilledCanvas(kDialogWidth, kDialogHeight, kClear);
    FramedBox(canvas, Box(0, 0, kDialogHeight, kDialogWidth), kFace, kEdge);
    return canvas;
}

Canvas DialogShadow() { return DropShadow(kDialogWidth, kDialogHeight, kScale, kShadow.alpha); }

// What each of the nine key boxes does, written beside it on the board: the
// point in the dialog (as the boxes' table gives them) of the word's
// baseline and how the word lies about it.
struct KeyLabel {
    const char* words;
    int h, baseline;
    Align align;
};
constexpr KeyLabel kKeyLabels[] = {
    {"Left", 109, 168, Align::kRight},    {"Right", 211, 168, Align::kLeft}, {"Up", 160, 112, Align::kCentre},
    {"Down", 160, 193, Align::kCentre},   {"Action", 108, 92, Align::kCentre}, {"Duck", 212, 92, Align::kCentre},
    {"Jump", 244, 196, Align::kCentre},   {"Teleport", 320, 144, Align::kCentre},
    {"Weapon", 92, 196, Align::kCentre},
};
constexpr float kLabelSize = 15.0f;

// The board with a cap under each of the screen's nine key boxes (a box
// lies one pixel above its table entry, as the screen places it), each
// with what it does beside it.
Canvas Keyboard() {
    Canvas canvas = FilledCanvas(kKeyboardWidth, kKeyboardHeight, kClear);
    FramedBox(canvas, Box(0, 0, kKeyboardHeight, kKeyboardWidth), kBoard, kEdge);
    SetupPictureRects();
    for (const Rect& key : configKeyRECT)
        FramedBox(canvas,
                  Box(Scaled(key.top - 1 - kKeyboardTop), Scaled(key.left - kKeyboardLeft),
                      Scaled(key.bottom - 1 - kKeyboardTop), Scaled(key.right - kKeyboardLeft)),
                  kKeyCap, kEdge);
    for (const KeyLabel& label : kKeyLabels)
        Letter(canvas, label.words, Typeface::kSansBold, kLabelSize, Scaled(label.h - kKeyboardLeft),
               Scaled(label.baseline - 1 - kKeyboardTop), label.align, kKeyCap);
    return canvas;
}

Canvas JoystickPanel() {
    Canvas canvas = FilledCanvas(kPanelPictureSize, kPanelPictureSize, kClear);
    for (int slot = 0; slot < 5; slot++) {
        const int top = int(float(slot) * kSlotPitch * kScale);
        FramedBox(canvas, Box(top, 0, top + Scaled(16), kPanelPictureSize), kSlot, kEdge);
    }
    return canvas;
}

// Cut in three: the left cap's edge, the top and bottom lines, the right
// cap's edge.
Canvas KeyBorder() {
    constexpr int16_t kWidth = 48, kHeight = 51, kLine = 3;
    Canvas canvas = FilledCanvas(kWidth, kHeight, kClear);
    FillBox(canvas, Box(0, 0, kLine, kWidth), kBlack);
    FillBox(canvas, Box(kHeight - kLine, 0, kHeight, kWidth), kBlack);
    FillBox(canvas, Box(0, 0, kHeight, kLine), kBlack);
    FillBox(canvas, Box(0, kWidth - kLine, kHeight, kWidth), kBlack);
    return canvas;
}

Canvas CalibrationBar() {
    Canvas canvas = FilledCanvas(26, 192, kClear);
    FramedBox(canvas, Box(0, 0, 192, 26), kSlot, kEdge);
    return canvas;
}

Canvas CalibrationThumb() {
    Canvas canvas = FilledCanvas(24, 24, kClear);
    FramedBox(canvas, Box(0, 0, 24, 24), kKeyCap, kEdge);
    return canvas;
}

struct ConfigPicture {
    const char* name;
    Canvas (*paint)();
};

const ConfigPicture kPictures[] = {
    {"Interface/Dialog", Dialog},
    {"Interface/Dialog_Shadow", DialogShadow},
    {"Interface/HeroControls", Keyboard},
    {"Interface/MoreControls", JoystickPanel},
    {"Interface/KeyBorder", KeyBorder},
    {"Interface/Controls/Calibration-Bar", CalibrationBar},
    {"Interface/Controls/Calibration-Thumb", CalibrationThumb},
};

std::string PicturePath(const std::string& dataFolder, const char* name) {
    return dataFolder + "/RU3 Graphics.ru3data/" + name + ".png";
}

}  // namespace

void WriteConfigScreenArt(const std::string& dataFolder, std::string* problems) {
    std::error_code failure;
    std::filesystem::create_directories(dataFolder + "/RU3 Graphics.ru3data/Interface/Controls", failure);
    for (const ConfigPicture& picture : kPictures)
        if (!SaveCanvas(picture.paint(), PicturePath(dataFolder, picture.name)))
            *problems += std::string("could not write \"") + picture.name + "\"\n";
}

void CheckConfigScreenArt(const std::string& dataFolder, std::string* problems) {
    for (const ConfigPicture& picture : kPictures) {
        const Canvas expected = picture.paint();
        ImageBuffer buffer;
        if (buffer.LoadImage(PicturePath(dataFolder, picture.name).c_str(), 1.0f, 1) != 0 ||
            buffer.contentWidth != expected.width || buffer.contentHeight != expected.height)
            *problems += std::string("\"") + picture.name + "\" does not read back at its size\n";
    }
}
