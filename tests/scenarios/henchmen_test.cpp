// The henchmen at work in the sample castle: in "Quarry" the rock thrower
// hurls boulders at his cooldown and the brewery henchman barrels, and the
// brewery henchman takes up the mace beside him when the hero comes near
// and swings it; in "Kitchen" the cook throws a knife every 51 ticks that
// flies off and kills the hero in its way; in "Barracks" the whip henchman
// lashes the hero near him and the shovel henchman wakes, watches and arms
// himself. The sword fells the whip henchman, whose body the hero can stand
// on; a weight dropped on the rock thrower kills him and lets his boulder
// fall. Recorded games of these play back with the same hashes every step.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/henchmen/henchman.h"
#include "game/enemies/henchmen/henchman_roles.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_roles.h"
#include "game/objects/traps.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"
#include "scenarios/sounds_given.h"
#include "scenarios/strike.h"
#include "support/scratch_folder.h"
#include "support/playback_match.h"

namespace {

// The Quarry's floor (the hero's feet on row 13) and its ledge high on the
// right, out of the way of the throws.
constexpr int kFloorRow = 13, kLedgeColumn = 26, kLedgeRow = 8;

// The live henchman of the kind; none when there is none.
Henchman* HenchOfKind(int8_t kind) {
    for (uint32_t i = 0; i < HENCH.Size(); i++)
        if (HENCH[i].base.on && henchman::Kind(HENCH[i]) == kind) return &HENCH[i];
    return nullptr;
}

// The steps at which each throw began (his cooldown set as he bends over
// his pile) and the objects he let fly.
struct Throws {
    std::vector<int> starts;
    std::vector<int16_t> objects;
    int16_t cooldown = 0;
    const SpriteVT* carried = nullptr;

    void Watch(const Henchman& hench, int step) {
        if (henchman::CountJ(hench) > cooldown) starts.push_back(step);
        cooldown = henchman::CountJ(hench);
        if (carried && !hench.attached) objects.push_back(carried->base.action);
        carried = hench.attached;
    }
};

class Henchmen : public SteppedScenario {
protected:
    // The Kitchen with lives to spare: its cook.
    Henchman* OpenKitchen() {
        GameHarness::Settings settings;
        settings.lives = 9;
        game.OpenLevel("Kitchen", settings);
        return HenchOfKind(kCookHench);
    }
};

TEST_F(Henchmen, TheQuarrysThrowersHurlTheirPilesObjectsAtTheirCooldowns) {
    GameHarness::Settings settings;  // skill 1
    settings.lives = 9;
    settings.prepare = [] { PlaceHeroStanding(kLedgeColumn, kLedgeRow); };  // out of the throws' way
    game.OpenLevel("Quarry", settings);
    Henchman* rock = HenchOfKind(kRockHench);
    Henchman* brewery = HenchOfKind(kBreweryHench);
    ASSERT_NE(rock, nullptr);
    ASSERT_NE(brewery, nullptr);
    Throws rockThrows, breweryThrows;
    for (int step = 0; step < 320; step++) {
        game.Step(0);
        rockThrows.Watch(*rock, step);
        breweryThrows.Watch(*brewery, step);
    }
    ASSERT_GE(rockThrows.starts.size(), 3u);
    for (size_t i = 1; i < rockThrows.starts.size(); i++) {
        const int gap = rockThrows.starts[i] - rockThrows.starts[i - 1];
        EXPECT_GE(gap, 49) << "his cooldown at skill 1";
        EXPECT_LE(gap, 79) << "the cooldown and the tick that waits for it";
    }
    for (int16_t object : rockThrows.objects) EXPECT_EQ(object, action::boulder);
    ASSERT_GE(breweryThrows.starts.size(), 2u);
    for (size_t i = 1; i < breweryThrows.starts.size(); i++)
        EXPECT_LE(std::abs(breweryThrows.starts[i] - breweryThrows.starts[i - 1] - 97), 1) << "no draw at skill 1";
    for (int16_t object : breweryThrows.objects) EXPECT_EQ(object, action::barrel);
}

// The hero stands on the mace's side, near enough before the first barrel
// flies.
TEST_F(Henchmen, TheBreweryHenchmanTakesUpTheMaceWhenTheHeroComesNearAndSwings) {
    GameHarness::Settings settings;
    settings.lives = 9;
    settings.prepare = [] { PlaceHeroStanding(17, kFloorRow); };
    game.OpenLevel("Quarry", settings);
    Henchman* brewery = HenchOfKind(kBreweryHench);
    ASSERT_NE(brewery, nullptr);
    bool told = false, grabbed = false, swung = false;
    const Weapon* taken = nullptr;
    for (int step = 0; step < 100 && !swung; step++) {
        game.Step(0);
        told |= brewery->base.nextAction == action::b_henchgrab;
        grabbed |= brewery->base.action == action::b_henchgrab;
        if (brewery->weapon) taken = brewery->weapon;
        swung |= brewery->base.action == action::b_henchswing && brewery->base.step == 4;
    }
    EXPECT_TRUE(told);
    EXPECT_TRUE(grabbed);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->base.action, action::mace);
    EXPECT_TRUE(swung);
    EXPECT_EQ(henchman::Alive(*brewery), 1) << "armed, he can be hit";
}

