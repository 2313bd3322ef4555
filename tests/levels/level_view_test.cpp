/*
 * Checks how a level is seen through a destination rectangle: the tile cache sized for it, the
 * scroll position and its surrounding action rectangles, cropping, and the mapping of level
 * coordinates and sounds into the view. The fixture calls Init, SetActionHV and SetDestRect in
 * that order, and tests then scroll with SetXY, which derives the rectangles from all three. The
 * coordinate and sound helpers find the level through the global APPL.level, so tests that set it
 * clear it again before the fixture's level goes away.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/audio_prefs.h"
#include "engine/app/play_sound.h"
#include "engine/core/application.h"
#include "engine/levels/level.h"
#include "engine/levels/level_coordinates.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/text/string_classes.h"
#include "support/fatal_error.h"

namespace {

class LevelView : public testing::Test {
protected:
    void SetUp() override {
        InitPixMaps();
        savedDepth = APPL.buildDepth;
        APPL.buildDepth = 16;
        // The name has to be in place before SetDestRect, which builds the names of the level's
        // pixel maps from it.
        CopyString(PStr("Hall"), level.levelName);
        level.Init(100, 30, 9, 0);  // 3200 x 960 pixels
        level.SetActionHV(64, 64);
        Rect view{40, 0, 480, 640};  // the game's 640 x 440 view
        level.SetDestRect(&view);
    }
    void TearDown() override {
        level.Dispose();
        APPL.buildDepth = savedDepth;
    }
    Level level;
    int8_t savedDepth = 0;
};

TEST_F(LevelView, TheDestinationSizesTheCacheTablesAndPixelMaps) {
    // Each direction takes the pieces needed to cover the view, rounded up, plus one for
    // scrolling: 640 / 32 + 1 = 21 columns, and 440 / 32 rounded up to 14, + 1 = 15 rows.
    EXPECT_EQ(level.tempCols, 21);
    EXPECT_EQ(level.tempRows, 15);
    EXPECT_EQ(level.tempRect.Size(), 315u);
    EXPECT_EQ(level.visLayer.Size(), 315u);
    // The entries run row by row, so 22 = 1 x 21 + 1 is column 1 of row 1.
    EXPECT_EQ(level.tempRect[22], (Rect{32, 32, 64, 64}));
    EXPECT_EQ(level.tempSourceX[314], -1);
    EXPECT_EQ(level.tempSourceY[0], -1);
    ASSERT_NE(level.tempPmap, nullptr);
    EXPECT_EQ((*level.tempPmap)->bounds, (Rect{0, 0, 480, 672}));
    EXPECT_EQ(level.tempBase, (*level.tempPmap)->baseAddr);
    ASSERT_NE(level.scratchPmap, nullptr);
    EXPECT_EQ((*level.scratchPmap)->bounds, (Rect{0, 0, 32, 32}));
    Str31 name{};
    GetPixMapName(level.tempPmap, name);
    EXPECT_EQ(std::string(Str(name)), "Hall: tempPmap");
    GetPixMapName(level.scratchPmap, name);
    EXPECT_EQ(std::string(Str(name)), "HallscratchPmap");

    // The scratch map stays; the cache is made anew.
    PixMapHandle scratch = level.scratchPmap;
    struct Case {
        Rect r;
        int16_t columns, rows;
    } cases[] = {{{0, 0, 480, 650}, 22, 16}, {{0, 640, 0, 0}, 1, 1}, {{0, 0, 32, 32}, 2, 2}};
    for (const Case& c : cases) {
        level.SetDestRect(&c.r);
        EXPECT_EQ(level.tempCols, c.columns);
        EXPECT_EQ(level.tempRows, c.rows);
        EXPECT_EQ(level.scratchPmap, scratch);
    }
    Rect out{};
    level.GetDestRect(&out);
    EXPECT_EQ(out, (Rect{0, 0, 32, 32}));
}

TEST_F(LevelView, SetXYClampsTheViewAndDerivesTheActionRectangles) {
    level.SetXY(1000, 300);
    EXPECT_EQ(level.viewRect, (Rect{300, 1000, 740, 1640}));
    // The action rectangle adds the 64-pixel margins on each side, and the outer one adds a
    // further 32: 300 - 64 = 236, then 236 - 32 = 204.
    EXPECT_EQ(level.actionRect, (Rect{236, 936, 804, 1704}));
    EXPECT_EQ(level.outerActionRect, (Rect{204, 904, 836, 1736}));

    level.SetXY(-50, -50);
    int16_t h = 1, v = 1;
    level.GetXY(&h, &v);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(v, 0);
    level.GetOldXY(&h, &v);
    EXPECT_EQ(h, 1000);
    EXPECT_EQ(v, 300);
    EXPECT_EQ(level.actionRect, (Rect{0, 0, 504, 704}));
    // The action rectangle is cut at the level's edge but the outer one is not, so 32 pixels
    // outside 0 give -32.
    EXPECT_EQ(level.outerActionRect, (Rect{-32, -32, 536, 736}));

    level.SetXY(9999, 9999);
    EXPECT_EQ(level.viewRect, (Rect{520, 2560, 960, 3200}));
    level.SetXY(9999, 9999);
    level.GetOldXY(&h, &v);
    // The old position is the clamped one, 3200 - 640 = 2560, not the 9999 that was asked for.
    EXPECT_EQ(h, 2560);

    level.SetActionHV(0, 0);
    EXPECT_EQ(level.actionRect, (Rect{456, 2496, 960, 3200})) << "margins apply at the next SetXY";
    level.SetXY(2560, 520);
    EXPECT_EQ(level.actionRect, level.viewRect);
}

TEST_F(LevelView, AViewLargerThanTheLevelIsFatal) {
    Rect whole{0, 0, 960, 3200};
    level.SetDestRect(&whole);
    level.SetXY(40, 40);
    EXPECT_EQ(level.viewRect, whole) << "a view as large as the level stays at (0, 0)";

    // One pixel too many in either direction is enough. SetDestRect accepts the rectangle; the
    // size is checked when SetXY places the view.
    for (Rect tooLarge : {Rect{0, 0, 961, 3200}, Rect{0, 0, 960, 3201}}) {
        level.SetDestRect(&tooLarge);
        std::string text;
        EXPECT_TRUE(EndsInFatalError([&] { level.SetXY(0, 0); }, &text));
        EXPECT_NE(
            text.find("Level::SetLocHV():  The viewing area is larger than the actual level dimensions."),
            std::string::npos)
            << text;
    }
}

TEST_F(LevelView, CroppingKeepsTheOverlapAndEmptiesTheRest) {
    level.Init(10, 5, 2, 0);
    for (int32_t cell = 0; cell < level.numCells; cell++) {
        level.SetPiece(0, cell, uint16_t(cell + 1));
        level.SetPiece(1, cell, uint16_t(cell + 100));
    }
    // The corners are left, top, right, bottom in cells. New cell (0, 0) is old (2, 1), number 1 x
    // 10 + 2 = 12, which held 13 in layer 0 and 112 in layer 1.
    level.SetLevelCorners(2, 1, 12, 6);
    int16_t columns = 0, rows = 0;
    level.GetLevelCorners(&columns, &rows);
    EXPECT_EQ(columns, 10);
    EXPECT_EQ(rows, 5);
    EXPECT_EQ(level.GetPiece(0, 0), 13) << "old cell (2, 1)";
    EXPECT_EQ(level.GetPiece(1, 0), 112);
    EXPECT_EQ(level.GetPiece(0, 7), 20) << "old cell (9, 1)";
    for (int16_t layer : {0, 1}) {
        for (int row = 0; row < 5; row++) {
            // New columns 8 and 9 would come from old columns 10 and 11, and new row 4 from old
            // row 5, which the old grid does not have.
            EXPECT_EQ(level.GetPiece(int8_t(layer), 8 + row * 10), 0);
            EXPECT_EQ(level.GetPiece(int8_t(layer), 9 + row * 10), 0);
        }
        for (int column = 0; column < 10; column++) EXPECT_EQ(level.GetPiece(int8_t(layer), 40 + column), 0);
    }

    // The right corner lies left of the left one, so the width becomes 0 instead of -2, while 9 -
    // 5 = 4 rows remain.
    level.SetLevelCorners(5, 5, 3, 9);
    level.GetLevelCorners(nullptr, &rows);
    EXPECT_EQ(level.sizeX, 0);
    EXPECT_EQ(rows, 4);
    EXPECT_EQ(level.numCells, 0);
    EXPECT_EQ(level.levelRect, (Rect{0, 0, 128, 0}));
}

TEST_F(LevelView, LevelRectanglesMapToTheDestination) {
    Rect origin{0, 0, 32, 32};
    level.SetDestRect(&origin);
    level.Init(100, 30, 1, 0);
    level.SetXY(100, 40);
    Rect r{0, 0, 32, 32};
    MapLevelRect(&level, &r);
    EXPECT_EQ(r, (Rect{-40, -100, -8, -68}));

    Rect view{40, 0, 480, 640};
    level.SetDestRect(&view);
    level.SetXY(100, 100);
    APPL.level = &level;
    const Rect cell{300, 1000, 332, 1032};
    // Mapping subtracts the scroll position and adds the destination's corner: top 300 - 100 + 40
    // = 240, left 1000 - 100 + 0 = 900.
    EXPECT_EQ(GetLevelRect(&cell, nullptr), (Rect{240, 900, 272, 932}));
    EXPECT_EQ(GetLevelLocH(1000), 900);
    EXPECT_EQ(GetLevelLocV(300), 240);
    APPL.level = nullptr;
}

TEST_F(LevelView, LevelSoundsPlayAtTheCentreOfTheRectangleInTheView) {
    struct Played {
        ALSound* sound;
        uint32_t source;
        Point point;
        float volume, pitch;
        uint8_t loop;
    };
    // The lambda captures nothing, so its record is static, and it copies the point instead of
    // keeping the pointer.
    static Played played;
    SetSoundPlayer([](ALSound* sound, uint32_t source, Point* point, float volume, float pitch, uint8_t loop) {
        played = Played{sound, source, *point, volume, pitch, loop};
    });
    level.SetXY(100, 40);
    APPL.level = &level;
    // Any distinct address serves as the sound, since the test player only passes it along for
    // comparison.
    auto* sound = reinterpret_cast<ALSound*>(&level);
    Rect r{0, 0, 32, 33};
    PlayLevelSound(sound, 3, &r, 128, 72);
    EXPECT_EQ(played.sound, sound);
    EXPECT_EQ(played.source, 3u);
    // Point lists v before h. The middle of -100 and -67 is -83.5, which goes down to -84;
    // truncating toward zero would give -83.
    EXPECT_EQ(played.point, (Point{16, -84})) << "the rectangle (0, -100, 32, -67) in the view";
    EXPECT_FLOAT_EQ(played.volume, 0.5f);
    EXPECT_FLOAT_EQ(played.pitch, 2.0f);
    EXPECT_EQ(played.loop, 0);
    EXPECT_EQ(r, (Rect{0, 0, 32, 33})) << "the caller's rectangle stays";
    SetSoundPlayer(nullptr);
    APPL.level = nullptr;
}

}  // namespace
