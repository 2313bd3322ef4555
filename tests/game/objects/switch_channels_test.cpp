// The switch channels: what each tied piece does when its channel fires,
// which pieces a spent channel still works, waiting lifts, the slot
// machine, the three-switch combination and the barrier's flash.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/core/action_numbers.h"
#include "game/core/event_hooks.h"
#include "game/levels/lift_kinds.h"
#include "game/levels/lifts.h"
#include "game/objects/barrier.h"
#include "game/objects/door_sprite.h"
#include "game/objects/switch_channels.h"
#include "game/objects/switch_fixture.h"
#include "game/objects/trap_roles.h"
#include "game/screens/help_system.h"

// Counts from 1, so the result is the tick on which the door switched off; -1 means it was still
// on after limit ticks.
int SwitchRoom::TicksUntilDoorIdle(int limit) {
    for (int tick = 1; tick <= limit; tick++) {
        AnimateDoor();
        if (!DOOR.base.on) return tick;
    }
    return -1;
}

namespace {

// A tied cell carries this number itself as its stamp, while a waiting lift stores it one higher,
// as 3.
constexpr int8_t kChannel = 2;

class SwitchChannels : public SwitchRoom {
public:
    // Gives layer-3 piece `piece` at (5, 5) an exit area (mask 8) filling
    // the cell, as a gate's pieces carry, so that the gate is found there.
    void PutGate(uint16_t piece) {
        // Paint returns the piece whose mask it painted, and the copy gives the gate piece the
        // same exit area. Put comes last so that the cell ends up holding the gate piece.
        const uint16_t painted = Paint(5, 5, 3, 8);
        mainLEVEL.maskTable[piece] = mainLEVEL.maskTable[painted];
        Put(5, 5, 3, piece);
    }

protected:
    static bool LiftOn(int16_t action, int8_t step) {
        for (uint32_t i = 0; i < LIFT.Size(); i++)
            if (LIFT[i].base.on && LIFT[i].base.action == action && LIFT[i].base.step == step) return true;
        return false;
    }
};

// place lays the piece under test on a fresh level and acted looks for its effect, which is
// checked only when the channel should answer. The weight's acted just returns true: that case
// rests on the answer and the spent channel.
struct TiedCase {
    const char* what;
    bool spends;  // a one-shot piece: needs the channel ready and spends it
    std::function<void(SwitchChannels&)> place;
    std::function<bool()> acted;
};

TEST_F(SwitchChannels, EachTiedPieceActsAndASpentChannelStillWorksOnlyThePiecesThatNeedNoReadiness) {
    const std::vector<TiedCase> cases = {
        {"wall in layer 3, the throne toppling", false,
         [](SwitchChannels&) {
             // The action takes 256 off the piece, 13875 to 13619, and also writes 13620 into the
             // cell to the right, although only the left one is put here.
             Put(5, 5, 3, 13875);
             CHAND.flag6 = 2;  // hits taken
         },
         [] {
             return At(5, 5, 3) == 13619 && At(6, 5, 3) == 13620 && CHAND.state == 1 && CHAND.flag7 == 4 &&
                    CHAND.flag6 == 3 && int8_t(CHAND.flag2) == -1 && int8_t(CHAND.flag8) == -1;
         }},
        {"wall in layer 2", false, [](SwitchChannels&) { Put(5, 5, 2, 13877); },
         [] { return At(5, 5, 2) == 13621 && At(6, 5, 2) == 13622; }},
        {"jump puzzle", false,
         [](SwitchChannels&) {
             // The tied cell holds only 2344; the platforms at (1, 1) and (2, 1) carry no stamp
             // and are still found, their piece numbers going up by 256, 2600 to 2856 and 2601 to
             // 2857.
             Put(5, 5, 3, 2344);
             Put(1, 1, 3, 2600);
             Put(2, 1, 3, 2601);
         },
         [] { return At(1, 1, 3) == 2856 && At(2, 1, 3) == 2857 && jumpPuzzleREVEAL == 1 && trap::TimerA(SWITCH) == 1; }},
        {"blade's tip in the cell widened by 8", false,
         [](SwitchChannels&) {
             swingBLADE.active = 1;
             swingBLADE.rect.alignPoint[0] = Point{int16_t(5 * 32 + 31), int16_t(5 * 32 - 8)};
         },
         [] { return swingBLADE.flag10 == 1; }},
        {"weight", true, [](SwitchChannels&) { Put(5, 5, 7, 4303); }, [] { return true; }},
        {"closed barrier", false, [](SwitchChannels&) { Put(5, 5, 4, 285); },
         [] { return BARRIER.base.on && BARRIER.base.action == 1; }},
        {"open barrier", false, [](SwitchChannels&) { Put(5, 5, 4, 284); },
         [] { return BARRIER.base.on && BARRIER.base.action == 0; }},
        {"spike wall", false,
         [](SwitchChannels&) {
             Put(5, 4, 4, 1309);
             Put(5, 5, 4, 1565);
         },
         [] { return BARRIER.base.action == action::spikewall && At(5, 4, 4) == 0 && At(5, 5, 4) == 1053; }},
        {"closed gate", true, [](SwitchChannels& t) { t.PutGate(3150); },
         [] { return DOOR.base.action == action::gate && DOOR.animDir == 1 && At(5, 5, 3) == 0; }},
        {"open gate", true, [](SwitchChannels& t) { t.PutGate(2894); },
         [] { return DOOR.base.action == action::gate && DOOR.animDir == -1; }},
        {"closed side gate", true, [](SwitchChannels&) { Put(5, 5, 4, 2127); },
         [] { return DOOR.base.action == action::sidegate && trap::StateE(DOOR) == 1 && At(5, 5, 4) == 0; }},
        {"open side gate", true, [](SwitchChannels&) { Put(5, 5, 4, 1870); },
         [] { return DOOR.base.action == action::sidegate && trap::StateA(DOOR) == 1; }},
        {"platform marker", true, [](SwitchChannels&) { Put(5, 5, 4, 2839); },
         [] { return LiftOn(action::slideplat, 0); }},
        {"reversed platform marker", true, [](SwitchChannels&) { Put(5, 5, 4, 2841); },
         [] { return LiftOn(action::slideplat, 6); }},
        {"rope winch", false, [](SwitchChannels&) { Put(5, 5, 4, 28); },
         [] { return WINCH.base.on && At(5, 5, 4) == 26; }},
        {"secret door in layer 3", true, [](SwitchChannels&) { Put(5, 5, 3, 2632); },
         [] { return DOOR.base.action == action::secretdoor && At(5, 5, 3) == 136; }},
        {"right half of a wide secret door in layer 2", true,
         [](SwitchChannels&) {
             // The stamp sits on the right half, yet the door must take the left cell as its own
             // and change both halves.
             Put(4, 5, 2, 2636);
             Put(5, 5, 2, 2637);
         },
         [] { return trap::Cell(DOOR) == Cell(4, 5) && At(4, 5, 2) == 137 && At(5, 5, 2) == 138; }},
    };
    for (const bool spent : {false, true}) {
        for (const TiedCase& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (spent ? ", channel spent" : ", channel ready"));
            // Level, sprites and these globals outlive a case, so all are renewed. The blade's
            // case, for one, leaves an active blade with its tip in cell (5, 5), which would
            // answer for the pieces after it.
            MakeLevel(32, 32);
            IdleSprites();
            CHAND.Reset();
            swingBLADE.Reset();
            jumpPuzzleREVEAL = 0;
            levelEXTRA.switchReady[kChannel] = spent ? 0 : 1;
            Stamp(5, 5, kChannel);
            c.place(*this);
            // Only a piece that spends the channel goes silent on a spent one. A ready channel
            // with the weight answers 1 and its flag drops to 0; with a barrier it answers 1 and
            // the flag stays 1. On a spent channel the barrier still answers and the flag stays 0.
            const bool answers = !spent || !c.spends;
            EXPECT_EQ(DoSwitchAction(kChannel, -1, 0), answers ? 1 : 0);
            if (answers) {
                EXPECT_TRUE(c.acted());
            }
            EXPECT_EQ(levelEXTRA.switchReady[kChannel], spent || c.spends ? 0 : 1);
        }
    }
    jumpPuzzleREVEAL = 0;
    CHAND.Reset();
    swingBLADE.Reset();
}

