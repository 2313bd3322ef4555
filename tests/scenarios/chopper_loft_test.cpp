// "Chopper Loft" in the running game: the hero takes the chopper pack off
// its hook, lifts off, passes the two checkpoints in turn, and flies high
// over the left edge into "Throwing Range"; a propeller flown into the
// hazard strip breaks, and a hero flown low over the grave sinks with the
// pack on. A recorded game that throws a rock, takes the pack,
// flies and drops a bomb from the air plays back step for step. A hero who
// comes back wearing the pack finds the stands empty, and landed at one he
// hangs the pack back on it with the action key. Flown into "Throwing
// Range", he is centred on the marker of its way in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "game/core/action_numbers.h"
#include "game/core/game_records.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/pools.h"
#include "game/hero/hero_actions.h"
#include "game/herofile/hero_file.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"
#include "support/scratch_folder.h"
#include "support/playback_match.h"

namespace {

constexpr const char* kRoom = "Chopper Loft";
constexpr int kFloorRow = 13, kHookColumn = 6, kHookRow = 12;
constexpr int8_t kItemLayer = 4;
constexpr uint16_t kPackOnHook = 2960, kEmptyHook = 2961, kPackTop = 2704;
// The flying hero keeps his top well below the hazard strip's foot (row 4)
// and leaves by the left edge, whose way out for fliers spans rows 2 to 8.
constexpr int16_t kCruiseTop = 232;
constexpr int kStripColumn = 20;
// The grave dirt in the floor.
constexpr int16_t kGraveCentre = 17 * 32 + 16;

uint16_t Item(int column, int row) { return mainLEVEL.GetPiece(kItemLayer, int32_t(row) * mainLEVEL.sizeX + column); }

bool Flying() { return HERO.base.action == act::chopfly; }

bool BombBurst() {
    for (uint32_t i = 0; i < BOMB.Size(); i++)
        if (BOMB[i].base.on && BOMB[i].base.action == action::bombexpl) return true;
    return false;
}

// Up while he is below the height, nothing above it.
uint32_t Hold(int16_t top) { return HERO.base.rect.top > top ? uint32_t(kStepUp) : 0u; }

class ChopperLoft : public SteppedScenario {
protected:
    ChopperLoft() {
        settings.lives = 5;
        settings.prepare = [] {
            heroFILE.heroInfo.gas = 40;
            PlaceHeroStanding(kHookColumn, kFloorRow);
        };
    }

    // Steps with the input each step asks for until `done` holds; false
    // when it never does within the limit.
    bool Fly(const std::function<uint32_t()>& input, const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; i++) {
            game.Step(input());
            if (done()) return true;
        }
        return false;
    }

    // The pack taken off its hook and the engine run up to lift-off.
    bool TakeOffFromTheHook() {
        game.Step(kStepAction);
        if (!StepUntil(0, [] { return HERO.base.action == act::chopland; }, 60)) return false;
        return StepUntil(kStepUp, Flying, 30);
    }

    // Takes the pack off the hook, flies out over the left edge and back in.
    bool ComeBackWearingThePack() {
        return TakeOffFromTheHook() &&
               Fly([] { return Hold(kCruiseTop) | kStepLeft; }, [] { return !IsLevel(kRoom); }, 300) &&
               Fly([] { return Hold(kCruiseTop) | kStepRight; }, [] { return IsLevel(kRoom); }, 300);
    }

    GameHarness::Settings settings;
};