TEST_F(Henchmen, TheCookThrowsAKnifeEvery51Ticks) {
    Henchman* cook = OpenKitchen();
    ASSERT_NE(cook, nullptr);
    std::vector<int> releases;
    Weapon* held = nullptr;
    for (int step = 0; step < 170; step++) {
        game.Step(0);
        if (held && !cook->weapon) {
            releases.push_back(step);
            EXPECT_EQ(held->speedH, 16 * cook->facing);
            held->base.on = 0;  // out of the room before it reaches the hero
        }
        held = cook->weapon;
    }
    ASSERT_GE(releases.size(), 3u);
    for (size_t i = 1; i < releases.size(); i++) EXPECT_EQ(releases[i] - releases[i - 1], 51);
}

// The released knife flies off the way he faces at 16 pixels a step,
// turning as it goes, and kills the hero standing in its way.
TEST_F(Henchmen, TheCooksKnifeFliesOffTheWayHeFacesAndKillsTheHeroInItsWay) {
    Henchman* cook = OpenKitchen();
    ASSERT_NE(cook, nullptr);
    Weapon* knife = nullptr;
    ASSERT_TRUE(StepUntil(0, [&] { return knife && !cook->weapon; }, 60, [&] {
        if (cook->weapon) knife = cook->weapon;
    })) << "a knife is thrown";
    const int16_t from = CentreH(knife->base.rect);
    for (int step = 0; step < 2; step++) game.Step(0);
    EXPECT_EQ(CentreH(knife->base.rect) - from, 2 * 16 * cook->facing) << "it flies";
    EXPECT_NE(knife->base.turns, 0) << "and turns";
    EXPECT_TRUE(StepUntil(0, [] { return HERO.health == 0; }, 30)) << "it kills the hero";
}

// The Barracks' guards and their arrows kept out of a walk that watches the
// whip henchman alone.
void StandDownTheGuards() {
    for (uint32_t i = 0; i < GUARD.Size(); i++) GUARD[i].base.on = 0;
    for (uint32_t i = 0; i < ARROW.Size(); i++) ARROW[i].base.on = 0;
}

// The hero standing with his centre at h and his feet at v.
void PlaceHeroFeetAt(int16_t h, int16_t v) {
    PlaceHeroStanding(h / 32, kFloorRow);
    OffsetSprite(HERO, int16_t(h - CentreH(HERO.base.rect)), int16_t(v - HERO.base.rect.bottom));
    HERO.oldRect = HERO.base.rect;
}

