/*
 * Paints the holiday pictures out of plain boxes, ellipses and triangles: a Christmas tree in an
 * alcove, a large pumpkin, a strip of guards with pumpkin heads, and a small egg. Each painter
 * works from back to front, so the order of its calls decides what stays visible, and many edges
 * and lines are just a darker shape left showing around a smaller one drawn over it. Point and
 * Rect put the vertical value first, while Box and the helpers that take separate numbers put the
 * horizontal one first. The guards' strip also starts from the sample enemy sheet, which is
 * painted in full and then copied from.
 */
#include "holiday_pictures.h"

#include <cmath>

#include "game/core/action_numbers.h"
#include "packed_layouts.h"
#include "piece_art.h"
#include "plain_art.h"

namespace {

// Takes the colour as 0xRRGGBB, each cast keeping the low eight bits: 0x902020 gives red 0x90,
// green 0x20, blue 0x20, always opaque.
constexpr Colour Rgb(uint32_t rgb) {
    return Colour{uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 0xFF};
}

constexpr Colour kGold{0xD8, 0xB0, 0x30, 0xFF}, kSilver{0xC8, 0xC8, 0xD4, 0xFF};
constexpr Colour kRed{0xC0, 0x20, 0x20, 0xFF}, kBlue{0x30, 0x58, 0xC8, 0xFF};
constexpr Colour kNeedles{0x28, 0x88, 0x38, 0xFF}, kShadedNeedles{0x14, 0x50, 0x20, 0xFF};
constexpr Colour kBark{0x6A, 0x42, 0x22, 0xFF}, kGlint{0xE0, 0xE0, 0xE0, 0xFF};
constexpr Colour kPumpkinOrange{0xE0, 0x70, 0x10, 0xFF}, kRib{0xB0, 0x50, 0x08, 0xFF};
constexpr Colour kRind{0x50, 0x28, 0x08, 0xFF}, kCandleLit{0xE0, 0xC8, 0x30, 0xFF};
constexpr Colour kStem{0x50, 0x60, 0x20, 0xFF};

Rect Box(int left, int top, int right, int bottom) {
    return Rect{int16_t(top), int16_t(left), int16_t(bottom), int16_t(right)};
}
// Passed to FillEllipse by the painters that have no box of their own to give; 32767 is the
// largest value an int16_t holds.
const Rect kWhole{0, 0, 32767, 32767};

// A tier of the tree: a triangle from its apex down to its base, shaded
// along its edges.
void Tier(Canvas& canvas, int h, int apex, int base, int halfWidth) {
    FillTriangle(canvas, {int16_t(apex), int16_t(h)}, {int16_t(base), int16_t(h - halfWidth)},
                 {int16_t(base), int16_t(h + halfWidth)}, kShadedNeedles);
    // The lighter triangle starts 3 lower, ends 2 higher and is 4 narrower on each side, which
    // leaves the dark one showing as the shading. The lowest tier is dark from 54 to 102 and light
    // from 57 to 100.
    FillTriangle(canvas, {int16_t(apex + 3), int16_t(h)}, {int16_t(base - 2), int16_t(h - halfWidth + 4)},
                 {int16_t(base - 2), int16_t(h + halfWidth - 4)}, kNeedles);
}

// A five-pointed star: a point's triangle reaches out from the inner circle.
void Star(Canvas& canvas, int h, int v, int outer, int inner) {
    // Five points share a full turn, 72 degrees each. Angle 0 is straight up, because the cosine
    // is subtracted from v; with v 14 and outer 10 the first tip is at v 4, and its base corners,
    // 36 degrees to either side on the inner circle of 4, are at v 11.
    constexpr double kStep = 3.14159265358979 * 2 / 5;
    const auto at = [&](double angle, int radius) {
        return Point{int16_t(std::lround(v - radius * std::cos(angle))),
                     int16_t(std::lround(h + radius * std::sin(angle)))};
    };
    for (int k = 0; k < 5; k++)
        FillTriangle(canvas, at(kStep * k, outer), at(kStep * k - kStep / 2, inner),
                     at(kStep * k + kStep / 2, inner), kGold);
    // The triangles only reach in to the inner circle, so this disc fills the middle between them.
    FillEllipse(canvas, kWhole, h, v, inner, inner, kGold);
}

void Bauble(Canvas& canvas, int h, int v, Colour colour) {
    FillEllipse(canvas, kWhole, h, v, 3, 3, colour);
    FillBox(canvas, Box(h - 1, v - 2, h, v - 1), kGlint);
}

// Gold beads every other pixel from one point to the other.
void Garland(Canvas& canvas, Point from, Point to) {
    // The steps count columns, so the two ends must differ in h for the division below. From {68,
    // 40} to {60, 82} there are 42 steps, and at i = 20 the bead sits at h 60, v 68 - 160 / 42 =
    // 65.
    const int steps = std::abs(to.h - from.h);
    for (int i = 0; i <= steps; i += 2) {
        const int h = from.h + (to.h > from.h ? i : -i), v = from.v + (to.v - from.v) * i / steps;
        FillBox(canvas, Box(h, v, h + 2, v + 2), kGold);
    }
}

// A box with a ribbon both ways and a bow on top.
void Present(Canvas& canvas, const Rect& box, Colour paper, Colour ribbon) {
    FillBox(canvas, box, paper);
    // Here height is the vertical middle of the box, where the level ribbon runs, not its size.
    const int middle = (box.left + box.right) / 2, height = (box.top + box.bottom) / 2;
    FillBox(canvas, Box(middle - 2, box.top, middle + 2, box.bottom), ribbon);
    FillBox(canvas, Box(box.left, height - 2, box.right, height + 2), ribbon);
    // The bow's two loops meet at the middle of the lid and rise 5 pixels above the box, so a
    // present needs that much room over it.
    FillTriangle(canvas, {box.top, int16_t(middle)}, {int16_t(box.top - 5), int16_t(middle - 7)},
                 {int16_t(box.top + 1), int16_t(middle - 7)}, ribbon);
    FillTriangle(canvas, {box.top, int16_t(middle)}, {int16_t(box.top - 5), int16_t(middle + 7)},
                 {int16_t(box.top + 1), int16_t(middle + 7)}, ribbon);
}

struct BaubleAt {
    int h, v;
    Colour colour;
};
// These are fixed places on the canvas, as are the garlands' ends, while the tiers are centred on
// half the canvas width. Moving the tree means moving these as well.
constexpr BaubleAt kBaubles[] = {{56, 40, kRed},    {72, 44, kBlue}, {50, 64, kGold}, {78, 62, kRed},
                                 {64, 55, kSilver}, {40, 90, kBlue}, {88, 88, kGold}, {58, 84, kRed},
                                 {72, 96, kSilver}, {50, 98, kGold}, {80, 76, kBlue}};

// A guard's pumpkin head in the top of his frame's box.
void PumpkinHead(Canvas& canvas, const Rect& box) {
    const int h = (box.left + box.right) / 2, v = box.top + 11;
    FillEllipse(canvas, box, h, v, 8, 7, kRind);
    FillEllipse(canvas, box, h, v, 7, 6, kPumpkinOrange);
    // A dark ellipse with an orange one a pixel narrower over it leaves just a thin rib on either
    // side.
    FillEllipse(canvas, box, h, v, 3, 6, kRib);
    FillEllipse(canvas, box, h, v, 2, 6, kPumpkinOrange);
    FillBox(canvas, Box(h - 1, box.top + 2, h + 1, box.top + 5), kStem);
    FillTriangle(canvas, {int16_t(v - 3), int16_t(h - 4)}, {int16_t(v), int16_t(h - 6)},
                 {int16_t(v), int16_t(h - 2)}, kRind);
    FillTriangle(canvas, {int16_t(v - 3), int16_t(h + 4)}, {int16_t(v), int16_t(h + 2)},
                 {int16_t(v), int16_t(h + 6)}, kRind);
    FillBox(canvas, Box(h - 4, v + 2, h + 5, v + 4), kRind);
    // The single tooth, put back in orange over the dark mouth.
    FillBox(canvas, Box(h - 1, v + 2, h + 1, v + 3), kPumpkinOrange);
}

// The game places "Holiday/Halloween 2" this far right of the first frame
// of the guards' walk, level with its top.
constexpr int16_t kCostumeInset = 4;

}  // namespace