TEST_F(ChopperLoft, ThePackComesOffItsHookAndHeFliesIntoThrowingRangeAndBackPastBothCheckpoints) {
    game.OpenLevel(kRoom, settings);
    ASSERT_EQ(Item(kHookColumn, kHookRow), kPackOnHook) << "the pack hangs on its hook";
    ASSERT_EQ(Item(kHookColumn, kHookRow - 1), kPackTop);
    ASSERT_TRUE(TakeOffFromTheHook());
    EXPECT_EQ(Item(kHookColumn, kHookRow), kEmptyHook) << "the hook is empty";
    EXPECT_EQ(Item(kHookColumn, kHookRow - 1), 0);
    EXPECT_EQ(HERO.chopperWorn, 1);
    EXPECT_EQ(CHOP.chop3, 1) << "the engine runs on the gas";
    ASSERT_TRUE(Fly([] { return Hold(kCruiseTop) | kStepLeft; }, [] { return !IsLevel(kRoom); }, 300));
    ASSERT_TRUE(IsLevel("Throwing Range"));
    EXPECT_EQ(HERO.chopperWorn, 1) << "he arrives with the pack on";
    EXPECT_TRUE(Flying());
    ASSERT_TRUE(Fly([] { return Hold(kCruiseTop) | kStepRight; }, [] { return IsLevel(kRoom); }, 300))
        << "back over the range's right edge";
    EXPECT_TRUE(Flying());
    EXPECT_EQ(CHOP.chop10, 3) << "a flight into the room starts the course";
    ASSERT_TRUE(Fly([] { return Hold(kCruiseTop) | kStepRight; }, [] { return CHOP.chop10 == 2; }, 200))
        << "the first checkpoint passed";
    const int16_t first = CentreH(HERO.realRect);
    ASSERT_TRUE(Fly([] { return Hold(kCruiseTop) | kStepRight; }, [] { return CHOP.chop10 == 1; }, 200))
        << "the second checkpoint passed";
    EXPECT_GT(CentreH(HERO.realRect), first + 13 * 32) << "fourteen cells further on";
    EXPECT_EQ(CHOP.broken, 0) << "he flew under the hazard strip";
    EXPECT_EQ(heroSTART.base.action, act::chopfly) << "he restarts flying beyond the checkpoint";
}

// The range's way in for fliers spans its right edge's rows 2 to 8, and
// the marker in row 6 there centres a flier who arrives by it: he comes in
// at the marker's height, not at the height he flew out at.
TEST_F(ChopperLoft, FlownIntoThrowingRangeHeIsCentredOnItsMarker) {
    constexpr int16_t kMarkerCentreV = 6 * 32 + 16;
    game.OpenLevel(kRoom, settings);
    ASSERT_TRUE(TakeOffFromTheHook());
    int16_t flownAt = 0;
    ASSERT_TRUE(Fly(
        [&] {
            flownAt = CentreV(HERO.base.rect);
            return Hold(kCruiseTop) | kStepLeft;
        },
        [] { return !IsLevel(kRoom); }, 300));
    ASSERT_TRUE(IsLevel("Throwing Range"));
    ASSERT_TRUE(Flying());
    EXPECT_GT(std::abs(flownAt - kMarkerCentreV), 12) << "he flew out away from the marker's height";
    EXPECT_LE(std::abs(CentreV(HERO.base.rect) - kMarkerCentreV), 2) << "he came in at it";
}

// The pack's stands at columns 8 and 10: the pack's top, the stand's hook
// and its foot in the floor (layer 3, rows 11 to 13), as text.
constexpr int kLeftStand = 8, kRightStand = 10;
std::string Stand(int column) {
    std::string text;
    for (int row = 11; row <= 13; row++)
        text += std::to_string(mainLEVEL.GetPiece(3, int32_t(row) * mainLEVEL.sizeX + column)) + " ";
    return text;
}

// A hero who comes into the room wearing the pack finds both stands empty:
// the pack is on his back.
TEST_F(ChopperLoft, AHeroWhoComesInWearingThePackFindsTheStandsEmpty) {
    game.OpenLevel(kRoom, settings);
    EXPECT_EQ(Stand(kLeftStand), "5262 5518 5774 ");
    EXPECT_EQ(Stand(kRightStand), "5267 5523 5779 ");
    ASSERT_TRUE(ComeBackWearingThePack());
    ASSERT_EQ(HERO.chopperWorn, 1);
    EXPECT_EQ(Stand(kLeftStand), "5261 5517 5773 ");
    EXPECT_EQ(Stand(kRightStand), "5268 5524 5773 ");
}

