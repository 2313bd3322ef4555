// The chopper pack: strapped on from its hook, lifted off, steered, its gas
// burnt, its sputters, lean and fall when the gas is gone, the propeller
// breaking on what it strikes, the hazard strips, the landing on gas and the
// pack put back on its hook when the hero dies strapping it on.
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/audio_prefs.h"
#include "engine/pixels/main_window.h"
#include "engine/sound/al_sources.h"
#include "game/core/free_sprite.h"
#include "game/core/game_records.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_loading.h"
#include "game/core/sound_objects.h"
#include "game/hero/action_entry.h"
#include "game/hero/chopper.h"
#include "game/hero/chopper_steps.h"
#include "game/hero/hero_harm.h"
#include "game/hero/hero_hazards.h"
#include "game/hero/hero_jumping.h"
#include "game/hero/hero_motion.h"
#include "game/hero/hero_parts.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_steering.h"
#include "game/hero/up_action.h"
#include "game/herofile/hero_file.h"
#include "game/objects/item_roles.h"
#include "game/screens/help_system.h"
#include "hero/hero_on_floor.h"
#include "support/build_folder.h"
#include "view/quad_fixture.h"

namespace {

// The cell of the hook the pack hangs on. HookCell turns it into an index with the level's own
// width, so it holds for whatever size the base fixture gives the level.
constexpr int16_t kHookColumn = 5, kHookRow = 9;

class Chopper : public HeroOnFloor {
protected:
    void SetUp() override {
        HeroOnFloor::SetUp();
        // These frames are 32 wide and 48 high, the size of the rectangle Fly gives the flyer.
        for (int16_t a = act::chopget; a <= act::armbomb; a++)
            for (int s = 0; s < kFrameArrays[a].count; s++) frameLIST[a][s].setFrame(0, 0, 32, 48);
        InitAudio();
        audioPREFS.soundOn = 1;
        SetupSound2DRect(&mainRECT);
        InitSoundChannels();
        audioFILE.ref.path = BuildFolder() + "/RU3 Audio.ru3data";
        // The tests ask the channels which sound is playing, so the real sounds have to be loaded.
        // A failed load is fatal: the test's body is then skipped, while TearDown still runs.
        ASSERT_EQ(LoadSoundRU3(&buckleSND[0], "Chopper/Buckle 0", 0, -1), 0);
        ASSERT_EQ(LoadSoundRU3(&buckleSND[1], "Chopper/Buckle 1", 0, -1), 0);
        ASSERT_EQ(LoadSoundRU3(&chopperSND[0], "Chopper/Chopper Low", 0, -1), 0);
        ASSERT_EQ(LoadSoundRU3(&chopperSND[1], "Chopper/Chopper High", 0, -1), 0);
        CHOP.Reset();
        freeCHOP.active = 0;
        heroFILE.heroInfo.gas = 5;
        heroFILE.heroInfo.lives = 3;
        // Cleared so that a loop found here later was started by the test itself and not left by
        // the one before.
        loopSND[1] = nullptr;
        helpSYST.EnableAll();
        // The tables are members of the fixture and die with it, which is why TearDown sets both
        // global pointers back to null.
        UseTrigTables(cosTable, sinTable);
    }
    void TearDown() override {
        cos360 = sin360 = nullptr;
        // The sounds are given back while the audio is still open.
        for (ALSound* s : {&buckleSND[0], &buckleSND[1], &chopperSND[0], &chopperSND[1]}) DisposeSoundRU3(s);
        CloseAudio();
        HeroOnFloor::TearDown();
    }

    int32_t cosTable[360], sinTable[360];

    int32_t HookCell() const { return int32_t(kHookRow) * mainLEVEL.sizeX + kHookColumn; }

    // One animation step as the game runs it: the held frame counted down,
    // else the chopper's step; then the pack's engine.
    void Animate() {
        // A step that only counts down a held frame still runs the parts below, so the engine goes
        // on burning gas while the hero's frame stands still.
        if (HERO.base.actionCount != 0)
            HERO.base.actionCount--;
        else
            HeroSteps_Chopper();
        AnimateHeroParts();
    }

