// The wall values kept cell by cell for the level in play: every pixel, in
// the level and past its edges, answers as the layers themselves say, also
// when the cells kept outnumber the cache's room, read one by one or within
// a scope of reads; and a wall read just before a change of any kind reads
// the new value just after it, also in the next scope.
#include "game/levels/wall_cache.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/levels/piece_updates.h"
#include "engine/pixels/graphics_hooks.h"
#include "game/level_in_play.h"
#include "game/levels/mask_pixels.h"

namespace {

class WallCacheTest : public MainLevelInPlay {
protected:
    // Every pixel of the level and a band past each edge, read twice (the
    // second time from the kept cells), against the layers' own answer:
    // one by one, then within one scope, which also sees its kept cells give
    // way to others.
    void ExpectEveryPixelAsTheLayersSay() {
        ExpectEveryPixelReads("one by one", [](int16_t h, int16_t v) { return WallPixel(&mainLEVEL, h, v); });
        const WallScope scope(mainWALLS, mainLEVEL);
        ExpectEveryPixelReads("in a scope", [&scope](int16_t h, int16_t v) { return scope.At(h, v); });
    }

    void ExpectEveryPixelReads(const char* how, const std::function<uint8_t(int16_t, int16_t)>& read) {
        for (int pass = 0; pass < 2; pass++) {
            for (int16_t v = -3; v < mainLEVEL.levelRect.bottom + 3; v++) {
                for (int16_t h = -3; h < mainLEVEL.levelRect.right + 3; h++) {
                    const uint8_t expected = ReadWallPixel(mainLEVEL, h, v);
                    if (read(h, v) != expected) {
                        ADD_FAILURE() << how << " pass " << pass << " h " << h << " v " << v << " expected "
                                      << int(expected);
                        return;
                    }
                }
            }
        }
    }

