// The hero in "Key Landing": walking right from the start with the action
// key down every other step he takes both key bunches from their hooks, five
// keys from the first and as many as his pouch still holds from the second;
// going up into the stair door at the right takes him to "Doors".
#include <gtest/gtest.h>

#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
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

}  // namespace