// Flown over an empty stand the action key does nothing: the dock takes the
// pack only from a hero who has landed at it. Landed there, the key hangs
// the pack back on the stand, and he stands without it.
TEST_F(ChopperLoft, LandedAtAnEmptyStandTheActionKeyHangsThePackBackOnIt) {
    game.OpenLevel(kRoom, settings);
    ASSERT_TRUE(ComeBackWearingThePack());
    // Steers toward the stand's centre, adding `also` to every step.
    const auto toTheStand = [](uint32_t also) {
        const int d = CentreH(HERO.base.rect) - (kLeftStand * 32 + 16);
        return (d > 4 ? uint32_t(kStepLeft) : d < -4 ? uint32_t(kStepRight) : 0u) | also;
    };
    for (int i = 0; i < 60; i++) game.Step(toTheStand(i % 2 ? kStepAction : 0u));
    EXPECT_TRUE(Flying());
    EXPECT_EQ(HERO.chopperWorn, 1) << "not taken in flight";
    EXPECT_EQ(Stand(kLeftStand), "5261 5517 5773 ");
    ASSERT_TRUE(Fly([&] { return toTheStand(kStepDown); }, [] { return HERO.base.action == act::chopland; }, 90))
        << "he lands by the stand";
    EXPECT_LT(std::abs(CentreH(HERO.base.rect) - (kLeftStand * 32 + 16)), 8);
    game.Step(kStepAction);
    EXPECT_EQ(HERO.base.action, act::chopstrap) << "he unstraps the pack";
    EXPECT_EQ(HERO.chopperWorn, 0);
    ASSERT_TRUE(StepUntil(0, [] { return HERO.base.action == act::stand; }, 60));
    EXPECT_EQ(Stand(kLeftStand), "5262 5518 5774 ") << "the pack hangs on the stand";
    EXPECT_EQ(Stand(kRightStand), "5268 5524 5773 ") << "the other stand stays empty";
    EXPECT_EQ(HERO.parts[2].on, 0) << "no propeller on his back";
}

TEST_F(ChopperLoft, FlownHighIntoTheHazardStripThePropellerBreaks) {
    game.OpenLevel(kRoom, settings);
    ASSERT_TRUE(TakeOffFromTheHook());
    ASSERT_TRUE(Fly([] { return uint32_t(kStepUp | kStepRight); }, [] { return CHOP.broken != 0; }, 200));
    EXPECT_LT(CentreH(HERO.base.rect), kStripColumn * 32 + 32) << "at the strip";
}

// Flown low over the grave in the floor, he sinks into it and goes down as
// he falls with the pack, not as a hero on foot.
TEST_F(ChopperLoft, FlownLowOverTheGraveHeSinksFallingWithThePack) {
    game.OpenLevel(kRoom, settings);
    ASSERT_TRUE(TakeOffFromTheHook());
    ASSERT_TRUE(Fly([] { return CentreH(HERO.base.rect) < kGraveCentre ? uint32_t(kStepRight) : uint32_t(kStepDown); },
                    [] { return HERO.heroSunk != 0; }, 120))
        << "he never sank";
    EXPECT_EQ(HERO.base.action, act::chopfall);
    EXPECT_EQ(HERO.chopperWorn, 1);
    EXPECT_EQ(HERO.byteP, 0) << "out of control";
    EXPECT_NE(HERO.deathDelay, 0) << "his death is on its way";
}

TEST_F(ChopperLoft, ARecordedGameThatThrowsFliesAndBombsPlaysBackTheSame) {
    settings.prepare = [] {
        heroFILE.heroInfo.gas = 40;
        heroFILE.heroInfo.rocks = 10;
        heroFILE.heroInfo.bombs = 3;
        PlaceHeroStanding(kHookColumn, kFloorRow);
    };
    const std::string file = ScratchPath("scenario-chopper-loft.ru3replay");
    // A rock thrown (held four steps, let go), the pack taken, the lift-off,
    // a climb and a flight right, a bomb dropped from the air.
    const auto script = [](int step) {
        if (step < 4) return ScriptedStep{kStepShoot, 0};
        if (step < 12) return ScriptedStep{0, 0};
        if (step < 13) return ScriptedStep{kStepAction, 0};
        if (step < 60) return ScriptedStep{0, 0};
        if (step < 82) return ScriptedStep{kStepUp, 0};
        if (step < 110) return ScriptedStep{kStepRight, 0};
        if (step < 112) return ScriptedStep{kStepDuck | kStepShoot, 0};
        if (step < 160) return ScriptedStep{kStepRight, 0};
        return ScriptedStep{0, 0};
    };
    int rocks = -1, bombs = -1;
    bool flew = false, burst = false;
    const std::vector<StepHashes> recorded = game.Record(file, kRoom, 200, [&](int step) {
        rocks = heroFILE.heroInfo.rocks;
        bombs = heroFILE.heroInfo.bombs;
        flew = flew || Flying();
        burst = burst || BombBurst();
        return script(step);
    }, settings);
    ASSERT_EQ(recorded.size(), 200u);
    EXPECT_EQ(rocks, 9) << "a rock thrown";
    EXPECT_TRUE(flew);
    EXPECT_EQ(bombs, 2) << "a bomb dropped";
    EXPECT_TRUE(burst) << "it fell and burst";
    const std::vector<StepHashes> played = game.Play(file, settings);
    ASSERT_TRUE(PlaysAsRecorded(recorded, played));
}

}  // namespace
