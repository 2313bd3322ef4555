// Sprites drawn through the tile cache: cell by cell they must draw what one
// blit through the view's assembled tiles draws, and the layer mask cuts
// holes through the chosen layers' mask tiles.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/blit/colour_effect_dispatch.h"
#include "engine/blit/sprite_blitter.h"
#include "engine/levels/copy_rect_table.h"
#include "engine/math/quick_rect.h"
#include "engine/pixels/graphics_hooks.h"
#include "level_fixture.h"

namespace {

constexpr uint16_t kT = 0x7FFF;
constexpr uint16_t kWall = 0x0100, kWallHoled = 0x0101, kStamp = 0x0200;
constexpr uint8_t kHoleByte = 5;

uint16_t* Row16(PixMapHandle map, int v) {
    return reinterpret_cast<uint16_t*>(static_cast<uint8_t*>((*map)->baseAddr) + v * PixMapStride(*map));
}

PixMapHandle NewMap(int8_t depth, int16_t width, int16_t height) {
    PixMapHandle map = nullptr;
    EXPECT_EQ(CreatePixMap(depth, &map, QuickRect(0, 0, width, height)), 0);
    return map;
}

template <class Paint>
void Paint16(PixMapHandle map, Paint paint) {
    const Rect& b = (*map)->bounds;
    for (int v = 0; v < b.bottom - b.top; v++)
        for (int h = 0; h < b.right - b.left; h++) Row16(map, v)[h] = paint(h, v);
}

std::vector<uint16_t> Pixels(PixMapHandle map) {
    std::vector<uint16_t> out;
    const Rect& b = (*map)->bounds;
    for (int v = 0; v < b.bottom - b.top; v++) out.insert(out.end(), Row16(map, v), Row16(map, v) + b.right - b.left);
    return out;
}

// A 10 x 5 room of 32-pixel cells viewed through a 96 x 64 destRect at (8, 4)
// of a 128 x 96 build map, with a wall set (piece 0x0100 masked by tile 1,
// 0x0101 by tile 2) and a hidden stamp set (0x0200, tile 1).
class TempSprites : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        WriteSet({.name = "Walls", .basePiece = kWall, .masks = {1, 2}, .props = {1, 1}}, builtInCryptKEY);
        WriteSet({.name = "Stamps", .basePiece = kStamp, .hidden = 1, .masks = {1}, .props = {0}},
                 builtInCryptKEY);
        level = &MakeLevel({"Walls", "Stamps"});
        ASSERT_EQ(level->LoadPieceSets(), 0);
        level->SetDestRect(&view);
        build = NewMap(16, 128, 96);
        reference = NewMap(16, 128, 96);
        sprite = NewMap(16, 64, 64);
        Paint16(sprite, [](int h, int v) { return (h + v) % 9 == 0 ? kT : uint16_t((h * 31 + v * 7) & 0x7FFE); });

        // Mask tiles, three to a row: tile 1 holds the hole byte in its left
        // half, tile 2 everywhere.
        maskTiles = NewMap(8, 96, 32);
        for (int v = 0; v < 32; v++)
            for (int h = 0; h < 96; h++)
                static_cast<uint8_t*>((*maskTiles)->baseAddr)[v * PixMapStride(*maskTiles) + h] =
                    (h >= 32 && h < 48) || h >= 64 ? kHoleByte : 0;
        level->SetInfoPmap(0, maskTiles);
        for (uint16_t& entry : holeTable) entry = kT;
        holeTable[kHoleByte] = 0;
    }
    void TearDown() override {
        for (PixMapHandle* map : {&build, &reference, &sprite, &maskTiles, &assembled}) DestroyPixMap(map);
        LevelTest::TearDown();
    }

    void Background() {
        for (PixMapHandle map : {build, reference}) Paint16(map, [](int h, int v) { return uint16_t(h ^ v << 5); });
    }

    // The view's cached tiles put together where the cells show, as one
    // mask in the build map's coordinates.
    void AssembleMask() {
        if (!assembled) assembled = NewMap(16, 128, 96);
        Paint16(assembled, [](int, int) { return uint16_t(0x1234); });
        for (int row = 0; row < level->sizeY; row++)
            for (int column = 0; column < level->sizeX; column++) {
                const int left = column * 32 - level->viewH + view.left, top = row * 32 - level->viewV + view.top;
                if (left + 32 <= view.left || left >= view.right || top + 32 <= view.top || top >= view.bottom)
                    continue;
                const Rect& tile = level->tempRect[uint32_t(level->tempCols * (row % level->tempRows) +
                                                           column % level->tempCols)];
                for (int v = 0; v < 32; v++)
                    for (int h = 0; h < 32; h++)
                        if (left + h >= 0 && left + h < 128 && top + v >= 0 && top + v < 96)
                            Row16(assembled, top + v)[left + h] = Row16(level->tempPmap, tile.top + v)[tile.left + h];
            }
    }

    Level* level = nullptr;
    const Rect view{4, 8, 68, 104};
    PixMapHandle build = nullptr, reference = nullptr, sprite = nullptr, maskTiles = nullptr, assembled = nullptr;
    uint16_t holeTable[256]{};
};