    // The hero stands with the pack on, the engine running.
    void StandWithPack() {
        EnterAction(HERO, act::chopland, 0, 0, FitV::bottom);
        // Set by hand after the action is entered, because the strapping that would set these is
        // skipped.
        HERO.chopperWorn = 1;
        CHOP.chop3 = 1;   // engineOn
        CHOP.chop6 = 70;  // gasTimer
    }

    // The hero flies at full power, high in an empty sky.
    void Fly() {
        // A new level takes away the floor of the base fixture and anything painted in an earlier
        // round.
        MakeLevel(32, 32);
        EnterAction(HERO, act::chopfly, 0, 0, FitV::bottom);
        // Replaces the place EnterAction gave him. The parts are aligned after it, since the
        // propeller has to sit on this rectangle.
        HERO.base.rect = Rect{100, 200, 148, 232};
        HERO.oldRect = HERO.base.rect;
        AlignChopperParts_Fly(&HERO);
        HERO.chopperWorn = 1;
        CHOP.chop1 = CHOP.chop2 = CHOP.chop3 = 1;  // fullPower, aloft, engineOn
        CHOP.chop6 = 25;
    }
};

TEST_F(Chopper, StrappedOnFromTheHookWithBucklesAtOneFourAndEightAndSeventyStepsOfGas) {
    mainLEVEL.SetPiece(4, HookCell(), 2960);
    // The cell and piece that the action key leaves in the hero when it sends him to a full
    // chopper stand.
    hero::Target(HERO) = HookCell();
    hero::TargetPiece(HERO) = 2960;
    EnterAction(HERO, act::chopget, 0, 0, FitV::bottom);
    HERO.animDir = 1;
    std::vector<std::pair<int, int>> buckles;  // strap frame, buckle entry
    int emptiedAt = -1;
    // The limit of 40 calls ends the loop if the strapping never finishes; the check of the action
    // below then fails.
    for (int call = 0; call < 40 && HERO.base.action != act::chopland; call++) {
        if (HERO.base.actionCount != 0) {
            HERO.base.actionCount--;
            continue;
        }
        HeroSteps_Chopper();
        if (HERO.base.action != act::chopstrap) continue;
        for (int n : {0, 1})
            if (ChannelIsPlayingSound(heroCHAN, &buckleSND[n])) buckles.emplace_back(HERO.base.step, n);
        // The channel is silenced after each look, or a buckle still sounding on the next frame
        // would be counted there again.
        StopLoopChannel(heroCHAN);
        // Piece 2961 is the empty hook. The first strap frame that finds it is kept and later ones
        // do not overwrite it.
        if (emptiedAt < 0 && mainLEVEL.GetPiece(4, HookCell()) == 2961) emptiedAt = HERO.base.step;
    }
    EXPECT_EQ(buckles, (std::vector<std::pair<int, int>>{{1, 0}, {4, 0}, {8, 1}}));
    EXPECT_EQ(emptiedAt, 2) << "the pack leaves the hook on frame 2";
    ASSERT_EQ(HERO.base.action, act::chopland);
    EXPECT_EQ(HERO.chopperWorn, 1);
    EXPECT_EQ(CHOP.chop3, 1) << "engineOn";
    EXPECT_EQ(CHOP.chop6, 70) << "gasTimer, before the engine's first step";
    EXPECT_EQ(loopSND[1], &chopperSND[0]);
    EXPECT_TRUE(ChannelIsPlayingSound(heroLoopCHAN, &chopperSND[0]));
    EXPECT_TRUE(HERO.parts[2].on) << "the propeller";
}

TEST_F(Chopper, WithoutGasTheStrappedPackStaysSilentAndItsFailureCountdownStarts) {
    heroFILE.heroInfo.gas = 0;
    // Frame 11 is where the gas decides whether the engine starts, so the test enters the
    // strapping there and needs a single step.
    EnterAction(HERO, act::chopstrap, 11, 0, FitV::bottom);
    HERO.animDir = 1;
    HeroSteps_Chopper();
    EXPECT_EQ(CHOP.chop3, 0);
    EXPECT_EQ(HERO.chopperDelay, 50);
    EXPECT_EQ(hero::HeadPose(HERO), 3) << "headPose";
}

TEST_F(Chopper, UpLiftsOffAfterEightStepsTwoPixelsDownKeepingTheBackEdge) {
    StandWithPack();
    HeroActionUp();
    EXPECT_EQ(CHOP.chop1, 1) << "fullPower";
    EXPECT_EQ(hero::ActionTimer(HERO), 8) << "actionTimer";
    EXPECT_EQ(loopSND[1], &chopperSND[1]) << "the high note";
    int calls = 0;
    // Taken anew before each step, so after the loop it holds his last rectangle on the ground,
    // against which the lift-off is measured.
    Rect before = HERO.base.rect;
    while (HERO.base.action == act::chopland && calls < 20) {
        before = HERO.base.rect;
        HeroSteps_Chopper();
        calls++;
    }
    // Eight calls run the timer down and the ninth takes him off.
    EXPECT_EQ(calls, 9);
    EXPECT_EQ(HERO.base.action, act::chopfly);
    EXPECT_EQ(HERO.base.rect.left, before.left) << "the back edge of a hero facing right";
    EXPECT_EQ(HERO.base.rect.bottom, before.bottom + 2);
    EXPECT_EQ(CHOP.chop2, 1) << "aloft";
    EXPECT_EQ(HERO.parts[0].action, act::armlever);
}

TEST_F(Chopper, SteeringAddsThreeAStepToSixteenAndTurnsAFlyerFacingAway) {
    Fly();
    std::vector<int32_t> speeds;
    for (int i = 0; i < 7; i++) {
        HeroRight(HERO);
        speeds.push_back(HERO.speedH);
    }
    // The sixth push would give 15 + 3 = 18 and is held at 16.
    EXPECT_EQ(speeds, (std::vector<int32_t>{3, 6, 9, 12, 15, 16, 16}));
    CHOP.chop8 = 3;  // stall
    // From zero, even the smallest push would show.
    HERO.speedH = 0;
    HeroRight(HERO);
    EXPECT_EQ(HERO.speedH, 0) << "no push while the pack stalls";

    CHOP.chop8 = 0;
    // He still faces right, so this press starts a turn, which three steps bring to its end.
    HeroLeft(HERO);
    ASSERT_EQ(HERO.base.action, act::chopturn);
    for (int call = 0; call < 3; call++) HeroSteps_Chopper();
    EXPECT_EQ(HERO.base.action, act::chopfly);
    EXPECT_EQ(HERO.facing, -1);
    EXPECT_EQ(HERO.base.flipH, 1);
}

TEST_F(Chopper, GasBurnsEveryTwentySixStepsAtFullPowerAndNinetyOneIdling) {
    Fly();
    // Each round burns two units, so ten are enough for both and the tank never runs dry, which
    // would start the sputters.
    heroFILE.heroInfo.gas = 10;
    for (const auto& [fullPower, period] : {std::pair<int8_t, int>{1, 26}, {0, 91}}) {
        CHOP.chop1 = fullPower;
        // The first burn is not measured. It brings the timer to the start of a full period at the
        // power just set; the idling round would otherwise begin with what is left of a full-power
        // period.
        const uint8_t start = heroFILE.heroInfo.gas;
        while (heroFILE.heroInfo.gas == start) AnimateHeroParts();
        int steps = 0;
        const uint8_t next = heroFILE.heroInfo.gas;
        while (heroFILE.heroInfo.gas == next) {
            AnimateHeroParts();
            steps++;
        }
        EXPECT_EQ(steps, period) << "gasTimer " << (fullPower ? 25 : 90) << " counted down, then the burn";
    }
}

TEST_F(Chopper, OutOfGasItSputtersThriceLeansTenStepsAndFallsToFortyEightDyingOnce) {
    Fly();
    heroFILE.heroInfo.gas = 1;
    int sputters = 0, leanHeld = 0, deaths = 0;
    std::vector<int32_t> fallSpeeds;
    for (int step = 0; step < 600 && HERO.base.on; step++) {
        // Done before each move, so the step can compare where he was with where he is.
        HERO.oldRect = HERO.base.rect;
        MoveHero();
        // Kept from before the step, so a dip or a death is counted once, when it begins, and not
        // on each step it lasts.
        const int8_t deathBefore = HERO.deathDelay, stallBefore = CHOP.chop8;
        // Also read before the step: the step that brings him into the fall is left out, and the
        // first speed kept comes from the first step of the fall itself.
        const bool falling = HERO.base.action == act::chopfall;
        Animate();
        if (CHOP.chop8 == 3 && stallBefore != 3) sputters++;  // a dip starts
        if (HERO.base.action == act::choplean && HERO.base.step == 2) leanHeld++;
        if (falling && HERO.base.on) fallSpeeds.push_back(HERO.speedV);
        if (HERO.deathDelay && !deathBefore) deaths++;
    }
    EXPECT_EQ(heroFILE.heroInfo.gas, 0);
    EXPECT_EQ(sputters, 3);
    EXPECT_EQ(leanHeld, 11) << "frame 2 held ten steps after the step that reached it";
    // At four more a step the limit of 48 is reached on the twelfth, so a shorter fall could not
    // show it.
    ASSERT_GE(fallSpeeds.size(), 12u);
    EXPECT_EQ(fallSpeeds[0], 4);
    EXPECT_EQ(fallSpeeds[1], 8);
    EXPECT_EQ(fallSpeeds.back(), 48) << "no faster than 48";
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(HERO.base.on) << "gone below the view";
    // With the delay back at zero, a second death would set it again and be seen.
    HERO.deathDelay = 0;
    for (int step = 0; step < 3; step++) HeroSteps_Chopper();
    EXPECT_EQ(HERO.deathDelay, 0) << "he dies once";
}

TEST_F(Chopper, WhatThePropellerStrikesBreaksThePack) {
    // Values from 140 up break the propeller, and so does the hazard value 3. The neighbours 139
    // and 4 mark where each stops.
    const struct {
        uint8_t value;
        bool breaks;
    } cases[] = {{140, true}, {255, true}, {3, true}, {4, false}, {139, false}};
    for (const auto& c : cases) {
        Fly();
        // Fly does not reset this, so a break in one round would be read as a break in the next.
        CHOP.broken = 0;
        HERO.realRect = HERO.base.rect;
        const Rect& p = HERO.parts[2].rect;
        // Paints a strip one pixel high, exactly at the propeller's top edge and in the column
        // under its centre.
        Paint(int16_t(CentreH(p) / 32), int16_t(p.top / 32), 3, c.value, int16_t(p.top % 32), int16_t(p.top % 32 + 1));
        HeroChopperCollisions();
        EXPECT_EQ(CHOP.broken == 1, c.breaks) << int(c.value);
        EXPECT_EQ(HERO.base.on, 1) << "a hazard strip under the propeller breaks it before it can kill";
        if (c.breaks) {
            EXPECT_EQ(HERO.speedV, 4) << "he drops";
            EXPECT_EQ(CHOP.chop9, 1) << "one sputter for a broken pack";
        }
    }
}

TEST_F(Chopper, AHazardStripAnywhereOverTheFlyerKillsHimAndThePackTumbles) {
    Fly();
    HERO.realRect = HERO.base.rect;
    EXPECT_FALSE(CheckChopperHazard());
    // A rectangle's right and bottom lie just outside it, hence the minus one. For the flyer at
    // 200 to 232 and 100 to 148 this is column 7, row 4.
    Paint(int16_t((HERO.realRect.right - 1) / 32), int16_t((HERO.realRect.bottom - 1) / 32), 3, 4);
    EXPECT_FALSE(CheckChopperHazard()) << "wall value 4 is no hazard";
    // The opposite corner, in column 6 and row 3, and only one pixel high: row 100 lies 4 pixels
    // into its cell. Even that thin a strip must be found.
    Paint(int16_t(HERO.realRect.left / 32), int16_t(HERO.realRect.top / 32), 3, 3, int16_t(HERO.realRect.top % 32),
          int16_t(HERO.realRect.top % 32 + 1));
    EXPECT_TRUE(CheckChopperHazard());
    EXPECT_EQ(HERO.base.on, 0);
    EXPECT_TRUE(freeCHOP.active);
    EXPECT_EQ(freeCHOP.value1, 48) << "the pack falls as chopdie";
    EXPECT_EQ(HERO.chopperWorn, 0);
}

TEST_F(Chopper, LandingOnGasRestartsAStoppedEngine) {
    // Fly is not used here, since it would take away the floor he is to land on.
    EnterAction(HERO, act::chopfly, 0, 0, FitV::bottom);
    HERO.chopperWorn = 1;
    heroFILE.heroInfo.gas = 0;
    // An empty tank and a running countdown are the state a stopped engine leaves, as in the test
    // without gas above.
    HERO.chopperDelay = 50;
    ItemVT& gas = ITEM[0];
    gas.Reset();
    gas.base.on = 1;
    item::Kind(gas) = 7;  // gas
    const Rect& r = HERO.base.rect;
    // The can stands at his feet, 16 high and 8 wide, just left of his centre, so it overlaps him
    // as he lands.
    gas.base.rect = Rect{int16_t(r.bottom - 16), int16_t(CentreH(r) - 12), r.bottom, int16_t(CentreH(r) - 4)};
    HERO.speedH = 9;
    HeroLand(6);
    EXPECT_EQ(HERO.base.action, act::chopland);
    EXPECT_EQ(heroFILE.heroInfo.gas, 10);
    EXPECT_EQ(gas.base.on, 0) << "taken";
    EXPECT_EQ(HERO.chopperDelay, 0) << "the engine may start again";
    // Whole-number division: 9 / 2 gives 4.
    EXPECT_EQ(HERO.speedH, 4) << "halved";
    std::vector<int32_t> drag;
    for (int i = 0; i < 3; i++) {
        HeroSteps_Chopper();
        drag.push_back(HERO.speedH);
    }
    // From 4 the drag leaves 2, then 0, and then holds at 0 instead of pushing him backwards.
    EXPECT_EQ(drag, (std::vector<int32_t>{2, 0, 0})) << "the standing pack drags 2 a step";
}

// A kill starts the hero's death at frame 0, so a pack lost to a kill at any
// strap frame leaves the empty hook; a shock keeps his frame.
TEST_F(Chopper, AKillWhileStrappingOnPutsTheEmptyHookBack) {
    const struct {
        const char* what;
        void (*harm)();
        int8_t step;
        bool emptied;
    } cases[] = {{"a kill at frame 1", [] { HeroKill(0); }, 1, true},
                 {"a kill at frame 5", [] { HeroKill(0); }, 5, true},
                 {"a shock at frame 1", [] { HeroShock(0); }, 1, true},
                 {"a shock at frame 5", [] { HeroShock(0); }, 5, false}};
    for (const auto& c : cases) {
        mainLEVEL.SetPiece(4, HookCell(), 2960);
        // The pack takes up two cells, and this is its upper piece. Both are put back in each
        // round, since an emptied hook loses this one too.
        mainLEVEL.SetPiece(4, HookCell() - mainLEVEL.sizeX, 2704);
        hero::Target(HERO) = HookCell();
        EnterAction(HERO, act::chopstrap, c.step, 0, FitV::bottom);
        // The harm of the round before may have left him dead or switched off.
        hero::Alive(HERO) = 1;
        HERO.base.on = 1;
        c.harm();
        // A shock at frame 5 leaves the pieces as they were set. In a full strapping the hook was
        // already emptied on frame 2, so there is nothing left to take from it by then.
        EXPECT_EQ(mainLEVEL.GetPiece(4, HookCell()), c.emptied ? 2961 : 2960) << c.what;
        EXPECT_EQ(mainLEVEL.GetPiece(4, HookCell() - mainLEVEL.sizeX), c.emptied ? 0 : 2704) << c.what;
        EXPECT_TRUE(freeCHOP.active) << c.what;
    }
}

}  // namespace
