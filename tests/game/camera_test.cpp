// The scroll camera over the sample room "Ante Room ll" (40 x 14 cells,
// 1280 x 448 pixels), driven by placing the hero sprite directly.
#include "game/core/camera.h"
#include "support/build_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/application.h"
#include "engine/files/file_finding.h"
#include "engine/files/paths.h"
#include "engine/levels/level.h"
#include "engine/math/quick_rect.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/text/string_classes.h"
#include "game/core/camera_roles.h"
#include "game/core/cipher_keys.h"
#include "game/core/globals.h"
#include "platform/toolkit/window_screen.h"
#include "sprites/level_fixture.h"
#include "support/headless_dialogs.h"
#include "support/kept_built_in_key.h"
#include "support/kept_main_level.h"

namespace {

// Moves the camera by setting the hero's rectangle, action and speed by hand, then calling
// CheckHeroScroll for the look point and limits and UpdateScrollView for the view itself. An
// argument of 1 makes both jump to the place, while 0 is an ordinary update. CAM.pos is the centre
// of a view 640 wide and 440 high, so the view's left edge is CAM.pos.h - 320. Hero, camera and
// pin are globals, so SetUp resets them and jumps once before each test.
constexpr int16_t kRun = 157, kFall = 166, kFlying = 214, kChopDie = 48, kTurnBack = 192;

class CameraInRoom : public LevelDrawing {
protected:
    void SetUp() override {
        LevelDrawing::SetUp();
        CToPStr(kBuiltInCryptKey, builtInCryptKEY);
        package = FileClassOfPath(BuildFolder() + "/RU3 Levels.ru3levels");
        mainLEVEL.SetupFolders(&package, nullptr);
        // The fixture makes the sky pictures itself and lends them to the level before it is
        // loaded; TearDown takes them back.
        for (int i = 0; i < kSkyPictures; i++) {
            CreatePixMap2(16, &sky[i], QuickRect(0, 0, 640, 480), 1, 0, 1);
            mainLEVEL.skyMap.pictMap[i] = sky[i];
        }
        FileClass file;
        ASSERT_EQ(FindFile(&file, "Ante Room ll.plist", &package), 0);
        ASSERT_EQ(mainLEVEL.Load(&file, 0, 1), 0);
        const Rect view{0, 0, 440, 640};
        mainLEVEL.SetDestRect(&view);
        APPL.level = &mainLEVEL;

        HERO.Reset();
        cameraPIN.Reset();
        levelEXTRA.heroCarried = 0;
        HERO.byteP = 1;
        HERO.facing = 1;
        HERO.base.action = kRun;
        // Standing on the start stamp: cell (6, 12), on the floor of row 13.
        PlaceHero(192);
        CAM.Reset();
        InitCamera();
        SetCameraView();
        // The jump settles the view at the start position, so a test's first update measures the
        // hero's movement and not a long ease from rest.
        CheckHeroScroll(1);
        UpdateScrollView(1);
    }
    void TearDown() override {
        mainLEVEL.Dispose();
        for (int i = 0; i < kSkyPictures; i++) {
            // The level's pointer is cleared before the picture is destroyed, so it never points
            // at a freed one.
            mainLEVEL.skyMap.pictMap[i] = nullptr;
            DestroyPixMap(&sky[i]);
        }
        LevelDrawing::TearDown();
    }

    // The hero 32 x 64 with his feet on y = 416.
    static void PlaceHero(int16_t left) {
        HERO.base.rect = Rect{352, left, 416, int16_t(left + 32)};
        // Both rectangles are kept equal, so the result does not depend on which of them is read.
        HERO.realRect = HERO.base.rect;
    }
    static int16_t ViewX() {
        int16_t x = 0, y = 0;
        mainLEVEL.GetXY(&x, &y);
        return x;
    }
    static void Track() {
        CheckHeroScroll(0);
        UpdateScrollView(0);
    }

