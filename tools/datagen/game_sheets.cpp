#include "game_sheets.h"

#include <filesystem>
#include <vector>

#include "engine/pixels/pixmap_registry.h"
#include "engine/pixels/png_images.h"
#include "engine/sprites/layout.h"
#include "black_knight_art.h"
#include "game/core/action_numbers.h"
#include "game/core/frame_registry.h"
#include "game/core/picture_rects.h"
#include "game/screens/status_bar.h"
#include "great_hall.h"
#include "hero_poses.h"
#include "holiday_pictures.h"
#include "layout_files.h"
#include "lettering.h"
#include "maze_scenery.h"
#include "object_frames.h"
#include "packed_layouts.h"
#include "plain_art.h"

namespace {

// Also the key by which OverlayOf tells borders from fill, so a fill of exactly this red, green
// and blue would stay in an overlay as if it were a border.
constexpr Colour kBorder{0x20, 0x18, 0x10, 0xFF};

// Frames as cells: the chopper pack's actions, the sun, moon, clouds,
// flash, fire, glow, orb, shine, laser, fireball and stone ball.
const GridLayout kChopperLayout{"Chopper Pack", 41, 48, {8, 8}, 32, 40, 8};
// The storm cloud's bolt frames reach from the cloud at the room's top down
// to the Belfry's floor, 328 pixels below, where the bolt strikes; they lie
// right of the grid.
constexpr int16_t kLightCloud = 301, kBoltLength = 328;
// Bounds run top, left, bottom, right. Both cells span rows 64 to 392, since 64 + 328 = 392, and
// take columns 512 to 576 and 576 to 640, which fills the 640-pixel sheet to its right edge.
constexpr OwnCell kBoltCells[] = {{kLightCloud, 1, {64, 512, 64 + kBoltLength, 576}},
                                  {kLightCloud, 2, {64, 576, 64 + kBoltLength, 640}}};
// Eight cells of 64 pixels end at column 512, just where the first bolt cell starts; a wider grid
// would run into the bolts.
const GridLayout kSkyStuffLayout{"Sky Stuff", 298, 310, {64, 0}, 64, 64, 8, kBoltCells};
// The hero behind the glowing shield, four frames side by side.
const GridLayout kShieldLayout{"Hero Shield", 236, 236, {0, 0}, 48, 56, 4};
// Halvek's frames, from his standing picture to his stance on the ship, are
// the hero's size: he moves by the hero's frames, and his own pictures are
// drawn unscaled into the rectangle those give him. His feet are also his
// floor point 6, as the hero's are. The black knight's burst and glow at the
// defeat lie below them.
constexpr OwnCell kDefeatLights[] = {{action::bkexplode, 0, {288, 8, 384, 104}},
                                     {action::bkglow, 0, {288, 120, 352, 184}}};
constexpr int8_t kFloorPoint = 6;
const GridLayout kHalvekLayout{"Halvek", action::halvekstand, action::halvekstance,
                               {8, 8},   kPoseWidth,          kPoseHeight,
                               24,       kDefeatLights,       kFloorPoint};
// The tentacle's four frames side by side, each rising 128 pixels from its
// foot at the bottom centre.
const GridLayout kTentacleLayout{"Tentacle", 348, 348, {8, 8}, 32, 128, 4};

// Draws one framed box for each frame of the layout's actions, in action order and then step
// order. The place number n counts on through every frame, including those with a cell of their
// own, so the cell and the colour of a frame depend on how many frames come before it.
void PaintGrid(Canvas& canvas, const GridLayout& layout) {
    int n = FirstPlace(layout);
    // Both ends of the action range are included; an action whose frame count is zero draws
    // nothing and uses up no place.
    for (int16_t action = layout.firstAction; action <= layout.lastAction; action++)
        for (int step = 0; step < kFrameArrays[action].count; step++, n++) {
            const Rect cell = FrameCell(layout, action, step, n);
            // The box is inset 2 pixels at the top and 4 at each side but reaches the cell's
            // bottom, so the figure stands on the cell's lower edge. A cell 48 wide and 56 high
            // gets a box 40 wide and 54 high.
            FramedBox(canvas,
                      Rect{int16_t(cell.top + 2), int16_t(cell.left + 4), cell.bottom, int16_t(cell.right - 4)},
                      ArtColour(FrameColour(layout, action, step, n)), kBorder);
        }
}

// Takes an array with its count, or a single rectangle by address with a count of 1. Colours go up
// by one for each box from firstColour, so neighbours can be told apart; the count must not exceed
// the array.
void PaintBoxes(Canvas& canvas, const Rect* boxes, int count, int firstColour) {
    for (int i = 0; i < count; i++) FramedBox(canvas, boxes[i], ArtColour(firstColour + i), kBorder);
}

// The sheet table holds plain function pointers that take only a canvas, so each grid sheet needs
// a small function that binds its layout.
void PaintShield(Canvas& canvas) { PaintGrid(canvas, kShieldLayout); }
void PaintTentacle(Canvas& canvas) { PaintGrid(canvas, kTentacleLayout); }
void PaintHalvek(Canvas& canvas) { PaintGrid(canvas, kHalvekLayout); }
void PaintSpecial(Canvas& canvas) {
    // Eight boxes of 32 by 32 pixels at a pitch of 40: the first spans columns 8 to 40, the last
    // 288 to 320.
    for (int i = 0; i < 8; i++)
        FramedBox(canvas, Rect{8, int16_t(8 + 40 * i), 40, int16_t(40 + 40 * i)}, ArtColour(i), kBorder);
    PaintSpecialStuffObjects(canvas);
}
// The pause picture: its word in gold on a dark plaque.
void PaintPaused(Canvas& canvas) {
    const Rect& r = pausedPICT;
    FramedBox(canvas, r, Colour{0x30, 0x24, 0x1C, 0xFF}, Colour{0xD0, 0xB0, 0x40, 0xFF});
    Letter(canvas, "Paused", Typeface::kSerifBold, 26.0f, (r.left + r.right) / 2, r.bottom - 9, Align::kCentre,
           Colour{0xE0, 0xC0, 0x50, 0xFF});
}
void PaintOther(Canvas& canvas) {
    // These nine rectangles are also the sheet's fixed pictures in the table, so whatever is
    // painted after them must not leave see-through white at their centres, or CheckFixedPictures
    // reports them as empty.
    PaintBoxes(canvas, itemPICT, 9, 0);
    PaintBoxes(canvas, skillPICT, 4, 1);
    PaintBoxes(canvas, &scorePICT, 1, 3);
    PaintBoxes(canvas, &sunmoonPICT, 1, 4);
    PaintBoxes(canvas, ampmPICT, 2, 5);
    PaintBoxes(canvas, &lifePICT, 1, 6);
    PaintPaused(canvas);
    PaintBoxes(canvas, &doormaskUpPICT, 1, 0);
    PaintDoorMask(canvas);
    PaintBoxes(canvas, hullMaskPICT, 2, 2);
    PaintOtherStuffFrames(canvas);
    PaintBarrier(canvas);
}
void PaintChopper(Canvas& canvas) {
    PaintGrid(canvas, kChopperLayout);
    // Both rows of propellers start at colour 7, so the fast and the slow picture of the same
    // index look alike.
    PaintBoxes(canvas, propfastPICT, 8, 7);
    PaintBoxes(canvas, propslowPICT, 8, 7);
}
// Under the cloud of each bolt frame the bolt alone, a pale streak where it
// strikes: 24 pixels right of the frame's centre.
void PaintBolts(Canvas& canvas) {
    constexpr Colour kBolt{0xD0, 0xE0, 0xE0, 0xFF};
    // Needs the grid painted first, because it clears most of what PaintGrid drew in these cells.
    // For the first bolt the cloud keeps rows 64 to 128, rows 128 to 392 become see-through, and
    // the streak is centred on 544 + 24 = 568, covering columns 565 to 570.
    for (const OwnCell& bolt : kBoltCells) {
        const Rect& r = bolt.bounds;
        const auto below = int16_t(r.top + kSkyStuffLayout.cellHeight);
        FillBox(canvas, Rect{below, r.left, r.bottom, r.right}, kSeeThrough);
        const auto h = int16_t((r.left + r.right) / 2 + 24);
        FramedBox(canvas, Rect{below, int16_t(h - 3), r.bottom, int16_t(h + 2)}, kBolt, kBorder);
    }
}
void PaintSkyStuff(Canvas& canvas) {
    PaintGrid(canvas, kSkyStuffLayout);
    PaintBolts(canvas);
    PaintBoxes(canvas, starPICT, 3, 3);
}
// The bar's fields, framed on see-through white, where the game draws into
// them; the room's name on a light plaque that its purple reads on. The
// back is plain.
void PaintStatusBar(Canvas& canvas) {
    constexpr Colour kField{0xB0, 0x90, 0x50, 0xFF}, kPlaque{0xE0, 0xD8, 0xB0, 0xFF};
    // The rectangles are set up here, before the bar's fields are read, so this painter does not
    // depend on another one having run.
    SetupPictureRects();
    const StatusBar& bar = statusBAR;
    // The plaque starts at a fixed 2 pixels from the left and ends 2 short of the name field's
    // right edge; rows 2 to 38 leave a 2-pixel rim in the 40-pixel bar.
    FramedBox(canvas, Rect{2, 2, 38, int16_t(bar.nameRect.right - 2)}, kPlaque, kBorder);
    for (const Rect* field : {&bar.skillRect, &bar.rocksRect, &bar.healthRect, &bar.scoreRect, &bar.livesRect,
                              &bar.elixirsRect, &bar.warpsRect, &bar.keysRect, &bar.bombsRect, &bar.gasRect,
                              &bar.timeRect, &bar.weaponRect})
        FramedBox(canvas, *field, kField, kBorder);
    for (const Rect& slot : bar.powerRect) FramedBox(canvas, slot, kField, kBorder);
    for (const Rect& slot : bar.armorRect) FramedBox(canvas, slot, kField, kBorder);
}
void PaintStatusBarBack(Canvas& canvas) { FillBox(canvas, Rect{0, 0, 40, 640}, {0x40, 0x30, 0x28, 0xFF}); }

// A sky from its top colour down to its horizon colour.
template <int R0, int G0, int B0, int R1, int G1, int B1>
void PaintSky(Canvas& canvas) {
    // The colours are template arguments because the table's painter takes only a canvas, so each
    // sky becomes a function of its own.
    for (int16_t v = 0; v < canvas.height; v++) {
        // Runs from 0 on the first row to 255 on the last, so both end colours are met exactly.
        // Dividing by the height less one needs a canvas at least two rows high.
        const int share = v * 255 / (canvas.height - 1);
        // The sums are done in int, so a channel may fall as well as rise. In the day sky at row
        // 240 the share is 240 * 255 / 479 = 127, and red is 48 + 112 * 127 / 255 = 103.
        const Colour row{uint8_t(R0 + (R1 - R0) * share / 255), uint8_t(G0 + (G1 - G0) * share / 255),
                         uint8_t(B0 + (B1 - B0) * share / 255), 0xFF};
        FillBox(canvas, Rect{v, 0, int16_t(v + 1), canvas.width}, row);
    }
}

// The second picture saved beside a sheet: none, its alpha, or an overlay that keeps only the
// borders.
enum class Companion { kNone, kAlpha, kOverlay };

// One row of the table that WriteSheet and CheckGameSheets both work from.
struct Sheet {
    const char* name;  // under the graphics package, without ".png"
    int16_t width, height;
    Companion companion;
    void (*paint)(Canvas&);
    // Null when the sheet has no layout, or when its layouts are saved apart from the table by the
    // calls at the end of WriteGameSheets.
    const GridLayout* layout;
    // Null with a count of 0 when there is nothing to sample; the count bounds the loop in
    // CheckFixedPictures.
    const Rect* fixed;  // the pictures the game cuts out by rectangle
    int fixedCount;
};

// A sheet added here is both written and checked. Width and height size the canvas and are also
// what the saved files must read back at.
const Sheet kSheets[] = {
    {"Hero/Hero Shield", 192, 56, Companion::kAlpha, PaintShield, &kShieldLayout, nullptr, 0},
    {"Enemies/Enemies", 640, 480, Companion::kAlpha, PaintEnemyFrames, nullptr, nullptr, 0},
    {"Objects/Special Stuff", 640, 480, Companion::kAlpha, PaintSpecial, nullptr, nullptr, 0},
    {"Enemies/Black Knight", 640, 480, Companion::kAlpha, PaintBlackKnightSheet, nullptr, nullptr, 0},
    {"The End/Halvek", 640, 480, Companion::kAlpha, PaintHalvek, &kHalvekLayout, nullptr, 0},
    {"Enemies/Tentacle", 320, 240, Companion::kAlpha, PaintTentacle, &kTentacleLayout, nullptr, 0},
    {"Enemies/Rock Henchman", 320, 240, Companion::kNone, PaintRockHenchman, nullptr, nullptr, 0},
    {"Enemies/Shovel Henchman", 320, 240, Companion::kNone, PaintShovelHenchman, nullptr, nullptr, 0},
    {"Enemies/Brewery Henchman", 320, 240, Companion::kNone, PaintBreweryHenchman, nullptr, nullptr, 0},
    {"Objects/Torches", 128, 72, Companion::kAlpha, PaintTorchObjects, nullptr, nullptr, 0},
    {"Objects/Other Stuff", 640, 480, Companion::kAlpha, PaintOther, nullptr, itemPICT, 9},
    {"Hero/Chopper Pack", 320, 240, Companion::kOverlay, PaintChopper, &kChopperLayout, propfastPICT, 8},
    {"Sky/Sky Stuff", 640, 480, Companion::kAlpha, PaintSkyStuff, &kSkyStuffLayout, starPICT, 3},
    {"Holiday/Halloween", 96, 96, Companion::kNone, PaintPumpkin, nullptr, nullptr, 0},
    {"Holiday/Halloween 2", 200, 48, Companion::kNone, PaintGuardsCostume, nullptr, nullptr, 0},
    {"Holiday/Christmas", kHolidayPictureSize, kHolidayPictureSize, Companion::kNone, PaintChristmasTree,
     nullptr, nullptr, 0},
    {"Sky/Day Sky", 640, 480, Companion::kNone, PaintSky<0x30, 0x60, 0xD0, 0xA0, 0xC8, 0xE0>, nullptr,
     nullptr, 0},
    {"Sky/Sunset Sky", 640, 480, Companion::kNone, PaintSky<0x60, 0x30, 0x80, 0xE0, 0x90, 0x40>, nullptr,
     nullptr, 0},
    {"Sky/Night Sky", 640, 480, Companion::kNone, PaintSky<0x08, 0x08, 0x30, 0x20, 0x28, 0x60>, nullptr,
     nullptr, 0},
    {"Sky/Sunrise Sky", 640, 480, Companion::kNone, PaintSky<0x50, 0x60, 0xB0, 0xE0, 0xC0, 0x80>, nullptr,
     nullptr, 0},
    {"Interface/Status Bar", 640, 40, Companion::kNone, PaintStatusBar, nullptr, nullptr, 0},
    {"Interface/Status Bar Back", 640, 40, Companion::kNone, PaintStatusBarBack, nullptr, nullptr, 0},
    {"Scenery/Maze", 640, 168, Companion::kAlpha, PaintMazeStrip, nullptr, nullptr, 0},
    {"Scenery/Giant Tree", 640, 480, Companion::kAlpha, PaintGiantTree, &kGiantTreeLayout, nullptr, 0},
};

// The horizon's alpha: opaque at the top, fading out toward the bottom.
constexpr const char* kHorizon = "Sky/Horizon (alpha)";
constexpr int16_t kHorizonWidth = 640, kHorizonHeight = 384;

std::string Graphics(const std::string& dataFolder) { return dataFolder + "/RU3 Graphics.ru3data"; }
// The name carries its subfolder, as in "Sky/Night Sky", so the folder above the resulting path
// must exist before saving.
std::string PicturePath(const std::string& dataFolder, const std::string& name) {
    return Graphics(dataFolder) + "/" + name + ".png";
}
std::string LayoutsFolder(const std::string& dataFolder) { return dataFolder + "/Resources/Layouts"; }
// Every value other than kAlpha yields the overlay name, so callers first make sure that the sheet
// has a companion.
std::string CompanionName(const Sheet& sheet) {
    return std::string(sheet.name) + (sheet.companion == Companion::kAlpha ? " (alpha)" : " (overlay)");
}

// The overlay of a sheet: the borders of its art only.
Canvas OverlayOf(const Canvas& art) {
    // Works on a copy, four bytes to a pixel. Only the three colour bytes are compared and
    // whitened; the fourth stays, so the overlay keeps the opacity of the art.
    Canvas overlay = art;
    for (size_t i = 0; i < overlay.pixels.size(); i += 4) {
        uint8_t* pixel = &overlay.pixels[i];
        const bool border = pixel[0] == kBorder.red && pixel[1] == kBorder.green && pixel[2] == kBorder.blue;
        if (!border) pixel[0] = pixel[1] = pixel[2] = 0xFF;
    }
    return overlay;
}

bool WriteSheet(const std::string& dataFolder, const Sheet& sheet) {
    std::error_code failure;
    // The error-code form does not throw; a folder that could not be made shows up as a failed
    // save below.
    std::filesystem::create_directories(
        std::filesystem::path(PicturePath(dataFolder, sheet.name)).parent_path(), failure);
    Canvas canvas(sheet.width, sheet.height);
    sheet.paint(canvas);
    // The results are joined with &=, which still runs the later saves when an earlier one fails,
    // so one bad file does not hold back the sheet's others.
    bool written = SaveCanvas(canvas, PicturePath(dataFolder, sheet.name));
    if (sheet.companion == Companion::kAlpha)
        written &= SaveAlphaOf(canvas, PicturePath(dataFolder, CompanionName(sheet)));
    if (sheet.companion == Companion::kOverlay)
        written &= SaveCanvas(OverlayOf(canvas), PicturePath(dataFolder, CompanionName(sheet)));
    if (sheet.layout) written &= SaveGridLayout(*sheet.layout, LayoutsFolder(dataFolder));
    return written;
}

// Makes no folder itself: it relies on the sky sheets in the table having been written first,
// which creates "Sky".
bool WriteHorizon(const std::string& dataFolder) {
    std::vector<uint8_t> gray(size_t(kHorizonWidth) * kHorizonHeight);
    // One grey byte per pixel, a row at a time: 255 at row 0, 255 - 127 = 128 at row 192, and 0 at
    // the last row, 383.
    for (int v = 0; v < kHorizonHeight; v++)
        std::fill_n(gray.begin() + v * kHorizonWidth, kHorizonWidth,
                    uint8_t(255 - v * 255 / (kHorizonHeight - 1)));
    return SavePNG(PicturePath(dataFolder, kHorizon).c_str(), gray.data(), kHorizonWidth, kHorizonHeight, 1,
                   nullptr, 0) != 0;
}

// Placed into a 16-bit pixel map as the game places it, each fixed picture
// is art, not see-through white, at its centre.
void CheckFixedPictures(const std::string& dataFolder, const Sheet& sheet, std::string* problems) {
    PixMapHandle map = nullptr;
    const Rect bounds{0, 0, sheet.height, sheet.width};
    if (CreatePixMap_Graphics(16, &map, &bounds, 1, 0, 0) != 0) return;
    PlacePNG_Point(PicturePath(dataFolder, sheet.name).c_str(), map, 0, 0, nullptr);
    for (int i = 0; i < sheet.fixedCount; i++) {
        const Rect& r = sheet.fixed[i];
        // The stride counts bytes, so the row offset is added to a byte pointer before the cast to
        // 16-bit pixels; the column below then counts pixels.
        const auto* row = reinterpret_cast<const uint16_t*>(static_cast<const uint8_t*>((*map)->baseAddr) +
                                                            (r.top + r.bottom) / 2 * PixMapStride(*map));
        // 0x7FFF has all five bits of red, green and blue set, which is white in a 16-bit pixel.
        if (row[(r.left + r.right) / 2] == 0x7FFF)
            *problems +=
                std::string("fixed picture ") + std::to_string(i) + " of \"" + sheet.name + "\" is empty\n";
    }
    DestroyPixMap_Graphics(&map);
}

}  // namespace

