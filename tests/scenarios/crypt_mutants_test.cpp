// Mutants in the Crypt's gallery and on its ledge: walkers turn at the wall
// and the ledges and never climb down the rope marked against it; a walker
// under rope guide passes the first rope and climbs down the chosen one,
// through the tree; one guided past the marked rope walks off the ledge into
// the pool and leaves with a half-size splash; one stoned in mid-fall breaks
// into 8 pieces where it lands; a bomb carrier on the floor throws a rock in
// an arc at the hero on the ledge above; a rock kills a walker on the floor
// where it stands, and one on the stone ledge falls; one a fireball burns
// there falls burning and leaves a smoke puff where it lands. A recorded
// guided walk plays back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/enemies/enemy_hits.h"
#include "game/enemies/enemy_roles.h"
#include "game/enemies/generators.h"
#include "game/enemies/mutant_steps.h"
#include "game/enemies/mutants.h"
#include "platform/toolkit/rects.h"
#include "scenarios/build_pixels.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"
#include "support/scratch_folder.h"
#include "support/playback_match.h"

namespace {

constexpr int kCell = 32;
// The gallery: a platform on row 7 from its ledge at column 20 to the wall,
// the rope marked against climbing through it at column 22, the other at 26
// with the tree under its end; the pool at columns 18 and 19 of the floor;
// the stone ledge on columns 13 to 15, its top on row 11.
constexpr int kGalleryTop = 7 * kCell, kFloorTop = 13 * kCell, kLedgeTop = 11 * kCell;
constexpr int kMarkedRope = 22, kChosenRope = 26, kGalleryLedge = 20;
constexpr int kStoneLedgeLeft = 13 * kCell, kStoneLedgeRight = 16 * kCell;

int ColumnOf(const SpriteVT& m) { return CentreH(m.base.rect) / kCell; }

// Everything that shoots, bites or spawns switched off, so that a scenario
// sees its own mutants; the hero on the platform over the room's middle,
// with the gallery in range.
void CalmTheRoom(bool keepMutants) {
    for (Array<SpriteVT>* pool : {&EYE, &BROOM, &ENEMY, &FIRE})
        for (uint32_t i = 0; i < pool->Size(); i++) (*pool)[i].base.on = 0;
    for (uint32_t i = 0; i < GENER.Size(); i++) GENER[i].active = 0;
    if (!keepMutants)
        for (uint32_t i = 0; i < MUTANT.Size(); i++) MUTANT[i].base.on = 0;
    PlaceHeroStanding(16, 8);
}

// Steps until the camera has come to the hero, so that the gallery is in
// range of the view.
void SettleTheView(GameHarness& game) {
    for (int step = 0; step < 60; step++) game.Step(0);
}

// A walker standing at h on the floor whose top is at v, facing as asked.
SpriteVT& PlaceWalker(int16_t h, int16_t floorTop, int8_t facing) {
    EXPECT_TRUE(NewMutant(h, int16_t(floorTop - 12), -1, action::mutwalk, 1));
    SpriteVT& m = MUTANT[uint32_t(mutantNum)];
    m.facing = facing;
    mutant::WalkOn(m);
    return m;
}

// As a slider that crossed the rope guide stamp leaves it.
void Guide(SpriteVT& m, int8_t ropesToPass) {
    enemy::RopeGuide(m) = 1;
    enemy::RopesToPass(m) = ropesToPass;
    enemy::RopesPassed(m) = 0;
    enemy::Cell(m) = -1;
}

class CryptMutants : public SteppedScenario {
protected:
    void SetUp() override {
        SteppedScenario::SetUp();
        if (IsSkipped()) return;
        settings.lives = 9;
        game.OpenLevel("Crypt", settings);
    }

