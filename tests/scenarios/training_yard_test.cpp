// "Training Yard": a person arriving in the rock lesson takes the lessons
// in play, each advance checked, to the teleport potion that ends the
// training and starts the game; the rock lesson and the jump over the gap
// recorded play back the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/pools.h"
#include "game/hero/hero_actions.h"
#include "game/herofile/hero_file.h"
#include "game/screens/help_system.h"
#include "game/screens/training_marker.h"
#include "scenarios/training_scenario.h"
#include "scenarios/training_yard_walk.h"

namespace {

constexpr int kColumns = 20;
// The bomb wall's foot, the winch's column and the rows of its rope above
// the rope's end.
constexpr int32_t kWallFoot = 9 * kColumns + 6;
constexpr int kWinchColumn = 5, kRopeTop = 3, kRopeEnd = 8;
constexpr uint16_t kIntactWall = 1408, kRope = 276;
// The bomb lesson's area: the hero's centre no further right, his feet no
// lower.
constexpr int kBombAreaRight = 250, kBombAreaBottom = 350;

// The training as the lessons before the yard leave it, as the rock
// lesson's note comes: the controls the house's and the river's
// lessons switched on, the jumping lesson's jumps counted.
void ArrivedFromTheRiver() {
    HelpSystem& t = helpSYST;
    t.StartTraining();
    for (auto on :
         {&TrainingControls::canRun, &TrainingControls::canJump, &TrainingControls::canDuck,
          &TrainingControls::canCrawl, &TrainingControls::canUseStairs, &TrainingControls::canClimb,
          &TrainingControls::canPickUp, &TrainingControls::canExitSide, &TrainingControls::canGoUp,
          &TrainingControls::standJumpDone, &TrainingControls::runJumpDone, &TrainingControls::downJumpDone})
        t.controls.*on = 1;
    // The side exit moved him on from the river's last lesson, which
    // leaves no note read.
    t.stage = 16;
    t.NextStage(0);
}

bool HenchmanAlive() {
    for (uint32_t i = 0; i < HENCH.Size(); i++)
        if (HENCH[i].base.on && HENCH[i].byteP) return true;
    return false;
}

class TrainingYard : public Training {};

// Each lesson's arrow as its note shows, the rock lesson's hits, the
// shovel's three moves, the bomb, the blasted wall, the henchman's death,
// the dropped shovel, the winch's rope, the potion, and the teleport that
// ends the training and takes him into the game.
TEST_F(TrainingYard, APersonTakesTheLessonsFromTheVulturesToThePotionAndTheGameStarts) {
    game.OpenLevel(kYard, {.prepare = [] {
                       ArrivedFromTheRiver();
                       heroFILE.heroInfo.rocks = 3;
                   }});
    std::map<int, Point> arrows;  // each lesson's arrow as its note showed
    int rocksAtTheNote = -1, hitsCounted = 0, bombsBefore = 0, warpsBefore = 0;
    bool shovelTaken = false, movesDone = false, bombTaken = false, wallBlasted = false, henchmanDead = false;
    bool shovelDropped = false, ropeLaid = false, potionTaken = false;
    int stage = helpSYST.stage;
    const auto watch = [&] {
        if (Note()) {
            if (helpSYST.stage == 17 && rocksAtTheNote < 0) rocksAtTheNote = heroFILE.heroInfo.rocks;
            if (trainMARK.base.on && !arrows.count(helpSYST.stage)) arrows[helpSYST.stage] = trainMARK.point1;
            CloseNote();
        }
        if (helpSYST.stage == 17) hitsCounted = std::max(hitsCounted, int(helpSYST.subStep));
        // The bomb and the potion are in his hand once the lesson after shows.
        bombTaken |= helpSYST.stage == 21 && heroFILE.heroInfo.bombs == bombsBefore + 1;
        potionTaken |= helpSYST.stage == 26 && heroFILE.heroInfo.warps == warpsBefore + 1;
        if (helpSYST.stage == stage) return;
        if (helpSYST.stage == 20) bombsBefore = heroFILE.heroInfo.bombs;
        if (helpSYST.stage == 25) warpsBefore = heroFILE.heroInfo.warps;
        // The lesson just learnt, checked as it moves on.
        switch (stage) {
            case 18:
                shovelTaken = HERO.HasWeapon(0) != nullptr;
                break;
            case 19: {
                const TrainingControls& c = helpSYST.controls;
                movesDone = c.swingDone && c.blockDone && c.duckDone;
                break;
            }
            case 21:
                wallBlasted = mainLEVEL.GetPiece(4, kWallFoot) != kIntactWall;
                break;
            case 22:
                henchmanDead = !HenchmanAlive();
                break;
            case 23:
                shovelDropped = HERO.HasWeapon(0) == nullptr;
                break;
            default:
                break;
        }
        stage = helpSYST.stage;
    };
    const auto ropeDown = [] {
        for (int row = kRopeTop; row < kRopeEnd; row++)
            if (mainLEVEL.GetPiece(4, row * kColumns + kWinchColumn) != kRope) return false;
        return true;
    };
    ASSERT_TRUE(WalkTheTrainingYard(game,
                                    [&] {
                                        watch();
                                        ropeLaid |= helpSYST.stage == 25 && ropeDown();
                                    }))
        << "stopped in lesson " << int(helpSYST.stage);
    EXPECT_EQ(rocksAtTheNote, 10) << "the rock lesson tops his rocks up to 10";
    EXPECT_EQ(hitsCounted, 3) << "three hits put the reminder off, the fourth ends the lesson";
    EXPECT_TRUE(shovelTaken);
    EXPECT_TRUE(movesDone);
    EXPECT_TRUE(bombTaken);
    EXPECT_TRUE(wallBlasted);
    EXPECT_TRUE(henchmanDead);
    EXPECT_TRUE(shovelDropped);
    EXPECT_TRUE(ropeLaid) << "the lever let the winch's rope down";
    EXPECT_TRUE(potionTaken);
    const std::map<int, Point> expected = {
        {17, MarkerHome(75, 0, -24)},  {18, MarkerHome(187, 0, -32)},  {20, MarkerHome(227, 16, -16)},
        {21, MarkerHome(186, 0, -32)}, {22, MarkerHome(182, -4, -52)}, {24, MarkerHome(180, 12, -56)},
        {25, MarkerHome(61, 0, -16)},
    };
    EXPECT_EQ(arrows, expected);

    EXPECT_EQ(helpSYST.stageDelay, -1) << "the training ended";
    EXPECT_EQ(helpSYST.controls.canRun, 1);
    EXPECT_TRUE(StepUntil(
        0, [] { return !IsLevel(kYard); }, 200))
        << "the teleport takes him into the game";
}

// The yard's lessons from the vultures to the potion taken on the roof,
// recorded with every note read and closed, play back the same step by
// step.
TEST_F(TrainingYard, ItsLessonsRecordedToThePotionPlayBackTheSame) {
    ThroughTheYard person;
    RecordAndPlayBack(
        "training-yard", kYard, 760, [&person] { return person.Input(); }, ArrivedFromTheRiver);
    EXPECT_EQ(helpSYST.stage, 26) << "the played game took the potion too";
}

// The bomb lesson lets the bomb be laid only within its area, up by the
// wall: ducked, he fires and keeps his bomb down in the cellar where he
// picked it up, and on the ground right of the area at the head of the
// stairs; by the wall he lays it and the training goes on to its end.
TEST_F(TrainingYard, TheBombLessonLaysItsBombOnlyUpAtTheWall) {
    game.OpenLevel(kYard, {.prepare = ArrivedFromTheRiver});
    const int bombsBefore = heroFILE.heroInfo.bombs;
    ThroughTheYard person;
    const auto closeNote = [] {
        if (Note()) CloseNote();
    };
    const auto walkUntil = [&](const std::function<bool()>& there) {
        for (int step = 0; step < 2000 && !there(); step++) {
            closeNote();
            const ScriptedStep s = person.Input();
            game.Step(s.bits, s.aimDelta);
        }
        return there();
    };
    // Ducked, a fresh press of shoot every other step; true when none laid
    // a bomb.
    const auto keepsTheBombDucked = [&] {
        int fired = 0;
        bool laid = false;
        for (int step = 0; step < 30; step++) {
            closeNote();
            const bool fire = HERO.base.action == act::duck && HERO.base.step == 2 && step % 2 == 0;
            fired += fire;
            game.Step(fire ? kStepDuck | kStepShoot : kStepDuck);
            laid |= HERO.base.action == act::placebomb;
        }
        EXPECT_GT(fired, 0) << "he never fired ducked";
        return !laid && heroFILE.heroInfo.bombs == bombsBefore + 1 && helpSYST.stage == 21;
    };

    // The bomb is counted a few steps after the lesson moves on.
    ASSERT_TRUE(walkUntil([&] { return helpSYST.stage == 21 && heroFILE.heroInfo.bombs == bombsBefore + 1; }));
    ASSERT_GT(HERO.base.rect.bottom, kBombAreaBottom) << "down in the cellar";
    EXPECT_TRUE(keepsTheBombDucked()) << "in the cellar";

    ASSERT_TRUE(walkUntil([] { return !HERO.onStairs && HERO.base.rect.bottom <= kBombAreaBottom; }));
    ASSERT_GT(CentreH(HERO.base.rect), kBombAreaRight) << "at the head of the stairs";
    EXPECT_TRUE(keepsTheBombDucked()) << "right of the wall's ground";

    bool laidByTheWall = false;
    Rect laidFrom{};
    const auto watchTheBomb = [&] {
        closeNote();
        if (HERO.base.action != act::placebomb || laidByTheWall) return;
        laidByTheWall = helpSYST.stage == 21 && heroFILE.heroInfo.bombs == bombsBefore;
        laidFrom = HERO.base.rect;
    };
    ASSERT_TRUE(WalkTheTrainingYard(game, watchTheBomb)) << "stopped in lesson " << int(helpSYST.stage);
    EXPECT_TRUE(laidByTheWall);
    EXPECT_LE(laidFrom.bottom, kBombAreaBottom);
    EXPECT_LE(CentreH(laidFrom), kBombAreaRight);
    EXPECT_NE(mainLEVEL.GetPiece(4, kWallFoot), kIntactWall) << "the bomb blasted the wall";
}

// The yard lies left of the house: its right edge leads back there.
TEST_F(TrainingYard, ItsRightEdgeLeadsIntoCorvinsHouse) {
    game.OpenLevel(kYard);
    EXPECT_TRUE(StepUntil(kStepRight, [] { return IsLevel("Corvin's House"); }, 100));
}

}  // namespace
