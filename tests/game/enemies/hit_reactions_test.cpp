// How each family reacts to a hit: pests ignore, shatter, turn to stone,
// splat or die; guards shrug it off in armour, burn or fall for a time by
// skill; brooms pause and split; mutants die standing or fall, lose their
// parachute, or let a rock glance off; eyes close or lose a point.
#include <gtest/gtest.h>

#include "game/enemies/enemy_hits.h"
#include "game/enemies/enemy_roles.h"
#include "game/enemies/generators.h"
#include "game/enemies/henchmen/henchman_roles.h"
#include "game/enemies/hit_reactions.h"
#include "game/enemies/hits_fixture.h"
#include "game/enemies/pest_kinds.h"

namespace {

class HitReactions : public HitsInPlay {
protected:
    const Rect kSpot{200, 200, 216, 216};
};

TEST_F(HitReactions, PestsByKindAndState) {
    struct Case {
        const char* name;
        int8_t pestKind;
        int16_t action;
        // The address of the table's pointer is kept, not the table, so it is read when the case
        // runs. Null leaves the lookup that Put gave the pest.
        uint16_t** table;
        int8_t hit;
        uint8_t answer;
        bool on, alive;
        int16_t endAction;
    };
    // The answer says whether the hit counted. A live rat goes out at once under a rock, becomes a
    // splat under a weapon and keeps its action under a stoneball. A stoned one ignores the rock,
    // and the sword shatters it.
    const Case kCases[] = {
        {"white bird", kVulturePest, action::whitebird, nullptr, kRockHit, 0, true, true, action::whitebird},
        {"pod", kPodPest, action::splat, nullptr, kSwordHit, 0, true, true, action::splat},
        {"bottle", kBottlePest, action::bottle, nullptr, kRockHit, 0, true, true, action::bottle},
        {"stoned rat, rock", kRatPest, action::splat, &stoneTABLE, kRockHit, 0, true, true, action::splat},
        {"stoned rat, sword", kRatPest, action::splat, &stoneTABLE, kSwordHit, 1, false, true, action::splat},
        {"rat, rock", kRatPest, action::mosquito, nullptr, kRockHit, 1, false, false, action::mosquito},
        {"rat, weapon", kRatPest, action::mosquito, nullptr, kWeaponHit, 1, true, false, action::splat},
        {"rat, stoneball", kRatPest, action::mosquito, nullptr, kStoneballHit, 1, true, false, action::mosquito},
        {"medusa snake, stoneball", kSnakePest, action::snake, &medusaTABLE, kStoneballHit, 1, true, false,
         action::splat},
        {"spider", kSpiderPest, action::splat, nullptr, kRockHit, 1, true, false, action::spiderfall},
        {"bat", kBatPest, action::splat, nullptr, kFireballHit, 1, true, false, action::bathang},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        SpriteVT& pest = Put(PEST[10], kSpot, c.action, c.pestKind);
        if (c.table) pest.lookup = *c.table;
        // HitPest is given the kind of hit alone; the pest it strikes is the one pestNum points
        // at. The other families work the same way through their own cursors.
        pestNum = 10;
        EXPECT_EQ(HitPest(c.hit), c.answer);
        EXPECT_EQ(pest.base.on != 0, c.on);
        // A pest that was switched off is not asked whether it lives, so the `alive` column
        // carries no weight in those cases.
        if (c.on) {
            EXPECT_EQ(pest.byteP != 0, c.alive);
        }
        EXPECT_EQ(pest.base.action, c.endAction);
    }
    // This looks at what the last case left in slot 10, so the bat must stay at the end of the
    // table.
    EXPECT_EQ(PEST[10].lookup, fireTABLE) << "the burnt bat";
}

TEST_F(HitReactions, TheLastVultureOfInvadersOpensTheSecretOnce) {
    levelEXTRA.levelFlag1 = 1;  // invadersLevel
    SpriteVT& first = Put(PEST[1], kSpot, action::splat, kVulturePest);
    Put(PEST[2], kSpot, action::splat, kVulturePest);
    // Slot 2 is still alive when slot 1 is struck, so this first vulture falls in the ordinary
    // way. The second is then the last one, and its end action is left unchecked.
    pestNum = 1;
    EXPECT_EQ(HitPest(kRockHit), 1);
    EXPECT_EQ(first.base.action, action::vultfall);
    EXPECT_EQ(first.byteP, 0);
    // The switch action is the secret's: no other vulture is alive now.
    pestNum = 2;
    EXPECT_EQ(HitPest(kRockHit), 1);
    EXPECT_EQ(PEST[2].byteP, 0);
}

TEST_F(HitReactions, GuardsInArmourBurntAndKnockedDown) {
    SpriteVT& guard = Put(GUARD[3], kSpot, action::guardwalk);
    guardNum = 3;
    guard.lookup = bkguardTABLE;
    Rect at = kSpot;
    // The answer is 1 although the guard walks on, so a counted hit need not have harmed him. The
    // sword that follows goes through the same armour.
    EXPECT_EQ(HitGuard(nullptr, kRockHit, &at), 1);
    EXPECT_EQ(guard.base.action, action::guardwalk) << "armour shrugs a rock off";
    EXPECT_EQ(HitGuard(nullptr, kSwordHit, &at), 1);
    EXPECT_EQ(guard.base.action, action::guardfall);
    EXPECT_EQ(henchman::TimerB(guard), -1) << "down for good after a sword";
    EXPECT_EQ(henchman::StateO(guard), 1);

    // Each row holds the hit, the skill, the time he lies and the generator he keeps. A rock fells
    // him for 150 at skill 0 but 75 at skill 3. Fireball and blast both burn him for 30, and the
    // blast also cuts him loose from his generator, with -1.
    const std::tuple<int8_t, int8_t, int16_t, int8_t> kCases[] = {
        {kRockHit, 0, 150, 2}, {kRockHit, 3, 75, 2}, {kBoltHit, 2, 90, 2}, {kFireballHit, 1, 30, 2},
        {kBlastHit, 1, 30, -1},
    };
    for (const auto& [kind, skill, countdown, generator] : kCases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(kind) << " skill " << int(skill));
        heroFILE.skill = skill;
        // Put works on slot 3 again, so `guard` still names him. The generator starts at 2 to show
        // which hits leave it alone.
        Put(GUARD[3], kSpot, action::guardwalk).generator = 2;
        EXPECT_EQ(HitGuard(nullptr, kind, &at), 1);
        EXPECT_EQ(henchman::TimerB(guard), countdown);
        EXPECT_EQ(guard.generator, generator);
        EXPECT_EQ(henchman::Burnt(guard), kind == kFireballHit || kind == kBlastHit ? 1 : 0) << "burnt";
    }
    // Stoned: a stoneball or a rock changes nothing, a sword shatters it and
    // its crossbow stays behind.
    Put(GUARD[3], kSpot, action::guardwalk).lookup = stoneTABLE;
    EXPECT_EQ(HitGuard(nullptr, kStoneballHit, &at), 0);
    EXPECT_EQ(HitGuard(nullptr, kRockHit, &at), 0);
    EXPECT_EQ(HitGuard(nullptr, kSwordHit, &at), 1);
    EXPECT_EQ(guard.base.on, 0);
    EXPECT_EQ(WEAP[9].base.action, action::crossbow);
    EXPECT_EQ(WEAP[9].base.on, 1);
}

