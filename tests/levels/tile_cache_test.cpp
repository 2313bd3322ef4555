// The tile cache: which scrolls compose which tiles, the extra column, the
// property-9 composition and piece updates.
#include <gtest/gtest.h>

#include "drawn_level_fixture.h"
#include "engine/levels/piece_updates.h"

namespace {

class TileCache : public DrawnLevel {
protected:
    static constexpr uint16_t kStale = 0x2A2A;

    // A 12 x 8 level whose cells each hold their own opaque layer-0 piece.
    void BuildCached() {
        Build(12, 8, 3, 1);
        for (int32_t cell = 0; cell < level.numCells; cell++) level.piece[0][cell] = Piece(int16_t(cell % kPieces));
        level.PrepareTempPmap(1);
    }

    // Tiles composed since the cache was marked stale.
    int ComposedTiles() {
        int composed = 0;
        for (int16_t top = 0; top < level.tempRows * kPiece; top += kPiece)
            for (int16_t left = 0; left < level.tempCols * kPiece; left += kPiece)
                if (Square(level.tempPmap, left, top) != std::vector<uint16_t>(kPiece * kPiece, kStale)) composed++;
        return composed;
    }
};

TEST_F(TileCache, ScrollsComposeOnlyTheTilesThatCameIntoView) {
    BuildCached();
    ASSERT_EQ(level.tempCols, 6);
    ASSERT_EQ(level.tempRows, 4);
    struct Case {
        const char* what;
        int16_t h, v;
        int composed;
    } cases[] = {
        {"within the first cell", 7, 5, 0},
        {"one piece right", 8, 0, 4},
        {"one piece down", 0, 8, 6},
        {"a whole cache width", 6 * kPiece, 0, 24},
    };
    for (const Case& c : cases) {
        level.SetXY(0, 0);
        level.PrepareTempPmap(1);
        if (c.h == 6 * kPiece) {
            // Slots that already name the cells of the new view are composed too.
            for (int16_t col = 6; col < 12; col++)
                for (int16_t row = 0; row < 4; row++) {
                    level.tempSourceX[uint32_t(row * 6 + col % 6)] = col;
                    level.tempSourceY[uint32_t(row * 6 + col % 6)] = row;
                }
        }
        Fill(level.tempPmap, kStale);
        level.SetXY(c.h, c.v);
        level.PrepareTempPmap(0);
        EXPECT_EQ(ComposedTiles(), c.composed) << c.what;
        EXPECT_EQ(level.tempViewH, c.h) << c.what;
    }
}

// At the level's right end the cache reaches one column past the level;
// that column holds level column 0.
TEST_F(TileCache, TheExtraColumnComesFromLevelColumn0) {
    BuildCached();
    level.SetXY(12 * kPiece - kViewW, 0);
    level.PrepareTempPmap(0);
    const uint32_t slot = 12 % 6;  // column 12, row 0
    EXPECT_EQ(level.tempSourceX[slot], 0);
    EXPECT_EQ(level.tempSourceY[slot], 0);
    EXPECT_EQ(Square(level.tempPmap, int16_t(slot * kPiece), 0), Square(picture, 0, 0));
}

// A property-9 piece over an empty layer 0 blends over a see-through
// scratch tile, whatever the scratch tile held before: it lands only where
// its alpha is whole.
TEST_F(TileCache, AnAlphaPieceOverNothingLandsOnlyWhereItIsWhole) {
    Build(12, 8, 3, 1);
    level.propTable[Piece(5)] = 9;
    level.piece[1][0] = Piece(5);
    for (uint16_t stale : {uint16_t(0x0000), kStale}) {
        Fill(level.scratchPmap, stale);
        level.PrepareTempPmap(1);
        const std::vector<uint16_t> tile = Square(level.tempPmap, 0, 0), piece = Square(picture, 5 * kPiece, 0);
        for (size_t i = 0; i < tile.size(); i++)
            EXPECT_EQ(tile[i], i % kPiece == kPiece - 1 ? piece[i] : kClear) << i << " over " << stale;
    }
}

// Layer 0 with and without clearTempTiles: an opaque piece fills the tile
// and an empty cell stays see-through; with it on, layer 0 is composed by
// its property over a see-through tile.
TEST_F(TileCache, Layer0StartsTheTile) {
    Build(12, 8, 3, 1);
    PaintPiece(2, true);
    level.propTable[Piece(2)] = 2;
    level.piece[0][0] = Piece(2);
    level.PrepareTempPmap(1);
    EXPECT_EQ(Square(level.tempPmap, 0, 0), Square(picture, 2 * kPiece, 0)) << "copied opaque";
    EXPECT_EQ(Square(level.tempPmap, 8, 0), std::vector<uint16_t>(kPiece * kPiece, kClear)) << "empty";

    level.clearTempTiles = 1;
    Fill(level.tempPmap, kStale);
    level.PrepareTempPmap(1);
    EXPECT_EQ(Square(level.tempPmap, 0, 0), Square(picture, 2 * kPiece, 0))
        << "see-through pixels stay see-through";
}

// SetUpdatePiece stores the piece and re-composes its tile; outside the
// level it changes nothing, and a layer above tempLayer is only stored.
TEST_F(TileCache, SetUpdatePieceRecomposesTheCellsTile) {
    BuildCached();
    APPL.level = &level;
    SetUpdatePiece(0, 13, Piece(9));
    EXPECT_EQ(level.piece[0][13], Piece(9));
    EXPECT_EQ(Square(level.tempPmap, 8, 8), Square(picture, 9 * kPiece, 0));
    SetUpdatePiece(0, 1, 1, Piece(10));  // one row down: cell 13
    EXPECT_EQ(Square(level.tempPmap, 8, 8), Square(picture, 10 * kPiece, 0));

    Fill(level.tempPmap, kStale);
    for (int32_t outside : {-1, 12 * 8}) SetUpdatePiece(0, outside, Piece(11));
    EXPECT_EQ(ComposedTiles(), 0);
    EXPECT_EQ(level.piece[0][0], Piece(0));
    EXPECT_EQ(level.piece[0][12 * 8 - 1], Piece(int16_t((12 * 8 - 1) % kPieces)));

    EXPECT_EQ(level.SetTempPiece(1, 1, 2, Piece(12)), (Rect{})) << "above tempLayer";
    EXPECT_EQ(level.piece[2][13], Piece(12));
    EXPECT_EQ(ComposedTiles(), 0);
    APPL.level = nullptr;
}

}  // namespace
