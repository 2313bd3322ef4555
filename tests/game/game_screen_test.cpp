// The game screen on the sample castle: the frame loop's timing on the
// virtual clock, the order of the two steps' calls, walking the hero right,
// quitting, a missing first level, and what opening and closing leave
// behind.
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/replay.h"
#include "engine/files/file_class.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/pixels/png_images.h"
#include "engine/text/string_classes.h"
#include "game/core/game_view.h"
#include "game/hero/hero_actions.h"
#include "game/core/work_pixmaps.h"
#include "game/herofile/hero_file.h"
#include "game/levels/hedge_maze/hedge_maze.h"
#include "platform/key_codes.h"
#include "platform/result_codes.h"
#include "support/game_screen_fixture.h"
#include "support/scratch_folder.h"

namespace {

int CountOf(const std::vector<std::string>& log, const char* name) {
    return int(std::count(log.begin(), log.end(), name));
}

// Which of `count` frames carried a game step.
std::vector<bool> StepFrames(int count) {
    std::vector<bool> steps;
    for (int i = 0; i < count; i++) {
        SetCallTraceOn(true);
        GameScreenTest::Frames(1);
        steps.push_back(CountOf(CallTraceLog(), "DoSideExit") == 1);
    }
    return steps;
}

TEST_F(GameScreenTest, FramesFollowTheStepRuleOnTheVirtualClock) {
    struct Case {
        uint8_t enhanced;
        uint64_t frameNanoseconds;
        std::vector<bool> steps;
    };
    const Case cases[] = {
        {0, 66666000, {true, true, true, true}},
        {1, 33333000, {false, true, false, true}},  // the frame after opening draws the sprites at rest
    };
    for (const Case& c : cases) {
        PREFS.enhancedFPS = c.enhanced;
        OpenGame("Ante Room ll");
        Frames(2);  // the first wait sets the pace
        if (c.enhanced && fpsInterpolate) Frames(1);
        const uint64_t before = NextFrameDeadline();
        EXPECT_EQ(StepFrames(4), c.steps) << "Enhanced FPS " << int(c.enhanced);
        EXPECT_EQ(NextFrameDeadline() - before, 4 * c.frameNanoseconds);
        CloseGame();
    }
}

TEST_F(GameScreenTest, SkipFramesDropsOnlyALatePictureAndNeverCatchesUp) {
    PREFS.enhancedFPS = 1;
    PREFS.skipFrames = 1;
    PREFS.spriteShadows = 0;  // one DrawHero a picture: no shadow pass
    OpenGame("Ante Room ll");
    Frames(3);
    if (!fpsInterpolate) Frames(1);
    SetCallTraceOn(true);
    Frames(1);  // a frame with a step, drawn
    EXPECT_EQ(CountOf(CallTraceLog(), "DoSideExit"), 1);
    EXPECT_EQ(CountOf(CallTraceLog(), "DrawHero"), 1);
    PlatformAdvanceVirtualClock(120000000);  // that frame ran long
    SetCallTraceOn(true);
    Frames(1);  // no step: not drawn, and no step added
    EXPECT_EQ(CountOf(CallTraceLog(), "DoSideExit"), 0);
    EXPECT_EQ(CountOf(CallTraceLog(), "DrawHero"), 0);
    SetCallTraceOn(true);
    Frames(1);  // the next step comes in its turn, once
    EXPECT_EQ(CountOf(CallTraceLog(), "DoSideExit"), 1);

    PREFS.enhancedFPS = 0;  // without "Enhanced FPS" no frame is dropped
    PlatformAdvanceVirtualClock(300000000);
    SetCallTraceOn(true);
    Frames(1);
    EXPECT_EQ(CountOf(CallTraceLog(), "DoSideExit"), 1);
    EXPECT_EQ(CountOf(CallTraceLog(), "DrawHero"), 1);
    CloseGame();
}

TEST_F(GameScreenTest, AStepRunsTheAnimationThenTheLogicCallsInOrder) {
    PREFS.enhancedFPS = 0;
    OpenGame("Ante Room ll");  // the skull's jaw hangs over its fireplace
    SetCallTraceOn(true);
    Frames(1);
    const std::vector<std::string> expected = {
        // animation step
        "DoSideExit", "SetSpriteOldRects", "AnimateEnemies", "AnimateHero", "AnimateHalvek", "AnimateDoor",
        "AnimateBlackKnight", "AnimateSwitches", "AnimateRocks", "AnimateLifts",
        // logic step
        "ProcessInputs", "ActivateViewSprites", "HealthCountdown", "RefillLives", "DayNightProcess", "HeroActions",
        "CheckGenerators", "MoveBricks", "MoveRopes", "MoveHero", "SetHeroReal", "MoveWeapons", "MoveRocks", "MoveEnemies",
        "MoveBlackKnight", "MoveHalvek", "MoveSkullJaw", "MoveBlackKnightArmor", "MoveTraps", "MoveLifts", "BounceLifts", "CheckSpriteWarpExits", "SetHeroReal", "HeroCheckHits",
        "AnimateLevelPieces", "AnimateStoryText",
        // the camera twice a step, then the picture
        "UpdateScrollView", "UpdateScrollView", "DrawSunMoon"};
    const std::vector<std::string>& log = CallTraceLog();
    const auto first = std::find(log.begin(), log.end(), "DoSideExit");
    ASSERT_NE(first, log.end());
    ASSERT_GE(size_t(log.end() - first), expected.size());
    EXPECT_EQ(std::vector<std::string>(first, first + long(expected.size())), expected);
    EXPECT_EQ(log.front(), "ProcessKeyboard");
    CloseGame();
}

TEST_F(GameScreenTest, TheViewIsComposedInItsFixedOrderWithTheHeroOnce) {
    PREFS.spriteShadows = 0;  // the shadow pass draws the hero's shadow too
    OpenGame("Ante Room ll");
    SetCallTraceOn(true);
    DrawGameView();
    const std::vector<std::string> expected = {
        "DrawSunMoon", "DrawTreasure(0)", "DrawTreasure(0)", "DrawFireplace_A", "DrawShadows", "DrawRopeWinch",
        "DrawBlackKnight_Sitting", "DrawChandelier", "DrawItems(0)", "DrawFireplace_B", "DrawTorches", "DrawWizard",
        "DrawTraps(0)", "DrawDoor", "DrawBarrier", "DrawSwitch", "DrawClouds", "DrawSkullJaw", "DrawWeaponsA",
        "DrawLifts", "DrawHenchmen", "DrawEnemies", "DrawGuards", "DrawMutants", "DrawRopes", "DrawHalvek",
        "DrawBlackKnight_Back", "DrawMugs", "DrawHero", "DrawTreasure(1)", "DrawItems(1)", "DrawBlackKnight",
        "DrawBoulders", "DrawGargoyle",
        "DrawExtras", "DrawTraps(1)", "DrawEyes", "DrawWeaponsB", "DrawWater", "DrawRocks", "DrawLights",
        "DrawSparks", "DrawScrollingForeground", "DrawTowerClock", "DrawLetterbox"};
    EXPECT_EQ(CallTraceLog(), expected);

    HERO.drawnBehind = 1;  // behind the torch-to-ropes group
    SetCallTraceOn(true);
    DrawGameView();
    const std::vector<std::string>& log = CallTraceLog();
    EXPECT_EQ(CountOf(log, "DrawHero"), 1);
    EXPECT_LT(std::find(log.begin(), log.end(), "DrawHero"), std::find(log.begin(), log.end(), "DrawTorches"));
    HERO.drawnBehind = 0;
    CloseGame();
}

TEST_F(GameScreenTest, HalfStepPlacesAMovedSpriteHalfwayBackTowardZero) {
    OpenGame("Ante Room ll");
    struct Case {
        int16_t move;
        int16_t drawnOffset;
    };
    for (const Case c : {Case{5, -2}, Case{-5, 2}, Case{8, -4}, Case{1, 0}}) {
        HERO.moveDelta = Point{0, c.move};
        fpsInterpolate = 1;
        SetSpriteDrawRects_VT();
        const Rect placed = HERO.base.drawRect;
        fpsInterpolate = 0;
        SetSpriteDrawRects_VT();
        EXPECT_EQ(placed.left - HERO.base.drawRect.left, c.drawnOffset) << c.move;
        EXPECT_EQ(HERO.moveDelta.h, 0);
    }
    CloseGame();
}

TEST_F(GameScreenTest, TheHerosRightKeyWalksHimAndScrollsTheRoom) {
    PREFS.enhancedFPS = 0;
    OpenGame("Ante Room ll");
    Frames(1);
    const int16_t startLeft = HERO.base.rect.left;
    const int16_t floorRow = HERO.base.rect.bottom;
    int16_t viewH = 0, viewV = 0;
    mainLEVEL.GetXY(&viewH, &viewV);
    const int16_t startView = viewH;
    Key(kKeyD, true);
    Frames(30);
    EXPECT_GT(HERO.base.rect.left, startLeft);
    EXPECT_EQ(HERO.facing, 1);
    EXPECT_EQ(HERO.base.rect.bottom, floorRow) << "he runs on the room's floor";
    EXPECT_EQ(HERO.base.action, act::run);
    mainLEVEL.GetXY(&viewH, &viewV);
    EXPECT_GT(viewH, startView) << "the view follows the hero";
    // A picture of the walk for the eye, into the folder named by the variable.
    if (const char* folder = std::getenv("DTV_GAME_SCREENSHOT_FOLDER")) {
        const FSRef into{folder};
        EXPECT_EQ(ExportPixMapPNG("Ante Room ll walk", buildPMAP, &mainRECT, &into, 0, 0), 1);
    }
    Key(kKeyD, false);
    Frames(1);
    CloseGame();
}

// What the player does before a frame without a step (with "Enhanced FPS"
// every second frame) reaches the next step, as it does without: a single
// move of the pointer, by a distance as a mouse moves it or to a point as a
// tablet does, moves the aim by its full height, and a tap of the jump key
// that the frame sees come and go makes the hero jump.
TEST_F(GameScreenTest, WhatComesBeforeAFrameWithoutAStepReachesTheNextStep) {
    for (const uint8_t enhanced : {0, 1}) {
        PREFS.enhancedFPS = enhanced;
        OpenGame("Ante Room ll");
        // The game parks the pointer as it opens and drops the movement that
        // reports the warp, which the platform here does not send: one
        // stands for it.
        PlatformInjectMouseMotion(1, 1);
        Frames(2);
        if (enhanced && fpsInterpolate) Frames(1);  // the next frame carries no step
        const int16_t standing = HERO.base.action;
        for (const bool toAPoint : {false, true}) {
            const int16_t aim = HERO.aimV;
            const int16_t move = aim < 240 ? 40 : -40;  // away from the aim's ends
            const Point at = PlatformGlobalMouse();
            if (toAPoint)
                PlatformInjectMousePosition(Point{int16_t(at.v + move), at.h});
            else
                PlatformInjectMouseMotion(0, move);
            Frames(2);
            EXPECT_EQ(HERO.aimV, aim + move) << "Enhanced FPS " << int(enhanced) << (toAPoint ? ", to a point" : "");
        }
        Key(kKeySpace, true);
        Key(kKeySpace, false);
        Frames(2 * FrameDivisor());  // two steps: the take-off crouch, then the jump
        EXPECT_EQ(standing, act::stand);
        EXPECT_EQ(HERO.base.action, act::jump) << "Enhanced FPS " << int(enhanced);
        CloseGame();
    }
}

// A tap of Escape whose press and release both come before the frame looks
// (a quick tap, or a slow frame), before a frame with a step and before one
// without: the frame's key event ends the game, and the next step closes
// the screen.
TEST_F(GameScreenTest, EscapeInASafeRoomEndsTheGameAtOnce) {
    PREFS.enhancedFPS = 1;
    for (int framesBefore : {1, 2}) {
        OpenGame("Ante Room ll");
        Frames(framesBefore);
        Key(kKeyEscape, true);
        Key(kKeyEscape, false);
        Frames(1);
        EXPECT_EQ(gameOVER, 1) << framesBefore;
        for (int frame = 0; frame < 2 && GetScreenState() == kScreenRunning; frame++) Frames(1);
        EXPECT_EQ(GetScreenState(), kScreenClosing) << framesBefore;
        CloseGame();
    }
}

// Opened outside the safe rooms, where no refill follows: the lives the
// game starts with are the hero's full count, whatever an earlier game left.
TEST_F(GameScreenTest, AGameStartsWithTheHerosFullCountOfLives) {
    const HeroFile kept = heroFILE;
    for (const auto& [skill, fullCount] : {std::pair<int8_t, uint8_t>{1, 2}, {0, 5}}) {
        heroFILE = HeroFile();
        heroFILE.skill = skill;
        heroFILE.heroInfo.lives = 7;
        OpenGame("Ledges");
        EXPECT_EQ(heroFILE.heroInfo.lives, fullCount) << int(skill);
        CloseGame();
    }
    heroFILE = kept;
}

TEST_F(GameScreenTest, AMissingLevelShowsTheAlertAndClosesTheScreen) {
    testing::internal::CaptureStderr();
    OpenGame("No Such Room");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Failed to load the level."), std::string::npos) << said;
    EXPECT_EQ(gameOVER, 1);
    Frames(2);
    EXPECT_EQ(GetScreenState(), kScreenClosing);
    CloseGame();
}

// A game leaves nothing of itself for the main screen and the next game.
// Opening empties the name of the scene picture, so that a picture loaded
// by name is read afresh over whatever the main screen drew into it.
// Closing a game in the hedge maze whose slice has changed, under the
// maze's raised horizon, with the hero's file open, clears the change of
// slice, puts the sun's and moon's horizon back and closes the file.
TEST_F(GameScreenTest, OpeningAndClosingLeaveNothingOfAnotherGameBehind) {
    const HeroFile kept = heroFILE;
    SetPixMapPictName(scenePMAP, PStr("Castle Sky"));
    OpenGame("Hedge Maze");
    Str255 sceneName{};
    GetPixMapPictName(scenePMAP, sceneName);
    EXPECT_EQ(sceneName[0], 0) << "the scene picture keeps its name";

    ASSERT_EQ(inMAZE, 1);
    BuildHedgeMazeSlice(int8_t((mazeSLICE + 1) % maze.sizeV));  // the hero goes on into the next slice
    ASSERT_EQ(mazeSliceCHANGE, 1);
    ASSERT_NE(mainLEVEL.skyMap.horizon, 440) << "the maze's sky is raised";
    heroFILE.file.ref.path = ScratchPath("Open.ru3hero");
    std::fclose(std::fopen(heroFILE.file.ref.path.c_str(), "wb"));
    ASSERT_EQ(OpenFile(&heroFILE.file, 0), noErr);

    gameSCREEN.Close();
    EXPECT_EQ(mazeSliceCHANGE, 0);
    EXPECT_EQ(mainLEVEL.skyMap.horizon, 440);
    EXPECT_EQ(heroFILE.file.isOpen, 0) << "the hero's file is left open";
    gameSCREEN.Dispose();
    heroFILE = kept;
}

}  // namespace
