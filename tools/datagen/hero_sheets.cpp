/*
 * Draws the hero's sheets, writes the layouts that say where each animation frame lies on them,
 * and loads both back to check them. CellOrigin ties picture and layout together: SaveSheet draws
 * every pose once in its cell, AddPoseFrame points a frame at the cell of the pose PoseOf picks,
 * and CheckLayout works out the same place again. Frames with the same pose therefore share a
 * cell. Writing has to come before checking, and the check reads the loaded frames from the shared
 * frameLIST. A failure adds a line to problems and the next sheet is still handled.
 */
#include "hero_sheets.h"

#include <filesystem>
#include <string>

#include "engine/data/plist_tag.h"
#include "engine/pixels/png_images.h"
#include "engine/sprites/layout.h"
#include "engine/text/strings.h"
#include "game/core/frame_registry.h"
#include "game/core/picture_rects.h"
#include "hero_poses.h"
#include "holiday_pictures.h"
#include "layout_files.h"
#include "platform/files.h"

namespace {

// A sheet and the layout of its actions. The poses sit in one row of cells.
struct HeroSheet {
    const char* name;  // the picture under "Hero/" and the layout's name
    int16_t width, height;
    // Both ends are included, and the numbers index kFrameArrays and frameLIST directly.
    int16_t firstAction, lastAction;
    int16_t cellsTop;
    bool fixedPictures;  // the face, heads and stars the game cuts out by rectangle
};

const HeroSheet kHeroSheets[] = {
    {"Hero Animations", 640, 480, 156, 215, 112, true},
    {"Hero Animations 2", 320, 240, 216, 233, 8, false},
    {"Hero Animations Main", 320, 240, 234, 235, 8, false},
};
const char* const kOverlayOf = "Hero Animations 2";

// The gap serves as the margin at the left edge too, so the first cell of a row starts at h 4.
constexpr int16_t kCellGap = 4;

// Cells run in rows as wide as the sheet.
Point CellOrigin(const HeroSheet& sheet, HeroPose pose) {
    // A sheet 640 wide holds (640 - 4) / 28 = 22 cells a row, one 320 wide holds 11. Pose 23 thus
    // lands at top 160, left 32 on the first sheet (row 1, column 1) and at top 104, left 32 on
    // the others (row 2, column 1).
    const int perRow = (sheet.width - kCellGap) / (kPoseWidth + kCellGap);
    // The division has to come before the multiplication, because dropping the remainder is what
    // gives the row.
    return Point{int16_t(sheet.cellsTop + int(pose) / perRow * (kPoseHeight + kCellGap)),
                 int16_t(kCellGap + int(pose) % perRow * (kPoseWidth + kCellGap))};
}

Rect Offset(Rect r, Point origin) {
    return Rect{int16_t(r.top + origin.v), int16_t(r.left + origin.h), int16_t(r.bottom + origin.v),
                int16_t(r.right + origin.h)};
}

void AddPoseFrame(PlistTag* frames, const HeroSheet& sheet, const FrameArrayEntry& entry, int step) {
    const Point origin = CellOrigin(sheet, PoseOf(entry.name, step));
    PlistTag* frame = AddFrameEntry(
        frames, entry, step,
        Rect{origin.v, origin.h, int16_t(origin.v + kPoseHeight), int16_t(origin.h + kPoseWidth)});
    PlistTag* align = frame->NewDictionary("Align Points");
    // The points are stored in sheet coordinates: for a crouch, pose 4, on the first sheet the
    // cell starts at top 112, left 116, and the feet {43, 12} become v 155, h 128. PoseAlignPoint
    // is asked instead of the table because the back hand lies elsewhere in a weapon swing or
    // block.
    for (int n = 0; n < 8; n++) {
        const Point p = PoseAlignPoint(entry.name, step, n);
        align->SetPoint(std::to_string(n).c_str(), Point{int16_t(p.v + origin.v), int16_t(p.h + origin.h)});
    }
    SetRectKey(frame->NewDictionary("Hot Rects"), "0", Offset(kPoseBodyBox, origin));
}

bool SaveLayout(const HeroSheet& sheet, const std::string& path) {
    PlistTag root;
    PlistTag* frames = root.NewDictionary("Frames");
    for (int16_t action = sheet.firstAction; action <= sheet.lastAction; action++) {
        const FrameArrayEntry& entry = kFrameArrays[action];
        for (int step = 0; step < entry.count; step++) AddPoseFrame(frames, sheet, entry, step);
    }
    return SaveLayoutFile(root, path);
}

// The hero's face, heads, dizzy stars and the Halloween week's egg where the
// game cuts them out.
void DrawFixedPictures(Canvas& canvas) {
    DrawHead(canvas, facePICT);
    for (const Rect& r : headPICT) DrawHead(canvas, r);
    for (const Rect& r : headturnPICT) DrawHead(canvas, r);
    for (const Rect& r : headlookPICT) DrawHead(canvas, r);
    DrawHead(canvas, headrollPICT);
    DrawHead(canvas, headupPICT);
    for (const Rect& r : starsPICT) DrawStar(canvas, r);
    DrawEgg(canvas, eggPICT);
}

bool SaveSheet(const HeroSheet& sheet, const std::string& path, bool outline) {
    Canvas canvas(sheet.width, sheet.height);
    // Every pose is drawn, whether or not an action of this sheet uses it, so that CellOrigin
    // holds for any pose PoseOf may return.
    for (int pose = 0; pose < kHeroPoseCount; pose++) {
        const Point origin = CellOrigin(sheet, HeroPose(pose));
        DrawPose(canvas, HeroPose(pose), origin.h, origin.v, outline);
    }
    // These pictures exist in colour only, so the overlay goes without them.
    if (sheet.fixedPictures && !outline) DrawFixedPictures(canvas);
    // SavePNG answers nonzero for success, while GetPNGDimensions in CheckPicture answers 0 for
    // it.
    return SavePNG(path.c_str(), canvas.pixels.data(), canvas.width, canvas.height, 0, nullptr, 0) != 0;
}

std::string HeroFolder(const std::string& dataFolder) { return dataFolder + "/RU3 Graphics.ru3data/Hero"; }
std::string LayoutsFolder(const std::string& dataFolder) { return dataFolder + "/Resources/Layouts"; }
std::string SheetPath(const std::string& dataFolder, const HeroSheet& sheet, const char* suffix = "") {
    return HeroFolder(dataFolder) + "/" + sheet.name + suffix + ".png";
}
// The std::string makes this a comparison of characters; two plain pointers would be compared by
// address.
bool HasOverlay(const HeroSheet& sheet) { return std::string(sheet.name) == kOverlayOf; }

void CheckPicture(const std::string& path, const HeroSheet& sheet, std::string* problems) {
    int32_t width = 0, height = 0;
    if (GetPNGDimensions(path.c_str(), &width, &height) != 0 || width != sheet.width ||
        height != sheet.height)
        *problems += "the sheet \"" + path + "\" does not read back at its size\n";
}

// Every frame of the sheet's actions took its pose's cell and its feet.
void CheckLayout(const std::string& dataFolder, const HeroSheet& sheet, std::string* problems) {
    Layout layout;
    CToPStr(sheet.name, layout.name);
    const FSRef folder{LayoutsFolder(dataFolder)};
    if (!LoadLayout_PLIST(&layout, nullptr, 0, &folder)) {
        *problems += std::string("the layout \"") + sheet.name + "\" does not load\n";
        // Going on would test frames that this layout never set.
        return;
    }
    for (int16_t action = sheet.firstAction; action <= sheet.lastAction; action++) {
        const FrameArrayEntry& entry = kFrameArrays[action];
        for (int step = 0; step < entry.count; step++) {
            const Frame& frame = frameLIST[action][step];
            const Point origin = CellOrigin(sheet, PoseOf(entry.name, step));
            // The table will do here, since PoseAlignPoint changes only point 4. No two cells of a
            // sheet share an origin, so matching feet also show that the frame took the right
            // cell.
            const Point feet{int16_t(kPoseAlignPoints[0].v + origin.v),
                             int16_t(kPoseAlignPoints[0].h + origin.h)};
            if (frame.Width() != kPoseWidth || frame.Height() != kPoseHeight ||
                !(frame.AlignPoint(0) == feet))
                *problems += "frame " + std::to_string(step) + " of " + entry.name + " did not load\n";
        }
    }
}

}  // namespace