    GameHarness::Settings settings;
};

TEST_F(CryptMutants, WalkersTurnAtTheWallAndTheLedgesAndNeverClimbTheMarkedRope) {
    CalmTheRoom(true);
    std::set<std::string> turns;
    std::vector<int8_t> facing(MUTANT.Size(), 0);
    for (int step = 0; step < 500; step++) {
        game.Step(0);
        for (uint32_t slot = 0; slot < MUTANT.Size(); slot++) {
            const SpriteVT& m = MUTANT[slot];
            if (!m.base.on) {
                facing[slot] = 0;
                continue;
            }
            if (m.base.action == action::mutclimb) {
                ASSERT_NE(ColumnOf(m), kMarkedRope) << "climbed down the marked rope at step " << step;
            }
            if (m.base.action != action::mutwalk) continue;
            if (facing[slot] != 0 && facing[slot] != m.facing) {
                const int h = CentreH(m.base.rect);
                if (m.base.rect.bottom == kGalleryTop)
                    turns.insert(h > 27 * kCell ? "gallery wall" : h < 21 * kCell ? "gallery ledge" : "gallery");
                if (m.base.rect.bottom == kLedgeTop)
                    turns.insert(h < kStoneLedgeLeft + kCell ? "stone ledge, left" : "stone ledge, right");
            }
            facing[slot] = m.facing;
        }
    }
    EXPECT_TRUE(turns.count("gallery wall") || turns.count("gallery ledge")) << "the gallery's walker turned";
    EXPECT_TRUE(turns.count("stone ledge, left"));
    EXPECT_TRUE(turns.count("stone ledge, right"));
}

// The mutant placed over the layer-3 piece hovers there see-through and
// casts no shadow; a walker on the stone ledge beside it does.
TEST_F(CryptMutants, AHoveringMutantCastsNoShadowAWalkerDoes) {
    CalmTheRoom(true);
    SettleTheView(game);
    SpriteVT* hovering = nullptr;
    for (uint32_t slot = 0; slot < MUTANT.Size(); slot++)
        if (MUTANT[slot].base.on && enemy::WaitMode(MUTANT[slot]) == 10) hovering = &MUTANT[slot];
    ASSERT_NE(hovering, nullptr) << "the hovering mutant over its piece";
    SpriteVT& walker = PlaceWalker(int16_t(kStoneLedgeLeft + kCell + 16), kLedgeTop, 1);
    game.Step(0);
    EXPECT_TRUE(CastsAShadow(walker));
    EXPECT_FALSE(CastsAShadow(*hovering));
}

TEST_F(CryptMutants, AGuidedWalkerPassesTheFirstRopeAndClimbsDownTheChosenOneThroughTheTree) {
    CalmTheRoom(false);
    SettleTheView(game);
    SpriteVT& m = PlaceWalker(int16_t(kGalleryLedge * kCell + 16), kGalleryTop, 1);
    Guide(m, 1);
    ASSERT_TRUE(StepUntil(0, [&] { return m.base.action == action::mutclimb; }, 120));
    EXPECT_EQ(ColumnOf(m), kChosenRope);
    EXPECT_EQ(enemy::RopesPassed(m), 2) << "the marked rope was passed and counted";
    // Down the rope, off its end, through the tree and onto the floor.
    ASSERT_TRUE(StepUntil(0, [&] { return m.base.action == action::mutfall; }, 60));
    EXPECT_EQ(enemy::RopeGuide(m), 0) << "the guide ends at the rope's end";
    ASSERT_TRUE(StepUntil(0, [&] { return m.base.action != action::mutfall; }, 60));
    EXPECT_EQ(m.base.on, 1);
    EXPECT_EQ(m.base.action, action::mutwave) << "landed alive";
    EXPECT_EQ(m.base.rect.bottom, kFloorTop);
    EXPECT_EQ(enemy::LeafSplashDone(m), 1) << "the fall went through the tree";
}

TEST_F(CryptMutants, AWalkerGuidedPastTheMarkedRopeWalksOffTheLedgeIntoThePool) {
    CalmTheRoom(false);
    SettleTheView(game);
    SpriteVT& m = PlaceWalker(int16_t(24 * kCell + 16), kGalleryTop, -1);
    Guide(m, 0);  // the guide names the marked rope: it is passed, and no other is taken
    const uint32_t slot = uint32_t(mutantNum);
    bool fell = false;
    ASSERT_TRUE(StepUntil(0, [&] { return !MUTANT[slot].base.on; }, 200, [&] {
        if (MUTANT[slot].base.on) {
            EXPECT_NE(MUTANT[slot].base.action, action::mutclimb);
            fell |= MUTANT[slot].base.action == action::mutfall;
        }
    }));
    EXPECT_TRUE(fell) << "no turn at the ledge under the guide";
    const SpriteVT* splash = nullptr;
    for (uint32_t i = 0; i < EXTRA.Size(); i++)
        if (EXTRA[i].base.on && EXTRA[i].base.action == action::splash) splash = &EXTRA[i];
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->scale, 0x8000) << "half size";
    EXPECT_EQ(CentreH(splash->base.rect) / kCell, 19) << "in the pool under the ledge";
}

