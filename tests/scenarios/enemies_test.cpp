// Mutants in play: in "Airborne" parachutists sink fast until their
// parachutes open, then slowly, land and walk, each drop counted off the
// wave; in "Crypt" the generator at the left edge sends walkers in, who turn
// at the walls; at night the Belfry's storm clouds sink into view and strike
// its floor, and a shield raised under one catches its bolt. A torn
// parachutist blows up where it lands and sets off the carriers there, and
// the wave's end plays "Secret" once, fires the any-switch and stops every
// generator. Recorded games of these rooms play back with equal hashes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/call_trace.h"
#include "engine/math/geometry.h"
#include "engine/sound/al_sources.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/level_extra.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_objects.h"
#include "game/enemies/enemy_hits.h"
#include "game/enemies/enemy_roles.h"
#include "game/enemies/generators.h"
#include "game/enemies/mutant_steps.h"
#include "game/enemies/mutants.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "scenarios/hero_placement.h"
#include "support/scratch_folder.h"
#include "support/playback_match.h"

namespace {

class Mutants : public testing::Test {
protected:
    static void SetUpTestSuite() { GameHarness::Start(); }
    static void TearDownTestSuite() { LeaveProgramSeams(); }
    void SetUp() override {
        if (!GameHarness::Start()) GTEST_SKIP() << "no display: run under xvfb-run";
        settings.skill = 0;
    }

    bool StepUntil(const std::function<bool()>& done, int limit = 300) {
        for (int i = 0; i < limit; i++) {
            game.Step(0);
            if (done()) return true;
        }
        return false;
    }

    static constexpr int16_t kFloorTop = 13 * 32;
    GameHarness game;
    GameHarness::Settings settings;
};

TEST_F(Mutants, ParachutistsSinkEightThenTwoPixelsAStepLandAndWalkCountedOffTheWave) {
    game.OpenLevel("Airborne", settings);
    ASSERT_TRUE(levelEXTRA.airborne);
    EXPECT_EQ(levelEXTRA.levelFlag4, 15) << "Novice drops 15";  // parachutes left
    std::map<int, std::vector<int>> sinkByAction;  // the bottom's move a step, by action
    std::map<uint32_t, int> lastBottom;
    bool landedAndWalked = false;
    for (int step = 0; step < 400 && !landedAndWalked; step++) {
        game.Step(0);
        for (uint32_t slot = 0; slot < MUTANT.Size(); slot++) {
            const SpriteVT& m = MUTANT[slot];
            if (!m.base.on) {
                lastBottom.erase(slot);
                continue;
            }
            EXPECT_EQ(m.lookup, bombMutantTABLE) << "every parachutist carries bombs";
            if (m.base.action == action::mutwalk && m.base.rect.right - m.base.rect.left > 0) landedAndWalked = true;
            if (lastBottom.count(slot) && (m.base.action == action::mutchute || m.base.action == action::mutchutefloat))
                sinkByAction[m.base.action].push_back(m.base.rect.bottom - lastBottom[slot]);
            lastBottom[slot] = m.base.rect.bottom;
        }
    }
    EXPECT_TRUE(landedAndWalked);
    ASSERT_FALSE(sinkByAction[action::mutchute].empty());
    ASSERT_FALSE(sinkByAction[action::mutchutefloat].empty());
    for (const int d : sinkByAction[action::mutchute]) EXPECT_EQ(d, 8);
    int floating = 0;
    for (const int d : sinkByAction[action::mutchutefloat]) floating += d == 2;
    EXPECT_GE(floating, int(sinkByAction[action::mutchutefloat].size()) - 4) << "2 a step under the open canopy";
    EXPECT_LT(levelEXTRA.levelFlag4, 15);
    game.Close();
}

// A parachutist hit in the air tears its chute, falls and blows up where it
// lands, and its blast sets off the two carriers waiting there, each once.
TEST_F(Mutants, AParachutistHitInTheAirFallsTornAndExplodesOnLandingSettingOffTheCarriersThere) {
    settings.lives = 5;
    game.OpenLevel("Airborne", settings);
    SpriteVT* chute = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        for (uint32_t slot = 0; slot < MUTANT.Size(); slot++)
            if (MUTANT[slot].base.on && MUTANT[slot].base.action == action::mutchutefloat &&
                MUTANT[slot].base.rect.bottom < kFloorTop - 96)
                chute = &MUTANT[slot];
        return chute != nullptr;
    }));
    Rect rock{int16_t(chute->base.rect.bottom - 12), int16_t(CentreH(chute->base.rect) - 2),
              int16_t(chute->base.rect.bottom - 8), int16_t(CentreH(chute->base.rect) + 2)};
    HitEnemies(nullptr, &rock, kRockHit, 0);
    ASSERT_EQ(chute->base.action, action::mutchuterip);
    EXPECT_EQ(enemy::Alive(*chute), 0) << "no longer alive";
    std::set<SpriteVT*> waiting;
    for (const int dh : {-14, 14}) {
        ASSERT_TRUE(NewMutant(int16_t(CentreH(chute->base.rect) + dh), int16_t(kFloorTop - 12), -1, action::mutwalk, 1));
        SpriteVT& carrier = MUTANT[uint32_t(mutantNum)];
        carrier.lookup = bombMutantTABLE;
        mutant::Start(carrier, action::mutwave, 0);  // waving where it stands while the chute comes down
        enemy::Counter(carrier) = 200;
        waiting.insert(&carrier);
    }
    std::map<SpriteVT*, int> explosions;
    std::map<SpriteVT*, int16_t> last;
    for (int step = 0; step < 80; step++) {
        game.Step(0);
        for (uint32_t slot = 0; slot < MUTANT.Size(); slot++) {
            SpriteVT* m = &MUTANT[slot];
            const int16_t action = m->base.on ? m->base.action : 0;
            if (action == action::bombexpl && last[m] != action::bombexpl) explosions[m]++;
            last[m] = action;
        }
    }
    EXPECT_EQ(explosions[chute], 1) << "the torn chute blew up on landing";
    for (SpriteVT* carrier : waiting) EXPECT_EQ(explosions[carrier], 1) << "set off once";
}

