// The training in "Corvin's House": the welcome note, the running lesson's
// two arrows leading on to the door lesson, a training started anew free of
// the last one's arrow, a lesson's note coming back after its reminder
// time, the rock lesson's hits, the ways each arrow must be reached, the
// moves hero control counts for the lessons, the end past the last lesson,
// and a recorded training that plays back the same (a played game takes
// each note as read at once).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/hero/hero_actions.h"
#include "game/herofile/hero_file.h"
#include "game/screens/help_system.h"
#include "game/screens/training_marker.h"
#include "game/screens/training_script.h"
#include "platform/events.h"
#include "platform/key_codes.h"
#include "scenarios/scenario_test.h"
#include "scenarios/training_house_walk.h"
#include "scenarios/training_river_walk.h"
#include "scenarios/training_scenario.h"
#include "support/build_folder.h"
#include "support/playback_match.h"
#include "support/screen_driver.h"

namespace {

// The welcome note opens at once and moves on to the running lesson, whose
// note comes 7 steps later (half a second), names the player's keys and
// sets the arrow over the floor; the first arrow reached only chimes, the
// second appears once the first has faded (11 animation steps), and
// reaching it leads on to the door lesson a second later.
TEST_F(Training, TheWelcomeAndTheRunningLessonsTwoArrowsLeadOnToTheDoorLesson) {
    game.OpenLevel(kHouse, {.prepare = StartTraining});
    ASSERT_EQ(StepsUntilNote(3), 1);
    ASSERT_NE(Note(), nullptr);
    EXPECT_EQ(Note()->message.substr(0, 38), "Welcome to the Vantrel training area!\r");
    EXPECT_EQ(helpSYST.stage, 1);
    EXPECT_EQ(helpSYST.stageDelay, GameSecs(0.5f));
    EXPECT_EQ(trainMARK.base.on, 0) << "the welcome has no arrow";
    CloseNote();
    EXPECT_EQ(helpSYST.helpRead, 1);

    EXPECT_EQ(StepsUntilNote(20), 8) << "seven steps of delay, then the lesson";
    ASSERT_NE(Note(), nullptr);
    EXPECT_NE(Note()->message.find("by using the [A] and [D] keys."), std::string::npos) << Note()->message;
    EXPECT_EQ(helpSYST.controls.canRun, 1);
    EXPECT_EQ(helpSYST.controls.canJump, 0);
    EXPECT_EQ(helpSYST.stageDelay, GameSecs(20));
    ASSERT_EQ(trainMARK.base.on, 1);
    EXPECT_EQ(trainMARK.point1, MarkerHome(kFirstRunningCell));
    EXPECT_EQ(CentreOf(trainMARK.base.rect).h, MarkerHome(kFirstRunningCell).h);
    EXPECT_EQ(trainMARK.color.alpha, 32);
    {
        ScreenDriver driver(&gameSCREEN);
        driver.Frames(2);
        ASSERT_TRUE(ScreenDriver::Screenshot(BuildFolder() + "/screenshot-training.png"));
    }
    CloseNote();

    ASSERT_TRUE(StepUntil(kStepRight, [] { return trainMARK.color.alpha < 32; }));
    EXPECT_EQ(trainMARK.color.alpha, 31) << "the chime lowers the alpha by one";
    EXPECT_EQ(helpSYST.stage, 1) << "the first arrow does not finish the lesson";
    EXPECT_EQ(helpSYST.stageDelay, GameSecs(20) - 1) << "the reminder, counted once by the step's script";
    int fading = 0;
    ASSERT_TRUE(StepUntil(0, [] { return trainMARK.point1 == MarkerHome(kSecondRunningCell); }, 30,
                          [&] { fading++; }));
    EXPECT_EQ(fading, 11);
    EXPECT_EQ(helpSYST.subStep, 1);
    EXPECT_EQ(trainMARK.color.alpha, 32);

    ASSERT_TRUE(StepUntil(kStepRight, [] { return helpSYST.stage == 2; }));
    EXPECT_EQ(helpSYST.stageDelay, GameSecs(1) - 1) << "the marker is reached before the step's script runs";
    EXPECT_EQ(trainMARK.color.alpha, 31);
    EXPECT_EQ(StepsUntilNote(30), GameSecs(1));
    ASSERT_NE(Note(), nullptr);
    EXPECT_NE(Note()->message.find("press the [Q] key to open it."), std::string::npos) << Note()->message;
    EXPECT_EQ(trainMARK.point1, MarkerHome(190, 0, -16));
    EXPECT_EQ(helpSYST.controls.canAct, 1);
    CloseNote();
}

// A training started anew shows no arrow an earlier training left on (the
// door lesson's, here): the running lesson's arrow goes to its first spot,
// not back to where that one was.
TEST_F(Training, ATrainingStartedAnewLeavesTheLastOnesArrowBehind) {
    game.OpenLevel(kHouse, {.prepare = [] {
                                StartTraining();
                                SetTrainingMarker(190, 0, -16);
                                StartTraining();
                            }});
    EXPECT_EQ(trainMARK.base.on, 0);
    ASSERT_EQ(StepsUntilNote(3), 1);
    CloseNote();
    ASSERT_GT(StepsUntilNote(20), 0);
    EXPECT_EQ(trainMARK.point1, MarkerHome(kFirstRunningCell));
    CloseNote();
}

// An unfinished running lesson shows its note again after 20 seconds: the
// step its reminder runs out only clears the shown mark, the next opens
// the note, with the arrow back where it was.
TEST_F(Training, AnUnfinishedLessonShowsItsNoteAgainAfterItsReminder) {
    game.OpenLevel(kHouse, {.prepare = StartTraining});
    StepsUntilNote(3);
    CloseNote();
    StepsUntilNote(20);
    CloseNote();
    const Point home = trainMARK.point1;
    EXPECT_EQ(StepsUntilNote(400), GameSecs(20) + 2);
    EXPECT_EQ(helpSYST.textShown, 1);
    EXPECT_EQ(trainMARK.point1, home);
    EXPECT_EQ(trainMARK.color.alpha, 32);
    CloseNote();
}

// The rock lesson tops the rocks up to 10; its first three hits each put
// the reminder 30 seconds off, the fourth finishes the lesson. Outside the
// lesson a hit counts nothing.
TEST_F(Training, TheRockLessonsFirstThreeHitsPutTheReminderOffAndTheFourthFinishesIt) {
    game.OpenLevel(kHouse, {.prepare = StartTraining});
    heroFILE.heroInfo.rocks = 4;
    helpSYST.stage = 17;
    helpSYST.stageDelay = 0;
    game.Step(0);
    ASSERT_NE(Note(), nullptr);
    CloseNote();
    EXPECT_EQ(heroFILE.heroInfo.rocks, 10);
    EXPECT_EQ(helpSYST.stageDelay, GameSecs(10));
    EXPECT_EQ(helpSYST.controls.canAim, 1);
    EXPECT_EQ(helpSYST.controls.canRun, 0);
    EXPECT_EQ(trainMARK.point1, MarkerHome(75, 0, -24));
    for (int hit = 1; hit <= 3; hit++) {
        helpSYST.stageDelay = 1;
        CheckTraining_Rocks();
        EXPECT_EQ(helpSYST.subStep, hit);
        EXPECT_EQ(helpSYST.stageDelay, GameSecs(30)) << "hit " << hit;
        EXPECT_EQ(helpSYST.stage, 17);
    }
    CheckTraining_Rocks();
    EXPECT_EQ(helpSYST.stage, 18);
    EXPECT_EQ(helpSYST.stageDelay, GameSecs(1));
    EXPECT_EQ(trainMARK.color.alpha, 31);
    CheckTraining_Rocks();
    EXPECT_EQ(helpSYST.subStep, 0) << "a hit in another lesson counts nothing";
}

// Each arrow is reached only in the way its lesson asks: the stairs
// lesson's last arrow going down, not up; the running lesson's standing or
// running, not ducked; the crawling lesson's ducked. The reach test waits
// while the arrow fades, so one approach never counts twice.
TEST_F(Training, AnArrowIsReachedOnlyInTheWayItsLessonAsks) {
    game.OpenLevel(kHouse, {.prepare = StartTraining});
    struct Case {
        uint8_t stage, subStep;
        int16_t action;
        uint8_t alpha;
        bool advances;
    };
    const Case cases[] = {
        {4, 3, act::downstair, 32, true}, {4, 3, act::upstair, 32, false}, {4, 1, act::upstair, 32, true},
        {1, 1, act::run, 32, true},       {1, 1, act::duck, 32, false},     {6, 0, act::duck, 32, true},
        {6, 0, act::stand, 32, false},    {13, 0, act::endclimb, 32, true}, {6, 0, act::crawl, 20, false},
    };
    for (const Case& c : cases) {
        helpSYST.StartTraining();
        helpSYST.stage = c.stage;
        helpSYST.stageDelay = 100;
        SetTrainingMarker(kFirstRunningCell, 0, 0);
        helpSYST.subStep = c.subStep;
        trainMARK.color.alpha = int8_t(c.alpha);
        HERO.base.action = c.action;
        HERO.base.rect = trainMARK.rect1;
        AnimateMarker();
        const bool advanced = trainMARK.color.alpha == c.alpha - 1;
        EXPECT_EQ(advanced, c.advances) << "stage " << int(c.stage) << ", action " << c.action;
        const bool lastStairs = c.stage == 4 && c.subStep == 3;
        if (advanced && lastStairs) {
            EXPECT_EQ(helpSYST.stage, 5);
            EXPECT_EQ(helpSYST.controls.canUseStairs, 0);
        }
        if (advanced && c.stage == 4 && !lastStairs) {
            EXPECT_EQ(helpSYST.stage, 4) << "an earlier stairs arrow waits for the next";
            EXPECT_EQ(helpSYST.stageDelay, GameSecs(20));
        }
    }
}

// The moves hero control reports to the lessons: a duck finishes the
// ducking lesson; the shovel lesson counts its duck once however often he
// ducks; the jumping lesson counts a standing jump on landing, once.
TEST_F(Training, HeroControlReportsTheLessonsMovesEachCountedOnce) {
    game.OpenLevel(kHouse, {.prepare = StartTraining});
    StepsUntilNote(3);
    CloseNote();

    AtStage(5);
    ASSERT_TRUE(StepUntil(kStepDuck, [] { return helpSYST.stage == 6; }, 10));
    EXPECT_EQ(helpSYST.stageDelay, GameSecs(0.5f));

    AtStage(19);
    for (int press = 0; press < 2; press++) {
        ASSERT_TRUE(StepUntil(kStepDuck, [] { return HERO.base.action == act::duck; }, 10));
        ASSERT_TRUE(StepUntil(0, [] { return HERO.base.action == act::stand; }, 60));
    }
    EXPECT_EQ(helpSYST.subStep, 1) << "ducked twice, counted once";
    EXPECT_EQ(helpSYST.controls.duckDone, 1);
    EXPECT_EQ(helpSYST.stage, 19);

    AtStage(9);
    for (int jump = 0; jump < 2; jump++) {
        game.Step(kStepJump);
        ASSERT_TRUE(StepUntil(0, [] { return HERO.base.action == act::stand; }, 60));
    }
    EXPECT_EQ(helpSYST.controls.standJumpDone, 1);
    EXPECT_EQ(helpSYST.controls.runJumpDone, 0);
    EXPECT_EQ(helpSYST.controls.downJumpDone, 0);
    EXPECT_EQ(helpSYST.subStep, 1) << "jumped twice standing, counted once";
}

// The house's lessons in play, from the door to the jumping lesson outside:
// beside the handle the action key opens the door, up in front of it takes
// him inside; the stairs' four arrows, down, down, up and down again; a
// duck; a crawl under the table; the bag of rocks picked up; back up the
// stairs and out through the doorway; outside a standing and a running
// jump.
TEST_F(Training, TheHousesLessonsTakenInPlayFromTheDoorToTheJumpingLesson) {
    using TC = TrainingControls;
    game.OpenLevel(kHouse);
    heroFILE.heroInfo.rocks = 0;
    FromStage(2, {&TC::canRun});
    EXPECT_EQ(trainMARK.point1, MarkerHome(190, 0, -16));
    std::vector<Point> stairsArrows, stairsCells;  // where the stairs lesson's arrows hung, in turn, and its cells
    bool opened = false, entered = false, inside = false;
    int rocksOnEntering = -1;
    const auto jumpedTwice = [] { return helpSYST.stage == 9 && helpSYST.subStep == 2; };
    for (int step = 0; step < 4000 && !jumpedTwice(); step++) {
        if (Note()) CloseNote();
        game.Step(helpSYST.stage < 9 ? ThroughTheHouse() : AlongTheRiver());
        opened |= HERO.base.action == act::opendoor;
        entered |= HERO.base.action == act::enterdoor;
        inside |= IsLevel(kInside);
        if (inside && rocksOnEntering < 0) rocksOnEntering = heroFILE.heroInfo.rocks;
        const bool newStairsArrow = stairsArrows.empty() || stairsArrows.back() != trainMARK.point1;
        if (helpSYST.stage == 4 && trainMARK.base.on && trainMARK.color.alpha == 32 && newStairsArrow)
            stairsArrows.push_back(trainMARK.point1);
        if (IsLevel(kInside) && stairsCells.empty())
            stairsCells = {MarkerHome(192), MarkerHome(248, -16), MarkerHome(229), MarkerHome(248, -16)};
    }
    EXPECT_TRUE(jumpedTwice()) << "stopped in stage " << int(helpSYST.stage) << ", step " << int(helpSYST.subStep);
    EXPECT_TRUE(opened && entered && inside);
    EXPECT_EQ(stairsArrows, stairsCells);
    EXPECT_GT(heroFILE.heroInfo.rocks, 0) << "the bag's rocks";
    EXPECT_TRUE(IsLevel(kHouse)) << "out through the door for the jumping lesson";
    EXPECT_EQ(helpSYST.controls.standJumpDone, 1);
    EXPECT_EQ(helpSYST.controls.runJumpDone, 1);
}

// A hero who sinks during the training climbs out at the start, fully
// healed and with no life lost; the lesson's note waits 30 seconds.
TEST_F(Training, AHeroWhoSinksClimbsOutAtTheStartWithNoLifeLost) {
    game.OpenLevel(kHouse, {.lives = 2, .prepare = StartTraining});
    StepsUntilNote(3);
    CloseNote();
    StepsUntilNote(20);
    CloseNote();
    StepUntil(kStepRight, [] { return false; }, 20);
    ASSERT_GT(CentreH(HERO.base.rect) - CentreH(heroSTART.base.rect), 64);
    HERO.heroSunk = 1;
    HERO.health = 10;
    HERO.deathDelay = 1;
    game.Step(0);
    EXPECT_EQ(heroFILE.heroInfo.lives, 2);
    EXPECT_EQ(HERO.health, 100);
    EXPECT_EQ(helpSYST.stageDelay, GameSecs(30));
    EXPECT_LE(std::abs(CentreH(HERO.base.rect) - CentreH(heroSTART.base.rect)), 4) << "back at the start";
}

// Past the last lesson the training ends: every control on, the arrow gone.
TEST_F(Training, PastTheLastLessonTheTrainingEnds) {
    game.OpenLevel(kHouse, {.prepare = StartTraining});
    SetTrainingMarker(kFirstRunningCell, 0, 0);
    helpSYST.stage = 27;
    helpSYST.stageDelay = 0;
    game.Step(0);
    EXPECT_EQ(helpSYST.active, 0);
    EXPECT_EQ(helpSYST.stageDelay, -1);
    EXPECT_EQ(helpSYST.controls.canTeleport, 1);
    EXPECT_EQ(trainMARK.base.on, 0);
    EXPECT_EQ(Note(), nullptr);
}

// A training recorded from the welcome through the running lesson to the
// door lesson, each note read and closed with Return while the game waits,
// plays back the same step by step: the played game shows no notes and
// takes each as read before its next step, so the second arrow comes as it
// came.
TEST_F(Training, ARecordedTrainingPlaysBackTheSame) {
    RecordAndPlayBack(
        "training-recorded", kHouse, 260, [] { return ScriptedStep{TowardTheArrow(), 0}; }, StartTraining);
    EXPECT_EQ(helpSYST.stage, 2) << "the played game reached the door lesson too";
}

// The running lesson's note closed with "Skip Help Screens" ticked ends the
// recorded training; the played game, which shows no note, ends it at the
// same step, every control on and the arrow gone.
TEST_F(Training, ATrainingSkippedAtANoteInItsRecordingEndsTheSameInThePlayedGame) {
    RecordAndPlayBack("training-skipped", kHouse, 120, TowardTheArrow, StartTraining, 1);
    EXPECT_EQ(helpSYST.active, 0) << "the played game's training ended too";
    EXPECT_EQ(helpSYST.stage, 1);
    EXPECT_EQ(helpSYST.controls.canRun, 1);
    EXPECT_EQ(trainMARK.base.on, 0);
}

// The house's lessons recorded from the door lesson to the jumping lesson
// (through the door, down and up the stairs, under the table, the bag
// picked up, out again) play back the same.
TEST_F(Training, TheHousesLessonsRecordedPlayBackTheSame) {
    const auto fromTheDoorLesson = [] {
        helpSYST.StartTraining();
        helpSYST.controls.canRun = 1;
        // The running lesson moved on, which leaves no note read.
        helpSYST.stage = 1;
        helpSYST.NextStage(0);
    };
    RecordAndPlayBack(
        "training-house", kHouse, 520, [] { return ScriptedStep{ThroughTheHouse(), 0}; }, fromTheDoorLesson);
    EXPECT_EQ(helpSYST.stage, 9) << "the played game reached the jumping lesson too";
    EXPECT_TRUE(IsLevel(kHouse));
}

}  // namespace
