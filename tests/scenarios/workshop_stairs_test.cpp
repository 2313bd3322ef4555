// The way between "Moon Court" and the stairs of "Workshop": the court's
// ladder leads up through its ceiling, and the hero comes out of the
// workshop's exit down, which lies at the head of its stairs, climbing them;
// from there he climbs onto the landing and runs on along the gallery, or
// turns, walks down the stairs and runs out of the workshop's left side back
// into the court.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/levels/mask_pixels.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"
#include "support/scratch_folder.h"
#include "support/playback_match.h"

namespace {

// The workshop's exit down at (39, 9), on the stairs' top steps, which
// lead down to the left; the landing beside it, 4 pixels into row 9.
constexpr int16_t kExitCentreH = 39 * 32 + 16, kExitCentreV = 9 * 32 + 16;
constexpr int16_t kLandingTop = 9 * 32 + 4, kWorkshopFloor = 13 * 32;
// The gallery's floor runs right of the landing, level with it, to the
// ladder down at column 47.
constexpr int16_t kGalleryRunEnd = 46 * 32;
constexpr int kLadderColumn = 17, kCourtFloorRow = 13;

using WorkshopStairs = SteppedScenario;

bool FeetOnAStair() {
    const Rect& r = HERO.base.rect;
    const int16_t wall = WallPixel(&mainLEVEL, int16_t(CentreH(r) - (HERO.facing == 1 ? 1 : 0)), r.bottom);
    return wall == 1 || wall == 2;
}

TEST_F(WorkshopStairs, UpTheCourtsLadderHeArrivesClimbingTheWorkshopStairsAndTopsThemOnTheLanding) {
    game.OpenLevel("Moon Court");
    PlaceHeroStanding(kLadderColumn, kCourtFloorRow);
    ASSERT_TRUE(StepUntil(kStepUp, [] { return IsLevel("Workshop"); }, 300));
    const Rect& r = HERO.base.rect;
    EXPECT_EQ(HERO.base.action, act::upstair);
    EXPECT_EQ(HERO.base.step, 3);
    EXPECT_EQ(HERO.facing, 1) << "facing up the stairs, away from the way they lead down";
    EXPECT_EQ(heroSTART.base.action, act::upstair) << "a restart puts him back on the stairs";
    // Centred 32 pixels behind and 20 above the exit's centre, then walked
    // along his facing until the point left of his centre reads the first
    // stair mark (the 122 from x 1248).
    EXPECT_EQ(r.bottom, kExitCentreV - 20 + (r.bottom - r.top) / 2);
    EXPECT_GT(CentreH(r), kExitCentreH - 32);
    EXPECT_EQ(CentreH(r), 1248 + 1);
    EXPECT_TRUE(FeetOnAStair());

    ASSERT_TRUE(StepUntil(kStepUp, [] { return HERO.base.action == act::stand; }, 20));
    EXPECT_EQ(HERO.base.rect.bottom, kLandingTop) << "one stair step up, on the landing";
    EXPECT_EQ(CentreH(HERO.base.rect) / 32, 39);

    // The gallery's floor meets the landing: he runs on along it, short of
    // the ladder, on his feet all the way and at the landing's height.
    bool ran = false, keptHisFeet = true, keptLevel = true;
    ASSERT_TRUE(StepUntil(
        kStepRight, [] { return CentreH(HERO.base.rect) >= kGalleryRunEnd; }, 60, [&] {
            ran |= HERO.base.action == act::run;
            keptHisFeet &= IsAction(HERO.base.action, {act::stand, act::run});
            keptLevel &= HERO.base.rect.bottom == kLandingTop;
        }));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(keptHisFeet) << "he does not trip where the landing meets the gallery";
    EXPECT_TRUE(keptLevel);
}

// From the court's start up the ladder into the workshop, arriving on its
// stairs; down them to the floor and left out of the workshop into the
// court again: recorded and played back with the same hashes every step.
TEST_F(WorkshopStairs, ARecordedWayUpOntoTheStairsAndBackPlaysBackWithTheSameHashes) {
    const std::string file = ScratchPath("scenario-workshop-stairs.ru3replay");
    constexpr int kSteps = 260;
    enum class Leg { toLadder, up, downStairs, out, back } leg = Leg::toLadder;
    bool arrivedClimbing = false, walkedDown = false, standingBelow = false;
    const std::vector<StepHashes> recorded = game.Record(file, "Moon Court", kSteps, [&](int) -> ScriptedStep {
        const bool inWorkshop = IsLevel("Workshop");
        switch (leg) {
            case Leg::toLadder:
                if (CentreH(HERO.base.rect) < kLadderColumn * 32 + 12) return {kStepRight, 0};
                leg = Leg::up;
                return {kStepUp, 0};
            case Leg::up:
                if (!inWorkshop) return {kStepUp, 0};
                arrivedClimbing = HERO.base.action == act::upstair && FeetOnAStair();
                leg = Leg::downStairs;
                return {kStepDown, 0};
            case Leg::downStairs:
                walkedDown = walkedDown || HERO.base.action == act::downstair;
                if (HERO.base.action != act::stand) return {kStepDown, 0};
                standingBelow = HERO.base.rect.bottom == kWorkshopFloor;
                leg = Leg::out;
                return {kStepLeft, 0};
            case Leg::out:
                if (inWorkshop) return {kStepLeft, 0};
                leg = Leg::back;
                return {0, 0};
            case Leg::back: return {0, 0};
        }
        return {0, 0};
    });
    ASSERT_EQ(recorded.size(), size_t(kSteps));
    EXPECT_TRUE(arrivedClimbing);
    EXPECT_TRUE(walkedDown);
    EXPECT_TRUE(standingBelow) << "down the stairs onto the workshop's floor";
    EXPECT_EQ(leg, Leg::back) << "out of the workshop into the court";
    EXPECT_TRUE(IsLevel("Moon Court"));
    const std::vector<StepHashes> played = game.Play(file);
    ASSERT_TRUE(PlaysAsRecorded(recorded, played));
}

}  // namespace