void CheckPictureSize(const std::string& path, int16_t width, int16_t height, std::string* problems) {
    int32_t w = 0, h = 0;
    // A file that cannot be read gives the same message as one of the wrong size.
    if (GetPNGDimensions(path.c_str(), &w, &h) != 0 || w != width || h != height)
        *problems += "\"" + path + "\" does not read back at " + std::to_string(width) + " x " +
                     std::to_string(height) + "\n";
}

// Makes both folders itself, so it can be called without WriteGameSheets having run. The saves are
// joined with &&, so the first failure skips the rest.
bool WriteGridSheet(const std::string& dataFolder, const char* name, int16_t width, int16_t height,
                    const GridLayout& layout) {
    std::error_code failure;
    std::filesystem::create_directories(std::filesystem::path(PicturePath(dataFolder, name)).parent_path(), failure);
    std::filesystem::create_directories(LayoutsFolder(dataFolder), failure);
    Canvas canvas(width, height);
    PaintGrid(canvas, layout);
    return SaveCanvas(canvas, PicturePath(dataFolder, name)) &&
           SaveAlphaOf(canvas, PicturePath(dataFolder, std::string(name) + " (alpha)")) &&
           SaveGridLayout(layout, LayoutsFolder(dataFolder));
}

void CheckGridSheet(const std::string& dataFolder, const char* name, int16_t width, int16_t height,
                    const GridLayout& layout, std::string* problems) {
    CheckPictureSize(PicturePath(dataFolder, name), width, height, problems);
    CheckPictureSize(PicturePath(dataFolder, std::string(name) + " (alpha)"), width, height, problems);
    CheckGridLayout(layout, LayoutsFolder(dataFolder), problems);
}

