// Loose weapons in "Arsenal": a mace let fall off the ledge tumbles,
// bounces and lies, and the hero takes it up again; a hammer falling into
// the pool splashes and is gone; a thrown knife jolts the barrier and drops
// away; a shovel laid on the belt rides off its end into the pool; and a
// recorded walk among them plays back with the same hashes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/enemies/pests/pest_base.h"
#include "game/enemies/pests/pest_spawners.h"
#include "game/hero/action_entry.h"
#include "game/hero/floor_tests.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_weapons.h"
#include "game/objects/weapon_drop.h"
#include "game/objects/weapon_roles.h"
#include "scenarios/scenario_test.h"
#include "support/scratch_folder.h"
#include "support/playback_match.h"

namespace {

// The ledge's right end: its top at 160, its last cell ending at x 224; the
// pool's middle cell and the barrier's left edge.
constexpr int16_t kLedgeEdge = 224, kLedgeTop = 160, kFloorTop = 416;
constexpr int16_t kPoolMiddle = 11 * 32 + 16, kBarrierLeft = 15 * 32;
// The shelf over the pool's right end: its belt runs left from x 480 to 416,
// its top at 288; the pool's last cell ends where the belt does.
constexpr int16_t kBeltLeft = 13 * 32, kBeltRight = 15 * 32, kBeltTop = 9 * 32, kPoolLeft = 10 * 32;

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
    weapon::StateT(w) = 1;  // thrown
    w.speedH = 16;
    w.facing = 1;
    return &w;
}

// The loose weapons a scenario starts with.
struct LooseWeapons {
    Weapon *mace = nullptr, *hammer = nullptr, *knife = nullptr, *shovel = nullptr;
};

// The mace off the ledge, the hammer over the pool, the knife thrown at the
// barrier and the shovel dropped onto the belt.
GameHarness::Settings WithLooseWeapons(LooseWeapons* weapons) {
    GameHarness::Settings settings;
    settings.lives = 3;
    settings.prepare = [weapons] {
        weapons->mace = Loose(action::mace, kLedgeEdge - 4, kLedgeTop - 12, 1, 0);
        weapons->hammer = Loose(action::hammer, kPoolMiddle, 200, 0, 0);
        weapons->knife = ThrownKnife();
        weapons->shovel = Loose(action::shovel, kBeltRight - 24, kBeltTop - 20, 0, 0);
    };
    return settings;
}

using Arsenal = SteppedScenario;

