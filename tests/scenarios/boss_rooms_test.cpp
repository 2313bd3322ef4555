// The first bosses in their sample rooms. "Moat": the tentacle surfaces
// with a splash, rises, sinks drifting toward the hero and comes up again
// along its stretch; sword blows wear it down, and the killing blow opens
// the gate and changes the music while the dead tentacle slows and goes
// under for good. "Hog Run": the warthog charges between the wall and the
// ledge, the fire jets burn six steps of every period, a stoneball stones
// the warthog and the sword shatters it. "Gargoyle Bridge": four cries,
// then the swoop that carries an idle hero out of the view into the room
// below, or, once it has seen the pit, turns back and drops him into it.
// A walk through the three rooms plays back with the same hashes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "game/bosses/boss.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/level_extra.h"
#include "game/core/level_name.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/core/sound_objects.h"
#include "game/enemies/enemy_hits.h"
#include "scenarios/scenario_test.h"
#include "support/scratch_folder.h"
#include "support/playback_match.h"

namespace {

constexpr int8_t kStamps = 8, kWalls = 3;

// The active boss showing `action` (or in a state without frames).
Boss* FindBoss(int16_t action) {
    for (uint32_t i = 0; i < BOSS.Size(); i++)
        if (BOSS[i].base.on && BOSS[i].base.action == action) return &BOSS[i];
    return nullptr;
}

std::vector<Boss*> FindBosses(int16_t action) {
    std::vector<Boss*> found;
    for (uint32_t i = 0; i < BOSS.Size(); i++)
        if (BOSS[i].base.on && BOSS[i].base.action == action) found.push_back(&BOSS[i]);
    return found;
}

// A blow's rectangle inside the sprite's hit rectangle.
Rect InsideOf(const Rect& r) {
    return Rect{int16_t(r.top + 4), int16_t(r.left + 4), int16_t(r.top + 12), int16_t(r.left + 12)};
}

int Splashes() {
    int n = 0;
    for (uint32_t i = 0; i < EXTRA.Size(); i++) n += EXTRA[i].base.on && EXTRA[i].base.action == action::splash;
    return n;
}

// ---------------------------------------------------------------- Moat

constexpr int32_t kMoatColumns = 30;
constexpr int32_t kMoatGateCell = 7 * kMoatColumns + 4;
constexpr uint16_t kGateClosed = 3150, kGateRaised = 2894;

class Moat : public SteppedScenario {
protected:
    void SetUp() override {
        SteppedScenario::SetUp();
        if (IsSkipped()) return;
        settings.lives = 5;
        game.OpenLevel("Moat", settings);
        tentacle = FindBoss(action::tentacle);
    }
    GameHarness::Settings settings;
    Boss* tentacle = nullptr;
};

TEST_F(Moat, TheTentacleSurfacesRisesSinksTowardTheHeroAndComesUpAlongItsStretch) {
    ASSERT_NE(tentacle, nullptr);
    Boss& t = *tentacle;
    const Rect stretch = t.rect2;  // other: the top of its rise, the water line, where it surfaces
    EXPECT_EQ(t.base.rect.top, stretch.bottom) << "it waits wholly under water";
    EXPECT_EQ(stretch.right - stretch.left, 32 + 2 * 96);

    ASSERT_TRUE(StepUntil(0, [&] { return t.byteB == 1; }, 80));
    EXPECT_EQ(t.base.rect.top, stretch.bottom - 32) << "it bursts up 32 pixels";
    EXPECT_GE(Splashes(), 1);
    ASSERT_TRUE(StepUntil(0, [&] { return t.byteB == 2; }, 80));
    EXPECT_EQ(t.base.rect.top, stretch.top);
    EXPECT_EQ(t.speedH, CentreH(HERO.base.rect) < CentreH(t.base.rect) ? -2 : 2)
        << "toward the hero, skill + 1 pixels a step";
    const int16_t left = t.base.rect.left;
    game.Step(0);
    EXPECT_EQ(t.base.rect.left - left, t.speedH);
    ASSERT_TRUE(StepUntil(0, [&] { return t.byteB == 0; }, 80));
    EXPECT_EQ(t.base.rect.top, stretch.bottom);
    EXPECT_GE(CentreH(t.base.rect), stretch.left);
    EXPECT_LE(CentreH(t.base.rect), stretch.right);
    EXPECT_TRUE(t.base.on);
}

TEST_F(Moat, SwordBlowsKillItTheGateOpensTheMusicChangesAndTheDeadTentacleGoesUnder) {
    ASSERT_NE(tentacle, nullptr);
    Boss& t = *tentacle;
    EXPECT_EQ(mainLEVEL.GetPiece(kWalls, kMoatGateCell), kGateClosed);
    EXPECT_EQ(mainMUSIC.name.find("Underground") != std::string::npos, true) << mainMUSIC.name;
    ASSERT_TRUE(StepUntil(0, [&] { return t.byteB == 1; }, 80));
    std::vector<int> healths;
    while (t.byteP && healths.size() < 20) {
        Rect blow = InsideOf(t.realRect);
        HitEnemies(nullptr, &blow, kSwordHit, 1);
        healths.push_back(t.health);
    }
    // bkWeaponDAMAGE at Beginner: 9 a blow.
    EXPECT_EQ(healths.size(), 12u);
    EXPECT_EQ(healths.front(), 91);
    EXPECT_EQ(t.byteP, 0);
    EXPECT_EQ(t.color.red, 40);
    EXPECT_EQ(altMUSIC.active, 1) << "the second tune is started";
    EXPECT_TRUE(StepUntil(0, [] { return mainLEVEL.GetPiece(kWalls, kMoatGateCell) == kGateRaised; }, 120))
        << "the any-switch gate opens";
    EXPECT_EQ(mainMUSIC.Volume(), 0) << "the room's tune faded out";

    std::vector<int> holds;
    ASSERT_TRUE(StepUntil(0, [&] { return !t.base.on; }, 600, [&] {
        if (t.base.on && t.base.actionCount > 0 && (holds.empty() || holds.back() != t.base.actionCount))
            holds.push_back(t.base.actionCount);
    }));
    EXPECT_EQ(t.base.rect.top, t.rect2.bottom) << "gone at the water line";
    ASSERT_GE(holds.size(), 3u);
    EXPECT_LT(holds.front(), holds.back()) << "its frames slowed";
    for (int i = 0; i < 30; i++) game.Step(0);
    EXPECT_EQ(FindBoss(action::tentacle), nullptr) << "it does not come back";
}

// ---------------------------------------------------------------- Hog Run

constexpr int16_t kWallLeft = 21 * 32, kLedge = 4 * 32;

class HogRun : public SteppedScenario {
protected:
    void SetUp() override {
        SteppedScenario::SetUp();
        if (IsSkipped()) return;
        settings.lives = 9;
        game.OpenLevel("Hog Run", settings);
        game.Step(0);
        hog = FindBoss(action::hogrun);
    }
    GameHarness::Settings settings;
    Boss* hog = nullptr;
};

TEST_F(HogRun, TheWarthogTurnsAtTheWallAndAtTheLedge) {
    // The hero walks left until the view holds the whole platform: a
    // warthog that leaves the view's bounds waits as its stamp again.
    ASSERT_TRUE(StepUntil(kStepLeft, [] { return CentreH(HERO.base.rect) < 420; }, 80));
    hog = FindBoss(action::hogrun);
    ASSERT_NE(hog, nullptr);
    Boss& h = *hog;
    const int32_t cell = h.long2;  // originCell
    EXPECT_EQ(mainLEVEL.GetPiece(kStamps, cell), 0) << "its stamp is taken while it lives";
    std::vector<std::pair<int8_t, int16_t>> turns;  // the new facing, the centre there
    for (int step = 0; step < 200; step++) {
        const int8_t facing = h.facing;
        game.Step(0);
        if (h.facing != facing) turns.emplace_back(h.facing, CentreH(h.base.rect));
    }
    ASSERT_GE(turns.size(), 2u);
    for (const auto& [facing, centre] : turns) {
        if (facing == -1) {
            EXPECT_GT(centre, kWallLeft - 48) << "turned back before the wall";
            EXPECT_LE(centre + 24, kWallLeft);
        } else {
            EXPECT_LT(centre, kLedge + 48) << "turned back at the ledge";
            EXPECT_GE(centre, kLedge);
        }
    }
    EXPECT_TRUE(h.base.on);
}

TEST_F(HogRun, TheJetsBurnSixStepsOfEveryPeriod) {
    const std::vector<Boss*> jets = FindBosses(-3);
    ASSERT_EQ(jets.size(), 2u);
    for (const Boss* jet : jets) {
        EXPECT_EQ(jet->shortC, 18) << "GameSecs(1.25) at Beginner";
        EXPECT_EQ(jet->dirV, jet->base.rect.top > 6 * 32 ? -1 : 1) << "the platform's jet up, the one above down";
    }
    std::vector<int> burning(jets.size(), 0);
    for (int step = 0; step < 2 * 18; step++) {
        game.Step(0);
        for (size_t j = 0; j < jets.size(); j++) {
            const int16_t countdown = jets[j]->shortB;
            burning[j] += countdown <= 5 || countdown == jets[j]->shortC;
        }
    }
    EXPECT_EQ(burning, (std::vector<int>{12, 12}));
    int flames = 0;
    for (uint32_t i = 0; i < BOSSPOW.Size(); i++)
        flames += BOSSPOW[i].base.on && BOSSPOW[i].base.action == action::dragfire;
    EXPECT_GT(flames, 0);
}

TEST_F(HogRun, AStoneballStonesTheWarthogAndTheSwordShattersIt) {
    ASSERT_NE(hog, nullptr);
    Boss& h = *hog;
    const int32_t cell = h.long2;
    Rect ball = InsideOf(Rect{int16_t(h.base.rect.top + 4), int16_t(h.base.rect.left + 4), h.base.rect.bottom,
                              h.base.rect.right});
    EXPECT_TRUE(HitEnemies(nullptr, &ball, kStoneballHit, 0));
    EXPECT_EQ(h.lookup, stoneTABLE);
    Rect blow = InsideOf(Rect{int16_t(h.base.rect.top + 4), int16_t(h.base.rect.left + 4), h.base.rect.bottom,
                              h.base.rect.right});
    EXPECT_TRUE(HitEnemies(nullptr, &blow, kSwordHit, 1));
    EXPECT_FALSE(h.base.on) << "shattered";
    for (int i = 0; i < 30; i++) game.Step(0);
    EXPECT_EQ(mainLEVEL.GetPiece(kStamps, cell), 0) << "a dead warthog's stamp stays away";
    EXPECT_EQ(FindBoss(action::hogrun), nullptr);
}

// ---------------------------------------------------------------- Gargoyle Bridge

constexpr int16_t kPitLeft = 3 * 32, kPitRight = 6 * 32;

// Brings the waiting gargoyle's first cry this many steps near.
GameHarness::Settings SoonGargoyle(int16_t wait, int8_t skill) {
    GameHarness::Settings settings;
    settings.lives = 5;
    settings.skill = skill;
    settings.prepare = [wait] {
        if (Boss* g = FindBoss(-1)) g->shortD = wait;
    };
    return settings;
}

class GargoyleBridge : public SteppedScenario {};

TEST_F(GargoyleBridge, FourCriesThenItCarriesTheIdleHeroIntoTheRoomBelow) {
    game.OpenLevel("Gargoyle Bridge", SoonGargoyle(5, 1));
    Boss* found = FindBoss(-1);
    ASSERT_NE(found, nullptr);
    Boss& g = *found;
    std::vector<int> cries;
    for (int step = 1; step <= 100 && g.base.action == -1; step++) {
        const int16_t before = g.shortB;
        game.Step(0);
        if (g.shortB != before) cries.push_back(step);
    }
    ASSERT_EQ(cries.size(), 4u);
    for (size_t i = 1; i < cries.size(); i++) EXPECT_EQ(cries[i] - cries[i - 1], 21);
    EXPECT_EQ(g.base.action, action::gargflap);
    EXPECT_EQ(g.speedH, g.facing * 20);
    ASSERT_TRUE(StepUntil(0, [&] { return g.byteA == 1; }, 80)) << "it grabs the standing hero";
    EXPECT_EQ(HERO.base.action, action::herohang);
    EXPECT_EQ(levelEXTRA.heroCarried, 1);
    EXPECT_EQ(g.overPit, 0) << "the pit lies behind the hero, out of its way";
    EXPECT_TRUE(StepUntil(0, [] { return IsLevel("Dungeon"); }, 120)) << "carried out of the view, into the room below";
}

TEST_F(GargoyleBridge, HavingSeenThePitItTurnsBackAndDropsTheHeroIntoIt) {
    game.OpenLevel("Gargoyle Bridge", SoonGargoyle(90, 0));
    Boss* found = FindBoss(-1);
    ASSERT_NE(found, nullptr);
    Boss& g = *found;
    // The hero walks left of the view's middle, near the pit, and waits.
    ASSERT_TRUE(StepUntil(kStepLeft, [] { return CentreH(HERO.base.rect) < kPitRight + 120; }, 80));
    ASSERT_EQ(g.base.action, -1) << "he was in place before the first cry";
    ASSERT_TRUE(StepUntil(0, [&] { return g.byteA == 1; }, 300)) << "it grabs him";
    EXPECT_EQ(g.speedH, -14) << "from the right, at Novice speed";
    int16_t dropped = 0;
    ASSERT_TRUE(StepUntil(0, [&] { return g.attached == nullptr; }, 200, [&] { dropped = CentreH(HERO.base.rect); }));
    EXPECT_EQ(g.overPit, 1);
    EXPECT_EQ(g.byte8, 1) << "it turned back";
    EXPECT_GE(dropped, kPitLeft);
    EXPECT_LT(dropped, kPitRight);
    EXPECT_TRUE(StepUntil(0, [] { return IsLevel("Dungeon"); }, 120)) << "he fell through the pit";
}

// ---------------------------------------------------------------- the walk

class BossRoomsWalk : public SteppedScenario {};

TEST_F(BossRoomsWalk, LeftThroughHogRunMoatAndGargoyleBridgeItPlaysBackWithTheSameHashes) {
    const std::string file(ScratchPath("scenario-boss-rooms.ru3replay"));
    GameHarness::Settings settings;
    settings.lives = 9;  // the jets burn him on his way
    const std::vector<const char*> way = {"Hog Run", "Moat", "Gargoyle Bridge", "Dungeon"};
    std::vector<const char*> rooms;
    const std::vector<StepHashes> recorded = game.Record(
        file, way.front(), 450,
        [&](int) {
            for (const char* room : way)
                if (IsLevel(room) && (rooms.empty() || rooms.back() != room)) rooms.push_back(room);
            return ScriptedStep{kStepLeft, 0};
        },
        settings);
    ASSERT_EQ(recorded.size(), 450u);
    EXPECT_EQ(rooms, way);
    ASSERT_TRUE(PlaysAsRecorded(recorded, game.Play(file, settings)));
}

}  // namespace
