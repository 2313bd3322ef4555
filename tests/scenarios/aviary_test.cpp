// "Aviary": the timed bat takes off on its step and flies after the hero,
// and killed it lies 30 steps and is gone; the vulture glides in and
// perches, dives at the hero through its loop and perches again, and shot
// it falls, splats and comes back after its delay; the crow looks about,
// hops, turns to the viewer, takes off with its call and lands, and shot it
// tumbles and splats; bottles wobble off their shelf, tumble and break into
// glass on the walkway or on the hero's head; a book falls on the hero
// under the shelf, and casts a shadow once he has roused it, none while it
// rests there; the pod he walks up to poisons him with its gas.
// "Invaders": the last vulture shot down opens the secret, once. The room
// lies between "Belfry" and "Invaders". A recorded visit plays back
// with the same hashes every step.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/call_trace.h"
#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/pools.h"
#include "game/enemies/hit_reactions.h"
#include "game/enemies/pest_kinds.h"
#include "game/enemies/pests/pest_roles.h"
#include "scenarios/build_pixels.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"
#include "support/scratch_folder.h"
#include "support/playback_match.h"

namespace {

constexpr int kBatTakeOff = 30;  // two seconds of game steps
constexpr int kBatLiesDead = 30;
constexpr int8_t kWeaponHit = 5;

SpriteVT* FirstPest(int8_t kind) {
    for (uint32_t i = 0; i < PEST.Size(); i++)
        if (PEST[i].base.on && pest::Kind(PEST[i]) == kind) return &PEST[i];
    return nullptr;
}

SpriteVT* FirstCrow() {
    for (uint32_t i = 0; i < CROW.Size(); i++)
        if (CROW[i].base.on) return &CROW[i];
    return nullptr;
}

GameHarness::Settings Advanced() {
    GameHarness::Settings settings;
    settings.lives = 9;
    settings.skill = 3;
    return settings;
}

struct Seen {
    int batTakeOffStep = -1;
    bool batNearer = false;
    bool vulturePerched = false, vultureDived = false, vulturePerchedAgain = false;
    bool bottleTumbled = false, bottleBroke = false;
    bool crowLooked = false, crowHopped = false, crowFaced = false, crowFlew = false, crowLanded = false;
};

class Aviary : public SteppedScenario {
protected:
    void Watch(int step, Seen& seen) {
        if (const SpriteVT* bat = FirstPest(kBatPest)) {
            const int distance = std::abs(CentreH(bat->base.rect) - CentreH(HERO.base.rect)) +
                                 std::abs(CentreV(bat->base.rect) - CentreV(HERO.base.rect));
            if (bat->base.action == action::batflap && seen.batTakeOffStep < 0) {
                seen.batTakeOffStep = step;
                batStartDistance = distance;
            }
            if (seen.batTakeOffStep >= 0 && distance < batStartDistance - 64) seen.batNearer = true;
        }
        if (const SpriteVT* v = FirstPest(kVulturePest)) {
            if (v->base.action == action::vultflap) {
                if (seen.vultureDived) seen.vulturePerchedAgain = true;
                seen.vulturePerched = true;
            }
            if (seen.vulturePerched && v->base.action == action::vultdive && v->base.step == 2)
                seen.vultureDived = true;
        }
        const SpriteVT* bottle = FirstPest(kBottlePest);
        if (bottle && bottle->base.action == action::bottle) seen.bottleTumbled = true;
        if (seen.bottleTumbled && !bottle) seen.bottleBroke = true;
        if (const SpriteVT* crow = FirstCrow()) {
            const int16_t action = crow->base.action;
            if (action == action::crowsit && crowAction == action::crowsit && crow->base.step != crowStep)
                seen.crowLooked = true;
            crowAction = action;
            crowStep = crow->base.step;
            if (action == action::crowsit && crow->speedV < 0) seen.crowHopped = true;
            if (action == action::crowface) seen.crowFaced = true;
            if (action == action::crowfly) seen.crowFlew = true;
            if (seen.crowFlew && action == action::crowsit) seen.crowLanded = true;
        }
    }