// The blade's tip just outside the widened cell leaves the blade swinging.
TEST_F(SwitchChannels, TheBladeStopsOnlyForItsTipInsideTheCellWidenedByEight) {
    struct Tip {
        int16_t v, h;
        bool stops;
    };
    // Cell (5, 5) covers 160 to 191 both ways. The 8 pixels widen it sideways only, to 152 to 199,
    // so h 151 and 200 miss, and v 159 and 192 miss too because the height is not widened.
    for (const Tip& tip : {Tip{160, 152, true}, Tip{191, 199, true}, Tip{160, 151, false}, Tip{191, 200, false},
                           Tip{159, 170, false}, Tip{192, 170, false}}) {
        SCOPED_TRACE(testing::Message() << "tip at " << tip.h << "," << tip.v);
        swingBLADE.Reset();
        swingBLADE.active = 1;
        swingBLADE.rect.alignPoint[0] = Point{tip.v, tip.h};
        Stamp(5, 5, kChannel);
        EXPECT_EQ(DoSwitchAction(kChannel, -1, 0), tip.stops ? 1 : 0);
        EXPECT_EQ(swingBLADE.flag10, tip.stops ? 1 : 0);
    }
    swingBLADE.Reset();
}

// The switch lesson moves on when a fired switch acts, and only then.
TEST_F(SwitchChannels, ASwitchThatActsEndsTheSwitchLessonOnce) {
    helpSYST.EnableAll();
    helpSYST.active = 1;
    // Stage 24 is the one the pull ends: it moves to 25, takes one off the mark's alpha, 32 to 31,
    // and sets a delay of 15. At 23 the same pull must leave stage and alpha alone.
    for (const uint8_t stage : {uint8_t(24), uint8_t(23)}) {
        SCOPED_TRACE(int(stage));
        helpSYST.stage = stage;
        trainMARK.color.alpha = 32;
        Stamp(5, 5, kChannel);
        // Laid again each round because the pull turns 28 into 26; the winch itself is idled at
        // the end of the round.
        Put(5, 5, 4, 28);
        EXPECT_EQ(DoSwitchAction(kChannel, -1, 0), 1);
        EXPECT_EQ(helpSYST.stage, stage == 24 ? 25 : 23);
        EXPECT_EQ(trainMARK.color.alpha, stage == 24 ? 31 : 32);
        if (stage == 24) {
            EXPECT_EQ(helpSYST.stageDelay, 15);
        }
        IdleSprites();
    }
    helpSYST.stage = 24;
    Put(5, 5, 4, 0);
    EXPECT_EQ(DoSwitchAction(kChannel, -1, 0), 0) << "nothing tied acts";
    EXPECT_EQ(helpSYST.stage, 24);
    helpSYST.EndTraining();
}

