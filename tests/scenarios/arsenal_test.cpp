// Loose weapons in "Arsenal": a mace let fall off the ledge tumbles,
// bounces and lies, and the hero takes it up again; a hammer falling into
// the pool splashes and is gone; a thrown knife jolts the barrier and drops
// away; and a recorded walk among them plays back with the same hashes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/hero/floor_tests.h"
#include "game/objects/weapon_drop.h"
#include "scenarios/scenario_test.h"
#include "support/playback_match.h"

namespace {

// The ledge's right end: its top at 160, its last cell ending at x 224; the
// pool's middle cell and the barrier's left edge.
constexpr int16_t kLedgeEdge = 224, kLedgeTop = 160, kFloorTop = 416;
constexpr int16_t kPoolMiddle = 11 * 32 + 16, kBarrierLeft = 15 * 32;

// A loose weapon of the kind in the highest free slot, centred on (h, v),
// falling at the speeds given.
Weapon* Loose(int16_t kind, int16_t h, int16_t v, int32_t speedH, int32_t speedV) {
    if (!FindFreeSlot(WEAP, weapNum)) return nullptr;
    Weapon& w = WEAP[uint32_t(weapNum)];
    w.Reset();
    StartAction(w, kind, 0);
    CentreOnFrame(w, h, v);
    w.Activate();
    WeaponFall(&w);
    w.speedH = speedH;
    w.speedV = speedV;
    w.facing = int8_t(speedH > 0 ? 1 : speedH < 0 ? -1 : 0);
    return &w;
}

// A cook's knife flying right at the barrier.
Weapon* ThrownKnife() {
    if (!FindFreeSlot(WEAP, weapNum)) return nullptr;
    Weapon& w = WEAP[uint32_t(weapNum)];
    w.Reset();
    StartAction(w, action::knife, 0);
    CentreOnFrame(w, kBarrierLeft - 120, kFloorTop - 40);
    w.Activate();
    w.byteT = 1;  // thrown
    w.speedH = 16;
    w.facing = 1;
    return &w;
}

// The mace off the ledge (none without `mace`), the hammer over the pool
// and the knife thrown at the barrier.
GameHarness::Settings WithLooseWeapons(Weapon** mace, Weapon** hammer, Weapon** knife) {
    GameHarness::Settings settings;
    settings.lives = 3;
    settings.prepare = [mace, hammer, knife] {
        if (mace) *mace = Loose(action::mace, kLedgeEdge - 4, kLedgeTop - 12, 3, 0);
        *hammer = Loose(action::hammer, kPoolMiddle, 200, 0, 0);
        *knife = ThrownKnife();
    };
    return settings;
}

using Arsenal = SteppedScenario;

TEST_F(Arsenal, ALooseMaceTumblesBouncesAndLiesAndIsTakenUpAgain) {
    Weapon *mace = nullptr, *hammer = nullptr, *knife = nullptr;
    game.OpenLevel("Arsenal", WithLooseWeapons(&mace, &hammer, &knife));
    ASSERT_TRUE(mace && hammer && knife);
    bool tumbled = false, bounced = false, splashed = false, knifeBounced = false;
    const bool lies = StepUntil(0, [&] { return mace->onFloor && mace->speedH == 0; }, 200, [&] {
        tumbled |= mace->base.turns != 0;
        bounced |= !mace->onFloor && mace->speedV < 0 && mace->base.rect.bottom > kFloorTop - 64;
        splashed |= !hammer->base.on;
        knifeBounced |= knife->weapByte1 != 0;
    });
    ASSERT_TRUE(lies) << "the mace comes to rest";
    EXPECT_TRUE(tumbled);
    EXPECT_TRUE(bounced) << "off the floor before it lies";
    EXPECT_EQ(mace->base.step, 9) << "lying";
    EXPECT_TRUE(CheckFloors(mace, 0, 0, 0) && !CheckFloors(mace, 0, -1, 0)) << "resting on the floor's top";
    EXPECT_TRUE(StepUntil(0, [&] { return !hammer->base.on; })) << "the hammer splashed into the pool";
    EXPECT_TRUE(splashed || !hammer->base.on);
    EXPECT_TRUE(knifeBounced || knife->weapByte1) << "the knife bounced off the barrier";

    // The hero walks to it and takes it up.
    const auto apart = [&] { return CentreH(mace->base.rect) - CentreH(HERO.realRect); };
    ASSERT_TRUE(StepUntil(kStepRight, [&] { return apart() < 6; }, 300)) << "the hero reaches the mace";
    for (int i = 0; i < 10; i++) game.Step(0);
    EXPECT_TRUE(StepUntil(kStepAction, [&] { return HERO.weapon == mace; }, 5)) << "taken up again";
    EXPECT_EQ(mace->falling, 0);
}

// The mace stays out of the recording: its bounce takes the landing sound's
// channel from the rotation, which prefers a channel the sound device has
// let go idle, so the channel it keeps differs from one run to the next.
TEST_F(Arsenal, ARecordedWalkAmongTheLooseWeaponsPlaysBackTheSame) {
    Weapon *hammer = nullptr, *knife = nullptr;
    const GameHarness::Settings settings = WithLooseWeapons(nullptr, &hammer, &knife);
    const std::string file = std::string(DTV_SAMPLE_DATA_DIR) + "/scenario-arsenal.ru3replay";
    const std::vector<StepHashes> recorded = game.Record(
        file, "Arsenal", 200,
        [](int step) { return ScriptedStep{step > 40 && step < 90 ? uint32_t(kStepRight) : 0u, 0}; }, settings);
    ASSERT_EQ(recorded.size(), 200u);
    EXPECT_NE(recorded[5].state, recorded[60].state) << "the hammer fell and the hero walked";
    const std::vector<StepHashes> played = game.Play(file, settings);
    EXPECT_TRUE(PlaysAsRecorded(recorded, played));
}

}  // namespace