// When none is left to drop and the last carrier is gone, "Secret" plays
// once, the any-switch fires and every generator stops.
TEST_F(Mutants, TheWaveEndsWithSecretOnceTheAnySwitchAndEveryGeneratorStopped) {
    settings.lives = 5;
    game.OpenLevel("Airborne", settings);
    ASSERT_TRUE(StepUntil([] {
        for (uint32_t slot = 0; slot < MUTANT.Size(); slot++)
            if (MUTANT[slot].base.on) return true;
        return false;
    }));
    levelEXTRA.levelFlag4 = 0;  // parachutes left to drop
    const auto secrets = [] {
        int playing = 0;
        for (const uint32_t channel : mainALSOURCE) playing += ChannelIsPlayingSound(channel, &secretSND);
        return playing;
    };
    ASSERT_EQ(secrets(), 0);
    SetCallTraceOn(true);
    Rect everywhere = mainLEVEL.levelRect;
    EXPECT_TRUE(HitEnemies(nullptr, &everywhere, kBlastHit, 1));
    const std::vector<std::string>& log = CallTraceLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "DoSwitchAction 8"), 1) << "the any-switch, once";
    SetCallTraceOn(false);
    EXPECT_EQ(secrets(), 1);
    EXPECT_EQ(levelEXTRA.airborne, 0);
    for (uint32_t slot = 0; slot < GENER.Size(); slot++) EXPECT_EQ(GENER[slot].active, 0) << slot;
    for (int step = 0; step < 60; step++) game.Step(0);
    for (uint32_t slot = 0; slot < MUTANT.Size(); slot++) EXPECT_FALSE(MUTANT[slot].base.on) << "no new drops";
}