TEST_F(TempSprites, OverAnOpaqueTileAPlainModeDrawsNothingAndTheInvertedModeDrawsAll) {
    level->SetXY(0, 0);
    Paint16(level->tempPmap, [](int, int) { return uint16_t(0x0042); });
    const Rect from = QuickRect(0, 0, 32, 32), onto = QuickRect(40, 36, 72, 68);  // cell (1, 1)
    Background();
    const std::vector<uint16_t> before = Pixels(build);
    level->CopyTempSprite(sprite, build, nullptr, &from, &onto, nullptr, 1, -1, nullptr, nullptr, 0, 0, 0, 0,
                          nullptr, 0);
    EXPECT_EQ(Pixels(build), before);

    level->CopyTempSprite(sprite, build, nullptr, &from, &onto, nullptr, 17, -1, nullptr, nullptr, 0, 0, 0, 0,
                          nullptr, 0);
    CopySprite(sprite, reference, nullptr, &from, &onto, nullptr, 1, -1, nullptr, nullptr, 0, 0, 0, nullptr);
    EXPECT_EQ(Pixels(build), Pixels(reference));
}

// An odd-sized sprite across cells whose tiles wrap around the cache, in
// every flip and turn, inside the view and hanging over its corner.
TEST_F(TempSprites, CellByCellEqualsOneBlitThroughTheAssembledTiles) {
    level->SetXY(170, 40);  // the cache's columns and rows wrap within the view
    Paint16(level->tempPmap, [](int h, int v) { return (h * 3 + v * 5) % 7 < 3 ? kT : uint16_t(0x0011 + v); });
    AssembleMask();
    const Rect from = QuickRect(3, 5, 24, 18);  // 21 x 13
    QuickRGBA16 halfShadow(32, 32, 32, 16);
    const RGBAColor16* shadow = halfShadow;
    for (const Point at : {Point{20, 30}, Point{60, 90}})
        for (int32_t mode : {1, 17})
            for (int turns = 0; turns < 4; turns++)
                for (int flips = 0; flips < 4; flips++) {
                    SCOPED_TRACE(testing::Message() << "at " << at.h << "," << at.v << " mode " << mode
                                                    << " turns " << turns << " flips " << flips);
                    const uint8_t flipH = flips & 1, flipV = flips >> 1;
                    const Rect onto = turns & 1 ? QuickRect2(at.h, at.v, 13, 21) : QuickRect2(at.h, at.v, 21, 13);
                    Background();
                    level->CopyTempSprite(sprite, build, nullptr, &from, &onto, &view, mode, -1, nullptr, nullptr,
                                          flipH, flipV, int8_t(turns), 0, nullptr, 0);
                    CopySprite(sprite, reference, assembled, &from, &onto, &view, mode, -1, nullptr, nullptr,
                               flipH, flipV, int8_t(turns), nullptr);
                    ASSERT_EQ(Pixels(build), Pixels(reference));

                    Background();
                    const ColourEffectRequest request{
                        .sprite = {.srcPmap = sprite, .dstPmap = build, .srcRect = &from, .dstRect = &onto,
                                   .clipRect = &view, .flipH = flipH, .flipV = flipV, .quarterTurns = int8_t(turns)},
                        .mode = mode, .levels = shadow};
                    level->CopyTempSpriteRGB(request, 0, nullptr, 0);
                    ColourEffectRequest whole = request;
                    whole.sprite.dstPmap = reference;
                    whole.sprite.maskPmap = assembled;
                    CopySpriteRGB(whole);
                    ASSERT_EQ(Pixels(build), Pixels(reference));
                }
}

