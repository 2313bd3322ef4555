// Layer drawing: each property's kernel, culling under opaque pieces, the
// animation frame's own property, and the cached layer's back.
#include <gtest/gtest.h>

#include "drawn_level_fixture.h"
#include "engine/blit/tile_blend.h"
#include "engine/blit/tile_kernels.h"

namespace {

using LayerDrawing = DrawnLevel;

// A piece of each property, drawn by BlitRect at a cell over a destination
// and a cached tile that both hold see-through pixels, gives what the
// property's 16-bit kernel gives on the same rows.
TEST_F(LayerDrawing, EachPropertyDrawsWithItsKernel) {
    Build(10, 6, 2, 0);
    std::vector<uint16_t> tint(32768, uint16_t(0x8000 | 20));
    level.transTable2 = reinterpret_cast<const uint8_t*>(tint.data());
    PaintPiece(3, true);
    const Rect src = {0, 3 * kPiece, kPiece, 4 * kPiece};
    const Rect cell = {8, 16, 16, 24};
    const Rect tile = {0, 8, 8, 16};
    auto prepare = [&] {
        Fill(dest, kDestMarker);
        for (int16_t y = 0; y < kViewH; y++)
            for (int16_t x = 0; x < kViewW; x++)
                if ((x * 3 + y) % 4 == 0) At(dest, x, y) = kClear;
        for (int16_t y = 0; y < kPiece; y++)
            for (int16_t x = 8; x < 16; x++) At(level.tempPmap, x, y) = (x + y) % 2 ? kClear : 0x0421;
    };
    const uint8_t* pix = level.pset[0]->pixBase;
    const uint8_t* alpha = level.pset[0]->alphaBase;
    const int16_t pixRow = level.pset[0]->pixRow, alphaRow = level.pset[0]->alphaRow;
    uint8_t* destBase = level.destBase;
    const int16_t destRow = level.destRow;
    using Kernel = std::function<void()>;
    const Kernel nothing = [] {};
    const Kernel opaque = [&] { BlitTile_16_Chars_NoClip2(&src, &cell, pix, destBase, pixRow, destRow); };
    const Kernel partial = [&] { BlitTilePartial_16_Chars_NoClip2(&src, &cell, pix, destBase, pixRow, destRow); };
    const Kernel alphaBlend = [&] {
        BlitTile_16_AlphaSolid_NoClip2(&src, &cell, pix, destBase, alpha, pixRow, destRow, alphaRow);
    };
    struct Case {
        int8_t property;
        Kernel kernel;
    } cases[] = {
        {-1, nothing},
        {0, nothing},
        {1, opaque},
        {2, partial},
        {3, [&] { BlitTileMask_16_TransSolid_NoClip2(&src, &cell, &tile, pix, destBase, level.tempBase, pixRow, destRow, level.tempRow, shadows.data()); }},
        {4, [&] { BlitTileMask_16_TransPartial_NoClip2(&src, &cell, &tile, pix, destBase, level.tempBase, pixRow, destRow, level.tempRow, shadows.data()); }},
        {5, [&] { BlitTile_16_TransSolid_NoClip2(&src, &cell, pix, destBase, pixRow, destRow, tint.data()); }},
        {6, [&] { BlitTile_16_TransPartial_NoClip2(&src, &cell, pix, destBase, pixRow, destRow, tint.data()); }},
        {7, alphaBlend},
        {8, alphaBlend},
        {9, partial},
        {10, nothing},
    };
    level.piece[1][1 * 10 + 2] = Piece(3);
    LevelDrawLocals locals{};
    locals.drawLayer = 1;
    locals.cell = 1 * 10 + 2;
    locals.cellLeft = cell.left;
    locals.cellTop = cell.top;
    locals.tempLeft = tile.left;
    locals.tempTop = tile.top;
    locals.clip = level.destRect;
    for (const Case& c : cases) {
        level.propTable[Piece(3)] = c.property;
        prepare();
        c.kernel();
        const std::vector<uint16_t> expected = Pixels(dest);
        prepare();
        BlitRect<DrawMode::Chars, Clipped::NoClip>(&level, locals);
        EXPECT_EQ(Pixels(dest), expected) << "property " << int(c.property);
        prepare();
        BlitRect<DrawMode::Doubles, Clipped::Clip>(&level, locals);
        EXPECT_EQ(Pixels(dest), expected) << "property " << int(c.property) << ", clipped";
    }
}

// Pieces whose drawing would read through a nil table or a set that is not
// there draw nothing.
TEST_F(LayerDrawing, PiecesWithoutTheirTableOrSetDrawNothing) {
    Build(10, 6, 2, 0);
    const uint16_t orphan = 0x0300;
    level.propTable[orphan] = 1;
    level.psetTable[orphan] = kNoPieceSet;
    struct Case {
        uint16_t piece;
        int8_t property;
    } cases[] = {{Piece(4), 5}, {Piece(4), 6}, {orphan, 1}};
    for (const Case& c : cases) {
        level.propTable[c.piece] = c.property;
        level.piece[1][0] = c.piece;
        Fill(dest, kDestMarker);
        level.Draw(1);
        EXPECT_EQ(Square(dest, 0, 0), std::vector<uint16_t>(kPiece * kPiece, kDestMarker)) << c.piece;
    }
}

// The cell's highest opaque piece, after animation, is in layer 6: the
// calls for layers 4 and 5 leave it alone, those for 6 and 7 draw it. Its
// neighbour without the layer-6 piece gets every layer from tempLayer up.
TEST_F(LayerDrawing, AnOpaquePieceInLayer6HidesLayers4And5) {
    Build(10, 6, 8, 4);
    PaintPiece(7, true);
    level.propTable[Piece(5)] = 2;
    level.animTable[Piece(5)] = Piece(6);  // drawn as the opaque piece 6
    level.propTable[Piece(7)] = 2;
    const int32_t hidden = 1 * 10 + 1, open = 1 * 10 + 3;
    for (int32_t cell : {hidden, open}) {
        level.piece[0][cell] = Piece(1);
        level.piece[4][cell] = Piece(2);
        level.piece[7][cell] = Piece(7);
    }
    level.piece[5][hidden] = Piece(3);
    level.piece[6][hidden] = Piece(5);
    const std::vector<uint16_t> marker(kPiece * kPiece, kDestMarker);

    level.Draw(3);
    EXPECT_EQ(Pixels(dest), std::vector<uint16_t>(kViewW * kViewH, kDestMarker)) << "below tempLayer";
    EXPECT_EQ(level.tempSourceX[0], -1) << "below tempLayer the cache is not touched";

    level.Draw(4);
    EXPECT_EQ(Square(dest, 8, 8), marker);
    EXPECT_EQ(Square(dest, 24, 8), Square(picture, 2 * kPiece, 0)) << "the cached tile";
    level.Draw(5);
    EXPECT_EQ(Square(dest, 8, 8), marker);
    level.Draw(6);
    EXPECT_EQ(Square(dest, 8, 8), Square(picture, 6 * kPiece, 0)) << "the animation frame";
    level.Draw(7);
    for (int16_t left : {8, 24}) {
        const std::vector<uint16_t> drawn = Square(dest, left, 8), top = Square(picture, 7 * kPiece, 0);
        const std::vector<uint16_t> under = Square(picture, int16_t((left == 8 ? 6 : 2) * kPiece), 0);
        for (size_t i = 0; i < drawn.size(); i++) ASSERT_EQ(drawn[i], top[i] != kClear ? top[i] : under[i]) << left;
    }
}

// An animated piece draws by its frame's property: an opaque piece whose
// frame is see-through lets the destination show through, and a frame of
// property 0 draws nothing.
TEST_F(LayerDrawing, AnAnimationFrameDrawsByItsOwnProperty) {
    Build(10, 6, 3, 1);
    PaintPiece(9, true);
    level.propTable[Piece(9)] = 2;
    level.animTable[Piece(8)] = Piece(9);
    level.piece[2][0] = Piece(8);
    level.Draw(2);
    const std::vector<uint16_t> frame = Square(picture, 9 * kPiece, 0), drawn = Square(dest, 0, 0);
    for (size_t i = 0; i < drawn.size(); i++) EXPECT_EQ(drawn[i], frame[i] == kClear ? kDestMarker : frame[i]);

    level.propTable[Piece(9)] = 0;
    Fill(dest, kDestMarker);
    level.Draw(2);
    EXPECT_EQ(Square(dest, 0, 0), std::vector<uint16_t>(kPiece * kPiece, kDestMarker));
}

// A view 5 pixels into a cell: the first and last columns show in part;
// the view's pixels are the level's pixels shifted by the view.
TEST_F(LayerDrawing, AScrolledViewShowsTheLevelShiftedByTheView) {
    Build(10, 6, 2, 1);
    for (int32_t cell = 0; cell < 60; cell++) level.piece[1][cell] = Piece(int16_t(cell % kPieces));
    level.SetXY(5, 3);
    level.Draw(1);
    for (int16_t y = 0; y < kViewH; y++) {
        for (int16_t x = 0; x < kViewW; x++) {
            const int16_t lx = int16_t(x + 5), ly = int16_t(y + 3);
            const auto local = int16_t((ly / kPiece * 10 + lx / kPiece) % kPieces);
            ASSERT_EQ(At(dest, x, y), At(picture, int16_t(local * kPiece + lx % kPiece), int16_t(ly % kPiece)))
                << x << ", " << y;
        }
    }
}

// Where the cached layers hold nothing the back shows: the back pixel map,
// or the installed back procedure, called with the cell (and the tile) and
// the deciding property.
struct BackCall {
    Rect tile, cell;
    int8_t property;
};
std::vector<BackCall> backCalls;
void RecordingBackProc(Level*, const Rect* tileRect, const Rect* cellRect, int8_t property) {
    backCalls.push_back({*tileRect, *cellRect, property});
}

TEST_F(LayerDrawing, EmptyAndSeeThroughCellsShowTheBack) {
    Build(10, 6, 2, 1);
    PaintPiece(2, true);
    level.propTable[Piece(2)] = 2;
    level.piece[1][1] = Piece(2);  // see-through, at cell (1, 0)
    level.piece[0][2] = Piece(0);  // opaque, at cell (2, 0)
    level.Draw(1);
    EXPECT_EQ(Square(dest, 0, 0), std::vector<uint16_t>(kPiece * kPiece, kBackMarker));
    const std::vector<uint16_t> piece = Square(picture, 2 * kPiece, 0), drawn = Square(dest, 8, 0);
    for (size_t i = 0; i < drawn.size(); i++) EXPECT_EQ(drawn[i], piece[i] == kClear ? kBackMarker : piece[i]);

    backCalls.clear();
    level.SetBackProc_Clip(RecordingBackProc);
    level.SetBackProc_NoClip(RecordingBackProc);
    level.Draw(1);
    ASSERT_GE(backCalls.size(), 2u);
    EXPECT_EQ(backCalls[0].cell, (Rect{0, 0, 8, 8}));
    EXPECT_EQ(backCalls[0].tile, backCalls[0].cell);
    EXPECT_EQ(backCalls[0].property, 0);
    EXPECT_EQ(backCalls[1].cell, (Rect{0, 8, 8, 16}));
    EXPECT_EQ(backCalls[1].tile, (Rect{0, 8, 8, 16}));
    EXPECT_EQ(backCalls[1].property, 2);
    EXPECT_EQ(backCalls.size(), size_t(5 * 3 - 1)) << "every visible cell but the opaque one";
}

}  // namespace
