// The furnished rooms of the sample castle in the running game: entering
// "Machine Hall", "Belfry", "Wrap Court" and "Lift Hall" places their objects, a
// restart places the same ones again, a recorded visit plays back with
// the same state and picture every step, and the hero walking out of
// "Wrap Court" on one side comes in on the other, as does a log floating
// out with him standing on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/math/geometry.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_loading.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/pests/vultures.h"
#include "game/levels/level_reset.h"
#include "game/levels/lift_kinds.h"
#include "game/objects/laser_timer.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_jumping.h"
#include "game/levels/lifts.h"
#include "game/objects/warp_zones.h"
#include "game/view/clock_drawing.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_script.h"
#include "support/scratch_folder.h"
#include "support/playback_match.h"

namespace {

// Where each object of the room's pools stands: pool, slot, action, rectangle.
using Placed = std::vector<std::tuple<char, uint32_t, int16_t, int16_t, int16_t, int16_t, int16_t>>;

template <class Pool>
void Note(Placed& placed, char pool, Pool& sprites) {
    for (uint32_t i = 0; i < sprites.Size(); i++) {
        const Rect& r = sprites[i].base.rect;
        if (sprites[i].base.on)
            placed.emplace_back(pool, i, sprites[i].base.action, r.top, r.left, r.bottom, r.right);
    }
}

Placed RoomObjects() {
    Placed placed;
    Note(placed, 't', TRAP);
    Note(placed, 'l', LIFT);
    Note(placed, 'p', PEST);
    Note(placed, 'c', CLOUD);
    Note(placed, 'e', EXTRA);
    Note(placed, 'i', ITEM);
    for (uint32_t i = 0; i < GENER.Size(); i++)
        if (GENER[i].active)
            placed.emplace_back('g', i, GENER[i].kind, GENER[i].spawnV, GENER[i].spawnH, 0, 0);
    return placed;
}

class FurnishedRooms : public testing::Test {
protected:
    static void SetUpTestSuite() { GameHarness::Start(); }
    static void TearDownTestSuite() { LeaveProgramSeams(); }
    void SetUp() override {
        if (!GameHarness::Start()) GTEST_SKIP() << "no display: run under xvfb-run";
        settings.skill = 3;
    }
    static int Count(const Placed& placed, char pool, int16_t action) {
        int n = 0;
        for (const auto& p : placed) n += std::get<0>(p) == pool && std::get<2>(p) == action;
        return n;
    }

    GameHarness game;
    GameHarness::Settings settings;
};

TEST_F(FurnishedRooms, EachRoomShowsItsObjectsAndARestartPlacesThemAgain) {
    game.OpenLevel("Machine Hall", settings);
    const Placed hall = RoomObjects();
    EXPECT_EQ(Count(hall, 't', action::spikes), 3) << "every tier at Advanced";
    EXPECT_EQ(Count(hall, 't', action::gears), 1);
    EXPECT_EQ(Count(hall, 't', action::pounder), 2);
    EXPECT_EQ(Count(hall, 'l', action::chainlift), 2);
    EXPECT_EQ(Count(hall, 'l', action::rocklift), 1);
    EXPECT_EQ(Count(hall, 'e', action::cogwheel), 1);
    EXPECT_EQ(Count(hall, 'g', action::logfloat) + Count(hall, 'g', action::boulder), 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(levelEXTRA.fallLevel + 1), levelEXTRA.fallLevel[0]),
              "Dungeon");
    ResetLevel(1, 1);
    EXPECT_EQ(RoomObjects(), hall);

    game.OpenLevel("Belfry", settings);
    const Placed belfry = RoomObjects();
    EXPECT_EQ(Count(belfry, 'c', action::lightCloud), 2);
    EXPECT_EQ(Count(belfry, 't', action::flag), 1);
    EXPECT_EQ(Count(belfry, 'e', action::wallclock), 1);
    EXPECT_EQ(Count(belfry, 'i', action::trophy), 1);
    EXPECT_EQ(vultCount, 6) << "every tier's pair at Advanced";
    EXPECT_EQ(soundEchoMODE, kEchoLong);
    EXPECT_EQ(levelEXTRA.mosquitoSwarms, 1);
    EXPECT_EQ(levelEXTRA.dayBirds, 1);
    ResetLevel(1, 1);
    const Placed again = RoomObjects();
    // The vultures are pushed out of the view along their flight, which
    // the restart repeats from the same places.
    EXPECT_EQ(again, belfry);
    for (const auto& [skill, vultures] : {std::pair<int8_t, int>{1, 2}, {2, 4}}) {
        GameHarness::Settings lower = settings;
        lower.skill = skill;
        game.OpenLevel("Belfry", lower);
        EXPECT_EQ(vultCount, vultures) << "the vultures of the tiers up to skill " << int(skill);
    }

