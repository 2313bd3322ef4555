// Touching hurts and hits strike in "Crypt": walking into a mutant kills
// the hero; a rock kills the mutants where they stand, a stoneball turns one
// to stone and the sword shatters it; a recorded walk to his death plays
// back step for step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sprites/level_view.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/enemies/enemy_hits.h"
#include "scenarios/scenario_test.h"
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
            if (MUTANT[i].base.on && MUTANT[i].byteP && MUTANT[i].base.action == action::mutwalk)
                live.push_back(&MUTANT[i]);
        return live;
    }

    GameHarness::Settings settings;
};

TEST_F(CryptHits, WalkingIntoAMutantKillsTheHero) {
    ASSERT_FALSE(LiveMutants().empty());
    const SpriteVT* killer = nullptr;
    ASSERT_TRUE(StepUntil(kStepRight, [] { return HERO.byteP == 0; }, 150, [&] {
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
    EXPECT_EQ(first.byteP, 0);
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
    EXPECT_TRUE(HERO.byteP) << "the dead and the shattered hurt nobody";
}

TEST_F(CryptHits, ARecordedWalkIntoTheMutantsPlaysBackStepForStep) {
    game.Close();
    const std::string file = std::string(DTV_SAMPLE_DATA_DIR) + "/scenario-crypt-hits.ru3replay";
    bool died = false;
    const std::vector<StepHashes> recorded = game.Record(
        file, kRoom, 90,
        [&](int) {
            died |= HERO.byteP == 0;
            return ScriptedStep{uint32_t(kStepRight), 0};
        },
        settings);
    ASSERT_EQ(recorded.size(), 90u);
    EXPECT_TRUE(died);
    const std::vector<StepHashes> played = game.Play(file, settings);
    ASSERT_TRUE(PlaysAsRecorded(recorded, played));
}

}  // namespace