TEST_F(CryptMutants, AMutantStonedInMidFallLandsAndBreaksIntoEightPieces) {
    CalmTheRoom(false);
    SettleTheView(game);
    SpriteVT& m = PlaceWalker(int16_t(24 * kCell + 16), kGalleryTop, 1);
    // Pushed off the gallery: it falls between the ropes.
    mutant::Start(m, action::mutfall, 0);
    OffsetRect(&m.base.rect, 0, 16);
    const uint32_t slot = uint32_t(mutantNum);
    ASSERT_TRUE(StepUntil(0, [&] { return m.base.rect.bottom > kGalleryTop + 48; }, 10));
    Rect ball{int16_t(m.base.rect.top + 4), int16_t(m.base.rect.left + 4), int16_t(m.base.rect.top + 12),
              int16_t(m.base.rect.left + 12)};
    ASSERT_TRUE(HitEnemies(nullptr, &ball, kStoneballHit, 0));
    ASSERT_EQ(m.lookup, stoneTABLE);
    const auto pieces = [] {
        int n = 0;
        for (uint32_t i = 0; i < SPEC.Size(); i++) n += SPEC[i].base.on && SPEC[i].base.action == action::stone;
        return n;
    };
    ASSERT_TRUE(StepUntil(0, [&] { return !MUTANT[slot].base.on; }, 60));
    EXPECT_EQ(pieces(), 8);
}

TEST_F(CryptMutants, ABombCarrierOnTheFloorThrowsARockInAnArcAtTheHeroOnTheLedge) {
    CalmTheRoom(false);
    PlaceHeroStanding(14, 11);
    SpriteVT& carrier = PlaceWalker(int16_t(kStoneLedgeRight + 12), kFloorTop, 1);
    carrier.lookup = bombMutantTABLE;
    enemy::Countdown(carrier) = 0;
    ASSERT_TRUE(StepUntil(0, [&] { return carrier.base.action == action::mutthrow; }, 10));
    EXPECT_EQ(carrier.facing, -1) << "turned to the hero";
    const auto rock = [] {
        for (uint32_t i = 0; i < FIRE.Size(); i++)
            if (FIRE[i].base.on && FIRE[i].base.action == action::rock) return &FIRE[i];
        return static_cast<SpriteVT*>(nullptr);
    };
    ASSERT_TRUE(StepUntil(0, [&] { return rock() != nullptr; }, 10));
    PlaceHeroStanding(5, 4);  // out of its way, so that the whole flight is seen
    std::vector<int> heights{CentreV(rock()->base.rect)};
    StepUntil(0, [&] { return !rock(); }, 40, [&] {
        if (rock()) heights.push_back(CentreV(rock()->base.rect));
    });
    ASSERT_GE(heights.size(), 4u);
    EXPECT_LT(heights[1], heights[0]) << "it rises";
    EXPECT_GT(heights[heights.size() - 1] - heights[heights.size() - 2], heights[1] - heights[0])
        << "ever slower: its lift wears down in an arc";
}