void PaintChristmasTree(Canvas& canvas) {
    const int width = canvas.width, height = canvas.height, h = width / 2;
    FillBox(canvas, Box(0, 0, width, height), Rgb(kAlcoveInside));
    // Stone frames the top and both sides; the bottom stays open.
    FillBox(canvas, Box(0, 0, width, kAlcoveFrame), Rgb(kAlcoveStone));
    FillBox(canvas, Box(0, 0, kAlcoveFrame, height), Rgb(kAlcoveStone));
    FillBox(canvas, Box(width - kAlcoveFrame, 0, width, height), Rgb(kAlcoveStone));

    // The trunk goes in first, so that the lowest tier hides its top and the tub, from 108 down,
    // hides its foot.
    FillBox(canvas, Box(h - 6, 98, h + 6, 110), kBark);
    // From the lowest tier to the highest, as each one overlaps the top of the tier below it.
    Tier(canvas, h, 54, 102, 46);
    Tier(canvas, h, 36, 74, 32);
    Tier(canvas, h, 20, 48, 20);
    Garland(canvas, {68, 40}, {60, 82});
    Garland(canvas, {96, 30}, {80, 86});
    for (const BaubleAt& bauble : kBaubles) Bauble(canvas, bauble.h, bauble.v, bauble.colour);
    Star(canvas, h, 14, 10, 4);

    FillBox(canvas, Box(h - 16, 108, h + 16, height), Rgb(0x902020));  // the tub
    FillBox(canvas, Box(h - 16, 112, h + 16, 115), kGold);
    Present(canvas, Box(10, 110, 36, height), kBlue, kGold);
    Present(canvas, Box(92, 114, 118, height), Rgb(0x803090), kSilver);
}