TEST_F(Mutants, TheEdgeGeneratorOfTheCryptSendsWalkersInWhoTurnAtTheWalls) {
    settings.lives = 9;  // the walkers kill him now and then: the room goes on
    game.OpenLevel("Crypt", settings);
    std::map<uint32_t, int8_t> facing;
    int linkedWalkers = 0, turns = 0;
    for (int step = 0; step < 600; step++) {
        game.Step(0);
        for (uint32_t slot = 0; slot < MUTANT.Size(); slot++) {
            const SpriteVT& m = MUTANT[slot];
            if (!m.base.on || m.base.action != action::mutwalk) {
                facing.erase(slot);
                continue;
            }
            if (m.generator >= 0 && !facing.count(slot)) linkedWalkers++;
            if (facing.count(slot) && facing[slot] != m.facing) turns++;
            facing[slot] = m.facing;
            EXPECT_EQ(m.base.flipH, m.facing == -1 ? 1 : 0);
        }
    }
    EXPECT_GE(linkedWalkers, 1) << "walkers came in from the edge generator";
    EXPECT_GE(turns, 1);
    game.Close();
}

TEST_F(Mutants, AtNightTheBelfrysCloudsSinkIntoViewAndTurnOpaque) {
    settings.time = Time{22, 0, 0};
    game.OpenLevel("Belfry", settings);
    ASSERT_TRUE(CLOUD[1].base.on);
    for (int step = 0; step < 120; step++) game.Step(0);
    for (uint32_t slot = 0; slot < CLOUD.Size(); slot++) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(CLOUD[slot].color.alpha, 32);
        EXPECT_EQ(CLOUD[slot].base.rect.top, mainLEVEL.levelRect.top) << "lowered to the room's top";
    }
    game.Close();
}

// The cloud's strike fields: the delay before the next ground strike and the
// flag of a strike in progress.
int16_t& StrikeDelay(SpriteVT& cloud) { return cloud.shortB; }
bool Striking(const SpriteVT& cloud) { return cloud.byteQ != 0; }

// Lowered and opaque at night, a cloud strikes the floor as soon as its delay
// has run out: the bolt's frames 1, 2, 1, 2, 2 reach down onto the floor,
// then the cloud shows alone again, a new delay drawn (67 to 74 on Novice).
TEST_F(Mutants, AtNightALoweredCloudStrikesTheFloorWhenItsDelayRunsOut) {
    constexpr int16_t kBelfryFloorTop = 10 * 32;
    settings.time = Time{22, 0, 0};
    game.OpenLevel("Belfry", settings);
    PlaceHeroStanding(28, 10);  // beyond the clouds' reach, in the room's right end
    int16_t delays[2][2] = {};  // the last two steps' delays of each cloud
    SpriteVT* striker = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        for (uint32_t slot = 0; slot < CLOUD.Size() && !striker; slot++) {
            SpriteVT& c = CLOUD[slot];
            if (Striking(c)) striker = &c;
            else delays[slot][0] = std::exchange(delays[slot][1], StrikeDelay(c));
        }
        return striker != nullptr;
    }, 600)) << "a cloud strikes";
    const uint32_t slot = uint32_t(striker - &CLOUD[0]);
    EXPECT_EQ(delays[slot][0], 1) << "its delay ran out the step before";
    EXPECT_EQ(delays[slot][1], 0);
    EXPECT_GE(StrikeDelay(*striker), 67);
    EXPECT_LE(StrikeDelay(*striker), 74);
    EXPECT_EQ(striker->base.rect.top, mainLEVEL.levelRect.top);
    EXPECT_EQ(striker->color.alpha, 32);

    std::vector<int8_t> frames{striker->base.step};
    while (Striking(*striker) && frames.size() < 20) {
        game.Step(0);
        frames.push_back(striker->base.step);
        if (striker->base.step == 2) {
            EXPECT_EQ(striker->base.rect.bottom, kBelfryFloorTop + 8) << "the bolt ends in the floor";
        }
    }
    EXPECT_EQ(frames, (std::vector<int8_t>{1, 2, 1, 2, 2, 0}));
    EXPECT_FALSE(Striking(*striker));
    EXPECT_EQ(HERO.heroByte5, 0) << "no shield caught it";
    game.Close();
}

