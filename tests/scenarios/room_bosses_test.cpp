// The room bosses in their sample rooms. "Dragon's Lair": the dragon waits,
// comes out of the wall over the walk with its neck stretched, its harmful
// part only past the lair's mouth, and withdraws home; doused, it lands
// with one thud; the bucket, worked from the walkway over the lair's mouth,
// holds it home or douses it. "Battlements": by day the banshee carries the
// hero out of view and the game goes back to "Ante Room ll". "Bird Court":
// three cries 21 steps apart, then the big bird comes from beyond the
// view; burning, it falls into the swamp basin or through the tree. "Ante
// Room ll": the skull's jaw hangs over the fireplace, and the tenth orb the hero
// sets down starts it: it shakes, lowers past 72 pixels and opens the way
// through its mouth, which the hero on the walkway then walks through.
// "Witch's Hut" and "Wizard's Study" hold the room's orb: the hero who
// walks into the chant zone is held; the witch laughs, casts at once and
// stones him; the wizard chants 0, 7, 8 and shocks him.
// With the orb in his pocket the wizard's fireball and then his lightning
// send the hero back to "Ante Room ll", and the witch throws her stoneball
// and fades him out. A person walks from the lair up into "Battlements" and
// on by the left edges to "Witch's Hut"; a walk in each boss's room plays
// back with the same hashes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "engine/sound/al_sources.h"
#include "engine/sprites/level_view.h"
#include "game/bosses/big_bird.h"
#include "game/bosses/boss.h"
#include "game/bosses/boss_roles.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/frame_registry.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/level_extra.h"
#include "game/core/level_name.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_objects.h"
#include "game/enemies/enemy_hits.h"
#include "game/enemies/hit_reactions.h"
#include "game/enemies/stoning.h"
#include "game/hero/hero_actions.h"
#include "game/herofile/hero_file.h"
#include "game/levels/level_reset.h"
#include "game/view/clear_sprites.h"
#include "platform/toolkit/rects.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"
#include "support/scratch_folder.h"
#include "support/playback_match.h"