void PaintPumpkin(Canvas& canvas) {
    // Puts the centre so that the outer ellipse, 30 high from its middle, ends one row above
    // kPumpkinFoot.
    const int h = canvas.width / 2, v = kPumpkinFoot - 1 - 30;
    FillEllipse(canvas, kWhole, h, v, 42, 30, kRind);
    FillEllipse(canvas, kWhole, h, v, 41, 29, kPumpkinOrange);
    for (const int rib : {27, 12}) {
        FillEllipse(canvas, kWhole, h, v, rib, 29, kRib);
        FillEllipse(canvas, kWhole, h, v, rib - 2, 29, kPumpkinOrange);
    }
    FillBox(canvas, Box(h - 4, v - 42, h + 4, v - 27), kStem);
    FillBox(canvas, Box(h + 2, v - 44, h + 10, v - 40), kStem);
    // The face, lit from within: a grin with two teeth, eyes and nose
    // pointing up.
    FillEllipse(canvas, kWhole, h, v + 12, 26, 12, kRind);
    FillEllipse(canvas, kWhole, h, v + 12, 24, 10, kCandleLit);
    // This covers the upper part of the lit mouth and leaves a crescent: at the middle the orange
    // reaches down to v + 16 and the light to v + 22. It also spreads up to v - 4, so the nose has
    // to be drawn after it.
    FillEllipse(canvas, kWhole, h, v + 6, 28, 10, kPumpkinOrange);
    // The teeth start inside the orange above and reach down into the light.
    for (const int tooth : {-10, 6})
        FillBox(canvas, Box(h + tooth, v + 15, h + tooth + 5, v + 20), kPumpkinOrange);
    for (const int side : {-1, 1}) {
        const int eye = h + side * 16;
        FillTriangle(canvas, {int16_t(v - 18), int16_t(eye)}, {int16_t(v - 4), int16_t(eye - 9)},
                     {int16_t(v - 4), int16_t(eye + 9)}, kRind);
        FillTriangle(canvas, {int16_t(v - 14), int16_t(eye)}, {int16_t(v - 6), int16_t(eye - 5)},
                     {int16_t(v - 6), int16_t(eye + 5)}, kCandleLit);
    }
    FillTriangle(canvas, {int16_t(v - 3), int16_t(h)}, {int16_t(v + 5), int16_t(h - 5)},
                 {int16_t(v + 5), int16_t(h + 5)}, kCandleLit);
}

// The strip of "Enemies" the picture covers, as the sample sheet has it,
// each frame of the guards' walk given a pumpkin head.
void PaintGuardsCostume(Canvas& canvas) {
    // The whole sheet is painted just to copy a window the size of the canvas out of it. That
    // window must lie within the 640 by 480 sheet, since the copy indexes its pixels directly.
    Canvas sheet(640, 480);
    PaintEnemyFrames(sheet);
    const Rect first = EnemyFrameBox(action::guardwalk, 0);
    const int left = first.left + kCostumeInset, top = first.top;
    for (int v = 0; v < canvas.height; v++)
        for (int h = 0; h < canvas.width; h++)
            for (int channel = 0; channel < 4; channel++)
                canvas.pixels[(size_t(v) * size_t(canvas.width) + size_t(h)) * 4 + size_t(channel)] =
                    sheet.pixels[(size_t(v + top) * size_t(sheet.width) + size_t(h + left)) * 4 +
                                 size_t(channel)];
    // The number of steps is not known here: the walk ends at the first step whose box is empty.
    // The heads come after the copy, which would otherwise overwrite them.
    for (int step = 0;; step++) {
        const Rect frame = EnemyFrameBox(action::guardwalk, step);
        if (frame.right <= frame.left) break;
        // Moves the frame from sheet to canvas coordinates; the first frame's left edge comes out
        // at -4, because the picture starts kCostumeInset inside it.
        PumpkinHead(canvas, Box(frame.left - left, frame.top - top, frame.right - left, frame.bottom - top));
    }
}

void DrawEgg(Canvas& canvas, const Rect& r) {
    // The rectangle sets the centre, but the egg's size is fixed at radii 4 and 5 and does not
    // grow with it.
    const int h = (r.left + r.right) / 2, v = (r.top + r.bottom) / 2;
    FillEllipse(canvas, r, h, v, 4, 5, Rgb(0x605040));
    FillEllipse(canvas, r, h, v, 3, 4, Rgb(0xE0D8B8));
    FillBox(canvas, Box(h - 2, v - 3, h - 1, v - 1), kGlint);
}