TEST_F(HitReactions, BroomsPauseAndSplitAndStonedOnesBreakByTheirSize) {
    for (const int8_t size : {0, 2}) {
        SCOPED_TRACE(int(size));
        SpriteVT& broom = Put(BROOM[4], kSpot, action::broom, size);
        broomNum = 4;
        EXPECT_EQ(HitBroom(kRockHit), 1);
        EXPECT_EQ(enemy::State(broom), 1) << "pausing";
        // Size 2 pauses for 16 and has no split to come; size 0 pauses for 4 with a split pending.
        EXPECT_EQ(enemy::Countdown(broom), size == 2 ? 16 : 4);
        EXPECT_EQ(enemy::Engaged(broom), size == 2 ? 0 : 1) << "a split pending";
        // Turned to stone, the same broom takes no notice of a rock, while a blast counts and
        // removes it.
        broom.lookup = stoneTABLE;
        EXPECT_EQ(HitBroom(kRockHit), 0);
        EXPECT_EQ(HitBroom(kBlastHit), 1);
        EXPECT_EQ(broom.base.on, 0);
    }
}

TEST_F(HitReactions, AMutantDiesStandingOnFirmGroundAndFallsAtTheLedge) {
    // A floor surface 4 pixels thick at v = 320; a ledge's edge (254) at
    // column 5, solid wall at column 7.
    for (int16_t column = 0; column < 32; column++) Paint(column, 10, 3, 255, 0, 4);
    Paint(5, 10, 3, 254, 0, 8);
    Paint(7, 10, 3, 200);
    // With columns 32 pixels wide, 96 lies in column 3 on plain floor, 160 in column 5 at the
    // ledge and 224 in column 7 at the wall. The climber is over the same floor as the first
    // mutant but must fall all the same.
    const std::tuple<const char*, int16_t, int16_t, bool> kCases[] = {
        {"on the floor", 96, action::mutwalk, true},
        {"at the ledge", 160, action::mutwalk, false},
        {"over the wall", 224, action::mutwalk, false},
        {"climbing", 96, action::mutclimb, false},
    };
    for (const auto& [name, left, mutantAction, standing] : kCases) {
        SCOPED_TRACE(name);
        const Rect r{304, left, 320, int16_t(left + 16)};
        SpriteVT& mutant = Put(MUTANT[5], r, mutantAction);
        mutantNum = 5;
        EXPECT_EQ(HitMutant(kRockHit), 1);
        EXPECT_EQ(enemy::Alive(mutant), 0);
        EXPECT_EQ(mutant.base.action, standing ? action::mutdie : action::mutfall);
        EXPECT_EQ(mutant.base.step, standing ? 0 : 2);
        // A walker who falls is moved 4 pixels right and 8 down, so the one at the ledge goes from
        // left 160 and bottom 320 to 164 and 328. The climber falls from where he is.
        const bool shifted = !standing && mutantAction != action::mutclimb;
        EXPECT_EQ(mutant.base.rect.bottom, shifted ? 328 : 320);
        EXPECT_EQ(mutant.base.rect.left, shifted ? left + 4 : left);
    }
}