// The hero with the shield, standing under the clouds' path, raises it with
// the action key whenever it is down: the first cloud over him strikes the
// raised shield, which keeps the bolt, and every cloud waits 45 steps more.
TEST_F(Mutants, AShieldRaisedUnderANightCloudCatchesItsBolt) {
    settings.time = Time{22, 0, 0};
    settings.prepare = [] {
        PlaceHeroStanding(10, 10);
        EnterAction(HERO, act::shieldstand, 0, 0, FitV::bottom);
    };
    game.OpenLevel("Belfry", settings);
    int16_t delays[2] = {};
    bool raised = false;
    for (int step = 0; step < 800 && !HERO.heroByte5; step++) {
        for (uint32_t slot = 0; slot < CLOUD.Size(); slot++) delays[slot] = StrikeDelay(CLOUD[slot]);
        const bool standing = HERO.base.action == act::shieldstand;
        game.Step(standing ? uint32_t(kStepAction) : 0u);
        raised = raised || HERO.base.action == act::shieldhold;
        EXPECT_NE(HERO.base.action, act::shock) << "never shocked: the shield was up at every bolt";
    }
    EXPECT_TRUE(raised);
    ASSERT_EQ(HERO.heroByte5, 1) << "the shield is charged";
    EXPECT_EQ(HERO.lookup, shieldTABLE);
    for (uint32_t slot = 0; slot < CLOUD.Size(); slot++) {
        SCOPED_TRACE(slot);
        if (!Striking(CLOUD[slot])) {
            EXPECT_GE(StrikeDelay(CLOUD[slot]), delays[slot] - 1 + 45) << "45 steps more";
        }
    }
    game.Close();
}

TEST_F(Mutants, RecordedGamesWithMutantsPlayBackWithTheSameHashes) {
    const std::string file(ScratchPath("scenario-mutants.ru3replay"));
    for (const char* room : {"Airborne", "Crypt", "Belfry"}) {
        SCOPED_TRACE(room);
        settings.time = Time{22, 0, 0};
        settings.lives = 5;  // the mutants may kill him: the game goes on
        const auto walk = [](int step) { return ScriptedStep{step < 120 ? kStepRight : kStepLeft, 0}; };
        const std::vector<StepHashes> recorded = game.Record(file, room, 240, walk, settings);
        ASSERT_EQ(recorded.size(), 240u);
        ASSERT_TRUE(PlaysAsRecorded(recorded, game.Play(file, settings)));
    }
}

// A game left while a mutant's rock flies leaves no rock slot held for the
// games after it: the same input and seed, recorded after two such games,
// make the same game, which plays back as recorded.
TEST_F(Mutants, ARockInFlightWhenAGameEndsHoldsNoSlotInTheGamesAfter) {
    const std::string file(ScratchPath("scenario-rock-slots.ru3replay"));
    settings.lives = 5;  // the rocks may kill him: the game goes on
    const auto rockInFlight = [] {
        for (uint32_t slot = 0; slot < FIRE.Size(); slot++)
            if (FIRE[slot].base.on && FIRE[slot].base.action == action::rock) return true;
        return false;
    };
    const auto standing = [](int) { return ScriptedStep{0, 0}; };
    std::vector<std::vector<StepHashes>> recordings;
    for (int game_number = 0; game_number < 2; game_number++) {
        game.OpenLevel("Airborne", settings);
        ASSERT_TRUE(StepUntil(rockInFlight, 3000)) << "game " << game_number;
        game.Close();
        recordings.push_back(game.Record(file, "Airborne", 900, standing, settings));
        ASSERT_EQ(recordings.back().size(), 900u);
    }
    EXPECT_TRUE(PlaysAsRecorded(recordings[0], recordings[1])) << "the second recording against the first";
    EXPECT_TRUE(PlaysAsRecorded(recordings[1], game.Play(file, settings)));
}

}  // namespace
