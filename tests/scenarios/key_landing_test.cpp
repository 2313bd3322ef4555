// The hero in "Key Landing": walking right from the start with the action
// key down every other step he takes both key bunches from their hooks, five
// keys from the first and as many as his pouch still holds from the second;
// going up into the stair door at the right takes him to "Doors". He comes
// to the landing from "Winch Gallery", walking out of its left edge. The
// action key under the chain beyond the door pulls it overhead, and the
// weight tied to it drops.
#include <gtest/gtest.h>

#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/pools.h"
#include "game/herofile/hero_file.h"
#include "game/hero/hero_items.h"
#include "scenarios/scenario_test.h"
#include "scenarios/working_walk.h"

namespace {

constexpr const char* kRoom = "Key Landing";
constexpr int32_t kColumns = 24, kHookRow = 11;
constexpr int32_t kFirstBunchCell = kHookRow * kColumns + 8, kSecondBunchCell = kHookRow * kColumns + 11;
constexpr uint16_t kEmptiedRightHook = 1917, kEmptiedLeftHook = 1916;
// The stair door's left half is column 18; the hero goes up into it with his
// middle where its two halves meet.
constexpr int16_t kStairDoorMiddle = 19 * 32;

// The chain's column; the hero pulls it with his middle a little left of its
// centre.
constexpr int16_t kChainMiddle = 21 * 32 + 16;

bool AWeightFalls() {
    for (uint32_t i = 0; i < TRAP.Size(); i++)
        if (TRAP[i].base.on && TRAP[i].base.action == action::weight) return true;
    return false;
}

class KeyLanding : public SteppedScenario {};

TEST_F(KeyLanding, HeTakesBothKeyBunchesAndGoesUpIntoTheStairDoor) {
    game.OpenLevel(kRoom);
    ASSERT_EQ(heroFILE.heroInfo.keys, 0);
    WorkingWalk walk;
    int keysFromTheFirst = -1;
    for (int step = 0; step < 300 && mainLEVEL.GetPiece(4, kSecondBunchCell) != kEmptiedLeftHook; step++) {
        game.Step(walk.Next(step).bits);
        if (keysFromTheFirst < 0 && mainLEVEL.GetPiece(4, kFirstBunchCell) == kEmptiedRightHook)
            keysFromTheFirst = heroFILE.heroInfo.keys;
    }
    EXPECT_EQ(keysFromTheFirst, 5) << "the first bunch gives five keys";
    EXPECT_EQ(mainLEVEL.GetPiece(4, kSecondBunchCell), kEmptiedLeftHook) << "the second bunch was taken";
    EXPECT_EQ(heroFILE.heroInfo.keys, KeysLimit()) << "the second fills his pouch";

    ASSERT_TRUE(StepUntil(kStepRight, [] { return CentreH(HERO.base.rect) >= kStairDoorMiddle - 4; }, 200));
    ASSERT_TRUE(StepUntil(0, [] { return HERO.base.action == act::stand; }, 60));
    EXPECT_TRUE(StepUntil(kStepUp, [] { return IsLevel("Doors"); }, 150))
        << "the stair door leads to \"Doors\"";
}

TEST_F(KeyLanding, PullingTheChainOverheadDropsTheWeight) {
    game.OpenLevel(kRoom);
    ASSERT_TRUE(StepUntil(kStepRight, [] { return CentreH(HERO.base.rect) >= kChainMiddle - 8; }, 200));
    ASSERT_TRUE(StepUntil(0, [] { return HERO.base.action == act::stand; }, 60));
    ASSERT_FALSE(AWeightFalls());
    EXPECT_TRUE(StepUntil(kStepAction, [] { return HERO.base.action == act::reach; }, 30)) << "he reaches up";
    EXPECT_TRUE(StepUntil(0, AWeightFalls, 60)) << "the pull drops the weight";
}

TEST_F(KeyLanding, WalkingOutOfWinchGalleryLeftBringsHimThere) {
    game.OpenLevel("Winch Gallery");
    EXPECT_TRUE(StepUntil(kStepLeft, [] { return IsLevel(kRoom); }, 150))
        << "the left edge of \"Winch Gallery\" leads to \"Key Landing\"";
    EXPECT_TRUE(StepUntil(0, [] { return HERO.base.action == act::stand; }, 60)) << "he lands on its floor";
}

}  // namespace
