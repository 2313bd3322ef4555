/*
 * Checks piece sets held in memory: piece numbering, the rectangles cut from the grid, the
 * reference count and the property worked out from a piece's pixels. SetPieceRects must follow any
 * change of grid or piece size, as rectangles and piece count come from it.
 */
#include "engine/levels/piece_set.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "support/depth_pixmap.h"

namespace {

TEST(PieceSet, LocalAndGlobalNumbers) {
    PieceSet set;
    set.basePiece = 0x1203;
    set.piecesH = 10;
    struct Case {
        // A global number steps by 0x100 per row and by 1 per column. Local 25 with 10 across is
        // row 2, column 5: 0x1203 + 0x200 + 5 = 0x1408.
        uint16_t local, global;
    } cases[] = {{0, 0x1203}, {9, 0x120C}, {10, 0x1303}, {12, 0x1305}, {25, 0x1408}};
    for (const Case& c : cases) {
        EXPECT_EQ(set.GlobalPiece(c.local), c.global) << c.local;
        EXPECT_EQ(set.GetPieceFromIndex(c.local), c.global) << c.local;
        EXPECT_EQ(set.LocalPiece(c.global), c.local) << c.global;
    }
}

TEST(PieceSet, PieceRectanglesFollowTheGrid) {
    PieceSet set;
    set.pieceWidth = 32;
    set.pieceHeight = 16;
    set.piecesH = 3;
    set.piecesV = 2;
    set.SetPieceRects();
    EXPECT_EQ(set.NumPieces(), 6);
    EXPECT_EQ(set.rect.Size(), 6u);
    EXPECT_EQ(set.PieceRect(0), (Rect{0, 0, 16, 32}));
    EXPECT_EQ(set.PieceRect(2), (Rect{0, 64, 16, 96}));
    EXPECT_EQ(set.PieceRect(4), (Rect{16, 32, 32, 64}));
}

TEST(PieceSet, ReferenceCountDeletesTheSetAtTheLastRelease) {
    auto* set = new PieceSet;
    EXPECT_EQ(set->refCount.Count(), 1);
    EXPECT_EQ(set->refCount.Acquire(), 2);
    EXPECT_EQ(set->refCount.Release(), 1);
    // The set must come from new, because the last release deletes it; it may not be touched
    // afterwards.
    EXPECT_EQ(set->refCount.Release(), 0);  // deleted (the sanitizers check it)
}

// Pieces 0-2 of a 16-bit picture: all white, half white, no white.
TEST(PieceSet, PiecePropertyFromTransparentPixelsUnlessTheGameAnswers) {
    DepthPixMap picture(16, 96, 32);
    for (int v = 0; v < 32; v++)
        for (int h = 0; h < 96; h++)
            picture.Set<uint16_t>(h, v, h < 32 || (h < 64 && v < 16) ? 0x7FFF : 0x1234);
    PieceSet set;
    set.pieceWidth = set.pieceHeight = 32;
    set.piecesH = 3;
    set.piecesV = 1;
    set.SetPieceRects();
    EXPECT_EQ(set.CalcPieceProp(2), 0) << "no picture";
    set.pixMap = picture.handle();
    EXPECT_EQ(set.CalcPieceProp(0), 0);
    // White, 0x7FFF, counts as transparent: a wholly white piece gives 0, a partly white one 2 and
    // one without white 1.
    EXPECT_EQ(set.CalcPieceProp(1), 2);
    EXPECT_EQ(set.CalcPieceProp(2), 1);

    APPL.hooks.CalcCustomPieceProp = [](PieceSet*, uint16_t piece) -> int16_t { return piece == 1 ? 7 : -1; };
    EXPECT_EQ(set.CalcPieceProp(1), 7);
    EXPECT_EQ(set.CalcPieceProp(2), 1) << "-1 keeps the engine's value";
    // APPL is global, so a hook left in place would answer for later tests too.
    APPL.hooks.CalcCustomPieceProp = nullptr;
}

}  // namespace