namespace {

Boss* FindBoss(int16_t first, int16_t last) {
    for (uint32_t i = 0; i < BOSS.Size(); i++)
        if (BOSS[i].base.on && BOSS[i].base.action >= first && BOSS[i].base.action <= last) return &BOSS[i];
    return nullptr;
}

GameHarness::Settings Lives() {
    GameHarness::Settings settings;
    settings.lives = 9;
    return settings;
}

// How many channels are playing the sound.
int Playing(ALSound* sound) {
    int playing = 0;
    for (const uint32_t channel : mainALSOURCE) playing += ChannelIsPlayingSound(channel, sound);
    return playing;
}

// The room's orb is in the hero's pocket: the chanters grant their powers.
GameHarness::Settings OrbInPocket() {
    GameHarness::Settings settings = Lives();
    settings.prepare = [] { heroFILE.powers[HeroFile::kOrbPower] = 1; };
    return settings;
}

// ---------------------------------------------------------------- Dragon's Lair

class DragonsLair : public SteppedScenario {};

TEST_F(DragonsLair, TheDragonComesOutOfTheWallStretchesItsNeckAndWithdrawsHome) {
    game.OpenLevel("Dragon's Lair", Lives());
    Boss* found = FindBoss(action::dragon, action::dragsleep);
    ASSERT_NE(found, nullptr);
    Boss& d = *found;
    const int16_t mouth = d.rect2.right;  // other: the lair's mouth
    EXPECT_EQ(d.facing, 1);
    EXPECT_EQ(d.base.rect.right, mouth) << "at home in the wall";
    EXPECT_TRUE(EmptyRect(&d.realRect));
    for (int i = 0; i < 20; i++) game.Step(0);
    EXPECT_EQ(d.base.rect.right, mouth) << "it waits before it first comes out";
    ASSERT_TRUE(StepUntil(0, [&] { return d.base.rect.left == mouth; }, 60)) << "fully out";
    EXPECT_EQ(d.base.step, 2) << "the neck stretched";
    EXPECT_EQ(d.realRect.left, mouth) << "only the part past the mouth can hurt";
    EXPECT_EQ(d.realRect.right, d.base.rect.right);
    ASSERT_TRUE(StepUntil(0, [&] { return d.animDir == -1; }, 60)) << "the fire hold ends";
    ASSERT_TRUE(StepUntil(0, [&] { return d.animDir == 1; }, 60)) << "home again, re-armed";
    EXPECT_EQ(d.base.rect.right, mouth);
    EXPECT_TRUE(EmptyRect(&d.realRect));
    EXPECT_GE(d.shortB, 9) << "the pause at home at Beginner";
    EXPECT_LE(d.shortB, 24);
    EXPECT_GT(HERO.byteP, 0) << "the hero stood out of its reach";
}

// The left-facing stamp's dragon in "Dragon's Den" lies at home right of
// the mouth and comes out leftwards.
TEST_F(DragonsLair, TheLeftFacingDragonComesOutOfTheRightWall) {
    game.OpenLevel("Dragon's Den", Lives());
    Boss* found = FindBoss(action::dragon, action::dragsleep);
    ASSERT_NE(found, nullptr);
    Boss& d = *found;
    const int16_t mouth = d.rect2.left;
    EXPECT_EQ(d.facing, -1);
    EXPECT_EQ(d.base.rect.left, mouth) << "at home in the wall";
    ASSERT_TRUE(StepUntil(0, [&] { return d.base.rect.right == mouth; }, 80)) << "fully out";
    EXPECT_EQ(d.realRect.right, mouth) << "only the part past the mouth can hurt";
    EXPECT_GT(HERO.byteP, 0) << "the hero stood out of its reach";
}

TEST_F(DragonsLair, DousedItFallsWithOneThudAndBouncesToRest) {
    game.OpenLevel("Dragon's Lair", Lives());
    Boss* found = FindBoss(action::dragon, action::dragsleep);
    ASSERT_NE(found, nullptr);
    Boss& d = *found;
    ASSERT_TRUE(StepUntil(0, [&] { return d.base.rect.left == d.rect2.right; }, 80)) << "fully out";
    // What the bucket's water does to it.
    StartAction(d, action::dragsleep);
    FitKeepingBack(d);
    d.shortD = 150;
    d.animDir = -1;
    d.speedH = d.speedV = 0;
    d.byteO = 1;  // doused
    d.byteV = 1;  // still falling
    d.byteP = 0;
    int mostThuds = 0;
    std::vector<int> landings;
    ASSERT_TRUE(StepUntil(0, [&] { return d.byteV == 0; }, 100, [&] {
        mostThuds = std::max(mostThuds, Playing(&hlandSND));
        if (d.speedV < 0) landings.push_back(d.speedV);
    }));
    EXPECT_EQ(mostThuds, 1) << "a thud for the landing above 3 only";
    EXPECT_FALSE(landings.empty());
}

// The hero works the bucket's handle from the walkway over the lair's
// mouth, above the dragon's fire. Tipped while the dragon is at home, the
// bucket keeps it there as long as it pours; tipped
// while it is out, the water pours through the planks and puts it to
// sleep. Either way he is never burnt.
TEST_F(DragonsLair, FromTheWalkwayOverItsMouthTheBucketHoldsTheDragonHomeOrDousesIt) {
    constexpr int kHandleColumn = 4, kWalkwayRow = 10;
    for (const bool out : {false, true}) {
        SCOPED_TRACE(out ? "tipped while it is out" : "tipped while it is at home");
        game.OpenLevel("Dragon's Lair", Lives());
        Boss* found = FindBoss(action::dragon, action::dragsleep);
        ASSERT_NE(found, nullptr);
        Boss& d = *found;
        const int16_t mouth = d.rect2.right;
        // Where working the handle places him: 18 pixels right of its cell's
        // centre, his back to it.
        PlaceHeroStanding(kHandleColumn + 1, kWalkwayRow);
        OffsetRect(&HERO.base.rect, int16_t(kHandleColumn * 32 + 16 + 18 - CentreH(HERO.base.rect)), 0);
        HERO.oldRect = HERO.base.rect;
        // His health drains a point every 58 steps; a burn would take more.
        const int health = HERO.health;
        if (out) {
            ASSERT_TRUE(StepUntil(0, [&] { return d.base.rect.left == mouth; }, 80)) << "fully out";
        }
        ASSERT_TRUE(StepUntil(kStepAction, [] { return levelEXTRA.levelFlag7 != 0; }, 30)) << "the bucket tipped";
        int held = 0;  // steps he holds the tipped bucket
        if (!out) {
            while (held < 30 && HERO.base.action == act::lift && HERO.base.step == 1) {
                game.Step(0);
                held++;
            }
            EXPECT_EQ(held, 13) << "he holds the tipped bucket twelve steps, then lets it go";
        }
        if (out) {
            EXPECT_TRUE(StepUntil(0, [&] { return d.byteO != 0; }, 60)) << "doused through the planks";
            EXPECT_EQ(d.base.action, action::dragsleep);
        } else {
            int heldHome = held;
            for (int step = 0; step < 200 && levelEXTRA.levelFlag7 && d.base.rect.right == mouth; step++) {
                game.Step(0);
                heldHome++;
            }
            EXPECT_EQ(levelEXTRA.levelFlag7, 0) << "the pour ended (its column's linger) with the dragon still home";
            EXPECT_EQ(d.base.rect.right, mouth);
            EXPECT_GE(heldHome, 20) << "held at home for the whole pour";
        }
        EXPECT_GT(HERO.byteP, 0) << "alive";
        EXPECT_GE(HERO.health, health - 12) << "never burnt on the walkway";
    }
}

// ---------------------------------------------------------------- Battlements

class BattlementsBanshee : public SteppedScenario {};

TEST_F(BattlementsBanshee, ByDayItCarriesTheStandingHeroOutOfViewAndTheGameGoesBackToTheAnteRoom) {
    game.OpenLevel("Battlements", Lives());
    ASSERT_TRUE(StepUntil(0, [] { return levelEXTRA.heroCarried != 0; }, 1200)) << "grabbed";
    EXPECT_EQ(HERO.base.action, action::herohang);
    EXPECT_TRUE(StepUntil(0, [] { return IsLevel("Ante Room ll"); }, 300))
        << "carried out of view, the game goes on in the ante room";
}

// ---------------------------------------------------------------- Bird Court

class BirdCourt : public SteppedScenario {};

TEST_F(BirdCourt, ThreeCriesTwentyOneStepsApartThenTheBirdComesFromOutOfView) {
    game.OpenLevel("Bird Court", Lives());
    Boss* found = FindBoss(kBigBirdWaiting, kBigBirdWaiting);
    ASSERT_NE(found, nullptr);
    Boss& bird = *found;
    EXPECT_EQ(bird.shortB, 3);
    std::vector<int> cries;
    int step = 0;
    int16_t criesToCome = 3;
    ASSERT_TRUE(StepUntil(0, [&] { return bird.base.action == action::bigbird; }, 1200, [&] {
        step++;
        if (bird.shortB == criesToCome) return;
        criesToCome = bird.shortB;
        cries.push_back(step);
        EXPECT_GE(Playing(&bigbirdSND), 1) << "heard";
    }));
    ASSERT_EQ(cries.size(), 3u);
    EXPECT_EQ(cries[1] - cries[0], 21);
    EXPECT_EQ(cries[2] - cries[1], 21);
    EXPECT_FALSE(RectsOverlap(bird.base.rect, mainLEVEL.viewRect)) << "it comes in from beyond the view";
}

// The bird counts down only while the hero is in its zone, columns 6 to 24
// of the court: by the left door it waits, silent, for as long as he stays.
TEST_F(BirdCourt, TheBirdCountsDownOnlyWhileTheHeroIsInItsZone) {
    const struct {
        int column;
        bool inZone;
    } kPlaces[] = {{2, false}, {14, true}, {27, false}};
    for (const auto& place : kPlaces) {
        SCOPED_TRACE(place.column);
        GameHarness::Settings settings = Lives();
        settings.prepare = [&place] { PlaceHeroStanding(place.column, 13); };
        game.OpenLevel("Bird Court", settings);
        game.Step(0);  // his hit rectangle follows him there
        const int16_t before = levelEXTRA.bigBirdCountdown;
        ASSERT_GT(before, 60);
        for (int step = 0; step < 60; step++) game.Step(0);
        EXPECT_EQ(levelEXTRA.bigBirdCountdown, place.inZone ? before - 60 : before);
    }
}

// Set burning over the swamp basin or the tree: it falls into the one with
// a splash tinted for the swamp, through the other in leaves.
TEST_F(BirdCourt, ABurningBirdFallsIntoTheSwampBasinWithATintedSplashAndThroughTheTreeInLeaves) {
    const struct {
        int column;
        bool swamp;
    } kCases[] = {{8, true}, {22, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.column);
        game.OpenLevel("Bird Court", Lives());
        Boss* found = FindBoss(kBigBirdWaiting, kBigBirdWaiting);
        ASSERT_NE(found, nullptr);
        Boss& bird = *found;
        ASSERT_TRUE(StepUntil(0, [&] { return bird.base.action == action::bigbird; }, 1200)) << "it came";
        CentreWithParts(bird, int16_t(c.column * 32 + 16), 4 * 32);
        bossNum = int8_t(found - &BOSS[0]);
        HitBigBird(kFireballHit);
        bool tinted = false, leaves = false;
        ASSERT_TRUE(StepUntil(0, [&] { return bird.byte18 != 0; }, 60, [&] {
            for (uint32_t i = 0; i < SPEC.Size(); i++) {
                const SpriteVT& effect = SPEC[i];
                tinted |= effect.base.on && effect.base.action == action::splash && effect.lookup == swampTABLE;
                leaves |= effect.base.on && effect.base.action == action::hay;
            }
        })) << "it reached the scenery";
        EXPECT_EQ(tinted, c.swamp);
        EXPECT_EQ(leaves, !c.swamp);
    }
}

// A bird set alight falls through the tree, goes back to waiting and comes
// again no longer burnt: its arrival clears the flag the fireball set.
TEST_F(BirdCourt, ABirdSetAlightComesAgainNoLongerBurnt) {
    game.OpenLevel("Bird Court", Lives());
    Boss* found = FindBoss(kBigBirdWaiting, kBigBirdWaiting);
    ASSERT_NE(found, nullptr);
    Boss& bird = *found;
    ASSERT_TRUE(StepUntil(0, [&] { return bird.base.action == action::bigbird; }, 1200)) << "it came";
    CentreWithParts(bird, 22 * 32 + 16, 4 * 32);
    bossNum = int8_t(found - &BOSS[0]);
    HitBigBird(kFireballHit);
    ASSERT_EQ(boss::Burnt(bird), 1) << "set alight";
    ASSERT_TRUE(StepUntil(0, [&] { return bird.base.action == kBigBirdWaiting; }, 300)) << "fell out of view";
    ASSERT_TRUE(StepUntil(0, [&] { return bird.base.action == action::bigbird; }, 1200)) << "it came again";
    EXPECT_EQ(boss::Burnt(bird), 0);
    EXPECT_EQ(bird.lookup, nullptr) << "no longer drawn burning";
}

// ---------------------------------------------------------------- Ante Room ll

class AnteRoomJaw : public SteppedScenario {};

// Nine filled stands out of the way, the stand at column 14 empty, and the
// hero standing at it with an orb in his pocket.
TEST_F(AnteRoomJaw, TheTenthOrbStartsTheJawTenStepsLaterWhichLowersAndOpensTheWay) {
    game.OpenLevel("Ante Room ll", OrbInPocket());
    Boss* found = FindBoss(action::skulljaw, action::skulljaw);
    ASSERT_NE(found, nullptr) << "the jaw hangs over the fireplace";
    Boss& jaw = *found;
    EXPECT_EQ(CentreH(jaw.base.rect), 320);
    EXPECT_EQ(CentreV(jaw.base.rect), 264);
    constexpr uint16_t kFilledStand = 8096;
    for (int column = 1; column <= 9; column++) mainLEVEL.SetPiece(4, mainLEVEL.sizeX + column, kFilledStand);
    PlaceHeroStanding(14, 13);
    for (int i = 0; i < 30; i++) game.Step(0);
    EXPECT_EQ(jaw.base.rect.top, jaw.rect1.top) << "still before the last orb";
    game.Step(kStepAction);
    ASSERT_TRUE(StepUntil(0, [&] { return jaw.shortB != 0; }, 200)) << "the tenth orb set down";
    EXPECT_EQ(mainLEVEL.GetPiece(4, 12 * mainLEVEL.sizeX + 14), kFilledStand);
    int delay = 1;  // the step the orb was set down in, which the jaw counts too
    ASSERT_TRUE(StepUntil(0, [&] { return jaw.speedV != 0; }, 12, [&] { delay++; }));
    EXPECT_EQ(delay, 10) << "it starts ten steps after the orb";
    ASSERT_TRUE(StepUntil(0, [&] { return jaw.speedV == 0; }, 200)) << "it stops";
    EXPECT_GT(jaw.base.rect.top - jaw.rect1.top, 72);
    const int32_t cell =
        mainLEVEL.GetPieceNumber(int16_t(jaw.base.rect.left + 16), int16_t(jaw.base.rect.top + 16));
    EXPECT_EQ(mainLEVEL.GetPiece(3, cell), 17893);
    EXPECT_EQ(mainLEVEL.GetPiece(3, cell + 1), 17894);
}

// The skull is set up before the room's markers are read, so a room whose
// boss markers would take every slot and both boss sheets still has its
// skull, in the pool's last slot, beside the one dragon a sheet is left for.
TEST_F(AnteRoomJaw, TheSkullTakesItsSlotBeforeTheRoomsBossesFillThePool) {
    game.OpenLevel("Ante Room ll", Lives());
    constexpr uint16_t kDragon = 1289;
    for (int column = 1; column <= 3; column++) mainLEVEL.SetPiece(8, 2 * mainLEVEL.sizeX + column * 4, kDragon);
    // The room set up again over the edited pieces: a restart without the
    // fade that puts the loaded pieces back.
    ClearSprites(1);
    ResetLevel(0, 0);
    int dragons = 0;
    for (uint32_t i = 0; i < BOSS.Size(); i++)
        dragons += BOSS[i].base.on && BOSS[i].base.action >= action::dragon && BOSS[i].base.action <= action::dragsleep;
    EXPECT_EQ(dragons, 1) << "one dragon on the sheet the skull leaves";
    const Boss& last = BOSS[BOSS.Size() - 1];
    EXPECT_TRUE(last.base.on && last.base.action == action::skulljaw) << "the skull hangs over the fireplace";
}

// The walkway over the fireplace, at y 320, runs through the skull's mouth;
// its closed teeth fill row 9 at columns 8 and 9, the cells the lowered jaw
// opens. The ladder at column 3 leads up to a landing a jump below the
// walkway.
TEST_F(AnteRoomJaw, TheClosedTeethStopTheHeroOnTheWalkwayAndOnceTheJawIsDownHeWalksThroughTheMouth) {
    constexpr int16_t kLanding = 352, kWalkway = 320;
    constexpr int kTeethRow = 9, kTeethColumn = 8;
    const auto standing = [] { return HERO.base.action == action::stand; };
    game.OpenLevel("Ante Room ll", Lives());
    Boss* found = FindBoss(action::skulljaw, action::skulljaw);
    ASSERT_NE(found, nullptr);
    Boss& jaw = *found;
    PlaceHeroStanding(3, 13);
    ASSERT_TRUE(StepUntil(kStepUp, standing, 100)) << "up the ladder";
    ASSERT_EQ(HERO.base.rect.bottom, kLanding);
    ASSERT_TRUE(StepUntil(kStepJump | kStepRight, [] { return HERO.base.rect.bottom == kWalkway; }, 60))
        << "a jump up onto the walkway";
    ASSERT_TRUE(StepUntil(0, standing, 60));
    for (int i = 0; i < 60; i++) game.Step(kStepRight);
    EXPECT_LE(HERO.realRect.right, kTeethColumn * 32) << "the teeth stop him";
    EXPECT_EQ(HERO.base.rect.bottom, kWalkway);

    jaw.shortB = 10;  // as the last orb set down does
    ASSERT_TRUE(StepUntil(0, [&] { return jaw.speedV != 0; }, 12));
    ASSERT_TRUE(StepUntil(0, [&] { return jaw.speedV == 0; }, 200)) << "the jaw is down";
    const int32_t teeth = kTeethRow * mainLEVEL.sizeX + kTeethColumn;
    EXPECT_EQ(mainLEVEL.GetPiece(3, teeth), 17893);
    EXPECT_EQ(mainLEVEL.GetPiece(3, teeth + 1), 17894);

    bool drawnBehind = false;
    ASSERT_TRUE(StepUntil(kStepRight, [] { return HERO.base.rect.left >= (kTeethColumn + 2) * 32; }, 100,
                          [&] { drawnBehind = drawnBehind || HERO.drawnBehind; }))
        << "through the mouth";
    EXPECT_EQ(HERO.base.rect.bottom, kWalkway);
    EXPECT_TRUE(drawnBehind) << "drawn behind the jaw he walks on";
}

// ---------------------------------------------------------------- the chants

class ChantRooms : public SteppedScenario {
protected:
    // "Wizard's Study" opened and the hero walked into the wizard's zone:
    // the wizard, chanting; none when he is missing or does not chant.
    Boss* ChantingWizard(const GameHarness::Settings& settings) {
        game.OpenLevel("Wizard's Study", settings);
        Boss* wizard = FindBoss(action::wizchant, action::wizcast);
        if (!wizard || !StepUntil(kStepRight, [&] { return wizard->base.action == action::wizchant; }, 300))
            return nullptr;
        return wizard;
    }
};

TEST_F(ChantRooms, WithTheOrbInTheHutTheWitchLaughsCastsAtOnceAndStonesTheHero) {
    game.OpenLevel("Witch's Hut", Lives());
    Boss* found = FindBoss(action::witchstir, action::witchspoon);
    ASSERT_NE(found, nullptr);
    Boss& witch = *found;
    ASSERT_TRUE(StepUntil(kStepLeft, [] { return HERO.base.action == action::turnforw; }, 300))
        << "he walks into her zone and is held";
    EXPECT_EQ(witch.byteQ, 1) << "the room still holds its orb";
    EXPECT_EQ(witch.base.action, action::witchcast);
    EXPECT_EQ(CentreH(HERO.base.rect), CentreH(witch.zone));
    EXPECT_TRUE(StepUntil(0, [&] { return witch.base.step == 3; }, 20));
    EXPECT_TRUE(StepUntil(0, [] { return IsStoned(HERO); }, 40)) << "stoned during her hold";
}

TEST_F(ChantRooms, WithTheOrbInTheStudyTheWizardChantsZeroSevenEightAndShocksTheHero) {
    game.OpenLevel("Wizard's Study", Lives());
    Boss* found = FindBoss(action::wizchant, action::wizcast);
    ASSERT_NE(found, nullptr);
    Boss& wizard = *found;
    ASSERT_TRUE(StepUntil(kStepRight, [&] { return wizard.base.action == action::wizchant; }, 300))
        << "he walks into the zone";
    EXPECT_EQ(wizard.byteQ, 1);
    std::vector<int> frames{wizard.base.step};
    ASSERT_TRUE(StepUntil(0, [&] { return wizard.base.action == action::wizcast; }, 40, [&] {
        if (wizard.base.action == action::wizchant && frames.back() != wizard.base.step)
            frames.push_back(wizard.base.step);
    }));
    EXPECT_EQ(frames, (std::vector<int>{0, 7, 8}));
    EXPECT_TRUE(StepUntil(0, [] { return HERO.base.action == action::shock; }, 120)) << "the cast ends in a shock";
}

TEST_F(ChantRooms, WithTheOrbPocketedTheWizardGrantsTheFireballThenHisLightningSendsTheHeroBack) {
    Boss* found = ChantingWizard(OrbInPocket());
    ASSERT_NE(found, nullptr) << "he walks into the zone and the wizard chants";
    Boss& wizard = *found;
    EXPECT_EQ(wizard.byteQ, 0) << "the orb is not in the room";
    bool fireball = false;
    ASSERT_TRUE(StepUntil(0, [] { return HERO.shortA == 358; }, 400, [&] {
        fireball |= SPELL.base.on && SPELL.base.action == action::fireball;
    })) << "zapped";
    EXPECT_TRUE(fireball) << "the fireball came first";
    EXPECT_NE(HERO.base.action, action::shock);
    int steps = 1;  // the step that zapped him
    ASSERT_TRUE(StepUntil(0, [] { return IsLevel("Ante Room ll"); }, 200, [&] { steps++; }));
    EXPECT_EQ(steps, 45) << "the death delay runs first";
}

// His chant starts the effects' counters: while the chant shows past its
// first frame, the toggle word flips at every drawn frame and the phase
// bytes count round.
TEST_F(ChantRooms, WhileTheWizardChantsHisEffectsCountersRun) {
    Boss* found = ChantingWizard(OrbInPocket());
    ASSERT_NE(found, nullptr) << "he walks into the zone and the wizard chants";
    Boss& wizard = *found;
    std::set<int> toggles, phases;
    ASSERT_TRUE(StepUntil(0, [&] { return wizard.base.action == action::wizcast; }, 200, [&] {
        if (wizard.base.action != action::wizchant || wizard.base.step == 0) return;
        toggles.insert(boss::TimerD(wizard));
        phases.insert(boss::SetH(wizard));
    }));
    EXPECT_EQ(toggles, (std::set<int>{0, 1}));
    EXPECT_EQ(phases, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(ChantRooms, WithTheOrbPocketedTheWitchThrowsHerStoneballAndFadesTheHeroOut) {
    game.OpenLevel("Witch's Hut", OrbInPocket());
    Boss* found = FindBoss(action::witchstir, action::witchspoon);
    ASSERT_NE(found, nullptr);
    Boss& witch = *found;
    ASSERT_TRUE(StepUntil(kStepLeft, [] { return HERO.base.action == action::turnforw; }, 300));
    EXPECT_EQ(witch.byteQ, 0);
    constexpr int16_t kPowerRing = 133;
    bool thrown = false, caught = false;
    ASSERT_TRUE(StepUntil(0, [] { return !HERO.base.on; }, 600, [&] {
        // Thrown at +4, -4, it has fallen one step by the time it is seen.
        thrown |= SPELL.base.on && SPELL.base.action == action::stoneball && SPELL.speedH == 4 && SPELL.speedV == -3;
        caught |= thrown && SPELL.base.on && SPELL.base.action == kPowerRing;
    })) << "faded out";
    EXPECT_TRUE(thrown) << "the stoneball thrown up and over";
    EXPECT_TRUE(caught) << "and caught: its power's ring runs over the hero";
    EXPECT_FALSE(IsStoned(HERO));
    EXPECT_TRUE(StepUntil(0, [] { return IsLevel("Ante Room ll"); }, 200));
}

// The power's ring runs over the hero turned toward the viewer: it is drawn
// centred on him, narrower near his head and his feet, and his eyes follow
// it up and down.
TEST_F(ChantRooms, TheWitchsPowerRingIsCentredOnTheHeroSizedForPerspectiveAndWatched) {
    game.OpenLevel("Witch's Hut", OrbInPocket());
    ASSERT_TRUE(StepUntil(kStepLeft, [] { return HERO.base.action == action::turnforw; }, 300));
    const Rect& frame = fbringFRAME[0].rect;
    const int full = frame.right - frame.left;
    int seen = 0;
    std::set<int> widths, poses;
    StepUntil(0, [] { return !HERO.base.on; }, 600, [&] {
        if (!SPELL.base.on || SPELL.base.action != action::fbring || HERO.base.action != action::turnforw) return;
        seen++;
        EXPECT_NEAR(CentreH(SPELL.base.rect), CentreH(HERO.base.rect), 1) << "over the hero";
        widths.insert(SPELL.base.rect.right - SPELL.base.rect.left);
        poses.insert(HERO.byte9);  // headPose
    });
    ASSERT_GT(seen, 0) << "the ring ran over him";
    EXPECT_TRUE(widths.count(full - 16) && widths.count(full - 8)) << "narrower at his ends";
    EXPECT_EQ(poses, (std::set<int>{1, 2})) << "eyes up, then down";
}

// ---------------------------------------------------------------- the ways in

class RoomBossesWays : public SteppedScenario {};

TEST_F(RoomBossesWays, UpTheLairsDoorwayIntoTheBattlementsAndOnByTheLeftEdgesToTheWitchsHut) {
    GameHarness::Settings night = Lives();
    night.time = Time{22, 0, 0};  // the banshee sleeps
    game.OpenLevel("Dragon's Lair", night);
    PlaceHeroStanding(20, 13);
    ASSERT_TRUE(StepUntil(kStepUp, [] { return IsLevel("Battlements"); }, 200)) << "through the doorway";
    ASSERT_TRUE(StepUntil(0, [] { return HERO.base.action == act::stand; }, 60));
    EXPECT_EQ(CentreH(HERO.base.rect) / 32, 26) << "at the doorway that names the lair";
    for (const char* next : {"Bird Court", "Wizard's Study", "Witch's Hut"}) {
        SCOPED_TRACE(next);
        PlaceHeroStanding(2, 13);
        HERO.facing = -1;
        HERO.base.flipH = 1;
        ASSERT_TRUE(StepUntil(kStepLeft, [&] { return IsLevel(next); }, 200)) << "out by the left edge";
        ASSERT_TRUE(StepUntil(0, [] { return HERO.base.action == act::stand; }, 60)) << "in at the right edge";
    }
    game.OpenLevel("Battlements", night);
    PlaceHeroStanding(26, 13);
    ASSERT_TRUE(StepUntil(kStepUp, [] { return IsLevel("Dragon's Lair"); }, 200)) << "and back down";
}

// ---------------------------------------------------------------- the walks

class RoomBossesWalk : public SteppedScenario {};

TEST_F(RoomBossesWalk, AWalkInEachBossRoomPlaysBackWithTheSameHashes) {
    const std::string file(ScratchPath("scenario-room-bosses.ru3replay"));
    const struct {
        const char* room;
        uint32_t toward;  // the way to the boss
    } kWalks[] = {{"Dragon's Lair", kStepLeft},  {"Battlements", kStepLeft}, {"Bird Court", kStepLeft},
                  {"Wizard's Study", kStepRight}, {"Witch's Hut", kStepLeft}};
    for (const auto& walk : kWalks) {
        SCOPED_TRACE(walk.room);
        const GameHarness::Settings settings = Lives();
        const std::vector<StepHashes> recorded = game.Record(
            file, walk.room, 160,
            [&](int step) { return ScriptedStep{step < 40 ? walk.toward : 0u, 0}; }, settings);
        ASSERT_EQ(recorded.size(), 160u);
        EXPECT_TRUE(PlaysAsRecorded(recorded, game.Play(file, settings)));
    }
}

}  // namespace
