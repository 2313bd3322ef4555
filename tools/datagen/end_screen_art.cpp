/*
 * Paints the end screen's pictures in code, saves them with their layouts, a sound and the music,
 * and in a second pass reads the results back. The two frame tables tie the passes together: the
 * rigging and space painters take their boxes from them, SaveLayout writes them out, and
 * CheckLayout compares them with what the game's loader puts in frameLIST. The hull and mast are
 * drawn from fixed coordinates instead, so a change to their frame or points has to be matched by
 * hand in PaintShip. Failures are appended to the caller's problems text.
 */
#include "end_screen_art.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/data/plist_tag.h"
#include "engine/pixels/png_images.h"
#include "engine/sprites/layout.h"
#include "engine/text/strings.h"
#include "game/core/frame_registry.h"
#include "game/core/picture_rects.h"
#include "game_sheets.h"
#include "layout_files.h"
#include "plain_art.h"
#include "sounds.h"

namespace {

constexpr Colour kBorder{0x20, 0x18, 0x10, 0xFF};
constexpr Colour kHull{0x60, 0x38, 0x20, 0xFF};
constexpr Colour kRail{0x90, 0x60, 0x30, 0xFF};
constexpr Colour kMast{0x50, 0x30, 0x18, 0xFF};
constexpr Colour kPennant{0xC0, 0x20, 0x20, 0xFF};
constexpr Colour kSailcloth{0xE0, 0xD8, 0xC0, 0xFF};
constexpr Colour kRope{0x30, 0x28, 0x20, 0xFF};
constexpr Colour kSpray{0xC0, 0xD8, 0xE0, 0xFF};
constexpr Colour kMask{0x10, 0x10, 0x10, 0xFF};
constexpr Colour kPlanet{0xB0, 0x70, 0x40, 0xFF};
constexpr Colour kSpaceship{0xA0, 0xA0, 0xB0, 0xFF};
constexpr Colour kStar{0xE0, 0xE0, 0xD0, 0xFF};
constexpr Colour kNight{0x00, 0x00, 0x08, 0xFF};

// The ship sheet has to hold every box of kEndShipFrames: the ropes end at column 676 of 680, the
// hull's frame at row 464 of 480.
constexpr int16_t kShipSheetWidth = 680, kSheetHeight = 480, kSpaceWidth = 640;
constexpr int16_t kLensSide = 480;
constexpr int16_t kOceanWidth = 640, kOceanHeight = 144;
constexpr int kCreditsSeconds = 32;
constexpr int32_t kSpaceSerial = 3000, kCreditsSerial = 3001;

// A frame of the sheet with its align points (n, (v, h)), in sheet pixels.
struct PlacedFrame {
    // First index into both kFrameArrays and frameLIST, with the step as the second in frameLIST,
    // so a pair may stand only once across the tables.
    int16_t action;
    int8_t step;
    Rect box;
    std::vector<std::pair<int, Point>> points;
};

// The ship fills the left of the sheet: the hull low in the frame, so that
// the ship placed at the view's top-left sits on the water at row 426. Its
// points: the ropes' anchor at the masthead (0), where the hull throws its
// splashes at the bow (1), the sails' anchor (2), the hero's and Halvek's
// feet on deck (6, 7).
const std::vector<PlacedFrame> kEndShipFrames = {
    {74, 0, {0, 0, 464, 340}, {{0, {40, 170}}, {1, {440, 316}}, {2, {70, 96}}, {6, {375, 230}}, {7, {375, 110}}}},
    {75, 0, {0, 344, 200, 504}, {{0, {0, 344}}}},
    {76, 0, {204, 344, 220, 360}, {{0, {212, 352}}}},
    {77, 0, {0, 508, 260, 676}, {{0, {0, 592}}}},
};
const std::vector<PlacedFrame> kSpaceFrames = {
    {312, 0, {0, 0, 160, 160}, {}},
    {313, 0, {170, 0, 186, 32}, {}},
    {313, 1, {170, 40, 186, 72}, {}},
};

std::string PicturePath(const std::string& dataFolder, const std::string& name) {
    return dataFolder + "/RU3 Graphics.ru3data/" + name + ".png";
}
std::string LayoutsFolder(const std::string& dataFolder) { return dataFolder + "/Resources/Layouts"; }

// Pixels off the canvas are dropped, so Line can paint its second column without checking the
// edge. Rows follow one another at four bytes a pixel: 680 wide, h 2, v 1 starts at byte (680 + 2)
// * 4 = 2728.
void SetPixel(Canvas& canvas, int h, int v, Colour colour) {
    if (h < 0 || v < 0 || h >= canvas.width || v >= canvas.height) return;
    uint8_t* pixel = &canvas.pixels[(size_t(v) * size_t(canvas.width) + size_t(h)) * 4];
    pixel[0] = colour.red, pixel[1] = colour.green, pixel[2] = colour.blue, pixel[3] = colour.alpha;
}

void Disc(Canvas& canvas, const Rect& box, Colour colour) {
    const int cx2 = box.left + box.right, cy2 = box.top + box.bottom, r2 = (box.right - box.left);
    for (int v = box.top; v < box.bottom; v++)
        for (int h = box.left; h < box.right; h++) {
            // Everything is doubled so that pixel centres and the box's centre stay whole numbers.
            // In a box 16 wide the corner pixel has dx = dy = -15, and 450 is over 16 * 16 = 256,
            // so it stays blank. The radius comes from the width alone, so boxes should be square.
            const int dx = 2 * h + 1 - cx2, dy = 2 * v + 1 - cy2;
            if (dx * dx + dy * dy <= r2 * r2) SetPixel(canvas, h, v, colour);
        }
}

void Line(Canvas& canvas, Point from, Point to, Colour colour) {
    // The longer distance sets the number of steps, so a steep line has no gaps. With equal ends
    // it is 0, and the max below avoids dividing by zero and leaves one dot.
    const int steps = std::max(std::abs(to.h - from.h), std::abs(to.v - from.v));
    for (int i = 0; i <= steps; i++) {
        const int h = from.h + (to.h - from.h) * i / std::max(steps, 1);
        const int v = from.v + (to.v - from.v) * i / std::max(steps, 1);
        SetPixel(canvas, h, v, colour);
        SetPixel(canvas, h + 1, v, colour);
    }
}

// The hull narrows toward its keel; the bow is on the right.
void PaintShip(Canvas& canvas) {
    for (int16_t v = 380; v < 456; v++) {
        // The right edge draws in by the full inset and the left by half of it, which gives the
        // bow its rake: row 380 spans columns 24 to 332, row 455 (inset 37) spans 42 to 295.
        const auto inset = int16_t((v - 380) / 2);
        FillBox(canvas, Rect{v, int16_t(24 + inset / 2), int16_t(v + 1), int16_t(332 - inset)}, kHull);
    }
    // The rail starts at row 376, just under the feet points at row 375.
    FillBox(canvas, Rect{376, 20, 380, 334}, kRail);
    // Centred on column 170 with its top at row 40, the mast meets the ship frame's point 0, where
    // the ropes are anchored.
    FillBox(canvas, Rect{40, 166, 376, 174}, kMast);
    FillBox(canvas, Rect{40, 174, 52, 198}, kPennant);
}

// Picks its boxes by position in kEndShipFrames (1 sails, 2 splash, 3 ropes), so reordering that
// table would paint the art into the wrong frames.
void PaintRigging(Canvas& canvas) {
    const Rect sails = kEndShipFrames[1].box;
    FramedBox(canvas, Rect{int16_t(sails.top + 8), sails.left, int16_t(sails.bottom - 8), sails.right}, kSailcloth,
              kBorder);
    const Rect ropes = kEndShipFrames[3].box;
    const Point top{ropes.top, int16_t((ropes.left + ropes.right) / 2)};
    Line(canvas, top, Point{int16_t(ropes.bottom - 1), ropes.left}, kRope);
    // Line also paints the column to the right, so ending at right - 2 (674) keeps the rope's last
    // pixel, 675, inside the frame.
    Line(canvas, top, Point{int16_t(ropes.bottom - 1), int16_t(ropes.right - 2)}, kRope);
    Disc(canvas, kEndShipFrames[2].box, kSpray);
}

// What the water covers of the hull: the band below the waterline, a little
// lower on the second mask, so the waterline moves as the ship bobs.
void PaintHullMasks(Canvas& canvas) {
    const int16_t waterline[2] = {32, 34};
    for (int i = 0; i < 2; i++) {
        // The mask rectangles are not in the frame table and no layout records them; the frames on
        // this sheet have to leave their area free.
        const Rect& mask = hullMaskPICT[i];
        FillBox(canvas, Rect{int16_t(mask.top + waterline[i]), mask.left, mask.bottom, mask.right}, kMask);
    }
}

Canvas EndShipSheet() {
    Canvas canvas(kShipSheetWidth, kSheetHeight);
    PaintShip(canvas);
    PaintRigging(canvas);
    PaintHullMasks(canvas);
    return canvas;
}

Canvas SpaceSheet() {
    Canvas canvas(kSpaceWidth, kSheetHeight);
    Disc(canvas, kSpaceFrames[0].box, kPlanet);
    for (size_t i = 1; i < kSpaceFrames.size(); i++) {
        const Rect& r = kSpaceFrames[i].box;
        // The top drops two more rows with each step, so the two frames differ: step 0 fills rows
        // 6 to 27 of its box, step 1 rows 8 to 27.
        FramedBox(canvas, Rect{int16_t(r.top + 4 + 2 * int(i)), r.left, int16_t(r.bottom - 4), r.right}, kSpaceship,
                  kBorder);
    }
    return canvas;
}

// Stars scattered on the night by a fixed rule.
Canvas StarsPicture() {
    Canvas canvas = FilledCanvas(kLensSide, kLensSide, kNight);
    uint32_t seed = 12345;
    for (int i = 0; i < 300; i++) {
        // Unsigned overflow wraps, so the fixed seed gives the same sky on every run. The shift
        // skips the lowest bits, which repeat quickly in this kind of generator.
        seed = seed * 1103515245u + 12345u;
        const auto h = int16_t((seed >> 8) % kLensSide);
        seed = seed * 1103515245u + 12345u;
        const auto v = int16_t((seed >> 8) % kLensSide);
        // Stars alternate between one pixel and two by two.
        FillBox(canvas, Rect{v, h, int16_t(v + 1 + i % 2), int16_t(h + 1 + i % 2)}, kStar);
    }
    return canvas;
}

// Deep water darkening downward, with lighter crests every 12 rows.
Canvas OceanPicture() {
    Canvas canvas(kOceanWidth, kOceanHeight);
    for (int16_t v = 0; v < kOceanHeight; v++) {
        const bool crest = v % 12 == 0;
        // The subtractions stay above zero down to the last row: at v = 143 green is 80 - 35 = 45
        // and blue 144 - 47 = 97.
        const Colour row{uint8_t(crest ? 0x60 : 0x18), uint8_t((crest ? 0x90 : 0x50) - v / 4),
                         uint8_t((crest ? 0xC0 : 0x90) - v / 3), 0xFF};
        FillBox(canvas, Rect{v, 0, int16_t(v + 1), kOceanWidth}, row);
    }
    return canvas;
}

bool SaveLayout(const std::vector<PlacedFrame>& placed, const std::string& path) {
    PlistTag root;
    PlistTag* frames = root.NewDictionary("Frames");
    for (const PlacedFrame& frame : placed) {
        PlistTag* entry = AddFrameEntry(frames, kFrameArrays[frame.action], frame.step, frame.box);
        if (frame.points.empty()) continue;
        PlistTag* align = entry->NewDictionary("Align Points");
        for (const auto& [n, point] : frame.points) align->SetPoint(std::to_string(n).c_str(), point);
    }
    return SaveLayoutFile(root, path);
}

// Loads the layout through the game's own loader into frameLIST, which must have been set up
// first, and compares each frame's box and listed points exactly. If loading fails it stops at one
// message, since the frames would have nothing to show.
void CheckLayout(const std::string& dataFolder, const char* name, const std::vector<PlacedFrame>& placed,
                 std::string* problems) {
    Layout read;
    CToPStr(name, read.name);
    const FSRef folder{LayoutsFolder(dataFolder)};
    if (!LoadLayout_PLIST(&read, nullptr, 0, &folder)) {
        *problems += std::string("the layout \"") + name + "\" does not load\n";
        return;
    }
    for (const PlacedFrame& frame : placed) {
        const Frame& loaded = frameLIST[frame.action][frame.step];
        bool same = loaded.rect == frame.box;
        for (const auto& [n, point] : frame.points) same &= loaded.AlignPoint(int16_t(n)) == point;
        if (!same)
            *problems += std::string("frame ") + std::to_string(frame.step) + " of " + kFrameArrays[frame.action].name +
                         " (layout \"" + name + "\") did not load with its points\n";
    }
}

struct Picture {
    const char* name;
    Canvas (*paint)();
    // The alpha goes into a second picture of the same name with " (alpha)" added, which is
    // written and checked along with the first.
    bool withAlpha;
};
const Picture kPictures[] = {
    {"The End/End Ship", EndShipSheet, true},
    {"Objects/Space", SpaceSheet, true},
    {"Scenery/Stars", StarsPicture, false},
    {"Scenery/Ocean", OceanPicture, false},
};

}  // namespace

