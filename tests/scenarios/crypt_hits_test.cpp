// Touching hurts and hits strike in "Crypt": walking into a mutant kills
// the hero; a rock kills the mutants where they stand, a stoneball turns one
// to stone and the sword shatters it; the hero himself throws a rock and a
// stoneball and swings his sword at them; a recorded walk to his death and
// a recorded game of throws play back step for step.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/sprites/level_view.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/enemies/enemy_hits.h"
#include "game/enemies/enemy_roles.h"
#include "game/enemies/generators.h"
#include "game/enemies/mutant_steps.h"
#include "game/enemies/mutants.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_roles.h"
#include "game/herofile/hero_file.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"
#include "support/scratch_folder.h"
#include "support/playback_match.h"

namespace {

constexpr const char* kRoom = "Crypt";

class CryptHits : public SteppedScenario {
protected:
    void SetUp() override {
        SteppedScenario::SetUp();
        if (IsSkipped()) return;
        settings.lives = 3;
        game.OpenLevel(kRoom, settings);
    }

    static std::vector<SpriteVT*> LiveMutants() {
        std::vector<SpriteVT*> live;
        for (uint32_t i = 0; i < MUTANT.Size(); i++)
            if (MUTANT[i].base.on && enemy::Alive(MUTANT[i]) && MUTANT[i].base.action == action::mutwalk)
                live.push_back(&MUTANT[i]);
        return live;
    }

    // Only the mutants a scenario places, nothing that shoots or spawns, and
    // the hero standing on the floor near the room's left end with rocks,
    // the stoneball power and the sword stored.
    static void Arm() {
        for (Array<SpriteVT>* pool : {&EYE, &BROOM, &ENEMY, &FIRE, &MUTANT})
            for (uint32_t i = 0; i < pool->Size(); i++) (*pool)[i].base.on = 0;
        for (uint32_t i = 0; i < GENER.Size(); i++) GENER[i].active = 0;
        PlaceHeroStanding(kHeroColumn, kFloorRow);
        heroFILE.heroInfo.rocks = 10;
        heroFILE.powers[kStoneballPower] = 1;
        heroFILE.weapon = act::sword;
    }

    // A walker on the floor at h, facing as asked.
    static SpriteVT& PlaceWalker(int16_t h, int8_t facing) {
        EXPECT_TRUE(NewMutant(h, int16_t(kFloorRow * 32 - 12), -1, action::mutwalk, 1));
        SpriteVT& m = MUTANT[uint32_t(mutantNum)];
        m.facing = facing;
        mutant::WalkOn(m);
        return m;
    }

