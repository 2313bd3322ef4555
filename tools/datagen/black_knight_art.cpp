/*
 * Draws the black knight's sheet as plain framed boxes, and writes and then verifies the layout
 * that says where each frame lies on it. One table, kArt, drives painting, saving and checking:
 * each walks its rows in order and takes the number of frames in a row from kFrameArrays. Boxes,
 * align points and blade rectangles are computed by shared helpers, so a change to a helper
 * reaches its users together and the check compares against the new values. The check loads the
 * plist from the layouts folder, so the layout must be saved first.
 */
#include "black_knight_art.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/data/plist_tag.h"
#include "engine/sprites/layout.h"
#include "engine/text/strings.h"
#include "game/core/action_numbers.h"
#include "game/core/frame_registry.h"
#include "layout_files.h"
#include "plain_art.h"

namespace {

constexpr Colour kOutline{0x20, 0x18, 0x10, 0xFF};
constexpr Colour kArmour{0x30, 0x34, 0x48, 0xFF};
// Besides the visor slit, this fills the candle and the alert mark.
constexpr Colour kVisor{0xD0, 0xC0, 0x40, 0xFF};
constexpr Colour kBlade{0xC8, 0xC8, 0xD0, 0xFF};
constexpr Colour kMug{0x90, 0x60, 0x30, 0xFF};
constexpr Colour kFire{0xE0, 0x60, 0x10, 0xFF};

// How a frame's align points and hot rectangles lie in its box.
enum class Shape {
    kChandelier,  // hangs from its top centre, its candle holders along its top
    kKnight,      // the figure: head, hand, face and feet
    kLunge,       // the figure with the blade held out on its right
    kPart,        // a small piece turned about its centre
    kMark,        // the alert mark, standing on its bottom centre
};

struct Art {
    int16_t action;
    // Frames run to the right without gaps or wrapping, so a row needs count times width pixels
    // free: bkreach at 176 has room for two 40-pixel frames before bkdrink at 256. Raising a count
    // in the registry can mean moving the neighbours.
    Point origin;  // (v, h) of the first frame; the others follow to its right
    int16_t width, height;
    Shape shape;
    // Not read for the chandelier, which PaintFrame fills with ArtColour(0); its row therefore
    // leaves this empty.
    Colour colour;
};

// A lunge frame is 40 + 24 = 64 pixels wide. BodyOf and BladeOf both cut it at kBody, so the two
// rectangles meet without overlapping.
constexpr int16_t kBody = 40, kTall = 64, kBladeReach = 24;

// Every array from 0 to 31, in order.
const Art kArt[] = {
    {action::noaction, {460, 600}, 16, 16, Shape::kPart, kArmour},
    {action::chandelier, {8, 8}, 160, 48, Shape::kChandelier, {}},
    {action::bksit, {64, 8}, kBody, kTall, Shape::kKnight, kArmour},
    {action::bkfingers, {64, 56}, 12, 8, Shape::kPart, kArmour},
    {action::bkhead, {80, 56}, 20, 20, Shape::kPart, kArmour},
    {action::bkthrowright, {64, 136}, kBody, kTall, Shape::kKnight, kArmour},
    {action::bkreach, {64, 176}, kBody, kTall, Shape::kKnight, kArmour},
    {action::bkdrink, {64, 256}, kBody, kTall, Shape::kKnight, kArmour},
    {action::mug, {64, 376}, 16, 16, Shape::kPart, kMug},
    {action::bkreachright, {64, 408}, kBody, kTall, Shape::kKnight, kArmour},
    {action::bkreachdown, {64, 448}, kBody, kTall, Shape::kKnight, kArmour},
    {action::bkthrowup, {64, 488}, kBody, kTall, Shape::kKnight, kArmour},
    {action::bkthrowupleft, {64, 528}, kBody, kTall, Shape::kKnight, kArmour},
    {action::bkreachdownleft, {64, 568}, kBody, kTall, Shape::kKnight, kArmour},
    {action::bkthrowupright, {136, 8}, kBody, kTall, Shape::kKnight, kArmour},
    {action::bkwalk, {136, 48}, kBody, kTall, Shape::kKnight, kArmour},
    {action::bkdefend, {208, 8}, kBody, kTall, Shape::kKnight, kArmour},
    {action::bkthrowknife, {208, 208}, kBody, kTall, Shape::kKnight, kArmour},
    {action::bkknife, {392, 8}, 24, 8, Shape::kPart, kBlade},
    {action::knifestick, {392, 56}, 24, 8, Shape::kPart, kBlade},
    {action::fireface, {392, 88}, 20, 20, Shape::kPart, kFire},
    {action::bkhit, {280, 8}, kBody, kTall, Shape::kKnight, kArmour},
    {action::bklunge, {280, 48}, kBody + kBladeReach, kTall, Shape::kLunge, kArmour},
    {action::bkshake, {280, 240}, kBody, kTall, Shape::kKnight, kArmour},
    {action::bkarmor, {416, 8}, 24, 24, Shape::kPart, kArmour},
    {action::candle, {392, 120}, 8, 16, Shape::kPart, kVisor},
    {action::bkalert, {392, 160}, 16, 16, Shape::kMark, kVisor},
    {action::bkjump, {280, 320}, kBody, kTall, Shape::kKnight, kArmour},
    {action::bkstand, {280, 360}, kBody, kTall, Shape::kKnight, kArmour},
    {action::bklaugh, {280, 400}, kBody, kTall, Shape::kKnight, kArmour},
    {action::bkthroneTop, {392, 200}, 64, 24, Shape::kPart, kArmour},
    {action::bkthrone, {352, 480}, 64, 96, Shape::kPart, kArmour},
};

// For bkreach at (64, 176), step 1 starts at 176 + 1 * 40 = 216, which gives top 64, left 216,
// bottom 128, right 256.
Rect FrameBox(const Art& art, int step) {
    const auto left = int16_t(art.origin.h + step * art.width);
    return Rect{art.origin.v, left, int16_t(art.origin.v + art.height), int16_t(left + art.width)};
}

// The figure's body: the whole box, or its left part when the blade is out.
Rect BodyOf(const Art& art, const Rect& box) {
    Rect body = box;
    if (art.shape == Shape::kLunge) body.right = int16_t(body.left + kBody);
    return body;
}

// Meaningful for kLunge alone: in a box only kBody wide the result has no width, so callers test
// the shape first. The first lunge frame, at top 280 and left 48, gives top 306, left 88, bottom
// 312, right 112.
Rect BladeOf(const Rect& box) {
    const auto v = int16_t(box.top + 26);
    return Rect{v, int16_t(box.left + kBody), int16_t(v + 6), box.right};
}

// The points are in sheet coordinates, like the frame boxes, and not relative to the frame's
// corner.
Point AlignPointOf(const Art& art, const Rect& box, int n) {
    const Rect body = BodyOf(art, box);
    // Measured on the body, not the box, so that the points stay on the figure when the blade
    // widens the frame: the first lunge frame gives 68, while the middle of its whole box is 80.
    const auto centre = int16_t((body.left + body.right) / 2);
    // The bottom edge is top plus height, so the last row inside the box is one less.
    const auto bottom = int16_t(body.bottom - 1);
    switch (art.shape) {
        case Shape::kChandelier: {
            if (n == 0) return Point{box.top, centre};
            if (n == 1) return Point{bottom, centre};
            // Points from 2 up sit in the middle of slots a sixth of the width wide. With 160
            // pixels the spacing is 26 after integer division, so points 2 and 3 lie 13 and 39
            // pixels from the left edge.
            const int16_t spacing = art.width / 6;
            return Point{int16_t(box.top + 2), int16_t(box.left + spacing / 2 + (n - 2) * spacing)};
        }
        case Shape::kKnight:
        case Shape::kLunge:
            if (n == 0) return Point{int16_t(body.top + 16), centre};  // the neck, under his head
            // 28 rows down falls within the blade's rows, 26 to 31, so in a lunge the hand is
            // level with the blade.
            if (n == 1 || n == 4) return Point{int16_t(body.top + 28), int16_t(body.right - 4)};  // his hand
            if (n == 2) return Point{int16_t(body.top + 8), centre};  // his face
            return Point{bottom, centre};                             // his feet
        case Shape::kMark:
            return Point{int16_t(box.bottom - 1), centre};
        case Shape::kPart:
            // The head's point 0 is its bottom centre, the counterpart of the neck that point 0
            // marks on the figure.
            if (n == 0 && art.action == action::bkhead) return Point{int16_t(box.bottom - 1), centre};
            if (n == 4) return Point{int16_t((box.top + box.bottom) / 2), int16_t(box.left + 2)};  // a handle
            return Point{int16_t((box.top + box.bottom) / 2), centre};
    }
    // Every shape returns inside the switch; this covers a value that is none of the enumerators.
    return Point{};
}

// The body goes down first, since its fill would cover the slit, the band and the mug's handle if
// it came later.
void PaintFrame(Canvas& canvas, const Art& art, int step, int colourIndex) {
    const Rect box = FrameBox(art, step);
    if (art.shape == Shape::kChandelier) return FramedBox(canvas, box, ArtColour(0), kOutline);
    const Rect body = BodyOf(art, box);
    FramedBox(canvas, body, art.colour, kOutline);
    if (art.shape == Shape::kKnight || art.shape == Shape::kLunge) {
        // A visor slit whose place tells the frames apart.
        const auto v = int16_t(body.top + 6 + step % 4);
        FillBox(canvas, Rect{v, int16_t(body.left + 10), int16_t(v + 3), int16_t(body.right - 10)}, kVisor);
        // The band is 2 to 9 rows high, growing with step modulo 8, so it still tells apart frames
        // 0 and 4, whose visor slits coincide.
        FillBox(canvas, Rect{int16_t(body.top + 20), int16_t(body.left + 4), int16_t(body.top + 22 + step % 8),
                             int16_t(body.right - 4)},
                ArtColour(colourIndex));
    }
    if (art.shape == Shape::kLunge) FillBox(canvas, BladeOf(box), kBlade);
    if (art.action == action::mug)  // its handle, which shows the mug's turn
        FillBox(canvas, Rect{int16_t(box.top + 4), int16_t(box.right - 4), int16_t(box.bottom - 4), box.right},
                kOutline);
}

}  // namespace

