// The game's back procedures: a cell of sky from the back pixel map at the
// scrolled and drifting offset, with the cached tile over it, wrapping
// around the sky's edges without a seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/application.h"
#include "engine/files/paths.h"
#include "engine/levels/level.h"
#include "engine/math/quick_rect.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/text/string_classes.h"
#include "game/core/cipher_keys.h"
#include "game/levels/back_procedures.h"
#include "support/build_folder.h"

namespace {

constexpr uint16_t kT = 0x7FFF;
constexpr int16_t kSkyWidth = 640, kSkyHeight = 480;
using BackProc = void (*)(Level*, const Rect*, const Rect*, int8_t);

uint16_t* Row16(PixMapHandle map, int v) {
    return reinterpret_cast<uint16_t*>(static_cast<uint8_t*>((*map)->baseAddr) + v * PixMapStride(*map));
}

// A sky whose every pixel tells its column and (modulo 32) its row.
uint16_t SkyPixel(int h, int v) { return uint16_t(h + (v % 32) * 1024); }

// A tile with see-through pixels in a pattern.
uint16_t TilePixel(int h, int v) { return (h + 2 * v) % 5 == 0 ? kT : uint16_t(0x6000 + h + 32 * v); }

// A 40 x 15 room of 32-pixel cells, seen through a 96 x 64 destRect at
// (8, 4) of a 128 x 96 build map, before a 640 x 480 sky.
class BackProcedures : public testing::Test {
protected:
    void SetUp() override {
        InitPixMaps();
        savedDepth = APPL.buildDepth;
        APPL.buildDepth = 16;
        level.Init(40, 15, 9, 0);
        level.SetDestRect(&view);
        CreatePixMap(16, &back, QuickRect(0, 0, kSkyWidth, kSkyHeight));
        CreatePixMap(16, &build, QuickRect(0, 0, 128, 96));
        level.SetBackPmap(back);
        level.SetDestPmap(build);
        for (int v = 0; v < kSkyHeight; v++)
            for (int h = 0; h < kSkyWidth; h++) Row16(back, v)[h] = SkyPixel(h, v);
        for (int v = 0; v < 32; v++)
            for (int h = 0; h < 32; h++) Row16(level.tempPmap, v)[h] = TilePixel(h, v);
        level.skyMap.skyWidth = kSkyWidth;
        level.skyMap.skyHeight = kSkyHeight;
    }
    void TearDown() override {
        level.Dispose();
        DestroyPixMap(&back);
        DestroyPixMap(&build);
        horzScrollON = vertScrollON = 1;
        APPL.buildDepth = savedDepth;
    }

    void ClearBuild() {
        for (int v = 0; v < 96; v++)
            for (int h = 0; h < 128; h++) Row16(build, v)[h] = 0x0001;
    }

    // Checks the cell at (left, top) of the build map: the tile where it is
    // not see-through (when it is drawn), else the sky from (e, f) on; only
    // within `drawn`.
    void ExpectCell(int16_t left, int16_t top, int32_t e, int32_t f, bool withTile, const Rect& drawn) {
        for (int v = 0; v < 96; v++)
            for (int h = 0; h < 128; h++) {
                const bool inCell = h >= left && h < left + 32 && v >= top && v < top + 32;
                const bool inside = inCell && h >= drawn.left && h < drawn.right && v >= drawn.top && v < drawn.bottom;
                uint16_t expected = 0x0001;
                if (inside) {
                    const uint16_t tile = TilePixel(h - left, v - top);
                    expected = withTile && tile != kT
                                   ? tile
                                   : SkyPixel((e + h - left) % kSkyWidth, (f + v - top) % kSkyHeight);
                }
                ASSERT_EQ(Row16(build, v)[h], expected) << "at " << h << ", " << v;
            }
    }

