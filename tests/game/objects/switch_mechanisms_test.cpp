// What switches set going and leave to other movers: the spike wall, the
// sliding platform and its waits by skill, and the rope winch's drop.
#include <gtest/gtest.h>

#include "game/core/action_numbers.h"
#include "game/levels/lifts.h"
#include "game/objects/rope_winch.h"
#include "game/objects/sliding_platform.h"
#include "game/objects/spike_wall.h"
#include "game/objects/switch_fixture.h"
#include "game/objects/trap_roles.h"

namespace {

class SwitchMechanisms : public SwitchRoom {};

TEST_F(SwitchMechanisms, EitherHalfOfASpikeWallStartsTheSameWallButNotWhileTheBarrierIsBusy) {
    for (const int16_t firedRow : {4, 5}) {
        IdleSprites();
        Put(5, 4, 4, 1309);
        Put(5, 5, 4, 1565);
        EXPECT_EQ(LowerSpikeWall(Cell(5, firedRow), firedRow == 4 ? 1309 : 1565), 1);
        EXPECT_EQ(trap::Cell(BARRIER), Cell(5, 5));
        EXPECT_EQ(BARRIER.base.rect.bottom, mainLEVEL.GetPieceRect(Cell(5, 5)).bottom);
        EXPECT_EQ(trap::TimerB(BARRIER), 7);
        EXPECT_EQ(At(5, 4, 4), 0);
        EXPECT_EQ(At(5, 5, 4), 1053);
    }
    Put(5, 4, 4, 1309);
    Put(5, 5, 4, 1565);
    EXPECT_EQ(LowerSpikeWall(Cell(5, 5), 1565), 0) << "the barrier sprite still shows the first wall";
    EXPECT_EQ(At(5, 4, 4), 1309);
    EXPECT_EQ(At(5, 5, 4), 1565);
}

TEST_F(SwitchMechanisms, ASlidingPlatformsWaitsFollowTheSkillInSinglePrecision) {
    struct Case {
        int8_t skill;
        int16_t retracted, extended;
    };
    for (const Case c : {Case{0, 34, 69}, Case{1, 30, 60}, Case{2, 25, 51}, Case{3, 21, 42}}) {
        IdleSprites();
        heroFILE.skill = c.skill;
        SlidePlatform(Cell(5, 5), mainLEVEL.GetPieceRect(Cell(5, 5)), 0, 0, 16);
        ASSERT_GE(liftNum, 0);
        const SpriteVT& platform = LIFT[uint32_t(liftNum)];
        EXPECT_EQ(platform.short2, c.retracted) << "skill " << int(c.skill);  // short2: timer1
        EXPECT_EQ(platform.short3, c.extended) << "skill " << int(c.skill);   // short3: timer2
    }
    for (uint32_t i = 0; i < LIFT.Size(); i++) LIFT[i].base.on = 1;
    SlidePlatform(Cell(5, 5), mainLEVEL.GetPieceRect(Cell(5, 5)), 0, 0, 16);
    EXPECT_EQ(liftNum, -1) << "a full pool makes none";
}

TEST_F(SwitchMechanisms, AWinchOverAStopStampStartsUnloweredAtFrameSevenElseTheRopeDropsAtLeastFourTimes) {
    SizeFrames(action::droprope, 16, 80);
    Put(5, 2, 4, 28);
    // The rope starts hidden above its window, its middle in the row above
    // the winch: a stop stamp there ends the drop before it begins.
    Put(5, 1, 8, 2312);
    DropRopeWinch(Cell(5, 2));
    EXPECT_EQ(At(5, 2, 4), 26);
    EXPECT_EQ(WINCH.base.step, 7);

    IdleSprites();
    Put(5, 1, 8, 0);
    Put(5, 2, 4, 28);
    DropRopeWinch(Cell(5, 2));
    EXPECT_EQ(WINCH.base.step, 0) << "a long drop leaves every turn of the winch";
    const Rect hook = WINCH.parts[0].rect;
    EXPECT_LE(hook.bottom, WINCH.clipRect.top) << "the rope starts hidden above its window";
    DropRopeWinch(Cell(5, 2));
    EXPECT_EQ(WINCH.parts[0].rect.top, hook.top) << "a winch in use ignores a second firing";
}

}  // namespace
