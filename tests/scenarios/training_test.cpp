// The training in "Corvin's House": the welcome note, the running lesson's
// two arrows leading on to the door lesson, a lesson's note coming back
// after its reminder time, the rock lesson's hits, the ways each arrow must
// be reached, the moves hero control counts for the lessons, the end past
// the last lesson, and a recorded training that plays back the same (a
// played game takes each note as read at once).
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
#include "scenarios/training_scenario.h"
#include "support/screen_driver.h"

namespace {

constexpr const char* kHouse = "Corvin's House";
constexpr const char* kInside = "Inside Corvin's House";
// Inside: the floor rises to the door's above this line; the stairs' foot
// lies right of this point.
constexpr int16_t kBasementAbove = 400, kStairsFootH = 276;
// The running lesson's arrows: over the cells 185 and 195 of the house's
// 20 columns, at the top of row 9.
constexpr int32_t kFirstRunningCell = 185, kSecondRunningCell = 195;

void StartTraining() { helpSYST.StartTraining(); }

// A player of the running lesson: runs toward the arrow while it shows.
uint32_t TowardTheArrow() {
    if (helpSYST.stage != 1 || !trainMARK.base.on || trainMARK.color.alpha != 32) return 0;
    const int distance = CentreH(trainMARK.base.rect) - CentreH(HERO.base.rect);
    return distance > 4 ? uint32_t(kStepRight) : distance < -4 ? uint32_t(kStepLeft) : 0u;
}

class Training : public TrainingScenario {
protected:
    // The training at the stage as the lessons before it left it: the
    // stage's note shown and closed, the controls only those the lessons
    // switched on.
    void FromStage(uint8_t stage, std::initializer_list<uint8_t TrainingControls::*> on) {
        helpSYST.StartTraining();
        for (auto control : on) helpSYST.controls.*control = 1;
        helpSYST.stage = stage;
        ASSERT_GT(StepsUntilNote(3), 0) << "stage " << int(stage);
        CloseNote();
    }
    // The training at the stage, its lesson shown and its note closed; every
    // control on, the lesson's counted moves not yet done.
    void AtStage(uint8_t stage) {
        helpSYST.stage = stage;
        helpSYST.subStep = 0;
        helpSYST.stageDelay = 0;
        game.Step(0);
        ASSERT_NE(Note(), nullptr) << "stage " << int(stage);
        CloseNote();
        helpSYST.EnableAll();
        TrainingControls& c = helpSYST.controls;
        c.duckDone = c.standJumpDone = c.runJumpDone = c.downJumpDone = c.swingDone = c.blockDone = 0;
    }
};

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
        ASSERT_TRUE(ScreenDriver::Screenshot(DTV_SAMPLE_DATA_DIR "/screenshot-training.png"));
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

// A player of the house's lessons, deciding each step from what he sees:
// to the arrow and there the lesson's move; on the stairs the way the
// next arrow lies; nothing while an arrow fades.
uint32_t ThroughTheHouse() {
    const int cx = CentreH(HERO.base.rect);
    const bool arrowShown = trainMARK.base.on && trainMARK.color.alpha == 32;
    const int toArrow = CentreH(trainMARK.base.rect) - cx;
    const uint32_t toward = toArrow > 4 ? uint32_t(kStepRight) : toArrow < -4 ? uint32_t(kStepLeft) : 0u;
    const bool inBasement = HERO.base.rect.bottom > kBasementAbove;
    switch (helpSYST.stage) {
        case 2:
            return toward ? toward : uint32_t(kStepAction);
        case 3:
            return !arrowShown ? 0u : toward ? toward : uint32_t(kStepUp);
        case 4:
            if (!arrowShown) return 0;
            if (!HERO.onStairs) return toward ? toward : uint32_t(kStepDown);
            return helpSYST.subStep == 2 ? uint32_t(kStepUp) : uint32_t(kStepDown);
        case 5:
            return HERO.onStairs ? uint32_t(kStepDown) : uint32_t(kStepDuck);
        case 6:
            return kStepDuck | toward;
        case 7:
            return toward ? toward : uint32_t(kStepAction);
        case 8:
            if (HERO.onStairs) return kStepUp;
            if (inBasement) return cx < kStairsFootH ? uint32_t(kStepRight) : uint32_t(kStepUp);
            return toward ? toward : uint32_t(kStepUp);
        case 9:
            // A standing jump, then one down, each from standing still.
            if (HERO.base.action != act::stand) return 0;
            return helpSYST.controls.standJumpDone ? uint32_t(kStepDown | kStepJump) : uint32_t(kStepJump);
        default:
            return 0;
    }
}

// The house's lessons in play, from the door to the jumping lesson outside:
// beside the handle the action key opens the door, up in front of it takes
// him inside; the stairs' four arrows, down, down, up and down again; a
// duck; a crawl under the table; the bag of rocks picked up; back up the
// stairs and out through the doorway; outside a standing and a downward
// jump.
TEST_F(Training, TheHousesLessonsTakenInPlayFromTheDoorToTheJumpingLesson) {
    using TC = TrainingControls;
    game.OpenLevel(kHouse);
    heroFILE.heroInfo.rocks = 0;
    FromStage(2, {&TC::canRun});
    EXPECT_EQ(trainMARK.point1, MarkerHome(190, 0, -16));
    std::vector<Point> stairsArrows;  // where the stairs lesson's arrows hung, in turn
    bool opened = false, entered = false, inside = false;
    int rocksOnEntering = -1;
    const auto jumpedTwice = [] { return helpSYST.stage == 9 && helpSYST.subStep == 2; };
    for (int step = 0; step < 4000 && !jumpedTwice(); step++) {
        if (Note()) CloseNote();
        game.Step(ThroughTheHouse());
        opened |= HERO.base.action == act::opendoor;
        entered |= HERO.base.action == act::enterdoor;
        inside |= IsLevel(kInside);
        if (inside && rocksOnEntering < 0) rocksOnEntering = heroFILE.heroInfo.rocks;
        const bool newStairsArrow = stairsArrows.empty() || stairsArrows.back() != trainMARK.point1;
        if (helpSYST.stage == 4 && trainMARK.base.on && trainMARK.color.alpha == 32 && newStairsArrow)
            stairsArrows.push_back(trainMARK.point1);
    }
    EXPECT_TRUE(jumpedTwice()) << "stopped in stage " << int(helpSYST.stage) << ", step " << int(helpSYST.subStep);
    EXPECT_TRUE(opened && entered && inside);
    EXPECT_EQ(stairsArrows, (std::vector<Point>{MarkerHome(192), MarkerHome(248, -16), MarkerHome(229),
                                                 MarkerHome(248, -16)}));
    // He came with none: the room he enters tops them up to 10, and the bag
    // adds 10 more.
    EXPECT_EQ(rocksOnEntering, 10);
    EXPECT_EQ(heroFILE.heroInfo.rocks, 20);
    EXPECT_TRUE(IsLevel(kHouse)) << "out through the door for the jumping lesson";
    EXPECT_EQ(helpSYST.controls.standJumpDone, 1);
    EXPECT_EQ(helpSYST.controls.downJumpDone, 1);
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
// takes each as read at once, so the second arrow comes as it came.
TEST_F(Training, ARecordedTrainingPlaysBackTheSame) {
    RecordAndPlayBack(
        "training-recorded", kHouse, 260, [] { return ScriptedStep{TowardTheArrow(), 0}; }, StartTraining);
    EXPECT_EQ(helpSYST.stage, 2) << "the played game reached the door lesson too";
}

// The house's lessons recorded from the door lesson to the jumping lesson
// (through the door, down and up the stairs, under the table, the bag
// picked up, out again) play back the same.
TEST_F(Training, TheHousesLessonsRecordedPlayBackTheSame) {
    const auto fromTheDoorLesson = [] {
        helpSYST.StartTraining();
        helpSYST.controls.canRun = 1;
        helpSYST.stage = 2;
    };
    RecordAndPlayBack(
        "training-house", kHouse, 520, [] { return ScriptedStep{ThroughTheHouse(), 0}; }, fromTheDoorLesson);
    EXPECT_EQ(helpSYST.stage, 9) << "the played game reached the jumping lesson too";
    EXPECT_TRUE(IsLevel(kHouse));
}

}  // namespace