    static constexpr int kHeroColumn = 2, kFloorRow = 13;
    static constexpr int16_t kHeroH = kHeroColumn * 32 + 16;
    static constexpr int8_t kStoneballPower = 2;
    GameHarness::Settings settings;
};

TEST_F(CryptHits, WalkingIntoAMutantKillsTheHero) {
    // The room's eyes, brooms and bucket shoot and bite too: out of this walk.
    for (Array<SpriteVT>* pool : {&EYE, &BROOM, &ENEMY, &FIRE})
        for (uint32_t i = 0; i < pool->Size(); i++) (*pool)[i].base.on = 0;
    ASSERT_FALSE(LiveMutants().empty());
    const SpriteVT* killer = nullptr;
    ASSERT_TRUE(StepUntil(
        kStepRight, [] { return hero::Alive(HERO) == 0; }, 150,
        [&] {
            for (SpriteVT* m : LiveMutants())
                if (RectsOverlap(m->realRect, HERO.realRect)) killer = m;
        }));
    EXPECT_NE(killer, nullptr) << "a live mutant touched him";
    EXPECT_EQ(HERO.health, 0);
    EXPECT_TRUE(StepUntil(0, [] { return HERO.deathDelay != 0; }, 60));
}

TEST_F(CryptHits, ARockKillsAMutantAStoneballStonesOneAndTheSwordShattersIt) {
    std::vector<SpriteVT*> mutants = LiveMutants();
    ASSERT_GE(mutants.size(), 2u);
    SpriteVT& first = *mutants[0];
    Rect rock{int16_t(first.base.rect.top + 4), int16_t(first.base.rect.left + 6), int16_t(first.base.rect.top + 12),
              int16_t(first.base.rect.left + 14)};
    EXPECT_TRUE(HitEnemies(nullptr, &rock, kRockHit, 0));
    EXPECT_EQ(enemy::Alive(first), 0);
    EXPECT_TRUE(first.base.action == action::mutdie || first.base.action == action::mutfall);

    SpriteVT& second = *mutants[1];
    Rect ball{int16_t(second.base.rect.top + 4), int16_t(second.base.rect.left + 6),
              int16_t(second.base.rect.top + 12), int16_t(second.base.rect.left + 14)};
    EXPECT_TRUE(HitEnemies(nullptr, &ball, kStoneballHit, 0));
    EXPECT_EQ(second.lookup, stoneTABLE);
    EXPECT_FALSE(HitEnemies(nullptr, &ball, kStoneballHit, 0)) << "already stone: the ball flies on";
    EXPECT_TRUE(HitEnemies(nullptr, &ball, kSwordHit, 1));
    EXPECT_EQ(second.base.on, 0) << "shattered";
    for (int i = 0; i < 10; i++) game.Step(0);
    EXPECT_TRUE(hero::Alive(HERO)) << "the dead and the shattered hurt nobody";
}

// The hero on the floor with the stoneball power and the sword stored: a
// shoot held and let go throws a rock that kills the walker ahead; one held
// to full charge throws a stoneball that stones the next; then up and shoot
// draw the sword, and he walks up to the statue and swings until it
// shatters (the sword's blow reaches no further than his hand).
TEST_F(CryptHits, HisRockKillsAMutantHisStoneballStonesOneAndHisSwordShattersIt) {
    Arm();
    for (int step = 0; step < 40; step++) game.Step(0);  // the view comes to him
    const auto throwHeld = [&](int heldSteps, const std::function<bool()>& struck) {
        for (int step = 0; step < heldSteps; step++) game.Step(kStepShoot);
        return StepUntil(0, struck, 40);
    };
    SpriteVT& first = PlaceWalker(int16_t(kHeroH + 110), 1);
    ASSERT_TRUE(throwHeld(3, [&] { return enemy::Alive(first) == 0; })) << "the rock kills it";
    EXPECT_EQ(first.base.action, action::mutdie) << "on the floor it dies where it stands";
    EXPECT_EQ(heroFILE.heroInfo.rocks, 9);

    SpriteVT& second = PlaceWalker(int16_t(kHeroH + 130), 1);
    ASSERT_TRUE(throwHeld(12, [&] { return second.lookup == stoneTABLE; })) << "the stoneball stones it";
    EXPECT_EQ(enemy::Alive(second), 0) << "a statue harms nobody";

    ASSERT_TRUE(StepUntil(kStepUp | kStepShoot, [] { return HERO.base.action == act::turnforw; }, 4));
    ASSERT_TRUE(StepUntil(0, [] { return HERO.HasWeapon(act::sword) != nullptr; }, 40)) << "the sword drawn";
    for (int swing = 0; swing < 3 && second.base.on; swing++) {
        ASSERT_TRUE(StepUntil(kStepRight, [&] { return CentreH(second.base.rect) - CentreH(HERO.base.rect) < 4; }, 60));
        game.Step(kStepShoot);
        StepUntil(0, [&] { return !second.base.on || HERO.base.action != act::weapswing; }, 20);
    }
    EXPECT_FALSE(second.base.on) << "shattered";
    EXPECT_TRUE(hero::Alive(HERO)) << "and he lives";
}

// A recorded game of throws in the Crypt: the mouse moves the aim up and
// down while shoot is held and let go, rocks and a stoneball fly at the
// mutants, and the playback takes the same steps.
TEST_F(CryptHits, ARecordedGameOfThrowsAtTheMutantsPlaysBackStepForStep) {
    game.Close();
    settings.prepare = [] {
        Arm();
        PlaceWalker(int16_t(kHeroH + 120), 1);
        PlaceWalker(int16_t(kHeroH + 200), -1);
    };
    const std::string file(ScratchPath("scenario-crypt-throws.ru3replay"));
    const auto input = [](int step) {
        const int phase = step % 30;
        const int16_t aim = int16_t(phase < 6 ? (step / 30 % 2 ? 12 : -12) : 0);
        return ScriptedStep{phase < (step < 60 ? 4 : 14) ? uint32_t(kStepShoot) : 0u, aim};
    };
    const std::vector<StepHashes> recorded = game.Record(file, kRoom, 150, input, settings);
    ASSERT_EQ(recorded.size(), 150u);
    EXPECT_LT(heroFILE.heroInfo.rocks, 10) << "he threw";
    const std::vector<StepHashes> played = game.Play(file, settings);
    ASSERT_TRUE(PlaysAsRecorded(recorded, played));
}

TEST_F(CryptHits, ARecordedWalkIntoTheMutantsPlaysBackStepForStep) {
    game.Close();
    const std::string file = ScratchPath("scenario-crypt-hits.ru3replay");
    bool died = false;
    const std::vector<StepHashes> recorded = game.Record(
        file, kRoom, 90,
        [&](int) {
            died |= hero::Alive(HERO) == 0;
            return ScriptedStep{uint32_t(kStepRight), 0};
        },
        settings);
    ASSERT_EQ(recorded.size(), 90u);
    EXPECT_TRUE(died);
    const std::vector<StepHashes> played = game.Play(file, settings);
    ASSERT_TRUE(PlaysAsRecorded(recorded, played));
}

}  // namespace
