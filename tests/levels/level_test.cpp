/*
 * Checks a level's cell grid, its per-piece tables, its mask reading, and the refreshing of the
 * pixel map addresses it caches. The fixtures build on each other: one fills a 10 x 5 grid with
 * numbered cells, the next adds a tile picture, so a pixel can be followed to its cell, the cell's
 * piece, that piece's mask number and a byte of the picture. Init must run before cells are
 * stored, and it also enters the level in the list that RealignLevels updates.
 */
#include "engine/levels/level.h"

#include <gtest/gtest.h>

#include "engine/levels/levels.h"
#include "engine/pixels/pixmap_registry.h"
#include "support/depth_pixmap.h"

namespace {

TEST(Level, ConstructionLeavesNeutralTablesAndElevenSlots) {
    Level level;
    // animTable starts as the identity, so a piece with no animation stands for itself when looked
    // up; the other three tables start at 0.
    for (uint32_t i = 0; i < 65536; i++) {
        ASSERT_EQ(level.animTable[i], i);
        ASSERT_EQ(level.psetTable[i], 0);
        ASSERT_EQ(level.propTable[i], 0);
        ASSERT_EQ(level.maskTable[i], 0);
    }
    EXPECT_EQ(level.pset.Size(), 11u);
    EXPECT_EQ(level.assemblyPset.Size(), 10u);
    EXPECT_EQ(level.tempLayer, 1);
    EXPECT_EQ(level.loadPictures, 1);
    EXPECT_EQ(level.loadHiddenPictures, 0);
    EXPECT_EQ(level.pieceWidth, 0);
}

TEST(Level, InitSizesTheLevelAndDisposeKeepsTablesAndSize) {
    Level level;
    level.Init(100, 30, 9, 0);
    EXPECT_EQ(level.pieceWidth, 32);
    EXPECT_EQ(level.pieceHeight, 32);
    // Rect lists top, left, bottom, right: 30 rows x 32 make 960 high, 100 columns x 32 make 3200
    // wide.
    EXPECT_EQ(level.levelRect, (Rect{0, 0, 960, 3200}));
    EXPECT_EQ(level.numCells, 3000);
    EXPECT_EQ(level.NumPieces(), 3000);
    EXPECT_EQ(level.piece.Size(), 9u);
    EXPECT_EQ(level.piece[8].Size(), 3000u);
    EXPECT_EQ(level.GetMemSize(), int32_t(sizeof(Level)));

    level.maskTable[7] = 3;
    level.Dispose();
    EXPECT_EQ(level.numLayers, 0);
    EXPECT_EQ(level.piece.Size(), 0u);
    EXPECT_EQ(level.GetMemSize(), 0);
    EXPECT_EQ(level.maskTable[7], 3);

    // A piece size already set (as a level file sets it) stays.
    level.pieceWidth = 16;
    // Only the width was changed and the height is still 32 from the first Init, so 4 columns x 16
    // and 2 rows x 32 both give 64.
    level.Init(4, 2, 1, 0);
    EXPECT_EQ(level.levelRect, (Rect{0, 0, 64, 64}));
    level.Dispose();
}

class LevelCells : public testing::Test {
protected:
    void SetUp() override {
        level.Init(10, 5, 2, 0);
        // Layer 1 holds cell number + 1, so no filled cell looks like the empty piece 0.
        for (int32_t cell = 0; cell < level.numCells; cell++) level.SetPiece(1, cell, uint16_t(cell + 1));
    }
    void TearDown() override { level.Dispose(); }
    Level level;
};

TEST_F(LevelCells, PieceNumberUnderAPixelClampsIntoTheLevel) {
    // A pixel outside the 320 x 160 level counts as the nearest edge: (5000, 40) is column 9 of
    // row 1, so 1 x 10 + 9 = 19.
    struct Case {
        int16_t x, y, cell;
    } cases[] = {
        {-5, -5, 0},    {0, 0, 0},      {31, 31, 0},    {32, 0, 1},
        {0, 32, 10},    {319, 159, 49}, {5000, 40, 19},  // beyond the right edge: the last column of its row
        {40, 5000, 41},                                  // below the bottom: the last row
    };
    for (const Case& c : cases) EXPECT_EQ(level.GetPieceNumber(c.x, c.y), c.cell) << c.x << ", " << c.y;
}

TEST_F(LevelCells, CellsOutsideTheLevelAnswerFFFFAndIgnoreStores) {
    EXPECT_EQ(level.GetPiece(1, 0), 1);
    EXPECT_EQ(level.GetPiece(1, 49), 50);
    EXPECT_EQ(level.GetPiece(1, level.numCells), 0xFFFF);
    EXPECT_EQ(level.GetPiece(1, -1), 0xFFFF);
    EXPECT_EQ(level.GetPiece(2, 0), 0xFFFF) << "a layer the level lacks";
    level.SetPiece(1, level.numCells, 77);
    level.SetPiece(1, -1, 77);
    level.SetPiece(5, 0, 77);
    // Rereading the whole layer catches a refused store that landed in some other cell.
    for (int32_t cell = 0; cell < level.numCells; cell++) ASSERT_EQ(level.GetPiece(1, cell), cell + 1);
}

TEST_F(LevelCells, CellAddressClampsColumnAndRow) {
    // The arguments are column, row, layer, and the result points into the cells. Column -1
    // becomes 0, giving 2 x 10 + 0 = 20; row 99 becomes 4, giving 4 x 10 + 3 = 43.
    EXPECT_EQ(*level(-1, 2, 1), level.GetPiece(1, 20));
    EXPECT_EQ(*level(10, 2, 1), level.GetPiece(1, 29));
    EXPECT_EQ(*level(3, 99, 1), level.GetPiece(1, 43));
    *level(2, 1, 0) = 9;
    EXPECT_EQ(level.GetPiece(0, 12), 9);
}

TEST_F(LevelCells, PieceRectangleOfACell) {
    EXPECT_EQ(level.GetPieceRect(0), (Rect{0, 0, 32, 32}));
    EXPECT_EQ(level.GetPieceRect(23), (Rect{64, 96, 96, 128}));
}

// Mask tiles 32 x 32 in a 640-pixel-wide 8-bit map: every pixel of tile t
// holds t + the pixel's row within the tile.
class LevelMasks : public LevelCells {
protected:
    void SetUp() override {
        LevelCells::SetUp();
        for (int v = 0; v < 480; v++)
            for (int h = 0; h < 640; h++) tiles.Set<uint8_t>(h, v, uint8_t((v / 32) * 20 + h / 32 + v % 32));
        level.InitPsets();
        level.SetInfoPmap(0, tiles.handle());
    }
    // As a fixture member this map is destroyed after TearDown has disposed of the level that
    // refers to it.
    DepthPixMap tiles{8, 640, 480};
};

TEST_F(LevelMasks, MaskPixelReadsTheTileOfThePiece) {
    level.SetPiece(0, 0, 0x1203);
    level.maskTable[0x1203] = 25;  // tile column 5 of tile row 1
    // Pixel (7, 9) lies in cell 0, whose piece 0x1203 has mask tile 25; row 9 of that tile holds
    // 25 + 9 = 34.
    EXPECT_EQ(level.GetMaskPixel8(7, 9, 0, 0), 25 + 9);
    EXPECT_EQ(level.GetMaskPixel8(-3, -3, 0, 0), 25) << "clamped to the level's corner";

    // An animated piece answers with the frame shown now when asked to.
    level.maskTable[0x1204] = 2;
    level.animTable[0x1203] = 0x1204;
    EXPECT_EQ(level.GetMaskPixel8(7, 9, 0, 1), 2 + 9);
    EXPECT_EQ(level.GetMaskPixel8(7, 9, 0, 0), 25 + 9);
    EXPECT_EQ(level.PieceMask(0, 0, 1), 2);
    EXPECT_EQ(level.PieceMask(0, 0, 0), 25);
}

TEST_F(LevelMasks, EmptyCellsAndUnreadableTilesAnswerZero) {
    // Pixel (40, 40) is in cell 11, which is empty. Following the animation first would reach tile
    // 7 and answer 7 + 8 = 15 instead of 0.
    level.animTable[0] = 0x1204;
    level.maskTable[0x1204] = 7;
    EXPECT_EQ(level.GetMaskPixel8(40, 40, 0, 0), 0);
    EXPECT_EQ(level.GetMaskPixel8(40, 40, 0, 1), 0) << "piece 0 is tested before the animation";

    level.SetPiece(0, 0, 0x1300);
    level.maskTable[0x1300] = 300;  // past the 300 tiles of the map
    EXPECT_EQ(level.GetMaskPixel8(5, 5, 0, 0), 0);
    EXPECT_EQ(level.GetMaskPixel8(5, 5, 7, 0), 0) << "a layer the level lacks";
    EXPECT_EQ(level.GetMaskPixel1(5, 5, 0, 0), 0);
    EXPECT_EQ(level.GetMaskPixel4(5, 5, 0, 0), 0);
}

// A level never loaded (as after a failed load) has no cells: its mask
// questions answer 0 rather than divide by its zero piece size.
TEST(Level, ALevelWithoutCellsHasNoMaskPoint) {
    const Level level;
    EXPECT_EQ(level.GetMaskPoint(5, 5).cell, -1);
    EXPECT_EQ(level.GetMaskPixel8(level.GetMaskPoint(5, 5), 0, 0), 0);
}

TEST_F(LevelMasks, RealigningReReadsTheCachedBaseAddresses) {
    DepthPixMap back(16, 64, 64);
    level.SetBackPmap(back.handle());
    EXPECT_EQ(level.backBase, back.map()->baseAddr);
    // The level keeps the row length without the top bit of rowBytes, which is a flag and not part
    // of the byte count.
    EXPECT_EQ(level.backRow, int16_t(back.map()->rowBytes & 0x7FFF));

    DepthPixMap moved(16, 64, 64);
    // Changing the address behind the level's back leaves its cached copies stale until
    // RealignLevels runs.
    back.map()->baseAddr = moved.map()->baseAddr;
    tiles.map()->baseAddr = moved.map()->baseAddr;
    RealignLevels();
    EXPECT_EQ(level.backBase, moved.map()->baseAddr);
    EXPECT_EQ(level.infoBase[0], moved.map()->baseAddr);

    level.SetBackPmap(nullptr);
    EXPECT_EQ(level.backBase, nullptr);
    EXPECT_EQ(level.backRow, 0);
}

TEST(Levels, OnlyListedLevelsFollowTheRegistrysLocks) {
    DepthPixMap back(16, 8, 8);
    Level level;
    level.SetBackPmap(back.handle());
    uint8_t other = 0;
    // Only the address of this byte is compared; no pixel is read or written through it.
    back.map()->baseAddr = &other;
    RealignLevels();
    EXPECT_NE(level.backBase, &other) << "not listed before Init";
    level.Init(1, 1, 1, 0);
    // Locking the registry's maps refreshes the listed levels too, so no separate RealignLevels
    // call is needed here.
    LockPixMaps();
    EXPECT_EQ(level.backBase, &other);
    level.Dispose();
}

TEST(Levels, TheCopyKernelSwitchStaysOn) {
    EXPECT_EQ(hasCACHE, 1);
    EXPECT_EQ(CheckHasCache(), &hasCACHE);
    EXPECT_EQ(hasCACHE, 1);
}

}  // namespace