    FileClass package;
    PixMapHandle sky[kSkyPictures]{};

private:
    // The room is loaded into a level of its own in mainLEVEL's place: a
    // program started earlier in the process keeps its level, and the suites
    // after find no sky of this room's (its transitions, its alpha maps).
    KeptMainLevel keptLevel;
    // Members are built before SetUp runs and destroyed after TearDown, so these keepers span
    // every change the fixture makes.
    KeptBuiltInKey keptKey;
    HeadlessDialogs headlessDialogs;
};

TEST_F(CameraInRoom, WalkingRightTheViewFollowsStepByStepAndStopsAtTheEdge) {
    EXPECT_EQ(CAM.bounds, (Rect{0, 0, 432, 1280})) << "the lowest 16 rows are out of bounds";
    EXPECT_EQ(ViewX(), 0) << "the start is clamped to the room's left edge";
    // The hero's centre is at 208, less than half a view from the left edge, so the look point is
    // held at 320. Downward the limit is 432 - 220 = 212.
    EXPECT_EQ(CAM.pos.h, 320);
    EXPECT_EQ(CAM.pos.v, 212) << "lowered to the bounds' bottom less half the view";

    HERO.speedH = 8;
    int updates = 0;
    bool scrolled = false;
    // Each game step the hero moves 8 pixels, then the camera updates twice.
    for (int16_t left = 192; left <= 1280 - 32 - 8; left = int16_t(left + 8)) {
        PlaceHero(int16_t(left + 8));
        for (int pass = 0; pass < 2; pass++) {
            SCOPED_TRACE(testing::Message() << "hero at " << left + 8 << ", pass " << pass);
            // The old values are taken before the update, as the checks compare each update with
            // the one before it.
            const int16_t oldX = ViewX(), oldPos = CAM.pos.h;
            Track();
            updates++;
            EXPECT_EQ(viewLOC.h, left + 8 + 16) << "running, the look point is the hero's centre";
            // At speed 8 the lead gains 8 an update and reaches its limit of 72 at the ninth.
            EXPECT_EQ(CAM.leadH, std::min(72, 8 * updates)) << "the lead grows by the speed up to its limit";
            // 320 and 960 are half a view in from the edges of a room 1280 wide.
            const int16_t target = std::clamp<int16_t>(int16_t(viewLOC.h + CAM.leadH), 320, 960);
            EXPECT_TRUE(CAM.pos.h >= oldPos && CAM.pos.h <= std::max(target, oldPos)) << "never past the target";
            EXPECT_EQ(ViewX(), CAM.pos.h - 320);
            // The direction reports what the view did in this update, so it is 0 whenever the left
            // edge stayed on the same pixel.
            EXPECT_EQ(scrollDIR.h, ViewX() > oldX ? 1 : 0);
            EXPECT_EQ(scrollDIR.v, 0);
            scrolled = scrolled || scrollDIR.h == 1;
        }
    }
    EXPECT_TRUE(scrolled);
    // The hero keeps running at the wall; the camera settles at the edge.
    for (int n = 0; n < 60; n++) Track();
    EXPECT_EQ(ViewX(), 640);
    EXPECT_EQ(CAM.pos.h, 960);
    EXPECT_EQ(scrollDIR.h, 0) << "at the edge the view does not move though the look point does";
}

TEST_F(CameraInRoom, ANewGameStartsTheCameraAtRest) {
    HERO.speedH = 8;
    for (int16_t left = 200; left < 400; left = int16_t(left + 8)) {
        PlaceHero(left);
        Track();
    }
    // If the camera were already at rest here, the zeros below would prove nothing about
    // InitCamera.
    ASSERT_NE(CAM.speedH, 0) << "the camera eases after the running hero";
    InitCamera();
    EXPECT_EQ(CAM.speedH, 0);
    EXPECT_EQ(CAM.speedV, 0);
    EXPECT_EQ(CAM.stateH, 0);
    EXPECT_EQ(CAM.leadH, 0);
}

TEST_F(CameraInRoom, StepsPinLimitAndLeadsFollowTheHerosState) {
    // Falling and the dying chopper raise the steps to 3 and the pin to 32, flying to 5 and 64.
    // Losing control takes away only the lead. A worn chopper outweighs that: with control still
    // at 0 it gives leads of 192 and 128.
    struct Case {
        const char* what;
        int16_t action;
        int8_t inControl, chopper;
        int16_t stepH, stepV, pin, leadLimitH, leadLimitV;
    } cases[] = {
        {"default", kRun, 1, 0, 2, 2, 16, 72, 0},     {"falling", kFall, 1, 0, 3, 3, 32, 72, 0},
        {"dying chopper", kChopDie, 1, 0, 3, 3, 32, 72, 0}, {"flying", kFlying, 1, 0, 5, 5, 64, 72, 0},
        {"out of control", kRun, 0, 0, 2, 2, 16, 0, 0}, {"chopper worn", kRun, 0, 1, 2, 2, 16, 192, 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HERO.base.action = c.action;
        HERO.byteP = c.inControl;
        HERO.chopperWorn = c.chopper;
        CheckHeroScroll(0);
        EXPECT_EQ(CAM.stepH, c.stepH);
        EXPECT_EQ(CAM.stepV, c.stepV);
        EXPECT_EQ(CAM.pin, c.pin);
        EXPECT_EQ(CAM.leadLimitH, c.leadLimitH);
        EXPECT_EQ(CAM.leadLimitV, c.leadLimitV);
    }
}

TEST_F(CameraInRoom, AStillHeroKeepsHisLeadUntilAJumpUpdateClampsIt) {
    // Two updates at speed 40 would give 80, so the lead stops at its limit of 72.
    HERO.speedH = 40;
    Track();
    Track();
    EXPECT_EQ(CAM.leadH, 72);
    HERO.speedH = 0;
    HERO.byteP = 0;  // out of control: the limit falls to 0
    Track();
    EXPECT_EQ(CAM.leadH, 72) << "no decay or re-clamp at speed 0";
    CheckHeroScroll(1);
    UpdateScrollView(1);
    EXPECT_EQ(CAM.leadH, 0);
    // His centre at 208 is held at 320 and the lead is now 0; the old lead of 72 would have given
    // 392.
    EXPECT_EQ(CAM.pos.h, 320) << "a jump lands on the clamped look point plus the lead";
}

TEST_F(CameraInRoom, LookPointFollowsOnlyTheAxesOfTheActionAndStaysWhileCarried) {
    HERO.base.action = kTurnBack;
    HERO.base.step = 0;
    PlaceHero(600);
    const Point before = viewLOC;
    CheckHeroScroll(0);
    EXPECT_EQ(viewLOC, before) << "turning back follows only at step 1";
    HERO.base.step = 1;
    CheckHeroScroll(0);
    // Point lists the vertical value first: v keeps its old value, while h follows the hero's
    // centre, 600 + 16.
    EXPECT_EQ(viewLOC, (Point{before.v, 616}));

    HERO.base.action = kRun;
    PlaceHero(900);
    levelEXTRA.heroCarried = 1;
    CheckHeroScroll(0);
    EXPECT_EQ(viewLOC.h, 616) << "carried off: the view does not follow";
    // He is still carried, yet the jump moves the look point to 900 + 16 = 916.
    CheckHeroScroll(1);
    EXPECT_EQ(viewLOC.h, 916) << "only the jump centring applies";
}

TEST_F(CameraInRoom, APinHoldsTheAxesOfItsModeWhileTheHeroOverlapsIt) {
    mainLEVEL.SetPiece(8, 50, 3597);
    ActivateCameraPin(Rect{0, 320, 32, 352}, 50, 3597, 2);
    // The marker's centre is at x 336, y 16; half of 512 and half of 320 to each side give 80 to
    // 592 and -144 to 176.
    EXPECT_EQ(cameraPIN.base.rect, (Rect{-144, 80, 176, 592})) << "mode 2: 512 x 320 about the marker";
    EXPECT_EQ(cameraPIN.base.on, 1);
    EXPECT_EQ(camera::MarkerCell(cameraPIN), 50);
    EXPECT_EQ(mainLEVEL.GetPiece(8, 50), 0) << "the marker is taken up";

    // The hero's centre is at x 316, y 132 in the first three cases. A pinned axis takes the
    // marker's 336 or 16 instead, and pinning the horizontal one also drops its lead limit to 0.
    // In the last case his top equals the pin's bottom, 176, which does not count as overlap.
    struct Case {
        int8_t mode;
        Rect heroRect;
        Point look;
        int16_t leadLimitH;
    } cases[] = {
        {0, Rect{100, 300, 164, 332}, Point{132, 336}, 0},   // horizontal only
        {1, Rect{100, 300, 164, 332}, Point{16, 316}, 72},   // vertical only
        {2, Rect{100, 300, 164, 332}, Point{16, 336}, 0},    // both
        {2, Rect{176, 300, 240, 332}, Point{208, 316}, 72},  // touching the bottom edge: not inside
    };
    cameraPIN.base.rect = Rect{-144, 80, 176, 592};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << " hero top " << c.heroRect.top);
        // PinMode gives a reference into the pin, so the mode can be changed without activating it
        // again.
        camera::PinMode(cameraPIN) = c.mode;
        HERO.base.rect = c.heroRect;
        CheckHeroScroll(0);
        EXPECT_EQ(viewLOC, c.look);
        EXPECT_EQ(CAM.leadLimitH, c.leadLimitH);
    }
}