    Level level;
    const Rect view{4, 8, 68, 104};
    PixMapHandle back = nullptr, build = nullptr;
    int8_t savedDepth = 0;
};

// The sky's offset: the view times the scroll rate plus the drift, kept
// inside the sky whatever its sign.
TEST_F(BackProcedures, TheSkyFollowsTheViewByTheScrollRateAndTheDrift) {
    struct Case {
        const char* what;
        double scroll;
        int16_t viewH;
        int32_t driftPosH;
        uint8_t follows;
        int32_t skyH;  // where the view's left edge lies in the sky
    } cases[] = {
        {"half the pace, view 100 right", 0.5, 100, 0, 1, 50},
        {"still sky", 0.0, 100, 0, 1, 0},
        {"three pixels of drift", 0.5, 100, 3 * 256 + 200, 1, 53},
        {"a negative scroll", -0.5, 100, 0, 1, kSkyWidth - 50},
        {"a negative drift", 0.0, 0, -5 * 256, 1, kSkyWidth - 5},
        {"not following the view", 0.5, 100, 0, 0, 0},
    };
    const Rect cell = QuickRect2(40, 36, 32, 32);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        level.skyMap.scrollH = c.scroll;
        level.skyMap.driftPosH = c.driftPosH;
        horzScrollON = c.follows;
        level.SetXY(c.viewH, 0);
        ClearBuild();
        BackProc_Clip(&level, &cell, &cell, 0);
        ExpectCell(40, 36, (c.skyH + 32) % kSkyWidth, 32, false, view);
    }
}

TEST_F(BackProcedures, TheDriftIsWrappedIntoTheSkyAndStoredBack) {
    level.skyMap.driftPosH = -1;
    level.skyMap.driftPosV = 256 * kSkyHeight + 7;
    const Rect cell = QuickRect2(40, 36, 32, 32);
    BackProc_NoClip(&level, &cell, &cell, 0);
    EXPECT_EQ(level.skyMap.driftPosH, 640 * 256 - 1);
    EXPECT_EQ(level.skyMap.driftPosV, 7);
}

// Stretches of sky that start anywhere, up to the last pixel before the
// right or bottom edge, draw the same sky and tile, clipped and not.
TEST_F(BackProcedures, AStretchAcrossTheSkysEdgesIsDrawnInPiecesWithoutASeam) {
    const int32_t starts[] = {0, kSkyWidth - 33, kSkyWidth - 32, kSkyWidth - 10, kSkyWidth - 1};
    const int32_t tops[] = {0, kSkyHeight - 32, kSkyHeight - 3};
    const Rect cell = QuickRect2(8, 4, 32, 32);  // at destRect's top-left
    for (const BackProc proc : {BackProc_Clip, BackProc_NoClip})
        for (const int32_t e : starts)
            for (const int32_t f : tops)
                for (const int8_t property : {int8_t(0), int8_t(2), int8_t(9)}) {
                    SCOPED_TRACE(testing::Message() << "e " << e << " f " << f << " property " << int(property));
                    level.skyMap.driftPosH = e * 256;
                    level.skyMap.driftPosV = f * 256;
                    ClearBuild();
                    const Rect tile = QuickRect(0, 0, 32, 32);
                    proc(&level, property ? &tile : &cell, &cell, property);
                    ExpectCell(8, 4, e, f, property != 0, QuickRect(0, 0, 128, 96));
                }
}

TEST_F(BackProcedures, OnlyTheClippedProcedureKeepsToTheView) {
    const Rect cell = QuickRect2(0, 20, 32, 32);  // 8 pixels left of destRect
    const Rect tile = QuickRect(0, 0, 32, 32);
    for (const int32_t e : {100, kSkyWidth - 20}) {
        level.skyMap.driftPosH = e * 256;
        ClearBuild();
        BackProc_Clip(&level, &tile, &cell, 2);
        ExpectCell(0, 20, (e - 8 + kSkyWidth) % kSkyWidth, 16, true, view);
        ClearBuild();
        BackProc_NoClip(&level, &tile, &cell, 2);
        ExpectCell(0, 20, (e - 8 + kSkyWidth) % kSkyWidth, 16, true, QuickRect(0, 0, 128, 96));
    }
}

TEST_F(BackProcedures, OtherPropertiesAndAnEmptySkyDrawNothing) {
    const Rect cell = QuickRect2(40, 36, 32, 32);
    const Rect tile = QuickRect(0, 0, 32, 32);
    for (const int8_t property : {int8_t(1), int8_t(5), int8_t(6), int8_t(10), int8_t(-1)}) {
        ClearBuild();
        BackProc_Clip(&level, &tile, &cell, property);
        ExpectCell(40, 36, 0, 0, false, Rect{});
    }
    level.skyMap.skyWidth = 0;
    ClearBuild();
    BackProc_Clip(&level, &tile, &cell, 2);
    ExpectCell(40, 36, 0, 0, false, Rect{});
}

