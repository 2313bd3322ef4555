// The mask predicates, the exit and door area searches with their door
// links, and the recording of exit rectangles, on a level whose mask values
// are painted cell by cell.
#include "game/levels/mask_pixels.h"

#include <gtest/gtest.h>

#include "engine/text/strings.h"
#include "game/core/pools.h"
#include "game/levels/exit_areas.h"
#include "game/objects/warp_zones.h"
#include "game/level_in_play.h"

namespace {

// 20 x 14 cells (640 x 448 pixels).
class MaskPixels : public MainLevelInPlay {
protected:
    // The base fixture has to be ready before MakeLevel builds on it. The warp rectangles are
    // globals, so both SetUp and TearDown empty them: a zone left over from another test would
    // make pixels beyond the edge count as level.
    void SetUp() override {
        MainLevelInPlay::SetUp();
        MakeLevel(20, 14);
        warpRectLEFT = warpRectRIGHT = Rect{};
    }
    void TearDown() override {
        warpRectLEFT = warpRectRIGHT = Rect{};
        MainLevelInPlay::TearDown();
    }
    // Cells are numbered row by row, so in this 20-column level Cell(4, 2) is 2 * 20 + 4 = 44. The
    // row is widened first to keep the product in 32 bits.
    int32_t Cell(int16_t column, int16_t row) const { return int32_t(row) * mainLEVEL.sizeX + column; }
    // Stamps go into layer 8 as piece numbers, whereas Paint gives a cell a mask value in a chosen
    // layer.
    void Stamp(int16_t column, int16_t row, uint16_t piece) { mainLEVEL.SetPiece(8, Cell(column, row), piece); }
    // The position in the list is the door exit's index, so an empty string still takes up a slot
    // and keeps the later names in place.
    void NameDoorExits(std::initializer_list<const char*> names) {
        mainLEVEL.doorExit.ManualInit(uint32_t(names.size()));
        uint32_t n = 0;
        for (const char* name : names) CToPStr(name, mainLEVEL.doorExit[n++].text);
    }
};

// The door_ column is for DoorPixel_, which the area searches follow, and door is for DoorPixel.
// The two part over a door value in layer 2, which only the first one reports.
TEST_F(MaskPixels, EachPredicateReadsItsLayersAndTheNearestEdgePixelOutsideTheLevel) {
    struct Case {
        const char* what;
        std::vector<std::pair<int8_t, uint8_t>> layers;  // mask value by layer in cell (0, 0)
        int16_t wall, exit, stair, rope, door_;
        bool door, trees;
    } cases[] = {
        {"wall is the largest solid value", {{3, 20}, {2, 200}}, 200, 0, 0, 0, 0, false, false},
        {"exit 8 beats 7, 10 is no exit", {{1, 8}, {2, 10}, {3, 7}}, 10, 8, 0, 0, 0, false, false},
        {"stair 2 beats 1", {{3, 1}, {7, 2}}, 2, 0, 2, 0, 0, false, false},
        {"a door in layer 2 is only for the searches", {{2, 5}}, 5, 0, 0, 0, 5, false, false},
        {"a door in layer 3 is for the hero too", {{3, 5}}, 5, 0, 0, 0, 5, true, false},
        {"rope value unchanged", {{4, 41}}, 41, 0, 0, 41, 0, false, false},
        {"trees in layer 0", {{0, 11}}, 0, 0, 0, 0, 0, false, true},
        {"trees in the wall value", {{6, 11}}, 11, 0, 0, 0, 0, false, true},
    };
    for (const Case& c : cases) {
        // All nine layers are cleared first, since each case reuses cell 0 and a value left by the
        // case before could win as the largest.
        for (int8_t layer = 0; layer < 9; layer++) mainLEVEL.SetPiece(layer, 0, 0);
        for (auto [layer, value] : c.layers) Paint(0, 0, layer, value);
        // (-5, 3) and (3, -7) read the pixel at the level's edge.
        for (Point p : {Point{3, 3}, Point{3, -5}, Point{-7, 3}}) {
            SCOPED_TRACE(testing::Message() << c.what << " at h " << p.h << " v " << p.v);
            EXPECT_EQ(WallPixel(&mainLEVEL, p.h, p.v), c.wall);
            EXPECT_EQ(ExitPixel(p.h, p.v), c.exit);
            EXPECT_EQ(StairPixel(p.h, p.v), c.stair);
            EXPECT_EQ(RopePixel(p.h, p.v), c.rope);
            EXPECT_EQ(DoorPixel_(&mainLEVEL, p.h, p.v), c.door_);
            EXPECT_EQ(DoorPixel(p.h, p.v), c.door);
            EXPECT_EQ(TreesPixel(p.h, p.v), c.trees);
        }
    }
    // Row 13 covers v 416 to 447, so 448 is one pixel past the level and must be clamped back into
    // that row.
    Paint(0, 13, 3, 250);
    EXPECT_EQ(WallPixel(&mainLEVEL, 0, 448), 250) << "the level's height reads the last row";
}

// The two functions answer in opposite senses: BoundsPixel is true outside, InLevelBounds is true
// inside.
TEST_F(MaskPixels, BoundsCountTheWarpZonesAsLevel) {
    EXPECT_FALSE(BoundsPixel(639, 100));
    EXPECT_TRUE(BoundsPixel(640, 100));
    EXPECT_TRUE(BoundsPixel(100, -1));
    // Rect is ordered top, left, bottom, right, so this zone spans v 64 to 128 and h 672 to 992,
    // starting 32 pixels beyond the level's right edge at 640.
    warpRectRIGHT = Rect{64, 672, 128, 992};
    EXPECT_FALSE(BoundsPixel(700, 100));
    EXPECT_TRUE(BoundsPixel(700, 130));

    SpriteVT sprite;
    sprite.base.rect = Rect{80, 700, 100, 720};
    EXPECT_TRUE(InLevelBounds(&sprite)) << "wholly inside the right warp zone";
    sprite.base.rect = Rect{200, 700, 220, 720};
    EXPECT_FALSE(InLevelBounds(&sprite));
    // Only the corner pixel at (0, 0) overlaps the level, and that is enough to count as inside.
    sprite.base.rect = Rect{-20, -20, 1, 1};
    EXPECT_TRUE(InLevelBounds(&sprite));
}

TEST_F(MaskPixels, TheAreaSearchFindsTheWholeAreaAndGivesUpPastTheSearchRectangle) {
    // An exit area of cells (0..1, 3..4) touches the left edge; a door area
    // (5..6, 0..13) runs from the top edge to the bottom edge.
    for (int16_t c : {0, 1})
        for (int16_t r : {3, 4}) Paint(c, r, 3, 8);
    for (int16_t c : {5, 6})
        for (int16_t r = 0; r < 14; r++) Paint(c, r, 2, 5);

    // The start lies in cell (1, 4). The search takes h and v by reference and moves them to the
    // area's top-left corner, so they must be set again before each search.
    int16_t h = 50, v = 140;
    Rect area{};
    ASSERT_TRUE(FindExitPixels(h, v, nullptr, &area));
    EXPECT_EQ(area, (Rect{96, 0, 160, 64}));
    EXPECT_EQ(h, 0);
    EXPECT_EQ(v, 96);

    h = 200, v = 5;
    ASSERT_TRUE(FindDoorPixels(h, v, nullptr, &area)) << "an area on the top and bottom edges ends";
    EXPECT_EQ(area, (Rect{0, 160, 448, 224}));

    // The nearest exit pixel 18 pixels left of a start 9 pixels right of the
    // search rectangle's left: the look gives up at left - 8.
    const Rect search{96, 73, 160, 200};
    // The exit's last column is h 63. With left at 73 the look ends at 65 and misses it; moving
    // left to 71 brings the limit to 63.
    h = 82, v = 100;
    EXPECT_FALSE(FindExitPixels(h, v, &search, nullptr));
    const Rect wider{96, 71, 160, 200};
    h = 79, v = 100;
    EXPECT_TRUE(FindExitPixels(h, v, &wider, nullptr)) << "63 is just within 71 - 8";
}

TEST_F(MaskPixels, DoorLinksAreTheNamedStampsByTheExitAreaElseByTheDoorArea) {
    // Stamp 1792 stands for index 0, so 1793 meets the empty name, 1795 is "Tower", and 1797 would
    // be index 5 of a list of four.
    NameDoorExits({"Hall", "", "Cellar", "Tower"});
    for (int16_t c : {4, 5})
        for (int16_t r : {2, 3}) Paint(c, r, 3, 9);  // exit area, corner (128, 64)
    for (int16_t c : {10, 11}) Paint(c, 5, 3, 5);   // door area, corner (320, 160)
    const Rect search{0, 0, 320, 640};
    struct Case {
        const char* what;
        std::vector<std::pair<Point, uint16_t>> stamps;  // cell (v = row, h = column)
        int16_t startH;
        uint16_t link;
        // A found link leaves the point 16 pixels in from the area's corner, the middle of its
        // first cell: (128, 64) becomes h 144, v 80. It is compared only when a link is expected.
        Point after;  // (v, h)
    } cases[] = {
        {"an empty name is no link; the named one in the probes is", {{{2, 4}, 1793}, {{3, 5}, 1795}}, 150, 1795,
         {80, 144}},
        {"both named: the first probe wins", {{{3, 4}, 1794}, {{2, 5}, 1792}}, 150, 1792, {80, 144}},
        {"a link past the level's door exits leads nowhere", {{{2, 4}, 1797}}, 150, 0, {80, 144}},
        {"no link by the exit: the door's", {{{5, 10}, 1795}}, 330, 1795, {176, 336}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Stamps from the previous case would otherwise still be found by the probes.
        for (int32_t cell = 0; cell < mainLEVEL.NumPieces(); cell++) mainLEVEL.SetPiece(8, cell, 0);
        for (auto [cell, stamp] : c.stamps) Stamp(cell.h, cell.v, stamp);
        int16_t h = c.startH, v = c.startH == 150 ? 80 : 170;
        Rect area{};
        EXPECT_EQ(GetDoorExitPiece(h, v, &search, &area), c.link);
        if (c.link) {
            EXPECT_EQ((Point{v, h}), c.after);
        }
    }

    int16_t h = 150, v = 80;
    EXPECT_EQ(GetDoorStartPiece(h, v, &search), Cell(4, 2));
    EXPECT_EQ((Point{v, h}), (Point{64, 128})) << "the start cell leaves the point on the corner";
    // This cell is in row 4, directly below the exit area's rows 2 and 3, so the lock is found
    // outside the area itself.
    Stamp(5, 4, 2886);
    h = 150, v = 80;
    EXPECT_EQ(GetDoorLockPiece(h, v, &search), 2886);
}

TEST_F(MaskPixels, StackedExitStampsMakeOneRectangleFromTheLowestCellToTheHighestTop) {
    for (int16_t c = 0; c < 20; c++) Paint(c, 8, 3, 250);  // floor in row 8
    // The -1000 values stand for a rectangle not yet recorded; the first stamp replaces them and
    // later ones extend it.
    Rect exit{-1000, -1000, -1000, -1000};
    for (int16_t row : {7, 6, 5}) {  // the build meets the lowest first
        Rect cell = mainLEVEL.GetPieceRect(Cell(3, row));
        SetExitRect(&exit, &cell, 1);
    }
    Rect left = mainLEVEL.GetPieceRect(Cell(2, 7));
    const Rect before = exit;
    SetExitRect(&exit, &left, 0);
    EXPECT_EQ(exit, before) << "a second stamp in the row changes nothing";
    // Rows 5 to 7 of column 3 give top 5 * 32 = 160 and bottom 8 * 32 = 256, with h 96 to 128.
    EXPECT_EQ(exit, (Rect{160, 96, 256, 128}));

    // Over a barrier the rectangle is not fitted; with fitting it drops to
    // the floor.
    Rect high{-1000, -1000, -1000, -1000}, cell = mainLEVEL.GetPieceRect(Cell(9, 2));
    // The barrier piece sits in the stamp's own cell, so the bottom stays at that cell's 3 * 32 =
    // 96. Once it is removed, the same call lowers the bottom to the floor's top at 256, even
    // though the rectangle was already recorded.
    mainLEVEL.SetPiece(4, Cell(9, 2), 541);
    SetExitRect(&high, &cell, 1);
    EXPECT_EQ(high.bottom, 96);
    mainLEVEL.SetPiece(4, Cell(9, 2), 0);
    SetExitRect(&high, &cell, 1);
    EXPECT_EQ(high.bottom, 256);
}

}  // namespace
