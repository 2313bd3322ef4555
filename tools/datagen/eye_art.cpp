#include "eye_art.h"

namespace {

constexpr int16_t kSocketAction = 90, kLookAction = 91, kBlinkAction = 92, kOpenAction = 121;
constexpr int16_t kMedusaAction = 132;
// The game draws the pupil 10 pixels below the socket's centre.
constexpr int kEyeballDrop = 10;

constexpr Colour kStone{0x60, 0x58, 0x50, 0xFF};
constexpr Colour kSocketShade{0x28, 0x20, 0x20, 0xFF};
constexpr Colour kEyeWhite{0xE0, 0xDC, 0xD0, 0xFF};
constexpr Colour kFlame{0xD8, 0x70, 0x20, 0xFF};
constexpr Colour kSerpent{0x40, 0xA0, 0x50, 0xFF};
constexpr Colour kIris{0xB0, 0x30, 0x20, 0xFF};
constexpr Colour kPupil{0x10, 0x08, 0x08, 0xFF};
constexpr Colour kGlint{0xE0, 0xE0, 0xE0, 0xFF};
constexpr Colour kLid{0xA0, 0x70, 0x58, 0xFF};

int CentreH(const Rect& box) { return (box.left + box.right) / 2; }
int CentreV(const Rect& box) { return (box.top + box.bottom) / 2; }

// A stone socket round a white eyeball; above it flames for the burning
// eye or serpents for the medusa, their height stepping with the frame.
void PaintSocket(Canvas& canvas, const Rect& box, int step, Colour crown) {
    const int h = CentreH(box), v = CentreV(box) + kEyeballDrop;
    const int tongue = 6 + 2 * (step % 2) + step / 2;
    for (int i = -1; i <= 1; i++)
        FillEllipse(canvas, box, h + 9 * i, v - 12 - (i == 0 ? tongue / 2 : 0), 3, tongue, crown);
    FillEllipse(canvas, box, h, v, 14, 9, kStone);
    FillEllipse(canvas, box, h, v, 11, 7, kSocketShade);
    FillEllipse(canvas, box, h, v, 9, 6, kEyeWhite);
}

// The iris with its pupil turned toward the gaze: column 0 straight ahead
// to 2 far to the side, row 0 up, 1 level, 2 down.
void PaintLook(Canvas& canvas, const Rect& box, int column, int row) {
    const int h = CentreH(box), v = CentreV(box);
    const int towardH = column, towardV = (row - 1) * 2;
    FillEllipse(canvas, box, h + towardH / 2, v + towardV / 2, 4, 4, kIris);
    FillEllipse(canvas, box, h + towardH, v + towardV, 2, 2, kPupil);
    FillBox(canvas, Rect{int16_t(v - 3), int16_t(h - 2), int16_t(v - 2), int16_t(h - 1)}, kGlint);
}

// The lid closing over the eyeball, lower with each frame, with its lashes.
void PaintBlink(Canvas& canvas, const Rect& box, int step) {
    const int h = CentreH(box), v = CentreV(box);
    FillEllipse(canvas, box, h, v, 5, 4, kLid);
    const auto lashes = int16_t(v + step - 1);
    FillBox(canvas, Rect{lashes, int16_t(box.left + 1), int16_t(lashes + 1), int16_t(box.right - 1)}, kPupil);
}

// The firing stare: a wide burning iris round a pinpoint pupil.
void PaintStare(Canvas& canvas, const Rect& box) {
    const int h = CentreH(box), v = CentreV(box);
    FillEllipse(canvas, box, h, v, 5, 5, kFlame);
    FillEllipse(canvas, box, h, v, 3, 3, kIris);
    FillEllipse(canvas, box, h, v, 1, 1, kPupil);
}

}  // namespace

bool PaintEyeFrame(Canvas& canvas, int16_t action, int step, const Rect& box) {
    switch (action) {
        case kSocketAction: PaintSocket(canvas, box, step, kFlame); return true;
        case kMedusaAction: PaintSocket(canvas, box, step, kSerpent); return true;
        case kLookAction: PaintLook(canvas, box, step % 3, step / 3); return true;
        case kBlinkAction: PaintBlink(canvas, box, step); return true;
        case kOpenAction: PaintStare(canvas, box); return true;
        default: return false;
    }
}
