// Blows on the enemies: which family a projectile strikes first, what
// blasts and swings strike together, the calls that end at once, the
// henchmen's damage and knock-down, the tentacle's defeat and the black
// knight's burning face.
#include <gtest/gtest.h>

#include "engine/sound/music.h"
#include "game/core/lookup_tables.h"
#include "game/core/sound_objects.h"
#include "game/enemies/enemy_hits.h"
#include "game/enemies/enemy_roles.h"
#include "game/enemies/henchmen/henchman_roles.h"
#include "game/enemies/hits_fixture.h"
#include "game/enemies/pest_kinds.h"
#include "support/kept_value.h"

namespace {

class EnemyHits : public HitsInPlay {
protected:
    Rect area{200, 200, 232, 232};
    const Rect kUnder{208, 208, 224, 224};  // met by area
};

TEST_F(EnemyHits, AProjectileStrikesTheFirstFamilyAndItsHighestSlotABlastStrikesAll) {
    for (const uint8_t hitAll : {0, 1}) {
        SCOPED_TRACE(int(hitAll));
        TearDown();
        SetUp();
        SpriteVT& lowRat = Put(PEST[3], kUnder, action::splat, kRatPest);
        SpriteVT& highRat = Put(PEST[30], kUnder, action::splat, kSnakePest);
        SpriteVT& mutant = Put(MUTANT[7], kUnder, action::mutwalk);
        EXPECT_TRUE(HitEnemies(&ROCK[0], &area, hitAll ? kBlastHit : kRockHit, hitAll));
        EXPECT_EQ(highRat.byteP, 0);
        EXPECT_EQ(lowRat.byteP, hitAll ? 0 : 1);
        EXPECT_EQ(enemy::Alive(mutant), hitAll ? 0 : 1);
        EXPECT_EQ(pestNum, hitAll ? -1 : 30) << "an early return leaves the cursor on the slot hit";
    }
    // Nothing under the rectangle: no hit.
    area = Rect{0, 0, 8, 8};
    EXPECT_FALSE(HitEnemies(&ROCK[0], &area, kRockHit, 0));
}

TEST_F(EnemyHits, AStonedBucketEndsTheCallAtOnce) {
    const std::tuple<int8_t, bool, bool> kCases[] = {
        {kStoneballHit, false, true}, {kRockHit, false, true}, {kBlastHit, true, false}};
    for (const auto& [kind, answer, bucketStays] : kCases) {
        SCOPED_TRACE(int(kind));
        TearDown();
        SetUp();
        SpriteVT& bucket = Put(ENEMY[15], kUnder, action::buckethop);
        enemy::Alive(bucket) = 0;
        bucket.lookup = stoneTABLE;
        SpriteVT& mutant = Put(MUTANT[0], kUnder, action::mutwalk);
        EXPECT_EQ(HitEnemies(nullptr, &area, kind, 1), answer);
        EXPECT_EQ(bucket.base.on != 0, bucketStays);
        EXPECT_EQ(enemy::Alive(mutant), 1) << "later families are not struck";
    }
}

TEST_F(EnemyHits, TheHerosWeaponWearsAHenchmanDownAndKnocksHimOver) {
    Henchman& hench = Put(HENCH[1], kUnder, action::s_henchstand, 2);
    hench.health = 100;
    hench.posH = 216;
    const std::tuple<int8_t, int8_t, int16_t> kBlows[] = {
        {75, 10, action::s_henchstand},   // (100 - 75) / 3 = 8, raised to 10
        {50, 16, action::s_henchhit2},    // at 62 - 12 x 1 or less: down, and straight into the second hit
        {25, 20, action::s_henchhit2},    // 25 capped at 20
    };
    for (const auto& [health, recovery, pose] : kBlows) {
        SCOPED_TRACE(health);
        if (hench.base.action == action::s_henchhit2) StartAction(hench, action::s_henchstand);
        EXPECT_FALSE(HitEnemies(nullptr, &area, kWeaponHit, 1)) << "a weapon hit is not counted";
        EXPECT_EQ(hench.health, health);
        EXPECT_EQ(henchman::FlagB(hench), recovery);
        EXPECT_EQ(hench.base.action, pose);
        EXPECT_EQ(HERO.animDir, -1) << "his swing is thrown back";
    }
    EXPECT_EQ(henchman::StateT(hench), 0) << "knocked down, no longer engaged";
    HitEnemies(nullptr, &area, kWeaponHit, 1);
    EXPECT_EQ(hench.health, 0);
    EXPECT_EQ(henchman::Alive(hench), 0) << "dead";
}

TEST_F(EnemyHits, StoneballsAndBlastsStopAtAHenchmanWithoutHarm) {
    for (const int8_t kind : {kStoneballHit, kBlastHit}) {
        Henchman& hench = Put(HENCH[0], kUnder, action::s_henchstand, 2);
        hench.health = 100;
        EXPECT_TRUE(HitEnemies(nullptr, &area, kind, 0));
        EXPECT_EQ(hench.health, 100);
        EXPECT_EQ(henchman::Alive(hench), 1);
    }
}

// The other music starts out not asked to play (a program started earlier
// in the process may have left it playing), and is left as found.
TEST_F(EnemyHits, TheTentacleSurvivesAtOnePointAndIsBeatenBelow) {
    const Kept<uint8_t> foundMusic(altMUSIC.active);
    altMUSIC.active = 0;
    Boss& tentacle = Put(BOSS[0], kUnder, action::tentacle);
    tentacle.health = 10;  // Beginner: 9 a blow
    EXPECT_FALSE(HitEnemies(nullptr, &area, kSwordHit, 1));
    EXPECT_EQ(tentacle.health, 1);
    EXPECT_EQ(tentacle.byteP, 1);
    EXPECT_EQ(tentacle.color.green, 40);
    EXPECT_EQ(altMUSIC.active, 0);
    HitEnemies(nullptr, &area, kSwordHit, 1);
    EXPECT_EQ(tentacle.health, 0);
    EXPECT_EQ(tentacle.byteP, 0);
    EXPECT_EQ(tentacle.color.red, 40);
    EXPECT_EQ(altMUSIC.active, 1) << "the other music takes over";
    // Beaten, it takes no more; a rock on a live one bounces and counts.
    HitEnemies(nullptr, &area, kSwordHit, 1);
    EXPECT_EQ(tentacle.health, 0);
}

TEST_F(EnemyHits, AFireballInTheBlackKnightsFaceBurnsItAndArmourTurnsTheRest) {
    SpriteVT& knight = Put(BKNIGHT, Rect{200, 200, 264, 232}, action::bkwalk);
    knight.byteQ = 1;  // engaged
    knight.health = 100;
    SpriteVT& fireball = Put(ROCK[2], Rect{204, 208, 212, 216}, action::fireball);
    rockNum = 2;
    Rect head = fireball.base.rect;
    EXPECT_TRUE(HitEnemies(&fireball, &head, kFireballHit, 0));
    EXPECT_EQ(knight.base.action, action::bkhit);
    EXPECT_EQ(knight.health, 95);
    EXPECT_EQ(knight.shortG, 1) << "fireballs taken";
    ASSERT_EQ(knight.attached, &SPEC[31]);
    EXPECT_EQ(SPEC[31].base.action, action::fireface);
    EXPECT_EQ(fireball.base.action, action::splat) << "it bursts on his face";
    EXPECT_EQ(fireball.lookup, fireTABLE);
    // Lower down a fireball bounces off his armour; a stoneball in the face
    // turns him to stone for 90 steps.
    Rect body{240, 208, 248, 216};
    EXPECT_TRUE(HitEnemies(&fireball, &body, kFireballHit, 0));
    EXPECT_EQ(knight.health, 95);
    StartAction(knight, action::bkwalk);
    EXPECT_TRUE(HitEnemies(&fireball, &head, kStoneballHit, 0));
    EXPECT_EQ(knight.lookup, stoneTABLE);
    EXPECT_EQ(knight.shortD, 90);
}

TEST_F(EnemyHits, WeaponsBreakStonedBucketsBlastsBurstBarrelsAndBoltsPassBuckets) {
    SpriteVT& bucket = Put(ENEMY[15], kUnder, action::buckethop);
    EXPECT_FALSE(HitEnemies(nullptr, &area, kBoltHit, 0));
    EXPECT_EQ(bucket.base.on, 1);
    EXPECT_TRUE(HitEnemies(nullptr, &area, kRockHit, 0));
    EXPECT_EQ(bucket.level, 48) << "a rock makes it glow";
    EXPECT_TRUE(HitEnemies(nullptr, &area, kWeaponHit, 0));
    EXPECT_EQ(bucket.base.on, 0) << "smashed";
    SpriteVT& barrel = Put(BOULD[7], kUnder, action::barrel);
    barrel.speedH = 4;
    EXPECT_TRUE(HitEnemies(nullptr, &area, kBlastHit, 1));
    EXPECT_EQ(barrel.base.action, action::barrsplat);
    EXPECT_EQ(barrel.speedH, 0);
}

}  // namespace
