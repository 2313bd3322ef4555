// The switch sprite: the ticks of a chain's and a lever's pull, where a
// double chain finds its stamp, a lever without a channel, a second pull
// while one moves, plates, and the jump puzzle a switch hides again.
#include <gtest/gtest.h>

#include "game/core/action_numbers.h"
#include "game/core/event_hooks.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_roles.h"
#include "game/objects/switch_sprite.h"
#include "game/objects/switch_fixture.h"
#include "game/objects/trap_roles.h"

namespace {

class SwitchSprite : public SwitchRoom {
protected:
    void TearDown() override {
        jumpPuzzleREVEAL = 0;
        SwitchRoom::TearDown();
    }
    // A chain at the cell, its lower piece in the row below, stamped with
    // the channel; and the piece at (9, 9) the channel works, on layer 4
    // unless said.
    static void Chain(int16_t column, int16_t row, int8_t channel) {
        Put(column, row, 4, kChainTop);
        Put(column, int16_t(row + 1), 4, kChainBottom);
        Stamp(column, row, channel);
    }
    static void Worked(int8_t channel, int8_t layer = 4, uint16_t piece = kWorkedPiece) {
        Put(9, 9, layer, piece);
        Stamp(9, 9, channel);
    }
    static constexpr uint16_t kChainTop = 538, kChainBottom = 794, kWorkedPiece = 285;

    // Ticks AnimateSwitches until `done` holds; the tick it first held, or -1.
    template <class Done>
    static int TickUntil(Done done, int limit = 60) {
        for (int tick = 1; tick <= limit; tick++) {
            AnimateSwitches();
            if (done()) return tick;
        }
        return -1;
    }
};

TEST_F(SwitchSprite, AChainFiresOnItsFifthTickAndItsPiecesComeBackOnTheEleventh) {
    Chain(5, 5, 1);
    Worked(1);
    DoPullChain(Cell(5, 6));
    EXPECT_EQ(At(5, 5, 4), 0);
    EXPECT_EQ(At(5, 6, 4), 0);
    EXPECT_EQ(TickUntil([] { return BARRIER.base.on; }), 5);
    EXPECT_EQ(TickUntil([] { return !SWITCH.base.on; }), 6) << "the eleventh tick in all";
    EXPECT_EQ(At(5, 5, 4), kChainTop);
    EXPECT_EQ(At(5, 6, 4), kChainBottom);
}

TEST_F(SwitchSprite, ADoubleChainWithItsStampOverTheRightHalfFiresThatStamp) {
    Put(5, 5, 4, 539);
    Put(6, 5, 4, 540);
    Put(5, 6, 4, 795);
    Put(6, 6, 4, 796);
    Stamp(6, 5, 4);
    Worked(4);
    DoPullChain(Cell(5, 6));
    EXPECT_EQ(trap::Kind(SWITCH), 1);
    EXPECT_GT(TickUntil([] { return BARRIER.base.on; }), 0);
    TickUntil([] { return !SWITCH.base.on; });
    EXPECT_EQ(At(6, 5, 4), 540);
    EXPECT_EQ(At(6, 6, 4), 796);
}

TEST_F(SwitchSprite, ALeverFiresOnItsSeventhTickAndTurnsBackOnTheTwelfthAndASecondPullWaits) {
    Put(5, 5, 4, 1557);
    Stamp(5, 5, 2);
    Worked(2);
    DoPullSwitch(Cell(5, 5));
    EXPECT_EQ(At(5, 5, 4), 1557 - 256);
    Put(7, 6, 4, kChainBottom);
    Put(7, 5, 4, kChainTop);
    DoPullChain(Cell(7, 6));
    EXPECT_EQ(At(7, 6, 4), kChainBottom) << "a chain pulled while the lever moves stays";
    EXPECT_EQ(TickUntil([] { return BARRIER.base.on; }), 7);
    EXPECT_EQ(TickUntil([] { return !SWITCH.base.on; }), 5) << "the twelfth tick in all";
    EXPECT_EQ(At(5, 5, 4), 1557);
}

TEST_F(SwitchSprite, ALeverWithoutAChannelMakesTheHeroShrug) {
    Put(5, 5, 4, 1300);
    hero::ActionMode(HERO) = 0;
    DoPullSwitch(Cell(5, 5));
    TickUntil([] { return !SWITCH.base.on; });
    EXPECT_EQ(HERO.shortA, act::giveup);
    EXPECT_EQ(At(5, 5, 4), 1300);
    hero::ActionMode(HERO) = 0;
}

TEST_F(SwitchSprite, APlateStaysDownWhileTheHeroStandsOnItAndThenRises) {
    Put(5, 5, 4, 2584);
    Stamp(5, 5, 3);
    Worked(3);
    const Rect cell = mainLEVEL.GetPieceRect(Cell(5, 5));
    HERO.realRect = cell;
    HERO.base.action = act::stand;
    PressPlate(Cell(5, 5));
    EXPECT_EQ(At(5, 5, 4), 2585);
    EXPECT_TRUE(BARRIER.base.on) << "the plate fires at once";
    for (int tick = 0; tick < 5; tick++) AnimateSwitches();
    EXPECT_TRUE(SWITCH.base.on);
    HERO.base.action = act::chopfly;  // flying the chopper does not hold it down
    AnimateSwitches();
    EXPECT_FALSE(SWITCH.base.on);
    EXPECT_EQ(At(5, 5, 4), 2584);
    HERO.realRect = Rect{};
    HERO.base.action = act::stand;
}

TEST_F(SwitchSprite, AChainThatShowedTheJumpPuzzleHidesItWhenItsPullEnds) {
    Chain(5, 5, 1);
    Worked(1, 3, 2344);
    Put(2, 2, 3, 2600);
    Put(3, 2, 3, 2601);
    DoPullChain(Cell(5, 6));
    TickUntil([] { return jumpPuzzleREVEAL == 1; });
    EXPECT_EQ(At(2, 2, 3), 2856);
    const int ticks = TickUntil([] { return !SWITCH.base.on; });
    EXPECT_EQ(ticks, 18 + 6) << "the puzzle's wait comes after the firing";
    EXPECT_EQ(At(2, 2, 3), 2600);
    EXPECT_EQ(At(3, 2, 3), 2601);
    EXPECT_EQ(jumpPuzzleREVEAL, 255);
}

}  // namespace