// A shadow (mode 17) over a cell whose cached tile is opaque: the chosen
// layers' mask tiles cut holes, pieces of hidden sets and unchosen layers
// cut none, and only the plain form follows the animation.
TEST_F(TempSprites, TheLayerMaskCutsHolesThroughTheChosenLayersMaskTiles) {
    level->SetXY(0, 0);
    Paint16(level->tempPmap, [](int, int) { return uint16_t(0x0042); });
    const int32_t cell = 1 * level->sizeX + 1;
    level->piece[2][uint32_t(cell)] = kWall;    // holes in the left half
    level->piece[3][uint32_t(cell)] = kStamp;   // hidden: no hole
    level->piece[5][uint32_t(cell)] = kWallHoled;  // not chosen below
    const Rect from = QuickRect(0, 0, 32, 32), onto = QuickRect(40, 36, 72, 68);
    Paint16(sprite, [](int, int) { return uint16_t(0x0300); });

    // Which columns of the cell the shadow reaches, as a string of 0s and 1s.
    auto drawnColumns = [&](auto draw) {
        Background();
        const std::vector<uint16_t> before = Pixels(build);
        draw();
        std::string columns;
        for (int h = 40; h < 72; h++) columns += Row16(build, 50)[h] != before[size_t(50 * 128 + h)] ? '1' : '0';
        return columns;
    };
    auto plain = [&](uint32_t layers, uint8_t useAnim) {
        return drawnColumns([&] {
            level->CopyTempSprite(sprite, build, nullptr, &from, &onto, nullptr, 17, -1, nullptr, nullptr, 0, 0, 0,
                                  layers, holeTable, useAnim);
        });
    };
    auto rgb = [&](uint32_t layers, uint8_t useAnim) {
        return drawnColumns([&] {
            level->CopyTempSpriteRGB({.sprite = {.srcPmap = sprite, .dstPmap = build, .srcRect = &from, .dstRect = &onto},
                                      .mode = 17},
                                     layers, holeTable, useAnim);
        });
    };
    const std::string all(32, '1'), rightHalf = std::string(16, '0') + std::string(16, '1'), none(32, '0');

    EXPECT_EQ(plain(0, 0), all);
    EXPECT_EQ(plain(1u << 3, 0), all) << "hidden sets cut no hole";
    EXPECT_EQ(plain(1u << 2 | 1u << 3, 0), rightHalf);
    EXPECT_EQ(rgb(1u << 2, 0), rightHalf);
    level->animTable[kWall] = kWallHoled;
    EXPECT_EQ(plain(1u << 2, 1), none) << "the shown piece's tile holes everything";
    EXPECT_EQ(rgb(1u << 2, 1), rightHalf) << "the colour-effect form keeps the stored piece's tile";
    for (uint16_t& entry : holeTable) entry = kT;
    EXPECT_EQ(plain(1u << 2 | 1u << 5, 0), all) << "a table of transparent entries cuts nothing";
}

TEST_F(TempSprites, CellsOutsideTheCacheWindowOrTheLevelDrawNothing) {
    Paint16(level->tempPmap, [](int, int) { return kT; });
    // With the view at the level's bottom-left corner: left of the level,
    // past the cache's four columns, below the level.
    level->SetXY(0, 96);
    const Rect from = QuickRect(0, 0, 32, 32);
    for (const Rect onto : {QuickRect(-24, 10, 8, 42), QuickRect(136, 10, 168, 42), QuickRect(40, 68, 72, 100)}) {
        Background();
        const std::vector<uint16_t> before = Pixels(build);
        level->CopyTempSprite(sprite, build, nullptr, &from, &onto, nullptr, 1, -1, nullptr, nullptr, 0, 0, 0, 0,
                              nullptr, 0);
        level->CopyTempSprite(sprite, build, nullptr, &from, &onto, nullptr, 1, -1, nullptr, nullptr, 0, 0, 0, 1,
                              holeTable, 0);
        EXPECT_EQ(Pixels(build), before);
    }
}

TEST_F(TempSprites, CopyRectTableRefusesMismatchedOrOutsideRectangles) {
    Paint16(build, [](int, int) { return uint16_t(0x0042); });
    const std::vector<uint16_t> before = Pixels(build);
    const Rect source = QuickRect(32, 0, 64, 32);
    struct Case {
        const char* what;
        Rect from, to;
    } cases[] = {
        {"a destination wider than its source", source, QuickRect(0, 0, 40, 32)},
        {"a source past the mask picture", QuickRect(80, 0, 112, 32), QuickRect(0, 0, 32, 32)},
        {"a source above the mask picture", QuickRect(32, -4, 64, 28), QuickRect(0, 0, 32, 32)},
    };
    for (const Case& c : cases) {
        CopyRectTable(maskTiles, build, &c.from, &c.to, &c.to, holeTable);
        EXPECT_EQ(Pixels(build), before) << c.what;
    }
    // Cut to the map's right edge: tile 1's left half, its hole bytes.
    const Rect to = QuickRect(112, 0, 144, 32);
    CopyRectTable(maskTiles, build, &source, &to, &to, holeTable);
    EXPECT_EQ(Row16(build, 3)[111], 0x0042);
    EXPECT_EQ(Row16(build, 3)[112], kT);
    EXPECT_EQ(Row16(build, 3)[127], kT);
}

TEST_F(TempSprites, CopyRectTableAtAnUnsupportedDepthIsFatal) {
    const Rect r = QuickRect(0, 0, 8, 8);
    APPL.buildDepth = 24;
    std::string said;
    EXPECT_TRUE(EndsInFatalError([&] { CopyRectTable(maskTiles, build, &r, &r, &r, holeTable); }, &said));
    APPL.buildDepth = 16;
    EXPECT_NE(said.find("Bit Depth unsupported: 24"), std::string::npos) << said;
    EXPECT_NE(said.find("CopyRectTable()"), std::string::npos) << said;
}

}  // namespace