void WriteEndScreenArt(const std::string& dataFolder, std::string* problems) {
    // Passing an error code keeps create_directories from throwing. The code itself is not read: a
    // folder that could not be made shows up as a failed save.
    std::error_code failure;
    for (const Picture& picture : kPictures) {
        const std::string path = PicturePath(dataFolder, picture.name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), failure);
        const Canvas canvas = picture.paint();
        bool written = SaveCanvas(canvas, path);
        if (picture.withAlpha)
            written &= SaveAlphaOf(canvas, PicturePath(dataFolder, std::string(picture.name) + " (alpha)"));
        if (!written) *problems += std::string("could not write \"") + picture.name + "\"\n";
    }
    std::filesystem::create_directories(LayoutsFolder(dataFolder), failure);
    if (!SaveLayout(kEndShipFrames, LayoutsFolder(dataFolder) + "/End Ship.plist") ||
        !SaveLayout(kSpaceFrames, LayoutsFolder(dataFolder) + "/Space.plist"))
        *problems += "could not write the end screen's layouts\n";
    if (!WriteSoundTone(dataFolder, "Special/Space", 330.0f, kSpaceSerial))
        *problems += "could not write the sound \"Special/Space\"\n";
    if (!WriteMusic(dataFolder, "Credits", kCreditsSeconds, 196.0f, kCreditsSerial))
        *problems += "could not write the music \"Credits\"\n";
}

void CheckEndScreenArt(const std::string& dataFolder, std::string* problems) {
    // The frame tables have to be ready before CheckLayout loads into them and reads them back.
    InitLayouts(frameLIST, &curFrame);
    SetupFrames();
    for (const Picture& picture : kPictures) {
        const Canvas canvas = picture.paint();
        // The picture is painted again only to learn its expected size; its pixels are not
        // compared.
        CheckPictureSize(PicturePath(dataFolder, picture.name), canvas.width, canvas.height, problems);
        if (picture.withAlpha)
            CheckPictureSize(PicturePath(dataFolder, std::string(picture.name) + " (alpha)"), canvas.width, canvas.height,
                      problems);
    }
    CheckLayout(dataFolder, "End Ship", kEndShipFrames, problems);
    CheckLayout(dataFolder, "Space", kSpaceFrames, problems);
    if (!CheckSoundTone(dataFolder, "Special/Space")) *problems += "the sound \"Special/Space\" does not read back\n";
    if (!CheckMusic(dataFolder, "Credits", kCreditsSeconds))
        *problems += "the music \"Credits\" does not read back at " + std::to_string(kCreditsSeconds) + " seconds\n";
}