void PaintBlackKnightSheet(Canvas& canvas) {
    // Runs on across all arrays instead of restarting per row, so inserting a row in kArt shifts
    // the colour index of every later frame.
    int n = 0;
    for (const Art& art : kArt)
        for (int step = 0; step < kFrameArrays[art.action].count; step++) PaintFrame(canvas, art, step, n++);
}

// Returns the result of SaveLayoutFile. The file's base name must stay the name that
// CheckBlackKnightLayout loads.
bool SaveBlackKnightLayout(const std::string& layoutsFolder) {
    PlistTag root;
    PlistTag* frames = root.NewDictionary("Frames");
    for (const Art& art : kArt) {
        const FrameArrayEntry& entry = kFrameArrays[art.action];
        for (int step = 0; step < entry.count; step++) {
            const Rect box = FrameBox(art, step);
            PlistTag* frame = AddFrameEntry(frames, entry, step, box);
            PlistTag* align = frame->NewDictionary("Align Points");
            for (int n = 0; n < Frame::kAlignPointCount; n++)
                align->SetPoint(std::to_string(n).c_str(), AlignPointOf(art, box, n));
            // The chandelier has its align points by now but gets no hot rectangles, so this test
            // must stay below the loop over the points.
            if (art.shape == Shape::kChandelier) continue;
            PlistTag* hot = frame->NewDictionary("Hot Rects");
            SetRectKey(hot, "0", BodyOf(art, box));
            if (art.shape == Shape::kLunge) SetRectKey(hot, "1", BladeOf(box));
        }
    }
    return SaveLayoutFile(root, layoutsFolder + "/Black Knight.plist");
}

