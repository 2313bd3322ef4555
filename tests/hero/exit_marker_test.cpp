// The exit marker beside a side exit the hero faces: placed above the floor
// below the exit's cell, fading in and out, swaying; on a level with no floor
// under the exit (or no free pixel above it) it settles at the level's edge.
#include <gtest/gtest.h>

#include "engine/levels/level.h"
#include "game/core/action_numbers.h"
#include "game/core/exit_records.h"
#include "game/core/frame_registry.h"
#include "game/core/globals.h"
#include "game/hero/hero_roles.h"
#include "game/hero/side_exits.h"
#include "game/herofile/hero_file.h"
#include "game/level_in_play.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/extras_passes.h"

namespace {

// Places the exit marker with CheckSideExit and then steps it with AnimateExtras, which fades it,
// or MoveExtras, which sways it. The fixture builds a level of 32 x 32 cells of 32 pixels, a left
// exit at column 0 and a living hero facing it, but no floor, so a test paints its own before the
// first check. The marker, the exit records and the hero file are globals shared with other tests.
constexpr int16_t kRows = 32;

class ExitMarker : public MainLevelInPlay {
protected:
    void SetUp() override {
        MainLevelInPlay::SetUp();
        SetupFrames();
        // The marker's frame is given a size, 16 wide and 24 high, so that its rectangle has a
        // real bottom to settle on the floor.
        frameLIST[action::exitmark][0].setFrame(0, 0, 16, 24);
        MakeLevel(32, kRows);
        ClearExitRecords();
        leftEXIT.rect = Rect{128, 0, 192, 32};
        // A cell's index is row times 32 plus column. The exit's rectangle covers rows 4 and 5 and
        // ends at 192, where row 6 begins.
        mainLEVEL.SetPiece(8, 5 * 32 + 0, 2048);  // the left exit's stamp at column 0, row 5
        HERO.Reset();
        HERO.base.rect = Rect{148, 80, 192, 104};  // standing on row 6, two cells right of the exit
        HERO.base.on = 1;
        hero::Alive(HERO) = 1;
        HERO.facing = -1;
        exitMARK.Reset();
        exitMARK.base.on = 0;
    }
    void TearDown() override {
        exitMARK.Reset();
        exitMARK.base.on = 0;
        ClearExitRecords();
        MainLevelInPlay::TearDown();
    }
    void PaintFloor(int16_t row) {
        // Both the exit's column and the next one are filled.
        for (int16_t column = 0; column < 2; column++) Paint(column, row, 3, 255);
    }
};

TEST_F(ExitMarker, FacingTheExitPlacesItAboveTheFloorFadingInAndTurningAwayFadesItOut) {
    PaintFloor(6);
    CheckSideExit();
    ASSERT_EQ(exitMARK.base.on, 1);
    const Rect& m = exitMARK.base.rect;
    // Row 6 starts at 192, so the marker's bottom is at 184.
    EXPECT_EQ(m.bottom, 6 * 32 - 8) << "a floor pixel 8 below its bottom";
    EXPECT_EQ(exitMARK.base.flipH, 1);
    EXPECT_EQ(exitMARK.color.alpha, 0);
    // Alpha gains 8 a step; the second 32 shows that it stops there.
    for (int8_t alpha : {8, 16, 24, 32, 32}) {
        AnimateExtras();
        EXPECT_EQ(exitMARK.color.alpha, alpha);
    }
    // Turning away only starts the fade: the marker stays on until its alpha is back at 0.
    HERO.facing = 1;
    CheckSideExit();
    for (int8_t alpha : {24, 16, 8, 0}) {
        EXPECT_EQ(exitMARK.base.on, 1);
        AnimateExtras();
        EXPECT_EQ(exitMARK.color.alpha, alpha);
    }
    EXPECT_EQ(exitMARK.base.on, 0);
}

TEST_F(ExitMarker, ItSwaysSidewaysBetweenItsSwingLimits) {
    PaintFloor(6);
    CheckSideExit();
    ASSERT_EQ(exitMARK.base.on, 1);
    const int16_t left = exitMARK.base.rect.left;
    std::vector<int32_t> speeds;
    for (int i = 0; i < 8; i++) {
        MoveExtras();
        speeds.push_back(exitMARK.speedH);
    }
    EXPECT_EQ(speeds, (std::vector<int32_t>{1, 2, 1, 0, -1, -2, -1, 0}));
    // Each move uses the speed from before that step's change, so the sum starts with 0 and ends
    // with -1, and a full swing of eight steps comes back to where it began.
    EXPECT_EQ(exitMARK.base.rect.left, left + 0 + 1 + 2 + 1 + 0 - 1 - 2 - 1);
}

TEST_F(ExitMarker, WithNoFloorOrNoFreePixelTheSettlingStopsAtTheLevelsEdge) {
    CheckSideExit();
    ASSERT_EQ(exitMARK.base.on, 1);
    EXPECT_EQ(exitMARK.base.rect.bottom + 8, kRows * 32) << "no floor: down to the level's bottom";

    // Switched off so that the next check places the marker afresh instead of keeping the one
    // already there.
    exitMARK.base.on = 0;
    for (int16_t row = 0; row < kRows; row++) PaintFloor(row);
    CheckSideExit();
    ASSERT_EQ(exitMARK.base.on, 1);
    EXPECT_EQ(exitMARK.base.rect.bottom, 0) << "all wall: up to the level's top";
}

TEST_F(ExitMarker, NoMarkerWhenTheExitIsSecretOrInAReplayGameOrWithThePreferenceOff) {
    PaintFloor(6);
    leftEXIT.secret = 1;
    CheckSideExit();
    EXPECT_EQ(exitMARK.base.on, 0) << "secret";
    // Each condition is put back before the next is set, so only one at a time can hold the marker
    // off.
    leftEXIT.secret = 0;
    heroFILE.replayActive = 1;
    CheckSideExit();
    EXPECT_EQ(exitMARK.base.on, 0) << "replay game";
    heroFILE.replayActive = 0;
    heroFILE.showExitMarker = 0;
    CheckSideExit();
    EXPECT_EQ(exitMARK.base.on, 0) << "preference off";
    // This fixture's TearDown does not restore the preference, so it is switched on again here.
    heroFILE.showExitMarker = 1;
}

}  // namespace