    game.OpenLevel("Wrap Court", settings);
    EXPECT_EQ(warpRectLEFT, (Rect{32, -352, 320, 0}));
    EXPECT_EQ(warpRectRIGHT, (Rect{32, 960, 320, 1312}));
    EXPECT_EQ(Count(RoomObjects(), 'g', action::logfloat), 1) << "the logs' generator on the floor";
}

// "Lift Hall": each lift stamp makes its kind going its way, each sliding
// platform stamp its platform, the rope stamp its rope, and falling out
// leads into "Kitchen".
TEST_F(FurnishedRooms, LiftHallPlacesEveryKindOfLiftGoingItsWay) {
    game.OpenLevel("Lift Hall", settings);
    const struct {
        int16_t action;
        int8_t facing, dirV;
        int count;
    } kLifts[] = {
        {lift::kPlatform, -1, 0, 1}, {lift::kSkeleton, -1, 0, 1}, {lift::kSkeleton, 1, 0, 1},
        {lift::kTreeLift, -1, 0, 1}, {lift::kTreeLift, 1, 0, 1},  {lift::kPlatform, 0, -1, 1},
        {lift::kSkeleton, 0, -1, 1}, {lift::kSkeleton, 0, 1, 1},  {lift::kTreeLift, 0, -1, 1},
        {lift::kTreeLift, 0, 1, 1},  {action::slideplat, 0, 0, 6},
    };
    for (const auto& kind : kLifts) {
        int found = 0;
        for (uint32_t i = 0; i < LIFT.Size(); i++)
            found += LIFT[i].base.on && LIFT[i].base.action == kind.action &&
                     (kind.action == action::slideplat || (LIFT[i].facing == kind.facing && LIFT[i].dirV == kind.dirV));
        EXPECT_EQ(found, kind.count) << "action " << kind.action << ", facing " << int(kind.facing) << ", dirV "
                                     << int(kind.dirV);
    }
    int ropes = 0;
    for (uint32_t i = 0; i < ROPE.Size(); i++) ropes += ROPE[i].active;
    EXPECT_EQ(ropes, 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(levelEXTRA.fallLevel + 1), levelEXTRA.fallLevel[0]),
              "Kitchen");
}

// "Lift Hall": a stopper of one half turns the lifts going its way only.
// The skeleton lift starting right runs past the one that turns lifts going
// left on to the wall; the platform starting left runs past the one that
// turns lifts going right on to a whole stopper. Each then runs to and fro
// between that half stopper and where it turned.
TEST_F(FurnishedRooms, AStopperOfOneHalfTurnsOnlyTheLiftsGoingItsWay) {
    game.OpenLevel("Lift Hall", settings);
    SpriteVT* skeleton = nullptr;
    SpriteVT* platform = nullptr;
    for (uint32_t i = 0; i < LIFT.Size(); i++) {
        SpriteVT& lift = LIFT[i];
        if (!lift.base.on || lift.dirV != 0) continue;
        if (lift.base.action == lift::kSkeleton && lift.facing == 1) skeleton = &lift;
        if (lift.base.action == lift::kPlatform && lift.facing == -1) platform = &lift;
    }
    ASSERT_NE(skeleton, nullptr);
    ASSERT_NE(platform, nullptr);
    struct Way {
        int16_t leftmost = INT16_MAX, rightmost = INT16_MIN;
        int turns = 0;
    } skeletonWay, platformWay, skeletonLater, platformLater;
    const auto note = [](Way& way, const SpriteVT& lift, int8_t facingBefore) {
        way.leftmost = std::min(way.leftmost, lift.base.rect.left);
        way.rightmost = std::max(way.rightmost, lift.base.rect.right);
        way.turns += lift.facing != facingBefore;
    };
    for (int step = 0; step < 400; step++) {
        const int8_t skeletonFacing = skeleton->facing, platformFacing = platform->facing;
        game.Step(step % 40 < 20 ? kStepRight : kStepLeft);
        note(skeletonWay, *skeleton, skeletonFacing);
        note(platformWay, *platform, platformFacing);
        if (skeletonWay.turns >= 2) note(skeletonLater, *skeleton, skeletonFacing);
        if (platformWay.turns >= 2) note(platformLater, *platform, platformFacing);
    }
    // The half stoppers stand in column 5, the whole one in column 2, the
    // skeleton lift's wall in column 10; a lift turns 3 pixels into a stopper.
    constexpr int16_t kCell = 32;
    EXPECT_EQ(skeletonWay.rightmost, 10 * kCell) << "the skeleton lift ran past the half stopper to the wall";
    EXPECT_EQ(skeletonLater.leftmost, 6 * kCell - 3) << "and turns at it going left";
    EXPECT_EQ(skeletonLater.rightmost, 10 * kCell);
    EXPECT_EQ(platformWay.leftmost, 3 * kCell - 3) << "the platform ran past the half stopper to the whole one";
    EXPECT_EQ(platformLater.rightmost, 5 * kCell + 3) << "and turns at it going right";
    EXPECT_EQ(platformLater.leftmost, 3 * kCell - 3);
}