TEST_F(SwitchChannels, TheStampOfThePullItselfIsSkippedButAnAnySwitchStampAnswersAny) {
    Stamp(5, 5, kChannel);
    Put(5, 5, 4, 285);
    // The second argument names the cell of the pulled switch, which is passed over; the tests
    // that pass -1 exclude no cell.
    EXPECT_EQ(DoSwitchAction(kChannel, Cell(5, 5), 0), 0) << "the switch's own cell";
    EXPECT_FALSE(BARRIER.base.on);
    Stamp(5, 5, 8);
    // The cell passed is still the barrier's own, but its stamp is now 8 and the last argument 1,
    // so the skip does not apply.
    EXPECT_EQ(DoSwitchAction(kChannel, Cell(5, 5), 1), 1) << "any-switch cells answer any pull";
    EXPECT_EQ(BARRIER.base.action, 1);
}

TEST_F(SwitchChannels, WithNoTiedCellTheFirstLiftWaitingForTheChannelIsReleased) {
    SpriteVT& lift = LIFT[3];
    lift.Reset();
    lift.base.on = 1;
    lift.base.action = lift::kPlatform;
    lift::Held(lift) = 1;
    lift::Channel(lift) = kChannel + 1;
    EXPECT_EQ(DoSwitchAction(kChannel, -1, 0), 1);
    EXPECT_EQ(lift::Held(lift), 0);
    EXPECT_EQ(levelEXTRA.switchReady[kChannel], 1) << "releasing a lift spends nothing";

    // A waiting sliding platform slides once; a second firing finds the
    // channel spent and changes nothing, but still answers.
    SpriteVT& platform = LIFT[9];
    platform.Reset();
    platform.base.on = 1;
    platform.base.action = lift::kSlidingPlatform;
    platform.base.step = 6;
    platform.animDir = 0;
    lift::Held(platform) = 1;
    lift::Channel(platform) = kChannel + 1;
    EXPECT_EQ(DoSwitchAction(kChannel, -1, 0), 1);
    EXPECT_EQ(platform.animDir, -1) << "from frame 6 it slides back";
    EXPECT_EQ(levelEXTRA.switchReady[kChannel], 0);
    // Stopped by hand so that a second slide would show; the answer of 1 that follows comes from
    // finding the platform, not from moving it.
    platform.animDir = 0;
    EXPECT_EQ(DoSwitchAction(kChannel, -1, 0), 1);
    EXPECT_EQ(platform.animDir, 0);
    EXPECT_EQ(DoSwitchAction(5, -1, 0), 0) << "no lift waits for channel 5";
}

TEST_F(SwitchChannels, ASlotMachineCellAlwaysAnswersEvenWithEveryExtraInUse) {
    Stamp(5, 5, 3);
    Put(5, 5, 4, 1759);
    EXPECT_EQ(DoSwitchPiece(Cell(5, 5), 0), 1);
    ASSERT_GE(extraNum, 0);
    const SpriteVT& machine = EXTRA[uint32_t(extraNum)];
    EXPECT_EQ(machine.base.action, action::slots);
    EXPECT_EQ(machine.byteJ, 5) << "kind: channel 3 pays kind 5";
    EXPECT_EQ(machine.shortB, 45) << "three seconds";
    // With every slot taken no new machine can be made, and the pull must still return 1 and stay
    // out of the combination's count.
    for (uint32_t i = 0; i < EXTRA.Size(); i++) EXTRA[i].base.on = 1;
    EXPECT_EQ(DoSwitchPiece(Cell(5, 5), 0), 1);
    EXPECT_EQ(levelEXTRA.comboCount, 0) << "a pull that worked the machine is no combination pull";
}

