// "Orb Vault" in the running game: the hero, started as the action key
// starts him, lifts the orb off its stand and pockets it, or takes the
// morning star off its wall mount; each game recorded plays back with the
// same state and picture every step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "engine/text/strings.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_roles.h"
#include "game/objects/item_roles.h"
#include "game/herofile/hero_file.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"
#include "support/playback_match.h"
#include "support/scratch_folder.h"

namespace {

constexpr int16_t kFloorRow = 13;
constexpr int32_t kColumns = 24;
constexpr int32_t kStandCell = 12 * kColumns + 10, kMountCell = 11 * kColumns + 17;

// The action key's turn into the scene toward what the hero works next.
void TurnToward(int column, int32_t cell, int16_t next) {
    PlaceHeroStanding(column, kFloorRow);
    EnterAction(HERO, act::turnback, 0, BackEdge(HERO), FitV::bottom);
    HERO.base.nextAction = next;
    HERO.animDir = 1;
    HERO.longA = cell;  // target
}

ScriptedStep Idle(int) { return ScriptedStep{0, 0}; }

class OrbVault : public ScenarioTest {
protected:
    // The pocket and the orbs' record emptied, so that a game starts with
    // the orb on its stand (an orb taken from a room shows its stand empty).
    static void ForgetOrbs() {
        for (uint8_t& power : heroFILE.powers) power = 0;
        for (HeroFile::OrbLocation& orb : heroFILE.orbs) orb = HeroFile::OrbLocation{};
        heroFILE.weaponInHand = 0;
    }
    void TearDown() override { ForgetOrbs(); }
};

TEST_F(OrbVault, TheOrbAndTheMorningStarAreTakenAndPlayBackStepByStep) {
    const std::string file = ScratchPath("scenario-orb-vault.ru3replay");
    const struct {
        const char* what;
        void (*prepare)();
        uint16_t emptied;  // the piece left where the thing was taken
        int32_t cell;
        uint8_t orbInPocket;
    } kCases[] = {
        {"the orb", [] { TurnToward(10, kStandCell, act::orbget); }, 8352, kStandCell, 1},
        {"the morning star", [] { TurnToward(17, kMountCell, act::reach); }, 6088, kMountCell, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        GameHarness::Settings settings;
        settings.prepare = c.prepare;
        GameHarness game;
        uint16_t left = 0;
        ForgetOrbs();
        const std::vector<StepHashes> recorded = game.Record(file, "Orb Vault", 90, [&](int step) {
            if (step == 89) left = mainLEVEL.GetPiece(4, c.cell);
            return Idle(step);
        }, settings);
        ASSERT_EQ(recorded.size(), 90u);
        EXPECT_EQ(left, c.emptied);
        EXPECT_EQ(heroFILE.powers[3], c.orbInPocket);
        ForgetOrbs();
        const std::vector<StepHashes> played = game.Play(file, settings);
        EXPECT_TRUE(PlaysAsRecorded(recorded, played));
    }
}

// With an orb already in his pocket, pocketing the vault's orb blows the
// hero up: the orb bursts in front of him; from then on he burns away where
// he stood, fading 3 steps of alpha a step, and the animation plays nothing
// else.
TEST_F(OrbVault, ASecondOrbPocketedBlowsHimUpAndHeBurnsAwayWhereHeStood) {
    GameHarness game;
    GameHarness::Settings settings;
    settings.prepare = [] {
        heroFILE.powers[3] = 1;
        TurnToward(10, kStandCell, act::orbget);
    };
    game.OpenLevel("Orb Vault", settings);
    for (int step = 0; step < 200 && HERO.shortA != act::bombexpl; step++) game.Step(0);
    ASSERT_EQ(HERO.shortA, act::bombexpl) << "blown up";
    EXPECT_EQ(ORB.base.action, action::bombexpl);
    EXPECT_EQ(item::InFront(ORB), 1) << "the orb's burst is drawn in front of him, as a burst";
    const Rect blownAt = HERO.base.rect;
    const int16_t action = HERO.base.action;
    const int8_t alpha = HERO.color.alpha;
    for (int step = 0; step < 10; step++) game.Step(kStepRight);
    EXPECT_EQ(HERO.base.rect, blownAt) << "he does not move";
    EXPECT_EQ(HERO.base.action, action);
    EXPECT_EQ(HERO.color.alpha, std::max(alpha - 30, 0)) << "he fades";
    ForgetOrbs();
}

// Back in "Ante Room ll" with the vault's orb in his pocket, the hero
// stands at the first empty pedestal and presses the action key once: he
// reaches into the pocket and sets the orb on it, and the hero file counts
// it as quest orb 0, from the vault; the orb's shine rises over it.
TEST_F(OrbVault, TheOrbCarriedToAnteRoomIIIsSetOnThePedestalHeStandsAt) {
    constexpr int32_t kAnteColumns = 40, kPedestalColumn = 14;
    constexpr int32_t kPedestalCell = 12 * kAnteColumns + kPedestalColumn;
    GameHarness game;
    game.OpenLevel("Ante Room ll");
    ASSERT_EQ(mainLEVEL.GetPiece(4, kPedestalCell), 8352) << "an empty pedestal";
    heroFILE.powers[3] = 1;
    HeroFile::OrbLocation& carried = heroFILE.orbs[HeroFile::kCarriedOrbSlot];
    CToPStr("RU3 Levels", carried.file);
    CToPStr("Orb Vault", carried.room);
    PlaceHeroStanding(kPedestalColumn, kFloorRow);
    game.Step(kStepAction);
    bool reachedIntoThePocket = false;
    for (int step = 0; step < 120 && HERO.base.action != act::stand; step++) {
        game.Step(0);
        reachedIntoThePocket = reachedIntoThePocket || HERO.base.action == act::putaway;
    }
    EXPECT_TRUE(reachedIntoThePocket);
    EXPECT_EQ(HERO.base.action, act::stand);
    EXPECT_EQ(mainLEVEL.GetPiece(4, kPedestalCell), 8096) << "the pedestal holds the orb";
    EXPECT_EQ(mainLEVEL.GetPiece(4, kPedestalCell - kAnteColumns), 7840) << "the orb over it";
    EXPECT_EQ(heroFILE.powers[3], 0) << "the pocket is empty";
    const Rect pedestal = mainLEVEL.GetPieceRect(kPedestalCell);
    const auto rising = [&] {
        for (uint32_t i = 0; i < SPEC.Size(); i++) {
            const SpriteVT& s = SPEC[i];
            if (s.base.on && s.base.action == action::orbshine && s.animDir == 1 &&
                std::abs(CentreH(s.base.rect) - CentreH(pedestal)) < 32)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(rising()) << "the placed orb's shine rises";
    const auto text = [](ConstStringPtr s) { return std::string(reinterpret_cast<const char*>(s + 1), s[0]); };
    EXPECT_EQ(text(heroFILE.orbs[0].room), "Orb Vault");
    EXPECT_EQ(text(heroFILE.orbs[HeroFile::kCarriedOrbSlot].room), "");
}

}  // namespace