// The hero set down between the whip henchman and the shovel henchman,
// the guards stood down (walking in from the left, their arrows kill him
// before the view ever reaches the shovel henchman): the whip henchman
// turns on him and lashes, and the shovel henchman wakes, watches him and
// takes up the shovel at his feet.
TEST_F(Henchmen, InTheBarracksTheWhipLashesTheHeroAndTheShovelHenchmanArmsHimself) {
    GameHarness::Settings settings;
    settings.lives = 9;  // the lashes kill him: he comes back in
    settings.prepare = [] { PlaceHeroStanding(17, kFloorRow); };
    game.OpenLevel("Barracks", settings);
    bool lashedAtHero = false, woken = false, armed = false;
    StepUntil(0, [&] { return lashedAtHero && armed; }, 600, [&] {
        StandDownTheGuards();
        const Henchman* whip = HenchOfKind(kWhipHench);
        const Henchman* shovel = HenchOfKind(kShovelHench);
        if (whip && whip->base.action == action::henchwhip && whip->facing == -1) lashedAtHero = true;
        if (shovel && shovel->base.nextAction == action::s_henchlook) woken = true;
        if (shovel && henchman::Alive(*shovel) && shovel->weapon) armed = true;
    });
    EXPECT_TRUE(lashedAtHero) << "the hero is nearer than the slaves' place";
    EXPECT_TRUE(woken);
    EXPECT_TRUE(armed);
}

// The hero with a mace in his hand, the guards and the whip henchman stood
// down, waits on the shovel's side of the shovel henchman until he has
// armed himself; then, set down with his body against the henchman's and
// holding the action key, he blocks. The blow that would have cost him 20
// meets the mace: it costs him 2, sounds as a weapon dropped, and the
// henchman recoils into his block pose holding it 5 ticks, the mace still
// in the hero's hand.
TEST_F(Henchmen, TheHerosBlockMeetsTheShovelHenchmansBlow) {
    const auto standDown = [] {
        StandDownTheGuards();
        if (Henchman* whip = HenchOfKind(kWhipHench)) whip->base.on = 0;
    };
    GameHarness::Settings settings;
    settings.lives = 9;
    settings.prepare = [] {
        PlaceHeroStanding(22, kFloorRow);
        ArmHero(action::mace);
    };
    game.OpenLevel("Barracks", settings);
    Weapon* mace = HERO.HasWeapon(0);
    ASSERT_TRUE(mace && mace->base.action == action::mace);
    Henchman* shovel = nullptr;
    const auto swinging = [&] {
        shovel = HenchOfKind(kShovelHench);
        return shovel && henchman::Alive(*shovel) && shovel->base.action == action::s_henchswing;
    };
    ASSERT_TRUE(StepUntil(0, swinging, 300, standDown)) << "he arms himself with the shovel and fights";

    PlaceHeroFeetAt(int16_t(shovel->realRect.left - (HERO.realRect.right - CentreH(HERO.realRect))),
                    int16_t(kFloorRow * 32));
    SoundsGiven sounds;
    int8_t health = HERO.health;
    bool blocked = false, rang = false, hitPose = false;
    for (int step = 0; step < 120 && !blocked; step++) {
        health = HERO.health;
        game.Step(kStepAction);
        standDown();
        blocked = shovel->base.action == action::s_henchblock;
        rang = sounds.Given(weapdropSND[0]);
        hitPose |= HERO.base.action == act::weaphit;
    }
    ASSERT_TRUE(blocked) << "his blow met the mace";
    EXPECT_EQ(HERO.base.action, act::weapblock);
    EXPECT_FALSE(hitPose) << "no blow reached him";
    EXPECT_EQ(HERO.health, health - 2);
    EXPECT_TRUE(rang) << "a weapon dropped";
    EXPECT_EQ(shovel->base.actionCount, 5) << "he holds the block pose";
    EXPECT_EQ(henchman::TimerG(*shovel), 3) << "and pauses after this blow";
    EXPECT_EQ(HERO.HasWeapon(0), mace);
}