    static uint8_t ReadInAScope(int16_t h, int16_t v) { return WallScope(mainWALLS, mainLEVEL).At(h, v); }
};

// Solid and non-solid layers overlapping in part of a cell, water under a
// floor, and walled cells enough (half of 40 x 14, each at least a speck)
// that the kept cells give way to others; the open half reads as open air.
TEST_F(WallCacheTest, EveryPixelReadsTheLargestSolidMaskValueAlsoWhenCellsGiveWay) {
    MakeLevel(40, 14);
    Paint(0, 0, 3, 150, 4, 20, 2, 30);
    Paint(0, 0, 2, 200, 10, 32, 0, 16);
    Paint(0, 0, 0, 255);  // not solid: no wall
    Paint(0, 0, 8, 254);  // the stamps: no wall
    Paint(1, 0, 7, 6, 16, 32);
    Paint(1, 0, 4, 41, 0, 8, 8, 9);
    Paint(39, 13, 6, 252, 31, 32, 31, 32);  // the last pixel of the level
    Paint(17, 5, 4, 40);
    Paint(17, 5, 6, 140, 20, 21);
    for (int16_t column = 20; column < 40; column += 3) Paint(column, int16_t(column % 14), 3, uint8_t(column + 100));
    const uint16_t speck = PaintPiece(1, 31, 32, 31, 32);
    for (uint32_t cell = 0; cell < 40 * 14; cell += 2) {
        if (mainLEVEL.piece[2][cell] == 0) mainLEVEL.SetPiece(2, int32_t(cell), speck);
    }
    ExpectEveryPixelAsTheLayersSay();
}

// Open cells read alike from one block of zeros: a piece set in one of them
// reads at once while the others stay open, and the cell reads open again
// once the piece is gone, each read one by one and in a scope.
TEST_F(WallCacheTest, AnOpenCellWalledAndOpenedAgainReadsAtOnce) {
    MakeLevel(20, 14);
    Paint(0, 0, 3, 150);
    const struct {
        const char* what;
        uint16_t piece;  // in layer 3 of cell (1, 0)
        uint8_t after, below;  // at (40, 8) and (40, 20)
    } steps[] = {
        {"open", 0, 0, 0},
        {"walled", PaintPiece(250), 250, 250},
        {"open again", 0, 0, 0},
        {"walled in part", PaintPiece(120, 0, 16), 120, 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        mainLEVEL.SetPiece(3, 1, step.piece);
        EXPECT_EQ(ReadInAScope(40, 8), step.after);
        EXPECT_EQ(WallPixel(&mainLEVEL, 40, 8), step.after);
        EXPECT_EQ(ReadInAScope(40, 20), step.below);
        EXPECT_EQ(ReadInAScope(72, 8), 0);  // another open cell
        EXPECT_EQ(WallPixel(&mainLEVEL, 72, 40), 0);
        EXPECT_EQ(ReadInAScope(8, 8), 150);
    }
}

// Cells of a size the cache does not keep (not a power of two) are read
// from the layers, in a scope too.
TEST_F(WallCacheTest, CellsOfOtherSizesReadAsTheLayersSay) {
    mainLEVEL.pieceWidth = 24;
    MakeLevel(28, 14);
    Paint(1, 1, 3, 150, 4, 20, 2, 18);
    Paint(2, 1, 6, 6);
    ExpectEveryPixelAsTheLayersSay();
    mainLEVEL.pieceWidth = 32;  // the level the other tests make
}

// A wall read keeps its cell; each way of changing the level then changes
// what the same pixel reads at once, one by one and in the next scope of
// reads (which reads it first). Cell (0, 0) reads 150 and cell (1, 0) 160
// before the change.
TEST_F(WallCacheTest, AChangeOfAnyKindIsReadAtOnce) {
    PixMapHandle blankMasks = nullptr;
    ASSERT_EQ(CreatePixMap(8, &blankMasks, QuickRect(0, 0, 640, 480), 1, 0, 1), 0);
    struct Case {
        const char* what;
        std::function<void()> change;
        uint8_t after;  // at (40, 8), in cell (1, 0)
    } cases[] = {
        {"SetPiece", [this] { mainLEVEL.SetPiece(3, 1, PaintPiece(250)); }, 250},
        {"a write through the cell's address", [this] { *mainLEVEL(1, 0, 7) = PaintPiece(251); },
         251},
        {"a write into the layer's cells", [this] { mainLEVEL.piece[6][1] = PaintPiece(180); }, 180},
        {"a piece set and redrawn in play", [this] { SetUpdatePiece(2, 1, PaintPiece(170)); }, 170},
        {"the piece taken away", [] { mainLEVEL.SetPiece(3, 1, 0); }, 0},
        {"pieces of no loaded set removed", [] { mainLEVEL.CheckPieceRanges(0); }, 0},
        {"the mask table told changed",
         [this] {
             mainLEVEL.maskTable[mainLEVEL.GetPiece(3, 1)] = mainLEVEL.maskTable[PaintPiece(230)];
             mainLEVEL.MasksChanged();
         },
         230},
        {"other mask tiles", [&] { mainLEVEL.SetInfoPmap(0, blankMasks); }, 0},
        {"the level grown by a column on the left",
         [] { mainLEVEL.SetLevelCorners(-1, 0, mainLEVEL.sizeX, mainLEVEL.sizeY); }, 150},
        {"a new level", [] { mainLEVEL.Init(20, 14, 9, 0); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeLevel(20, 14);
        Paint(0, 0, 3, 150);
        Paint(1, 0, 3, 160);
        ASSERT_EQ(ReadInAScope(8, 8), 150);
        ASSERT_EQ(ReadInAScope(40, 8), 160);
        ASSERT_EQ(WallPixel(&mainLEVEL, 40, 8), 160);
        c.change();
        EXPECT_EQ(ReadInAScope(40, 8), c.after);
        EXPECT_EQ(WallPixel(&mainLEVEL, 40, 8), c.after);
    }
    DestroyPixMap(&blankMasks);
}

}  // namespace