    int batStartDistance = 0;
    int16_t crowAction = 0;
    int8_t crowStep = 0;
};

TEST_F(Aviary, TheFlyersAndFallersGoTheirWaysAroundTheIdleHero) {
    game.OpenLevel("Aviary", Advanced());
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
    EXPECT_TRUE(seen.crowHopped);
    EXPECT_TRUE(seen.crowFaced);
    EXPECT_TRUE(seen.crowFlew);
    EXPECT_TRUE(seen.crowLanded);
}

TEST_F(Aviary, ShotFlyersFallAndGoTheVultureComingBackAfterItsDelay) {
    game.OpenLevel("Aviary", Advanced());
    ASSERT_TRUE(StepUntil(0, [] {
        const SpriteVT* v = FirstPest(kVulturePest);
        return v && v->base.action == action::vultflap;
    }));
    SpriteVT* vulture = FirstPest(kVulturePest);
    pestNum = int8_t(vulture - &PEST[0]);
    HitPest(kWeaponHit);
    EXPECT_EQ(vulture->base.action, action::vultfall);
    EXPECT_TRUE(StepUntil(0, [vulture] { return vulture->base.action == action::vultsplat; }, 60));
    EXPECT_TRUE(StepUntil(0, [vulture] { return vulture->base.action == -1; }, 60)) << "waiting to come back";
    EXPECT_TRUE(StepUntil(0, [vulture] { return vulture->base.action == action::vultdive; }, 200))
        << "back after its delay";

    SpriteVT* bat = FirstPest(kBatPest);
    ASSERT_NE(bat, nullptr);
    pestNum = int8_t(bat - &PEST[0]);
    HitPest(kWeaponHit);
    ASSERT_TRUE(StepUntil(0, [bat] { return bat->base.action == action::batdead; }, 60));
    for (int step = 1; step <= kBatLiesDead; step++) {
        game.Step(0);
        ASSERT_TRUE(bat->base.on && bat->base.action == action::batdead) << "lies dead, step " << step;
    }
    game.Step(0);
    EXPECT_FALSE(bat->base.on) << "gone once its 30 steps are out";

    SpriteVT* crow = FirstCrow();
    ASSERT_NE(crow, nullptr);
    crowNum = int8_t(crow - &CROW[0]);
    HitCrow(kWeaponHit);
    EXPECT_EQ(crow->base.action, action::crowfall);
    EXPECT_TRUE(StepUntil(0, [crow] { return crow->base.action == action::crowsplat; }, 60));
    EXPECT_TRUE(StepUntil(0, [crow] { return !crow->base.on; }, 60));
}

TEST_F(Aviary, WhatFallsOnTheHeroHurtsHim) {
    // A book on his helmet costs him 5 health.
    game.OpenLevel("Aviary", Advanced());
    heroFILE.armor[0] = 1;  // the helmet
    PlaceHeroStanding(10, 13);
    int8_t health = HERO.health;
    EXPECT_TRUE(StepUntil(0, [&health] { return HERO.health != health; }, 300));
    EXPECT_EQ(HERO.health, health - 5);

    // A bottle breaks on his head, and the blow hurts him.
    game.OpenLevel("Aviary", Advanced());
    PlaceHeroStanding(19, 13);
    const auto fallingBottles = [] {
        std::vector<const SpriteVT*> bottles;
        for (uint32_t i = 0; i < PEST.Size(); i++)
            if (PEST[i].base.on && pest::Kind(PEST[i]) == kBottlePest &&
                PEST[i].base.action == action::bottle)
                bottles.push_back(&PEST[i]);
        return bottles;
    };
    bool broken = false;
    for (int step = 0; step < 300 && !broken; step++) {
        const std::vector<const SpriteVT*> falling = fallingBottles();
        health = HERO.health;
        game.Step(0);
        broken = std::any_of(falling.begin(), falling.end(), [](const SpriteVT* b) { return !b->base.on; });
    }
    ASSERT_TRUE(broken);
    EXPECT_LT(HERO.health, health) << "broken on his head";
}

// He walks in under the shelf: its books cast no shadow while they rest
// there; the one he rouses casts one as it falls and where it lands.
TEST_F(Aviary, ABookTheHeroRousesCastsAShadowNoneWhileItRests) {
    constexpr int8_t kFalling = 2, kLanded = 3;
    game.OpenLevel("Aviary", Advanced());
    game.Step(0);
    SpriteVT* resting = FirstPest(kBookPest);
    ASSERT_NE(resting, nullptr);
    EXPECT_FALSE(CastsAShadow(*resting)) << "resting on its shelf";
    ASSERT_TRUE(StepUntil(kStepRight, [resting] { return RectsOverlap(HERO.base.rect, pest::Extra(*resting)); }));
    SpriteVT* roused = nullptr;
    ASSERT_TRUE(StepUntil(0, [&roused] {
        for (uint32_t i = 0; i < PEST.Size(); i++)
            if (PEST[i].base.on && pest::Kind(PEST[i]) == kBookPest && PEST[i].base.step == kFalling)
                roused = &PEST[i];
        return roused != nullptr;
    }, 300));
    EXPECT_TRUE(CastsAShadow(*roused)) << "falling";
    ASSERT_TRUE(StepUntil(0, [roused] { return roused->base.step == kLanded; }, 100));
    EXPECT_TRUE(CastsAShadow(*roused)) << "landed";
}

TEST_F(Aviary, ThePodHeWalksUpToPoisonsHim) {
    game.OpenLevel("Aviary", Advanced());
    PlaceHeroStanding(18, 13);
    ASSERT_TRUE(StepUntil(0, [] { return FirstPest(kPodPest) != nullptr; }, 10));
    const SpriteVT* pod = FirstPest(kPodPest);
    EXPECT_TRUE(StepUntil(kStepRight, [] { return HERO.poisonState != 0; }, 60));
    EXPECT_TRUE(StepUntil(0, [pod] { return pod->base.step == 5; }, 5)) << "open";
}

TEST_F(Aviary, ARecordedVisitPlaysBackWithTheSameHashes) {
    const std::string file(ScratchPath("scenario-aviary.ru3replay"));
    const auto walk = [](int step) { return ScriptedStep{step < 150 ? 0u : step < 260 ? kStepRight : 0u, 0}; };
    const std::vector<StepHashes> recorded = game.Record(file, "Aviary", 400, walk, Advanced());
    ASSERT_EQ(recorded.size(), 400u);
    ASSERT_TRUE(PlaysAsRecorded(recorded, game.Play(file, Advanced())));
}

TEST_F(Aviary, LiesBetweenBelfryAndInvaders) {
    for (const auto& [from, feetRow] : {std::pair{"Belfry", 10}, {"Invaders", 13}}) {
        game.OpenLevel(from, Advanced());
        PlaceHeroStanding(27, feetRow);
        EXPECT_TRUE(StepUntil(kStepRight, [] { return IsLevel("Aviary"); }, 100)) << "from " << from;
    }
}

class InvadersRoom : public SteppedScenario {};

TEST_F(InvadersRoom, TheLastVultureShotDownOpensTheSecretOnce) {
    game.OpenLevel("Invaders", Advanced());
    const auto flying = [] {
        std::vector<int8_t> vultures;
        for (uint32_t i = 0; i < PEST.Size(); i++)
            if (PEST[i].base.on && pest::Kind(PEST[i]) == kVulturePest &&
                PEST[i].base.action == action::vultflap)
                vultures.push_back(int8_t(i));
        return vultures;
    };
    ASSERT_TRUE(StepUntil(0, [&flying] { return flying().size() == 2; }));
    const std::vector<int8_t> vultures = flying();
    const auto secrets = [] {
        const std::vector<std::string>& log = CallTraceLog();
        return std::count(log.begin(), log.end(), std::string("DoSwitchAction 0"));
    };
    SetCallTraceOn(true);
    pestNum = vultures[0];
    HitPest(kWeaponHit);
    StepUntil(0, [] { return false; }, 30);
    EXPECT_EQ(secrets(), 0) << "one vulture is left";
    pestNum = vultures[1];
    HitPest(kWeaponHit);
    StepUntil(0, [] { return false; }, 200);
    EXPECT_EQ(secrets(), 1);
    SetCallTraceOn(false);
    EXPECT_FALSE(PEST[uint32_t(vultures[0])].base.on) << "in this room a vulture never comes back";
}

}  // namespace