TEST_F(HitReactions, ParachutesRipBombsGlanceAndBlastsSetThemOff) {
    SpriteVT& chute = Put(MUTANT[5], kSpot, action::mutchute);
    mutantNum = 5;
    // The rip kills him, yet the hit answers 0, and so does a second rock on the torn parachute.
    EXPECT_EQ(HitMutant(kRockHit), 0) << "not counted";
    EXPECT_EQ(chute.base.action, action::mutchuterip);
    EXPECT_EQ(enemy::Alive(chute), 0);
    EXPECT_EQ(HitMutant(kRockHit), 0);

    // The bomb carrier's hot rectangle 1 is its upper half: a rock below it
    // glances off, one level with it strikes.
    frameLIST[action::mutwalk][0].InitHotRects(2);
    // On a carrier at 200 to 216 this rectangle covers 200 to 208. The first rock, at 209 to 213,
    // passes below it and glances off; the later one, at 206 to 210, overlaps it by 2 pixels and
    // strikes.
    frameLIST[action::mutwalk][0].SetHotRect(1, Rect{0, 0, 8, 16});
    SpriteVT& carrier = Put(MUTANT[5], kSpot, action::mutwalk);
    carrier.lookup = bombMutantTABLE;
    SpriteVT& rock = Put(ROCK[1], Rect{209, 200, 213, 204}, action::rock);
    rockNum = 1;
    EXPECT_EQ(HitMutant(kRockHit), 0);
    EXPECT_EQ(enemy::Alive(carrier), 1);
    EXPECT_EQ(HitMutant(kSwordHit), 1) << "a weapon is no rock under the cursor: no glancing";
    // The sword has just killed the carrier, so he is set up afresh before the next hit, with the
    // bomb's table again because that is what marks him as a carrier.
    Put(MUTANT[5], kSpot, action::mutwalk).lookup = bombMutantTABLE;
    rock.base.rect = rock.realRect = Rect{206, 200, 210, 204};
    EXPECT_EQ(HitMutant(kRockHit), 1);
    Put(MUTANT[5], kSpot, action::mutwalk).lookup = bombMutantTABLE;
    EXPECT_EQ(HitMutant(kBlastHit), 1);
    EXPECT_EQ(carrier.base.action, action::bombexpl);
    // Losing the bomb's table means he is no longer a carrier, so another blast finds no bomb to
    // set off.
    EXPECT_EQ(carrier.lookup, purpleTABLE);
}