// The lever of "Machine Hall" fires the channel whose stamp above the rock
// lift holds it sunk in the floor: released, the rock rises and the hero
// dropped over it lands on it and stands there.
TEST_F(FurnishedRooms, TheLeverReleasesTheRockLiftWhichRisesAndCarriesTheHero) {
    constexpr int kLeverColumn = 18, kFloorRow = 10;
    constexpr int16_t kReachRight = 8;
    settings.lives = 3;
    game.OpenLevel("Machine Hall", settings);
    SpriteVT* rock = nullptr;
    for (uint32_t slot = 0; slot < LIFT.Size(); slot++)
        if (LIFT[slot].base.on && LIFT[slot].base.action == action::rocklift) rock = &LIFT[slot];
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(lift::Held(*rock), 1) << "waiting for its channel";
    EXPECT_FALSE(LiftIsSolid(*rock));
    const int16_t sunkTop = rock->base.rect.top;

    PlaceHeroStanding(kLeverColumn, kFloorRow);
    OffsetSprite(HERO, kReachRight, 0);
    HERO.oldRect = HERO.base.rect;
    const auto stepUntil = [&](uint32_t bits, const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; i++) {
            game.Step(bits);
            if (done()) return true;
        }
        return false;
    };
    ASSERT_TRUE(stepUntil(kStepAction, [] { return SWITCH.base.on != 0; }, 20)) << "the lever pulled";
    ASSERT_TRUE(stepUntil(0, [] { return !SWITCH.base.on && HERO.base.action == act::stand; }, 120));
    EXPECT_EQ(lift::Held(*rock), 0);
    EXPECT_TRUE(LiftIsSolid(*rock)) << "released, it carries what stands on it";
    ASSERT_TRUE(stepUntil(0, [&] { return rock->base.rect.top < sunkTop && rock->speedV == 0; }, 300)) << "risen";

    const int16_t top = rock->base.rect.top;
    PlaceHeroStanding(CentreH(rock->base.rect) / 32, kFloorRow);
    OffsetSprite(HERO, 0, int16_t(top - 16 - HERO.base.rect.bottom));
    HERO.oldRect = HERO.base.rect;
    for (int i = 0; i < 40; i++) game.Step(0);
    EXPECT_EQ(HERO.base.rect.bottom, top) << "standing on the rock, not dropped through it";
    EXPECT_EQ(HERO.lift, rock);
}