TEST_F(CryptMutants, ARockKillsAWalkerOnTheFloorWhereItStandsAndOneOnTheStoneLedgeFalls) {
    CalmTheRoom(false);
    SettleTheView(game);
    SpriteVT& onFloor = PlaceWalker(300, kFloorTop, 1);
    SpriteVT& onLedge = PlaceWalker(int16_t(kStoneLedgeLeft + 12), kLedgeTop, -1);
    for (SpriteVT* m : {&onFloor, &onLedge}) {
        Rect rock{int16_t(m->base.rect.top + 8), int16_t(CentreH(m->base.rect) - 2), int16_t(m->base.rect.top + 12),
                  int16_t(CentreH(m->base.rect) + 2)};
        EXPECT_TRUE(HitEnemies(nullptr, &rock, kRockHit, 0));
        EXPECT_EQ(enemy::Alive(*m), 0);
    }
    EXPECT_EQ(onFloor.base.action, action::mutdie) << "on the thin floor it dies where it stands";
    EXPECT_EQ(onLedge.base.action, action::mutfall) << "on solid stone it falls";
    bool landedDying = false;
    ASSERT_TRUE(StepUntil(0, [&] { return !onFloor.base.on && !onLedge.base.on; }, 60,
                          [&] { landedDying |= onLedge.base.on && onLedge.base.action == action::mutdie; }));
    EXPECT_TRUE(landedDying) << "the faller dies when it lands";
}

// A fireball burns the walker on the stone ledge: it falls burning, its
// burning count growing with the falling frames, and where it lands it
// leaves a smoke puff standing on its feet.
TEST_F(CryptMutants, AFireballBurnsAWalkerOnTheStoneLedgeThatFallsAndLeavesASmokePuffWhereItLands) {
    CalmTheRoom(false);
    SettleTheView(game);
    SpriteVT& m = PlaceWalker(int16_t(kStoneLedgeLeft + 12), kLedgeTop, -1);
    Rect ball{int16_t(m.base.rect.top + 8), int16_t(CentreH(m.base.rect) - 2), int16_t(m.base.rect.top + 12),
              int16_t(CentreH(m.base.rect) + 2)};
    ASSERT_TRUE(HitEnemies(nullptr, &ball, kFireballHit, 0));
    EXPECT_EQ(m.base.action, action::mutfall);
    EXPECT_EQ(m.lookup, fireTABLE);
    ASSERT_TRUE(StepUntil(
        0, [&] { return m.base.action == action::mutdie; }, 60))
        << "it dies where it lands";
    EXPECT_GT(enemy::Counter(m), 0) << "it burned on while it fell";
    // The puff stands on its feet; the death frame then moves it 4 pixels.
    bool puff = false;
    for (uint32_t i = 0; i < EXTRA.Size(); i++) {
        const SpriteVT& s = EXTRA[i];
        puff |= s.base.on && s.base.action == action::smokepuff && s.base.rect.bottom == m.base.rect.bottom &&
                std::abs(CentreH(s.base.rect) - CentreH(m.base.rect)) <= 4;
    }
    EXPECT_TRUE(puff) << "a burnt mutant leaves a smoke puff where it lands";
}

TEST_F(CryptMutants, ARecordedGuidedWalkPlaysBackStepForStep) {
    game.Close();
    settings.prepare = [] {
        CalmTheRoom(false);
        Guide(PlaceWalker(int16_t(kGalleryLedge * kCell + 16), kGalleryTop, 1), 1);
    };
    const std::string file(ScratchPath("scenario-crypt-mutants.ru3replay"));
    const std::vector<StepHashes> recorded =
        game.Record(file, "Crypt", 150, [](int) { return ScriptedStep{0, 0}; }, settings);
    ASSERT_EQ(recorded.size(), 150u);
    ASSERT_TRUE(PlaysAsRecorded(recorded, game.Play(file, settings)));
}

}  // namespace
