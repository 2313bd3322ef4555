// The boulder generator of "Machine Hall" rolls its boulders in at the
// room's left edge above the floor: each falls under its own gravity, 200
// (24.8) more each step, down to the floor.
#include <gtest/gtest.h>

#include "game/core/action_numbers.h"
#include "game/core/pools.h"
#include "scenarios/scenario_test.h"

namespace {

class MachineHallBoulders : public SteppedScenario {
protected:
    static SpriteVT* RolledIn() {
        for (uint32_t i = 0; i < BOULD.Size(); i++)
            if (BOULD[i].base.on && BOULD[i].base.action == action::boulder) return &BOULD[i];
        return nullptr;
    }
};

TEST_F(MachineHallBoulders, ABoulderRolledInFallsToTheFloor) {
    GameHarness::Settings settings;
    settings.lives = 9;
    game.OpenLevel("Machine Hall", settings);
    SpriteVT* boulder = nullptr;
    ASSERT_TRUE(StepUntil(0, [&] { return (boulder = RolledIn()) != nullptr; }, 600)) << "the generator rolls one in";
    const int16_t startBottom = boulder->base.rect.bottom;
    const int32_t startSpeed = boulder->speedV;
    game.Step(0);
    EXPECT_EQ(boulder->speedV, startSpeed + 200) << "its gravity";
    int16_t lowest = startBottom;
    StepUntil(0, [&] { return !boulder->base.on; }, 60, [&] {
        if (boulder->base.on && boulder->base.rect.bottom > lowest) lowest = boulder->base.rect.bottom;
    });
    EXPECT_GE(lowest - startBottom, 32) << "it fell to the floor";
}

}  // namespace