TEST_F(SwitchChannels, ThreeUntiedPullsInTheCombinationsOrderOpenTheAnySwitchBarrierOnce) {
    // Cells (2, 2), (3, 2) and (4, 2) carry channels 0, 1 and 2 with no piece tied to them, since
    // a pull that works something is not counted. The order set below is 2, 0, 1.
    for (int8_t c = 0; c < 3; c++) Stamp(int16_t(2 + c), 2, c);
    Stamp(10, 5, 8);
    Put(10, 5, 4, 285);
    levelEXTRA.comboMatch[0] = 2;
    levelEXTRA.comboMatch[1] = 0;
    levelEXTRA.comboMatch[2] = 1;
    auto pull = [](int8_t c) { return DoSwitchPiece(Cell(int16_t(2 + c), 2), 0); };

    // A wrong order: a silent jolt of the barrier and the count starts over.
    for (int8_t c : {0, 1, 2}) EXPECT_EQ(pull(c), 0);
    EXPECT_EQ(levelEXTRA.comboCount, 0);
    EXPECT_EQ(levelEXTRA.comboSolved, 0);
    ASSERT_TRUE(BARRIER.base.on);
    EXPECT_EQ(BARRIER.base.action, 0) << "the jolt";
    // The jolt is over after two ticks, so three leave the barrier idle; one still moving would
    // refuse the opening that the right order asks for.
    for (int tick = 0; tick < 3; tick++) AnimateDoor();
    EXPECT_EQ(At(10, 5, 4), 285) << "the jolt leaves it closed";

    for (int8_t c : {2, 0, 1}) pull(c);
    EXPECT_EQ(levelEXTRA.comboSolved, 1);
    ASSERT_TRUE(BARRIER.base.on);
    EXPECT_EQ(BARRIER.base.action, 1) << "the any-switch barrier opens";
    for (int tick = 0; tick < 10; tick++) AnimateDoor();
    EXPECT_EQ(At(10, 5, 4), 284);

    for (int8_t c : {2, 0, 1}) pull(c);
    EXPECT_EQ(levelEXTRA.comboCount, 0) << "a solved combination counts no more pulls";
    EXPECT_FALSE(BARRIER.base.on);
}

TEST_F(SwitchChannels, TheBarrierFlashesOpenOverNineTicksAndAJoltEndsClosedAfterTwo) {
    Put(5, 5, 4, 285);
    Put(5, 6, 4, 541);
    Put(5, 7, 4, 797);
    const Rect r = DoBarrier(Cell(5, 6), 541, 1, 0);  // the middle piece names the same barrier
    EXPECT_EQ(r.bottom - r.top, 80);
    EXPECT_EQ(r.right - r.left, 8);
    EXPECT_EQ(trap::Cell(BARRIER), Cell(5, 5));
    const Rect busy = DoBarrier(Cell(5, 5), 285, 0, 1);
    EXPECT_EQ(busy.bottom - busy.top, 0) << "a barrier already moving";
    std::vector<int> levels;
    // The cap of 20 stops the loop if the barrier never ends. The tick that switches it off
    // records no level, so nine ticks give eight values.
    while (BARRIER.base.on && levels.size() < 20) {
        AnimateDoor();
        if (BARRIER.base.on) levels.push_back(BARRIER.base.step);
    }
    EXPECT_EQ(levels, (std::vector<int>{24, 40, 24, 28, 24, 16, 24, 4}));
    EXPECT_EQ(At(5, 5, 4), 284);
    EXPECT_EQ(At(5, 6, 4), 0);
    EXPECT_EQ(At(5, 7, 4), 0);

    // The cell holds 284 by now, yet the closed piece's number 285 is passed. The step starts at
    // 32 and shows 28 after one tick, and the second tick switches the barrier off with all three
    // pieces back in place.
    DoBarrier(Cell(5, 5), 285, 0, 1);  // a jolt at the open barrier closes it
    EXPECT_EQ(BARRIER.base.step, 32);
    AnimateDoor();
    EXPECT_EQ(BARRIER.base.step, 28);
    AnimateDoor();
    EXPECT_FALSE(BARRIER.base.on);
    EXPECT_EQ(At(5, 5, 4), 285);
    EXPECT_EQ(At(5, 6, 4), 541);
    EXPECT_EQ(At(5, 7, 4), 797);
}

}  // namespace