TEST_F(Henchmen, TheSwordFellsTheWhipHenchmanWhoseBodyTheHeroCanStandOn) {
    GameHarness::Settings settings;
    settings.lives = 9;
    settings.prepare = [] { PlaceHeroStanding(25, kFloorRow); };
    game.OpenLevel("Barracks", settings);
    StandDownTheGuards();
    Henchman* whip = HenchOfKind(kWhipHench);
    ASSERT_NE(whip, nullptr);
    ASSERT_TRUE(Strike(*whip, kSwordHit));
    EXPECT_EQ(henchman::Alive(*whip), 0) << "dead";
    EXPECT_EQ(whip->base.action, action::henchfall);
    StepUntil(0, [] { return false; }, 30, StandDownTheGuards);
    ASSERT_TRUE(whip->base.on) << "his body lies where he fell";
    const Rect body = whip->bodyRect;
    EXPECT_EQ(body.bottom, kFloorRow * 32);
    EXPECT_EQ(body.bottom - body.top, 8);

    // Set down on the body he stays on it; beside it he drops to the floor.
    for (const bool onBody : {true, false}) {
        SCOPED_TRACE(onBody);
        PlaceHeroFeetAt(int16_t(onBody ? CentreH(body) : body.right + 48), body.top);
        StepUntil(0, [] { return false; }, 30, StandDownTheGuards);
        EXPECT_EQ(HERO.base.rect.bottom, onBody ? body.top : body.bottom);
        EXPECT_TRUE(hero::Alive(HERO)) << "unhurt";
    }
}

// A weight let go over the rock thrower's head while he lifts a boulder.
TEST_F(Henchmen, AWeightDroppedOnTheRockThrowerKillsHimAndHisBoulderFalls) {
    GameHarness::Settings settings;
    settings.lives = 9;
    settings.prepare = [] { PlaceHeroStanding(kLedgeColumn, kLedgeRow); };
    game.OpenLevel("Quarry", settings);
    Henchman* rock = HenchOfKind(kRockHench);
    ASSERT_NE(rock, nullptr);
    ASSERT_TRUE(StepUntil(0, [&] { return rock->attached != nullptr; }, 100)) << "he lifts a boulder";
    SpriteVT* boulder = rock->attached;
    const Rect& him = rock->realRect;
    DropWeight(mainLEVEL.GetPieceNumber(CentreH(him), him.top), 0);
    ASSERT_TRUE(StepUntil(
        0, [&] { return !henchman::Alive(*rock); }, 10))
        << "the weight kills him";
    EXPECT_EQ(rock->base.action, action::henchfall);
    EXPECT_EQ(rock->attached, nullptr) << "he lets the boulder go";
    ASSERT_TRUE(boulder->base.on);
    EXPECT_EQ(boulder->base.action, action::boulder);
    EXPECT_EQ(std::abs(boulder->speedH), 1024) << "let fall, four pixels a step, not thrown";
    game.Step(0);
    EXPECT_TRUE(boulder->base.on) << "it goes on by itself";
}

TEST_F(Henchmen, RecordedGamesWithTheHenchmenPlayBackWithTheSameHashes) {
    for (const char* room : {"Quarry", "Kitchen", "Barracks"}) {
        SCOPED_TRACE(room);
        const std::string file = ScratchPath("scenario-henchmen.ru3replay");
        GameHarness::Settings settings;
        settings.lives = 9;
        const auto walk = [](int step) { return ScriptedStep{step < 150 ? kStepRight : 0u, 0}; };
        const std::vector<StepHashes> recorded = game.Record(file, room, 300, walk, settings);
        ASSERT_EQ(recorded.size(), 300u);
        ASSERT_TRUE(PlaysAsRecorded(recorded, game.Play(file, settings)));
    }
}

}  // namespace