TEST_F(CameraInRoom, SkyDriftWrapsIntoTheSkyAndTheMountainsFollowTheView) {
    SkyMap& sky = mainLEVEL.skyMap;
    sky.driftH = 3.0;   // -384 a update
    sky.driftV = -0.5;  // +64 a update
    sky.driftSumH = 100;
    // 122870 + 64 = 122934, which is 54 past the wrap at 122880. The limits are the sky's 640 and
    // 480 pixels in 256ths.
    sky.driftSumV = 122870;
    // A start value that differs from the sum, so the 54 below shows that the update wrote it.
    sky.driftPosV = 7;
    Track();
    EXPECT_EQ(sky.driftSumH, 163840 - 284) << "negative positions wrap into [0, 163840)";
    EXPECT_EQ(sky.driftPosH, sky.driftSumH);
    EXPECT_EQ(sky.driftSumV, 54) << "wraps past 122880";
    EXPECT_EQ(sky.driftPosV, 54);
    sky.driftV = 0;
    Track();
    EXPECT_EQ(sky.driftPosV, 54) << "a still axis keeps its drawn position";

    // y = 0 in a room of 14 rows: 448 - 136 + 24, then trunc((448 - 440 - 16) x -0.875).
    EXPECT_EQ(mountainsOffset, 7);
    EXPECT_EQ(mountainsLOC, 336 + 7);
}

}  // namespace