TEST_F(FurnishedRooms, ARecordedVisitPlaysBackWithTheSameHashes) {
    for (const char* room : {"Machine Hall", "Belfry", "Wrap Court", "Lift Hall"}) {
        SCOPED_TRACE(room);
        const std::string file = ScratchPath("scenario-furnished.ru3replay");
        const auto walk = [](int step) {
            return ScriptedStep{step < 10 ? kStepRight : step < 20 ? kStepLeft : 0u, 0};
        };
        settings.lives = 5;  // the room's creatures may kill him: the visit goes on
        const std::vector<StepHashes> recorded = game.Record(file, room, 90, walk, settings);
        ASSERT_EQ(recorded.size(), 90u);
        const std::vector<StepHashes> played = game.Play(file, settings);
        ASSERT_TRUE(PlaysAsRecorded(recorded, played));
    }
}

TEST_F(FurnishedRooms, WalkingLeftOutOfWrapCourtComesInAtTheRightZonesLeftEdge) {
    game.OpenLevel("Wrap Court", settings);
    Rect before{};
    int step = 0;
    for (; step < 60 && HERO.base.rect.left < mainLEVEL.levelRect.right; step++) {
        before = HERO.base.rect;
        game.Step(kStepLeft);
    }
    ASSERT_LT(step, 60) << "he never crossed";
    EXPECT_LT(before.left, mainLEVEL.levelRect.left) << "he walked on into the left zone";
    const Rect& after = HERO.base.rect;
    EXPECT_EQ(after.left, warpRectRIGHT.left);
    EXPECT_EQ(warpRectRIGHT.bottom - after.bottom, warpRectLEFT.bottom - before.bottom) << "at the same height";
    EXPECT_EQ(after.right - after.left, before.right - before.left);
    for (int more = 0; more < 5; more++) game.Step(kStepLeft);
    EXPECT_LT(HERO.base.rect.left, warpRectRIGHT.left - 20) << "walking on left, into the room";
    EXPECT_GT(mainLEVEL.viewRect.left, 0) << "the view went with him";
}

// The court's logs float right across its floor. The hero set down on one
// rides it out through the right zone: the log comes in at the left zone's
// right edge, its water line at the same height above the zone's bottom,
// and he comes with it, moved as far as it and still standing on it.
TEST_F(FurnishedRooms, ALogCarriedOutOfWrapCourtBringsTheHeroStandingOnIt) {
    constexpr int16_t kDropHeight = 8, kFrontEnd = 8;
    game.OpenLevel("Wrap Court", settings);
    SpriteVT* log = nullptr;
    for (int step = 0; step < 100 && !log; step++) {
        game.Step(0);
        for (uint32_t i = 0; i < LIFT.Size(); i++)
            if (LIFT[i].base.on && LIFT[i].base.action == action::logfloat) log = &LIFT[i];
    }
    ASSERT_NE(log, nullptr) << "no log came";
    // Dropped from just above its front end: it floats on under him while
    // he hangs in the air, and he lands on it.
    PlaceHeroStanding(CentreH(log->realRect) / 32, 10);
    OffsetSprite(HERO, int16_t(log->realRect.right - kFrontEnd - CentreH(HERO.base.rect)),
                 int16_t(log->realRect.top - kDropHeight - HERO.base.rect.bottom));
    HERO.oldRect = HERO.base.rect;
    HeroMidAir(0);
    for (int step = 0; step < 30 && HERO.lift != log; step++) game.Step(0);
    ASSERT_EQ(HERO.lift, log) << "he landed on the log";

    Rect logBefore{}, heroBefore{};
    int16_t waterBefore = 0;
    int step = 0;
    for (; step < 400 && log->base.rect.left >= logBefore.left; step++) {
        logBefore = log->base.rect;
        heroBefore = HERO.base.rect;
        waterBefore = lift::WaterLine(*log);
        game.Step(0);
    }
    ASSERT_LT(step, 400) << "the log never went round";
    const Rect& logAfter = log->base.rect;
    EXPECT_EQ(logAfter.right, warpRectLEFT.right) << "in at the left zone's right edge";
    EXPECT_EQ(warpRectLEFT.bottom - lift::WaterLine(*log), warpRectRIGHT.bottom - waterBefore)
        << "floating at the same height";
    EXPECT_EQ(HERO.lift, log) << "still on it";
    EXPECT_EQ(HERO.base.rect.left - heroBefore.left, logAfter.left - logBefore.left) << "moved as far as the log";
    EXPECT_EQ(HERO.base.rect.top - heroBefore.top, logAfter.top - logBefore.top);
    EXPECT_TRUE(HERO.byteP);
}

}  // namespace