// Appends one line for each failure and goes on; the string is not cleared, so it stays as it was
// when all goes well.
void WriteGameSheets(const std::string& dataFolder, std::string* problems) {
    std::error_code failure;
    // WriteSheet makes only the folder of its picture, so the layouts' folder has to exist before
    // the table is walked.
    std::filesystem::create_directories(LayoutsFolder(dataFolder), failure);
    SetupFrames();
    for (const Sheet& sheet : kSheets)
        if (!WriteSheet(dataFolder, sheet))
            *problems += std::string("could not write \"") + sheet.name + "\"\n";
    if (!SaveObjectLayouts(LayoutsFolder(dataFolder))) *problems += "could not write the objects' layouts\n";
    if (!SaveBlackKnightLayout(LayoutsFolder(dataFolder))) *problems += "could not write the black knight's layout\n";
    if (!SavePackedLayouts(LayoutsFolder(dataFolder))) *problems += "could not write the packed layouts\n";
    // Comes after the table, whose sky sheets create the folder this picture goes into.
    if (!WriteHorizon(dataFolder)) *problems += std::string("could not write \"") + kHorizon + "\"\n";
}

void CheckGameSheets(const std::string& dataFolder, std::string* problems) {
    // The frame list and current frame are handed over before any layout is checked; writing has
    // no such step.
    InitLayouts(frameLIST, &curFrame);
    SetupFrames();
    for (const Sheet& sheet : kSheets) {
        CheckPictureSize(PicturePath(dataFolder, sheet.name), sheet.width, sheet.height, problems);
        if (sheet.companion != Companion::kNone)
            CheckPictureSize(PicturePath(dataFolder, CompanionName(sheet)), sheet.width, sheet.height, problems);
        CheckFixedPictures(dataFolder, sheet, problems);
        if (sheet.layout) CheckGridLayout(*sheet.layout, LayoutsFolder(dataFolder), problems);
    }
    CheckObjectLayouts(LayoutsFolder(dataFolder), problems);
    CheckBlackKnightLayout(LayoutsFolder(dataFolder), problems);
    CheckPackedLayouts(LayoutsFolder(dataFolder), problems);
    CheckPictureSize(PicturePath(dataFolder, kHorizon), kHorizonWidth, kHorizonHeight, problems);
}
