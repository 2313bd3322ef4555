// "Aviary": the timed bat takes off on its step and flies after the hero;
// the vulture glides in and perches, dives at the hero through its loop and
// perches again, and shot it falls, splats and comes back after its delay;
// a crow looks about and takes off with its call, and shot it tumbles and
// splats; bottles wobble off their shelf, tumble and break into glass on
// the walkway; the hero standing under the books is hit by one. A recorded
// visit plays back with the same hashes every step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/enemies/hit_reactions.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"
#include "support/playback_match.h"

namespace {

constexpr int8_t kBat = 1, kVulture = 5, kBook = 7, kBottle = 9;
constexpr int16_t kBatTakeOff = 30;  // two seconds of game steps
constexpr int kWeaponHit = 5;

struct Seen {
    int batTakeOffStep = -1;
    bool batNearer = false;
    bool vulturePerched = false, vultureDived = false, vulturePerchedAgain = false;
    bool bottleTumbled = false, bottleBroke = false;
    bool crowLooked = false, crowFlew = false;
};

class Aviary : public SteppedScenario {
protected:
    static SpriteVT* FirstPest(int8_t kind) {
        for (uint32_t i = 0; i < PEST.Size(); i++)
            if (PEST[i].base.on && PEST[i].byteJ == kind) return &PEST[i];
        return nullptr;
    }
    static SpriteVT* FirstCrow() {
        for (uint32_t i = 0; i < CROW.Size(); i++)
            if (CROW[i].base.on) return &CROW[i];
        return nullptr;
    }
    void Watch(int step, Seen& seen) {
        if (const SpriteVT* bat = FirstPest(kBat)) {
            if (bat->base.action == action::batflap && seen.batTakeOffStep < 0) {
                seen.batTakeOffStep = step;
                batStartDistance = std::abs(CentreH(bat->base.rect) - CentreH(HERO.base.rect));
            }
            if (seen.batTakeOffStep >= 0 &&
                std::abs(CentreH(bat->base.rect) - CentreH(HERO.base.rect)) < batStartDistance - 32)
                seen.batNearer = true;
        }
        if (const SpriteVT* v = FirstPest(kVulture)) {
            if (v->base.action == action::vultflap) {
                if (seen.vultureDived) seen.vulturePerchedAgain = true;
                seen.vulturePerched = true;
            }
            if (seen.vulturePerched && v->base.action == action::vultdive && v->base.step == 2)
                seen.vultureDived = true;
        }
        const SpriteVT* bottle = FirstPest(kBottle);
        if (bottle && bottle->base.action == action::bottle) seen.bottleTumbled = true;
        if (seen.bottleTumbled && !bottle) seen.bottleBroke = true;
        if (const SpriteVT* crow = FirstCrow()) {
            if (crow->base.action == action::crowsit && crow->base.step != 0) seen.crowLooked = true;
            if (crow->base.action == action::crowfly) seen.crowFlew = true;
        }
    }

    int batStartDistance = 0;
};

TEST_F(Aviary, TheFlyersAndFallersGoTheirWaysAroundTheIdleHero) {
    GameHarness::Settings settings;
    settings.lives = 9;
    settings.skill = 3;
    game.OpenLevel("Aviary", settings);
    Seen seen;
    for (int step = 1; step <= 900; step++) {
        game.Step(0);
        Watch(step, seen);
    }
    EXPECT_EQ(seen.batTakeOffStep, kBatTakeOff);
    EXPECT_TRUE(seen.batNearer) << "the bat flies after the hero";
    EXPECT_TRUE(seen.vulturePerched);
    EXPECT_TRUE(seen.vultureDived);
    EXPECT_TRUE(seen.vulturePerchedAgain);
    EXPECT_TRUE(seen.bottleTumbled);
    EXPECT_TRUE(seen.bottleBroke);
    EXPECT_TRUE(seen.crowLooked);
    EXPECT_TRUE(seen.crowFlew);
}

TEST_F(Aviary, AShotVultureFallsSplatsAndComesBackAndAShotCrowTumblesAndSplats) {
    GameHarness::Settings settings;
    settings.lives = 9;
    settings.skill = 3;
    game.OpenLevel("Aviary", settings);
    ASSERT_TRUE(StepUntil(0, [] { return FirstPest(kVulture) && FirstPest(kVulture)->base.action == action::vultflap; }));
    SpriteVT* vulture = FirstPest(kVulture);
    pestNum = int8_t(vulture - &PEST[0]);
    HitPest(kWeaponHit);
    EXPECT_EQ(vulture->base.action, action::vultfall);
    EXPECT_TRUE(StepUntil(0, [vulture] { return vulture->base.action == action::vultsplat; }, 60));
    EXPECT_TRUE(StepUntil(0, [vulture] { return vulture->base.action == -1; }, 60)) << "waiting to come back";
    EXPECT_TRUE(StepUntil(0, [vulture] { return vulture->base.action == action::vultdive; }, 200))
        << "back after its delay";

    SpriteVT* crow = FirstCrow();
    ASSERT_NE(crow, nullptr);
    crowNum = int8_t(crow - &CROW[0]);
    HitCrow(kWeaponHit);
    EXPECT_EQ(crow->base.action, action::crowfall);
    EXPECT_TRUE(StepUntil(0, [crow] { return crow->base.action == action::crowsplat; }, 60));
    EXPECT_TRUE(StepUntil(0, [crow] { return !crow->base.on; }, 60));
}

TEST_F(Aviary, TheHeroUnderTheBooksIsHitByOne) {
    GameHarness::Settings settings;
    settings.lives = 9;
    settings.skill = 3;
    game.OpenLevel("Aviary", settings);
    PlaceHeroStanding(10, 13);
    const int8_t health = HERO.health;
    EXPECT_TRUE(StepUntil(0, [health] { return HERO.health < health; }, 300));
    const SpriteVT* book = FirstPest(kBook);
    ASSERT_NE(book, nullptr);
}

TEST_F(Aviary, ARecordedVisitPlaysBackWithTheSameHashes) {
    const std::string file(DTV_SAMPLE_DATA_DIR "/scenario-aviary.ru3replay");
    GameHarness::Settings settings;
    settings.lives = 9;
    settings.skill = 3;
    const auto walk = [](int step) { return ScriptedStep{step < 150 ? 0u : step < 260 ? kStepRight : 0u, 0}; };
    const std::vector<StepHashes> recorded = game.Record(file, "Aviary", 400, walk, settings);
    ASSERT_EQ(recorded.size(), 400u);
    ASSERT_TRUE(PlaysAsRecorded(recorded, game.Play(file, settings)));
}

}  // namespace
