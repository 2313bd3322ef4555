// "Ferry Hall" in the running game: each of its five lifts turns where its
// lane's stopper draws the line, left of the stopper cell's right edge by
// the stopper's shift, coming back there again and again; and the hall's
// left edge leads into "Lift Hall", whose right edge leads back.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/pools.h"
#include "game/levels/lift_kinds.h"
#include "scenarios/scenario_test.h"

namespace {

constexpr int16_t kCell = 32;
// A lift going sideways turns 3 pixels into a stopper's line.
constexpr int16_t kIntoTheLine = 3;

// The lift of a lane: its kind, the way it starts, its row; the column of
// the lane's stopper and how far left of that cell's right edge its line
// lies.
struct Lane {
    int16_t action;
    int8_t startFacing;
    int16_t row;
    int16_t stopperColumn;
    int16_t shift;
};
constexpr Lane kLanes[] = {
    {lift::kPlatform, 1, 1, 14, 8},   {lift::kSkeleton, -1, 3, 24, 12}, {lift::kTreeLift, 1, 5, 16, 20},
    {lift::kPlatform, -1, 7, 22, 24}, {lift::kSkeleton, 1, 9, 18, 28},
};

SpriteVT* LiftOf(const Lane& lane) {
    for (uint32_t i = 0; i < LIFT.Size(); i++) {
        SpriteVT& lift = LIFT[i];
        if (lift.base.on && lift.base.action == lane.action && lift.facing == lane.startFacing && lift.dirV == 0 &&
            lift.base.rect.top == lane.row * kCell)
            return &lift;
    }
    return nullptr;
}

using FerryHall = SteppedScenario;

// Each lift runs to its stopper's line, turns, runs back to a side wall
// and turns there, and turns at the line again each time it comes back.
TEST_F(FerryHall, EachLiftTurnsAtItsStoppersLineAsFarIntoTheCellAsTheStopperIsShifted) {
    game.OpenLevel("Ferry Hall");
    std::vector<SpriteVT*> lifts;
    for (const Lane& lane : kLanes) {
        lifts.push_back(LiftOf(lane));
        ASSERT_NE(lifts.back(), nullptr) << "the lift of row " << lane.row;
    }
    // Where each lift stood each time it turned back from its stopper.
    std::vector<std::vector<int16_t>> turns(lifts.size());
    for (int step = 0; step < 800; step++) {
        std::vector<int8_t> facing;
        for (const SpriteVT* lift : lifts) facing.push_back(lift->facing);
        game.Step(0);
        for (size_t i = 0; i < lifts.size(); i++) {
            const Rect& r = lifts[i]->base.rect;
            if (facing[i] == kLanes[i].startFacing && lifts[i]->facing == -facing[i])
                turns[i].push_back(kLanes[i].startFacing == 1 ? r.right : r.left);
        }
    }
    for (size_t i = 0; i < lifts.size(); i++) {
        const Lane& lane = kLanes[i];
        const int16_t line = int16_t((lane.stopperColumn + 1) * kCell - lane.shift);
        const int16_t turnsAt = int16_t(line + lane.startFacing * kIntoTheLine);
        EXPECT_GE(turns[i].size(), 2u) << "row " << lane.row << ": it came back to its stopper";
        EXPECT_EQ(turns[i], std::vector<int16_t>(turns[i].size(), turnsAt))
            << "row " << lane.row << ": the stopper shifted " << lane.shift << " pixels";
    }
}

TEST_F(FerryHall, ItsLeftEdgeLeadsIntoLiftHallWhoseRightEdgeLeadsBack) {
    game.OpenLevel("Ferry Hall");
    ASSERT_TRUE(StepUntil(kStepLeft, [] { return IsLevel("Lift Hall"); }, 120));
    EXPECT_GE(HERO.base.rect.right, 38 * kCell) << "at the right exit, past the gap in the floor";
    EXPECT_EQ(HERO.base.rect.bottom, 13 * kCell);
    ASSERT_TRUE(StepUntil(kStepRight, [] { return IsLevel("Ferry Hall"); }, 120));
    EXPECT_LE(HERO.base.rect.left, 2 * kCell) << "at the left exit";
    EXPECT_EQ(HERO.base.rect.bottom, 13 * kCell);
}

}  // namespace
