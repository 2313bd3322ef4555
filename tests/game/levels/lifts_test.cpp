// The lifts: standing on them.
#include "game/levels/lifts.h"

#include <gtest/gtest.h>

#include "game/core/pools.h"

namespace {

class Lifts : public testing::Test {
protected:
    void SetUp() override { ClearLifts(); }
    void TearDown() override { ClearLifts(); }
    static void ClearLifts() {
        for (uint32_t i = 0; i < LIFT.Size(); i++) LIFT[i].Reset(), LIFT[i].base.on = 0;
    }
    // An active lift in the slot with its collision rectangle.
    static SpriteVT& Lift(uint32_t slot, const Rect& real, bool solid = true) {
        SpriteVT& lift = LIFT[slot];
        lift.base.on = 1;
        lift.realRect = real;
        lift.byteA = solid;
        return lift;
    }
};

TEST_F(Lifts, APointStandsOnASolidLiftFromItsTopToSevenPixelsBelowItsBottom) {
    Lift(3, Rect{100, 50, 116, 114});
    const struct {
        int16_t h, v;
        bool on;
    } kCases[] = {
        {60, 100, true},  {60, 99, false}, {60, 115, true},  {60, 123, true},   {60, 124, false},
        {49, 110, false}, {50, 110, true}, {113, 110, true}, {114, 110, false},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(CheckLifts(c.h, c.v), c.on) << c.h << ", " << c.v;
        EXPECT_EQ(liftNum, c.on ? 3 : -1) << c.h << ", " << c.v;
    }
}

TEST_F(Lifts, ALiftLowerThanEightPixelsLeavesAGapBetweenItsTwoBands) {
    Lift(0, Rect{100, 0, 104, 32});
    for (int16_t v : {100, 103, 108, 111}) EXPECT_TRUE(CheckLifts(10, v)) << v;
    for (int16_t v : {104, 107, 112}) EXPECT_FALSE(CheckLifts(10, v)) << v;
}

TEST_F(Lifts, OnlyActiveSolidLiftsCarryAndTheHighestSlotAnswersFirst) {
    Lift(9, Rect{100, 0, 116, 64}, false);
    EXPECT_FALSE(CheckLifts(10, 100)) << "not solid";
    Lift(2, Rect{100, 0, 116, 64});
    Lift(5, Rect{100, 0, 116, 64});
    EXPECT_TRUE(CheckLifts(10, 100));
    EXPECT_EQ(liftNum, 5);
    LIFT[5].base.on = 0;
    EXPECT_TRUE(CheckLifts(10, 100));
    EXPECT_EQ(liftNum, 2);
}

}  // namespace