// Appends to problems, keeping what is already there. Loading fills the global frameLIST, and the
// comparisons read from that.
void CheckBlackKnightLayout(const std::string& layoutsFolder, std::string* problems) {
    Layout read;
    CToPStr("Black Knight", read.name);
    const FSRef folder{layoutsFolder};
    if (!LoadLayout_PLIST(&read, nullptr, 0, &folder)) {
        *problems += "the layout \"Black Knight\" does not load\n";
        // Without a successful load, frameLIST would not hold this layout's frames and the
        // comparisons would mean nothing.
        return;
    }
    for (const Art& art : kArt) {
        const FrameArrayEntry& entry = kFrameArrays[art.action];
        for (int step = 0; step < entry.count; step++) {
            const Frame& frame = frameLIST[art.action][step];
            const Rect box = FrameBox(art, step);
            // Mismatches gather in one flag, so a frame with several wrong values is reported
            // once.
            bool loaded = frame.rect == box;
            for (int n = 0; n < Frame::kAlignPointCount; n++)
                loaded &= frame.AlignPoint(int16_t(n)) == AlignPointOf(art, box, n);
            if (art.shape == Shape::kLunge) loaded &= frame.HotRect(1) == BladeOf(box);
            if (!loaded)
                *problems += "frame " + std::to_string(step) + " of " + entry.name +
                             " (layout \"Black Knight\") did not load with its points and hot rectangles\n";
        }
    }
}