// A blast sets off one carrier; his own blast sets off the next, and that
// one's the third, while the outer pass goes on: each explodes once, each
// death counted on the generator, and one out of reach keeps his bomb.
TEST_F(HitReactions, ACarriersBlastSetsOffTheCarriersAroundItEachOnce) {
    Generator& wave = GENER[9];
    wave.Reset();
    wave.active = 1;
    wave.kind = 125;
    wave.live = 3;
    struct Carrier {
        uint32_t slot;
        int16_t left;
    };
    // The chain runs through slots 2, 6 and 4, so it jumps both up and down the pool. Whichever
    // way the outer pass goes, it comes to carriers that a nested blast has already dealt with.
    const Carrier kCarriers[] = {{2, 200}, {6, 208}, {4, 216}, {0, 400}};  // struck 4 pixels in from each side
    for (const Carrier c : kCarriers) {
        SpriteVT& m = Put(MUTANT[c.slot], Rect{200, c.left, 216, int16_t(c.left + 16)}, action::mutwalk);
        m.lookup = bombMutantTABLE;
        m.generator = 9;
    }
    // The first carrier can be struck from 204 to 212 and the blast reaches from 202 to 206, so
    // they overlap by 2 pixels. The second begins at 212 and can be reached only by the first
    // one's own blast.
    Rect blast{204, 202, 212, 206};  // meets the first carrier only
    EXPECT_TRUE(HitEnemies(nullptr, &blast, kBlastHit, 1));
    for (const Carrier c : kCarriers) {
        SCOPED_TRACE(c.slot);
        const bool reached = c.left < 400;
        EXPECT_EQ(MUTANT[c.slot].base.action, reached ? action::bombexpl : action::mutwalk);
        EXPECT_EQ(MUTANT[c.slot].lookup, reached ? purpleTABLE : bombMutantTABLE);
    }
    EXPECT_EQ(wave.live, 0);
    // The sum starts from the generator's Reset, and a carrier counted twice would push it past
    // 24.
    EXPECT_EQ(wave.genLong2, 24) << "three deaths, 8 each";  // speed
}

TEST_F(HitReactions, EyesCloseForTheirTimeAndTheBossEyeCountsItsPoints) {
    SpriteVT& eye = Put(EYE[1], kSpot, action::burneye, 0);
    eyeNum = 1;
    EXPECT_EQ(HitEye(kRockHit), 1);
    EXPECT_EQ(enemy::LookState(eye), 1) << "closed";
    EXPECT_EQ(enemy::Delay(eye), 90);
    // A delay of -1 marks a disabled eye. A hit leaves that mark in place until the skill is set
    // to 0, where the same hit replaces it with 150.
    enemy::Delay(eye) = -1;
    EXPECT_EQ(HitEye(kRockHit), 1);
    EXPECT_EQ(enemy::Delay(eye), -1) << "stays disabled";
    heroFILE.skill = 0;
    EXPECT_EQ(HitEye(kRockHit), 1);
    EXPECT_EQ(enemy::Delay(eye), 150) << "on Novice a disabled eye reopens by itself";
    enemy::Delay(eye) = 0;
    EXPECT_EQ(HitEye(kRockHit), 1);
    EXPECT_EQ(enemy::Delay(eye), 150) << "Novice";

    SpriteVT& boss = Put(EYE[1], kSpot, action::burneye, 2);
    boss.health = 3;
    // Three points last three hits: the first two leave the boss eye alive and the third kills it.
    for (const int8_t alive : {1, 1, 0}) {
        EXPECT_EQ(HitEye(kRockHit), 1);
        EXPECT_EQ(enemy::Alive(boss), alive);
    }
    // The medusa is never stoned; other eyes are.
    EXPECT_EQ(HitEye(kStoneballHit), 1);
    // The boss eye is already dead here and still turns to stone.
    EXPECT_EQ(boss.lookup, stoneTABLE);
    SpriteVT& medusa = Put(EYE[0], kSpot, action::medusa, 3);
    eyeNum = 0;
    EXPECT_EQ(HitEye(kStoneballHit), 1);
    EXPECT_NE(medusa.lookup, stoneTABLE);
    // The stoneball kills the medusa outright instead of giving her the stone table.
    EXPECT_EQ(enemy::Alive(medusa), 0);
}

}  // namespace