// The sample sky, at the file's parallax and after some steps of its drift:
// a view across the sky's right and bottom edges shows the sky tiled, and
// the picture's edges meet as smoothly as its neighbouring pixels do.
TEST(SampleSky, CastleSkyWrapsSeamlessly) {
    InitPixMaps();
    const int8_t savedDepth = APPL.buildDepth;
    APPL.buildDepth = 16;
    Level level;
    level.Init(40, 15, 9, 0);
    SkyMap& sky = level.skyMap;
    for (PixMapHandle& map : sky.pictMap) CreatePixMap2(16, &map, QuickRect(0, 0, kSkyWidth, kSkyHeight), 1, 0, 1);
    CToPStr(kBuiltInCryptKey, sky.cryptKey);
    FileClass folder = FileClassOfPath(BuildFolder() + "/RU3 Levels.ru3levels/Sky Maps");
    ASSERT_EQ(sky.Load("Castle Sky", &folder), 0);
    ASSERT_EQ(sky.pictRect, QuickRect(0, 0, kSkyWidth, kSkyHeight).rect);
    sky.skyWidth = kSkyWidth;
    sky.skyHeight = kSkyHeight;
    EXPECT_EQ(sky.scrollH, 0.5);
    EXPECT_EQ(sky.driftH, 0.25);

    PixMapHandle build = nullptr;
    CreatePixMap(16, &build, QuickRect(0, 0, 640, 480));
    const Rect view = QuickRect(0, 0, 640, 440);
    level.SetDestRect(&view);
    level.SetBackPmap(sky.pictMap[0]);
    level.SetDestPmap(build);
    level.SetXY(600, 0);                               // 300 sky pixels in
    sky.driftPosH = int32_t(sky.driftH * 256 * 1000);  // a thousand steps: 250 pixels more
    sky.driftPosV = 256 * 300;
    for (int16_t top = 0; top < 440; top += 32)
        for (int16_t left = 0; left < 640; left += 32) {
            const Rect cell = QuickRect2(left, top, 32, 32);
            BackProc_NoClip(&level, &cell, &cell, 0);
        }

    auto channelStep = [](uint16_t a, uint16_t b) {
        int most = 0;
        for (int shift : {0, 5, 10}) most = std::max(most, std::abs((a >> shift & 31) - (b >> shift & 31)));
        return most;
    };
    // The largest step between neighbours inside the picture, across both
    // directions; the seams may step no more.
    int inside = 0;
    for (int v = 0; v + 1 < kSkyHeight; v++)
        for (int h = 0; h + 1 < kSkyWidth; h++) {
            inside = std::max(inside, channelStep(Row16(sky.pictMap[0], v)[h], Row16(sky.pictMap[0], v)[h + 1]));
            inside = std::max(inside, channelStep(Row16(sky.pictMap[0], v)[h], Row16(sky.pictMap[0], v + 1)[h]));
        }
    const int skyH = (300 + 250) % kSkyWidth, skyV = 300;  // the view's top-left in the sky
    const int seamH = kSkyWidth - skyH, seamV = kSkyHeight - skyV;
    for (int v = 0; v < 440; v++)
        for (int h = 0; h < 640; h++)
            ASSERT_EQ(Row16(build, v)[h], Row16(sky.pictMap[0], (v + skyV) % kSkyHeight)[(h + skyH) % kSkyWidth])
                << h << ", " << v;
    for (int v = 0; v < 440; v++) EXPECT_LE(channelStep(Row16(build, v)[seamH - 1], Row16(build, v)[seamH]), inside);
    for (int h = 0; h < 640; h++) EXPECT_LE(channelStep(Row16(build, seamV - 1)[h], Row16(build, seamV)[h]), inside);

    DestroyPixMap(&build);
    for (PixMapHandle& map : sky.pictMap) DestroyPixMap(&map);
    level.Dispose();
    APPL.buildDepth = savedDepth;
}

}  // namespace
