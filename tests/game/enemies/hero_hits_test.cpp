// The hero's hit tests: each hazard of the room touching him, what keeps
// all of them off for a step, the swinging blade's early end, the armour's
// saves while its status animation runs, and the timers they leave.
#include <gtest/gtest.h>

#include <functional>

#include "game/enemies/hero_hits.h"
#include "game/enemies/hits_fixture.h"
#include "game/hero/hero_roles.h"

namespace {

class HeroHitTests : public HitsInPlay {};

// `put` runs after SetUp and captures nothing, because the table exists before there is a fixture
// object. That is why the entries go through the static members of HitsInPlay.
struct Hazard {
    const char* name;
    std::function<void()> put;
};

// One of each hazard that hurts an unarmoured hero on its own; each is on
// and touching him.
const Hazard kHazards[] = {
    {"spiked wall", [] { HitsInPlay::Put(BARRIER, HitsInPlay::OnHero(), action::spikewall); }},
    {"black knight", [] { HitsInPlay::Put(BKNIGHT, HitsInPlay::OnHero(), action::bkwalk); }},
    {"mug", [] { HitsInPlay::Put(MUG[3], HitsInPlay::OnHero(), action::bkwalk); }},
    {"black knight's knife", [] { HitsInPlay::Put(BOSSPOW[99], HitsInPlay::OnHero(), action::bkknife); }},
    {"flying cleaver",
     [] {
         Weapon& w = HitsInPlay::Put(WEAP[9], Rect{286, 96, 310, 124}, action::knife);
         w.byteT = 1;  // thrown: flying loose
     }},
    {"stalactite", [] { HitsInPlay::Put(STALAC[23], HitsInPlay::OnHero(), action::stalac); }},
    {"crow", [] { HitsInPlay::Put(CROW[15], HitsInPlay::OnHero(), action::crowfall); }},
    {"guard", [] { HitsInPlay::Put(GUARD[7], HitsInPlay::OnHero(), action::guardwalk); }},
    {"arrow", [] { HitsInPlay::Put(ARROW[0], HitsInPlay::OnHero(), action::arrow); }},
    {"mosquito", [] { HitsInPlay::Put(PEST[35], HitsInPlay::OnHero(), action::splat, 3); }},
    {"whip henchman", [] { HitsInPlay::Put(HENCH[1], HitsInPlay::OnHero(), action::henchwhip, 0); }},
    {"boulder", [] { HitsInPlay::Put(BOULD[7], HitsInPlay::OnHero(), action::barrel); }},
    {"hopping bucket", [] { HitsInPlay::Put(ENEMY[15], Rect{290, 100, 306, 124}, action::buckethop); }},
    {"walking broom", [] { HitsInPlay::Put(BROOM[11], Rect{290, 100, 306, 124}, action::broom); }},
    {"mutant", [] { HitsInPlay::Put(MUTANT[7], Rect{290, 100, 306, 124}, action::mutwalk); }},
    {"burning eye", [] { HitsInPlay::Put(EYE[1], Rect{286, 96, 310, 124}, action::burneye, 0); }},
    {"thrown rock", [] { HitsInPlay::Put(FIRE[15], HitsInPlay::OnHero(), action::rock); }},
    {"laser", [] { HitsInPlay::Put(LASER[0], HitsInPlay::OnHero(), action::laser); }},
    {"gears", [] { HitsInPlay::Put(TRAP[31], HitsInPlay::OnHero(), action::gears); }},
    {"storm cloud",
     [] {
         SpriteVT& c = HitsInPlay::Put(CLOUD[1], HitsInPlay::OnHero(), action::cloud);
         c.base.step = 1;
     }},
    {"warthog", [] { HitsInPlay::Put(BOSS[2], Rect{286, 96, 310, 124}, action::hogrun); }},
    {"tentacle", [] { HitsInPlay::Put(BOSS[0], HitsInPlay::OnHero(), action::tentacle); }},
};

TEST_F(HeroHitTests, EachHazardTouchingTheHeroHurtsHimAndOneAwayDoesNot) {
    for (const Hazard& hazard : kHazards) {
        SCOPED_TRACE(hazard.name);
        // Setting the room up afresh for each hazard keeps the last one, and the hurt it did, out
        // of the next case. The order is TearDown and then SetUp because the framework has already
        // set up once and will tear down once more at the end.
        TearDown();
        SetUp();
        hazard.put();
        HeroCheckHits();
        EXPECT_TRUE(HeroHurt());
    }
    TearDown();
    SetUp();
    // All the hazards are out together this time, and the hero is moved rather than them. Both his
    // frame rectangle and his hot rectangle have to move, or one of them would stay among the
    // hazards.
    for (const Hazard& hazard : kHazards) hazard.put();
    HERO.base.rect = HERO.realRect = Rect{276, 400, 320, 424};
    HeroCheckHits();
    EXPECT_FALSE(HeroHurt()) << "nothing reaches him 300 pixels away";
}

TEST_F(HeroHitTests, NothingIsTestedWhileTheHeroIsOutOfReach) {
    // Each entry changes one thing about a hero who is otherwise in reach of two hazards. The side
    // exit counts as pending once its level name has a length, so the entry writes a length of 1
    // and one letter.
    const std::pair<const char*, std::function<void()>> kOutOfReach[] = {
        {"chopper flight", [] { StartAction(HERO, action::flying); }},
        {"in water", [] { HERO.heroSunk = 1; }},
        {"empty hot rectangle", [] { HERO.realRect = Rect{}; }},
        {"off", [] { HERO.base.on = 0; }},
        {"cannot be hurt", [] { hero::Alive(HERO) = 0; }},
        {"shield charging", [] { HERO.heroByte5 = 1; }},
        {"side exit pending", [] { heroFILE.exitLevel[0] = 1, heroFILE.exitLevel[1] = 'X'; }},
    };
    for (const auto& [name, setState] : kOutOfReach) {
        SCOPED_TRACE(name);
        TearDown();
        SetUp();
        Put(TRAP[31], OnHero(), action::gears);
        Put(LASER[0], OnHero(), action::laser);
        setState();
        // Alive is read after the state is set, since one case makes it 0 itself. What must hold
        // is that the hit tests leave it as it was.
        const int8_t alive = hero::Alive(HERO);
        HeroCheckHits();
        EXPECT_EQ(HERO.health, 100);
        EXPECT_EQ(hero::Alive(HERO), alive);
        EXPECT_NE(HERO.base.action, action::shock);
    }
}

TEST_F(HeroHitTests, TheSwingingBladeKillsHighHangsLowAndEndsTheWalk) {
    for (const int16_t depth : {7, 8}) {
        SCOPED_TRACE(depth);
        TearDown();
        SetUp();
        swingBLADE.active = 1;
        swingBLADE.flag1 = 3;  // speed
        // The blade's rectangle is 22 pixels high and its lower edge reaches `depth` pixels below
        // the top of the hero. At 7 he just dies; at 8 he is also left hanging on the blade.
        swingBLADE.hitRect = Rect{int16_t(HERO.base.rect.top + depth - 22), 96, int16_t(HERO.base.rect.top + depth), 128};
        Put(TRAP[31], OnHero(), action::gears);  // tested after the blade
        HeroCheckHits();
        EXPECT_EQ(hero::Alive(HERO), 0);
        EXPECT_EQ(HERO.base.action == action::bladehang, depth == 8);
        EXPECT_EQ(TRAP[31].base.on, 1);
    }
    // A blade at rest does nothing: the gears behind it kill.
    swingBLADE.flag1 = 0;
    // The hero is revived by hand instead of through SetUp, so the gears and the blade of the last
    // round stay in place. His action and both rectangles are put back as well, because that round
    // ended with him hanging.
    hero::Alive(HERO) = 1;
    StartAction(HERO, action::stand);
    HERO.base.rect = HERO.realRect = kHeroRect;
    HeroCheckHits();
    EXPECT_EQ(hero::Alive(HERO), 0);
    // He dies again but does not hang, so it was not the blade that killed him.
    EXPECT_NE(HERO.base.action, action::bladehang);
}

TEST_F(HeroHitTests, BodyArmourStunsOnceAKnifeButAtEveryArrow) {
    heroFILE.armor[kBodyArmourPiece] = 1;
    Weapon& knife = Put(WEAP[9], Rect{286, 96, 310, 124}, action::knife);
    knife.byteT = 1;  // thrown
    HeroCheckHits();
    // The armour turns the knife into a loss of 30, from 100 to 70.
    EXPECT_EQ(HERO.health, 70);
    EXPECT_EQ(HERO.stunned, 0) << "an armour stun does not count as stunned";
    // The armour's flash runs: the same knife does nothing more.
    EXPECT_TRUE(statARMOR[kBodyArmourPiece].base.on);
    // Alive is set back to 1 so that the second pass meets a hero who can be hurt. Without that,
    // an unchanged 70 would say nothing about the armour's running animation.
    hero::Alive(HERO) = 1;
    HeroCheckHits();
    EXPECT_EQ(HERO.health, 70);
    // With the knife switched off, the next loss of 30, from 70 to 40, is the arrow's alone.
    knife.base.on = 0;
    // An arrow stuns through the running animation, and is gone.
    Put(ARROW[3], OnHero(), action::arrow);
    HeroCheckHits();
    EXPECT_EQ(HERO.health, 40);
    EXPECT_EQ(ARROW[3].base.on, 0);
}

TEST_F(HeroHitTests, AMugHurtsOnceInElevenStepsAndBouncesOff) {
    heroFILE.armor[kBodyArmourPiece] = 1;
    SpriteVT& mug = Put(MUG[0], OnHero(), action::bkwalk);
    mug.speedH = -6;
    mug.facing = -1;
    HeroCheckHits();
    // The mug costs 35 through the armour and starts the hit timer at 11.
    EXPECT_EQ(HERO.health, 65);
    EXPECT_EQ(HERO.timer, 11);
    EXPECT_EQ(mug.byte21, 1) << "bounced";
    // The bounce mark and Alive are both put back, so that neither of them explains why health
    // stays at 65.
    mug.byte21 = 0;
    hero::Alive(HERO) = 1;
    HeroCheckHits();
    EXPECT_EQ(HERO.health, 65) << "the hit timer runs";
}

TEST_F(HeroHitTests, GasPoisonsOnceAGasTimerAndTenHotFireParticlesBurn) {
    SpriteVT& gas = Put(BOSSPOW[50], OnHero(), action::smokecloud);
    // The gas must have an alpha of at least 4 and be no further than frame 5. The checks move one
    // value at a time: alpha 3 fails, alpha 4 on frame 6 fails, and alpha 4 on frame 5 poisons.
    gas.color.alpha = 3;
    HeroCheckHits();
    EXPECT_EQ(HERO.poisonState, 0) << "too faint";
    gas.color.alpha = 4;
    gas.base.step = 6;
    HeroCheckHits();
    EXPECT_EQ(HERO.poisonState, 0) << "past its frame 5";
    gas.base.step = 5;
    HeroCheckHits();
    EXPECT_EQ(HERO.poisonState, 2);
    EXPECT_EQ(HERO.hitDelay, 15);
    // Health is noted after the first dose, so whatever that dose cost does not matter; the second
    // pass must take nothing more while hitDelay runs from 15.
    const int8_t health = HERO.health;
    HeroCheckHits();
    EXPECT_EQ(HERO.health, health) << "the gas timer runs";
    gas.base.on = 0;

    // Burning takes ten particles of scale 50. The two cases that fail each miss by one, nine
    // particles in the first and scale 49 in the second, which pins both limits.
    for (const auto& [count, size, burns] : {std::tuple{9, 50, false}, {10, 49, false}, {10, 50, true}}) {
        SCOPED_TRACE(count);
        TearDown();
        SetUp();
        for (int i = 0; i < count; i++) Put(BOSSPOW[uint32_t(i)], OnHero(), action::dragfire).scale = size;
        HeroCheckHits();
        EXPECT_EQ(HERO.base.action == action::burn, burns);
    }
}

TEST_F(HeroHitTests, SpikesHurtOnlyAHeroComingDownOntoThemFromTheirThirdFrame) {
    const Rect spikes{300, 96, 320, 128};
    // The entry "third frame" changes nothing and is the case that hurts; the others each depart
    // from it in one respect. A foot one pixel lower still counts and two pixels does not.
    // Bouncing means the landing action with a jump to follow.
    const std::tuple<const char*, std::function<void()>, bool> kCases[] = {
        {"second frame", [] { TRAP[0].base.step = 1; }, false},
        {"third frame", [] {}, true},
        {"moving up", [] { HERO.speedV = -1; }, false},
        {"feet 2 below", [] { OffsetRect(&HERO.base.rect, 0, 2); }, false},
        {"feet 1 below", [] { OffsetRect(&HERO.base.rect, 0, 1); }, true},
        {"bouncing", [] {
             StartAction(HERO, action::land);
             HERO.base.nextAction = action::jump;
         }, false},
    };
    for (const auto& [name, setState, hurts] : kCases) {
        SCOPED_TRACE(name);
        TearDown();
        SetUp();
        Put(TRAP[0], spikes, action::spikes).base.step = 2;
        setState();
        // The states may have moved him or started another action, so his top is set again to keep
        // him 44 pixels tall over the feet he now has.
        HERO.base.rect.top = int16_t(HERO.base.rect.bottom - 44);
        HeroCheckHits();
        EXPECT_EQ(hero::Alive(HERO) == 0, hurts);
    }
    // The boots take 35 once an animation.
    TearDown();
    SetUp();
    // The boots turn a deadly landing into a loss of 35, from 100 to 65. The second pass costs
    // nothing, as the boots' status animation is still on.
    heroFILE.armor[kBootsPiece] = 1;
    Put(TRAP[0], spikes, action::spikes).base.step = 2;
    HeroCheckHits();
    EXPECT_EQ(HERO.health, 65);
    EXPECT_TRUE(statARMOR[kBootsPiece].base.on);
    HeroCheckHits();
    EXPECT_EQ(HERO.health, 65);
}

TEST_F(HeroHitTests, TheHelmetTurnsAFallingStalactiteIntoAKnockOnTheHead) {
    heroFILE.armor[kHelmetPiece] = 1;
    Put(STALAC[0], OnHero(), action::stalac);
    HeroCheckHits();
    // The helmet leaves him alive at a cost of 45. As Alive stays 1, the pass that follows needs
    // no revival to be a real test, and health stays at 55 while the helmet's animation runs.
    EXPECT_EQ(HERO.health, 55);
    EXPECT_EQ(hero::Alive(HERO), 1);
    EXPECT_TRUE(statARMOR[kHelmetPiece].base.on);
    HeroCheckHits();
    EXPECT_EQ(HERO.health, 55);
}

TEST_F(HeroHitTests, TheBigBirdStepsOnAndTurnsHarmlessButSparesTheShield) {
    Boss& bird = Put(BOSS[1], OnHero(), action::bigbird);
    bird.byteQ = 1;
    StartAction(HERO, action::shielduse);
    HeroCheckHits();
    // One touch moves the bird to frame 1 and clears byteQ, even though the hero behind his shield
    // survives.
    EXPECT_EQ(bird.base.step, 1);
    EXPECT_EQ(bird.byteQ, 0);
    EXPECT_EQ(hero::Alive(HERO), 1);
}

}  // namespace
