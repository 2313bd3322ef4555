// Statues: the turn to stone, the shake, the fall in slices, the landing by
// kind (shattering, bouncing, the hero's long fall) and the sideways drift.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/lookup_tables.h"
#include "game/enemies/enemies_in_play.h"
#include "game/enemies/enemy_roles.h"
#include "game/enemies/stoning.h"

namespace {

// Turns sprites to stone with HitEnemy_Stone, steps them with MoveEnemy_Stoned and reads their
// box, their speed and the pieces left in the SPEC pool. A new statue shakes first, counted down
// in enemy::Counter, so the tests of falling and drifting set that counter to 0. The hero goes
// through the same mover, but his test makes him a statue by setting his lookup table directly.
// The painted floor and the emptied SPEC pool are shared by the tests through SetUp.
constexpr int16_t kFloor = 480;  // the floor's top: row 15 of the level is solid

class Statues : public EnemiesInPlay {
protected:
    void SetUp() override {
        EnemiesInPlay::SetUp();
        for (int16_t column = 0; column < 32; column++) Paint(column, 15, 3, 255);
        // The tests compare this pointer with the sprites' lookups. It points into the fixture, so
        // TearDown has to clear it before the array is gone.
        stoneTABLE = stone;
        for (uint32_t i = 0; i < SPEC.Size(); i++) SPEC[i].Reset(), SPEC[i].base.on = 0;
    }
    void TearDown() override {
        stoneTABLE = nullptr;
        EnemiesInPlay::TearDown();
    }
    // A statue of `action` whose bottom is at v, in the MUTANT pool.
    SpriteVT& Statue(int16_t action, int16_t bottom) {
        // Put takes the centre, and 8 is half the height of a 16-pixel box.
        SpriteVT& s = Put(MUTANT, mutantNum, action, 300, int16_t(bottom - 8));
        enemy::Alive(s) = 1;
        // The call inside the expectation is what makes the statue. It returns true for the first
        // stoning and false for a repeat.
        EXPECT_TRUE(HitEnemy_Stone(s, nullptr));
        return s;
    }
    static int Pieces() {
        int n = 0;
        for (uint32_t i = 0; i < SPEC.Size(); i++) n += SPEC[i].base.on;
        return n;
    }
    uint16_t stone[4] = {};
};

TEST_F(Statues, AStatueOnTheFloorShakesTenStepsBackToWhereItBeganAndASecondStoneballChangesNothing) {
    SpriteVT& s = Statue(action::guardwalk, kFloor);
    EXPECT_EQ(s.lookup, stoneTABLE);
    EXPECT_EQ(s.lookup2, stoneTABLE);
    EXPECT_EQ(enemy::Alive(s), 0) << "no longer alive";
    std::vector<int> lefts;
    for (int i = 0; i < 3; i++) MoveEnemy_Stoned(s, 0x10000), lefts.push_back(s.base.rect.left);
    // The box starts with its left at 292 and steps one pixel out and back. After the ten steps of
    // the shake, an even number, it is at 292 again.
    EXPECT_EQ(lefts, (std::vector<int>{293, 292, 293}));
    EXPECT_FALSE(HitEnemy_Stone(s, nullptr));
    // Ten steps less the three already made.
    EXPECT_EQ(enemy::Counter(s), 7) << "the shake is not restarted";
    for (int i = 0; i < 9; i++) MoveEnemy_Stoned(s, 0x10000);
    EXPECT_EQ(s.base.rect.left, 292);
    EXPECT_EQ(s.base.rect.bottom, kFloor);
    EXPECT_EQ(s.speedV, 0);
}

TEST_F(Statues, AFallingStatueGainsFourAStepUpToFortyEightAndLandsOnTheFloorByItsKind) {
    struct Case {
        const char* what;
        int16_t action;
        int pieces;  // 0: it bounced
    };
    const Case cases[] = {
        {"a mutant breaks into 8", action::mutfall, 8},
        {"a rat into 3 small pieces", action::ratwalk, 3},
        {"a crow into 8 small pieces", action::crowfly, 8},
        {"a burning eye into 16", action::burneye, 16},
        {"a guard bounces", action::guardwalk, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (uint32_t i = 0; i < SPEC.Size(); i++) SPEC[i].base.on = 0;
        MUTANT[7].base.on = 0;
        SpriteVT& s = Statue(c.action, -30);  // just inside the range's top
        enemy::Counter(s) = 0;                // no shake
        std::vector<int> speeds;
        // A bounced statue is lifted to exactly kFloor, which ends the loop just as breaking up
        // does; 40 only bounds a statue that would not land.
        for (int i = 0; i < 40 && s.base.on && s.base.rect.bottom < kFloor; i++) {
            MoveEnemy_Stoned(s, 0x10000);
            speeds.push_back(s.speedV);
        }
        EXPECT_EQ(std::vector<int>(speeds.begin(), speeds.begin() + 4), (std::vector<int>{4, 8, 12, 16}));
        // The last speed is left out because the landing step may have replaced it, as the guard's
        // bounce does with -12.
        EXPECT_LE(*std::max_element(speeds.begin(), speeds.end() - 1), 48);
        EXPECT_EQ(Pieces(), c.pieces);
        EXPECT_EQ(s.base.on, c.pieces == 0);
        if (c.pieces == 0) {
            EXPECT_EQ(s.base.rect.bottom, kFloor) << "lifted out of the floor";
            EXPECT_EQ(s.speedV, -48 / 4);
        }
    }
}

TEST_F(Statues, AStatuePushedSidewaysDriftsToAStop) {
    SpriteVT& s = Statue(action::guardwalk, kFloor);
    enemy::Counter(s) = 0;
    s.speedH = 8;
    std::vector<int> moves;
    for (int i = 0; i < 7; i++) {
        const int16_t before = s.base.rect.left;
        MoveEnemy_Stoned(s, 0x10000);
        moves.push_back(s.base.rect.left - before);
    }
    // The first move is made at the full speed, then each is three quarters of the one before,
    // rounded down: 6 gives 4.5, so 4, and 1 gives 0.
    EXPECT_EQ(moves, (std::vector<int>{8, 6, 4, 3, 2, 1, 0}));
}

TEST_F(Statues, AStatueLeavingTheRangeLeavesPlay) {
    SpriteVT& s = Statue(action::guardwalk, kFloor);
    enemy::Counter(s) = 0;
    s.speedH = -40;
    s.base.rect = Rect{200, -20, 216, -4};
    MoveEnemy_Stoned(s, 0x10000);
    EXPECT_FALSE(s.base.on);
    // The whole move would have ended at -60, but it breaks off after 32 of its 40 pixels.
    EXPECT_EQ(s.base.rect.left, -52) << "the move ends at the slice that left the range";
}

TEST_F(Statues, AStonedHeroShattersAfterAFallOfMoreThan87Pixels) {
    for (const int fall : {87, 88}) {
        SCOPED_TRACE(fall);
        for (uint32_t i = 0; i < SPEC.Size(); i++) SPEC[i].base.on = 0;
        HERO.Reset();
        StartAction(HERO, action::mutfall);
        // Four pixels above the floor at a speed of 4, so a single call lands him.
        HERO.base.rect = Rect{int16_t(kFloor - 20), 300, int16_t(kFloor - 4), 316};
        HERO.SpriteBaseVT::Activate();
        HERO.lookup = stoneTABLE;
        // The length of the fall is taken from this stored height and not from the distance moved
        // here. With 88 it is 392, and 480 - 392 is one more than he survives.
        HERO.short1 = int16_t(kFloor - fall);  // fallTop
        HERO.speedV = 4;
        MoveEnemy_Stoned(HERO, 0x10000);
        EXPECT_EQ(HERO.base.rect.bottom, kFloor);
        EXPECT_EQ(bool(HERO.base.on), fall <= 87);
        EXPECT_EQ(Pieces(), fall <= 87 ? 0 : 16);
    }
    HERO.Reset();
    // HERO outlives the fixture and must not keep a pointer to its stone array.
    HERO.lookup = nullptr;
}

}  // namespace