void WriteHeroSheets(const std::string& dataFolder, std::string* problems) {
    // The error code keeps create_directories from throwing. It is not read: the results of the
    // saves below decide what is reported.
    std::error_code failure;
    std::filesystem::create_directories(HeroFolder(dataFolder), failure);
    std::filesystem::create_directories(LayoutsFolder(dataFolder), failure);
    SetupFrames();
    for (const HeroSheet& sheet : kHeroSheets) {
        const std::string layoutPath = LayoutsFolder(dataFolder) + "/" + sheet.name + ".plist";
        // The chain stops at the first failure, so a sheet that cannot be saved leaves its layout
        // and overlay untried, and one line stands for whichever part failed.
        if (!SaveSheet(sheet, SheetPath(dataFolder, sheet), false) || !SaveLayout(sheet, layoutPath) ||
            (HasOverlay(sheet) && !SaveSheet(sheet, SheetPath(dataFolder, sheet, " (overlay)"), true)))
            *problems += std::string("could not write the sheet or layout \"") + sheet.name + "\"\n";
    }
}

void CheckHeroSheets(const std::string& dataFolder, std::string* problems) {
    // The layout code is handed frameLIST and curFrame before any layout loads, because
    // CheckLayout looks for the loaded frames in frameLIST.
    InitLayouts(frameLIST, &curFrame);
    SetupFrames();
    for (const HeroSheet& sheet : kHeroSheets) {
        CheckPicture(SheetPath(dataFolder, sheet), sheet, problems);
        if (HasOverlay(sheet)) CheckPicture(SheetPath(dataFolder, sheet, " (overlay)"), sheet, problems);
        CheckLayout(dataFolder, sheet, problems);
    }
}