TEST_F(Arsenal, ALooseMaceTumblesBouncesAndLiesAndIsTakenUpAgain) {
    LooseWeapons loose;
    game.OpenLevel("Arsenal", WithLooseWeapons(&loose));
    Weapon *mace = loose.mace, *hammer = loose.hammer, *knife = loose.knife;
    ASSERT_TRUE(mace && hammer && knife);
    bool tumbled = false, bounced = false, splashed = false, knifeBounced = false;
    const bool lies = StepUntil(0, [&] { return mace->onFloor && mace->speedH == 0; }, 200, [&] {
        tumbled |= mace->base.turns != 0;
        bounced |= !mace->onFloor && mace->speedV < 0 && mace->base.rect.bottom > kFloorTop - 64;
        splashed |= !hammer->base.on;
        knifeBounced |= knife->weapByte1 != 0;
    });
    ASSERT_TRUE(lies) << "the mace comes to rest: on " << int(mace->base.on) << " at " << mace->base.rect.left << ","
                      << mace->base.rect.bottom << " speed " << mace->speedH << "," << mace->speedV << " onFloor "
                      << int(mace->onFloor);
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

// The shovel lands on the belt and lies; the belt carries it left 3 pixels
// a step until one side of it hangs over the end, where it tips off
// tumbling and falls into the pool's last cell with a splash.
TEST_F(Arsenal, AWeaponOnTheBeltRidesOffItsEndIntoThePool) {
    LooseWeapons loose;
    game.OpenLevel("Arsenal", WithLooseWeapons(&loose));
    Weapon* shovel = loose.shovel;
    ASSERT_TRUE(shovel);
    ASSERT_TRUE(StepUntil(0, [&] { return shovel->onFloor != 0; }, 20)) << "it lands on the belt";
    EXPECT_EQ(shovel->base.rect.bottom, kBeltTop);

    std::vector<int16_t> ride;
    const bool tipped = StepUntil(0, [&] { return !shovel->onFloor; }, 40, [&] {
        if (shovel->onFloor) ride.push_back(shovel->base.rect.left);
    });
    ASSERT_TRUE(tipped) << "it reaches the belt's end";
    ASSERT_GE(ride.size(), 2u);
    for (size_t i = 1; i < ride.size(); i++) EXPECT_EQ(ride[i - 1] - ride[i], 3) << "step " << i;
    EXPECT_EQ(shovel->falling, 2) << "tipping over";
    EXPECT_LT(CentreH(shovel->base.rect) - 4, kBeltLeft + 2) << "its left side hangs over the end";

    const Point over = CentreOf(shovel->base.rect);
    ASSERT_TRUE(StepUntil(0, [&] { return !shovel->base.on; }, 60)) << "it falls into the pool and is gone";
    bool splashed = false;
    for (uint32_t i = 0; i < EXTRA.Size(); i++) {
        const SpriteBaseVT& e = EXTRA[i];
        const int16_t h = CentreH(e.base.rect);
        splashed |= e.base.on && e.base.action == action::splash && h >= kPoolLeft && h < kBeltLeft;
    }
    EXPECT_TRUE(splashed) << "a splash in the pool under the belt's end, from x " << over.h;
}

// The morning star in the hero's hand follows his swing and strikes the
// rat walking up to him. The swing is begun here as the action key begins
// it from the star's stance: the swinging pose, and the star made
// dangerous with its strike count at 0.
TEST_F(Arsenal, TheSwungMorningStarHitsARat) {
    SpriteVT* rat = nullptr;
    GameHarness::Settings settings;
    settings.lives = 3;
    settings.prepare = [&rat] {
        if (!FindFreeSlot(WEAP, weapNum)) return;
        HeroHoldMStar();
        if (!NewRat(int16_t(CentreH(HERO.realRect) + 80), int16_t(kFloorTop - 8), -1, 1, pest::kRat)) return;
        rat = &PEST[uint32_t(pestNum)];
        rat->facing = -1;
        rat->base.flipH = 1;
        if (rat->speedH > 0) rat->speedH = -rat->speedH;
    };
    game.OpenLevel("Arsenal", settings);
    Weapon* star = HERO.HasWeapon(0);
    ASSERT_TRUE(rat && star && star->base.action == action::mstar);
    // The sample star hangs small at the hero's hand: the rat comes that close.
    const auto near = [&] { return rat->realRect.left < star->base.rect.right + 4; };
    ASSERT_TRUE(StepUntil(0, near, 200)) << "the rat walks up to the hero, from " << CentreH(rat->base.rect) << " to "
                                          << CentreH(HERO.realRect) << ", on " << int(rat->base.on);
    ASSERT_EQ(pest::Alive(*rat), 1);

    EnterAction(HERO, act::swingmstar, 0, HERO.facing, FitV::bottom);
    HERO.animDir = 1;
    weapon::StateT(*star) = 1;   // striking
    weapon::TimerB(*star) = 0;  // the strikes counted
    std::vector<int8_t> starSteps;
    const bool hit = StepUntil(0, [&] { return pest::Alive(*rat) == 0 || rat->base.action != action::ratwalk; }, 4,
                               [&] { if (HERO.base.action == act::swingmstar) starSteps.push_back(star->base.step); });
    const Rect& a = star->base.rect;
    const Rect& b = rat->realRect;
    EXPECT_TRUE(hit) << "the swing struck the rat: star " << a.top << "," << a.left << "," << a.bottom << "," << a.right
                     << " rat " << b.top << "," << b.left << "," << b.bottom << "," << b.right << " strikes "
                     << star->shortB << " hero " << HERO.base.action;
    EXPECT_GT(star->shortB, 0) << "the star counted its strikes";
    for (size_t i = 0; i < starSteps.size(); i++) EXPECT_GE(starSteps[i], 3) << "the star's swinging frames";
}

// Every loose weapon is in the recording, the bouncing mace too: the
// landing sound's channel it keeps is the sound device's business, not the
// game's.
TEST_F(Arsenal, ARecordedWalkAmongTheLooseWeaponsPlaysBackTheSame) {
    LooseWeapons loose;
    const GameHarness::Settings settings = WithLooseWeapons(&loose);
    const std::string file = ScratchPath("scenario-arsenal.ru3replay");
    const std::vector<StepHashes> recorded = game.Record(
        file, "Arsenal", 200,
        [](int step) { return ScriptedStep{step > 40 && step < 90 ? uint32_t(kStepRight) : 0u, 0}; }, settings);
    ASSERT_EQ(recorded.size(), 200u);
    EXPECT_NE(recorded[5].state, recorded[60].state) << "the weapons fell and the hero walked";
    const std::vector<StepHashes> played = game.Play(file, settings);
    EXPECT_TRUE(PlaysAsRecorded(recorded, played));
}

}  // namespace
