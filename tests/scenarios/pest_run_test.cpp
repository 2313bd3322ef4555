// The pests of "Pest Run" going their ways around the hero: the rat walks
// and turns on the platform and climbs down the rope it may take (never the
// one marked against it); on Novice it never turns at random; the spider
// drops on its thread over the hero and climbs back and runs from a thrown
// rock, the grub crawls, drops off the marked ledge and lands in the mud
// sound, the snake stops to bite the hero and twists down the rope it may
// take, and crawling into the bomb wall's crack it vanishes behind the
// wall; a snake and a rat leaving a rope that ends on a ledge land on the
// ledge; a rock kills each kind. In "Menagerie" a rat of the platform's nest
// with two ropes to go passes the first, climbs down the second onto the
// ledge below, off its marked end and out by the exit, and the floor's rat
// nest makes a new rat after its delay; the game-over rats pace about the
// dead hero; and recorded runs play back with the same hashes every step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "game/core/action_numbers.h"
#include "game/core/game_view.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_objects.h"
#include "game/enemies/enemy_hits.h"
#include "game/enemies/pests/pest_base.h"
#include "game/enemies/pests/pest_roles.h"
#include "game/enemies/pests/pest_spawners.h"
#include "game/hero/hero_actions.h"
#include "game/herofile/hero_file.h"
#include "game/levels/mask_pixels.h"
#include "game/view/drawer_frames.h"
#include "platform/toolkit/rects.h"
#include "scenarios/build_pixels.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"
#include "scenarios/sounds_given.h"
#include "scenarios/strike.h"
#include "support/scratch_folder.h"
#include "support/playback_match.h"
#include "support/random_draw_log.h"

namespace {

constexpr int16_t kFreeRope = 12;  // the rope left of it is marked against climbing down
constexpr int kPlatformRow = 5, kColumns = 30;
constexpr int8_t kRat = 2, kSnake = 4, kSpider = 10, kGrub = 11;

int16_t Column(const SpriteVT& p) { return int16_t(CentreH(p.base.rect) / 32); }

// The live pest of the kind in the pool's lowest slot that passes `also`.
SpriteVT* PestOfKind(int8_t kind, const std::function<bool(SpriteVT&)>& also = [](SpriteVT&) { return true; }) {
    for (uint32_t i = 0; i < PEST.Size(); i++)
        if (PEST[i].base.on && pest::Kind(PEST[i]) == kind && pest::Alive(PEST[i]) && also(PEST[i]))
            return &PEST[i];
    return nullptr;
}

// A turn that nothing ahead explains: within 16 pixels of the way the rat
// faced there was floor, no wall and no level side.
bool TurnedAtRandom(const SpriteVT& rat, int8_t facedBefore) {
    const Rect& r = rat.base.rect;
    for (int16_t ahead = 0; ahead <= 16; ahead = int16_t(ahead + 4)) {
        const auto h = int16_t(CentreH(r) + facedBefore * (ahead + 12));
        if (WallPixel(&mainLEVEL, h, int16_t(r.bottom - 4)) > 139) return false;
        if (WallPixel(&mainLEVEL, h, int16_t(r.bottom + 4)) <= 139) return false;
        if (BoundsPixel(h, CentreV(r))) return false;
    }
    return true;
}

struct Seen {
    int ratTurns = 0;
    std::vector<int16_t> ropeColumns;  // where rats slid down
    bool spiderDropped = false, spiderBack = false;
    bool grubFell = false, grubLanded = false, grubLandedInMud = false;
    std::set<int16_t> grubStretchedAt;  // where the grub's crawl began its cycles
    int snakeBites = 0;
};

class PestRun : public SteppedScenario {
protected:
    void Watch(Seen& seen) {
        const bool mud = sounds.Given(mudSND);
        for (uint32_t i = 0; i < PEST.Size(); i++) {
            const SpriteVT& p = PEST[i];
            if (!p.base.on) continue;
            const Rect before = previous[i];
            const int8_t facing = facings[i];
            const int16_t action = actions[i];
            previous[i] = p.base.rect;
            facings[i] = p.facing;
            actions[i] = p.base.action;
            if (pest::Kind(p) == kRat && p.base.action == action::ratwalk && facing && facing != p.facing)
                seen.ratTurns++;
            if (pest::Kind(p) == kRat && p.base.action == action::ratfall && p.base.step == 0)
                seen.ropeColumns.push_back(Column(p));
            if (pest::Kind(p) == kSpider && p.base.action == action::spiderdrop) seen.spiderDropped = true;
            if (pest::Kind(p) == kSpider && p.base.action == action::spider && seen.spiderDropped)
                seen.spiderBack = true;
            if (pest::Kind(p) == kGrub && p.base.action == action::grubfall) seen.grubFell = true;
            if (pest::Kind(p) == kGrub && p.base.action == action::grub && action == action::grubfall) {
                seen.grubLanded = true;
                seen.grubLandedInMud |= mud;
            }
            if (pest::Kind(p) == kGrub && p.base.action == action::grub && p.base.step == 0)
                seen.grubStretchedAt.insert(p.base.rect.left);
            if (pest::Kind(p) == kSnake && p.base.action == action::snake &&
                RectsOverlap(p.base.rect, HERO.realRect) && before.left == p.base.rect.left)
                seen.snakeBites++;
        }
    }

    void Open(int8_t skill = 1) {
        GameHarness::Settings settings;
        settings.lives = 3;
        settings.skill = skill;
        game.OpenLevel("Pest Run", settings);
    }
    // One step, after which the hero is healed, and the pests watched.
    void Step(Seen& seen) {
        game.Step(0);
        HERO.health = 100;
        Watch(seen);
    }

    Rect previous[36]{};
    SoundsGiven sounds;
    int8_t facings[36]{};
    int16_t actions[36]{};
};

// The hero stands where he starts, under the spider and in the snake's way,
// healed after every step: the pests' bites would kill him, and each restart
// would send the rat back before it reached its rope.
TEST_F(PestRun, ThePestsGoTheirWaysAroundTheIdleHero) {
    Open();
    Seen seen;
    for (int step = 0; step < 1800; step++) Step(seen);
    EXPECT_GT(seen.ratTurns, 0) << "the rat turns at the platform's ends";
    EXPECT_FALSE(seen.ropeColumns.empty()) << "the rat took a rope";
    for (int16_t column : seen.ropeColumns) EXPECT_EQ(column, kFreeRope) << "never the marked rope";
    EXPECT_TRUE(seen.grubFell);
    EXPECT_TRUE(seen.grubLanded) << "and crawls on where it landed";
    EXPECT_NE(mudSND.Buffer(0), 0u);
    EXPECT_TRUE(seen.grubLandedInMud) << "with the mud sound";
    EXPECT_GT(seen.grubStretchedAt.size(), 1u) << "the grub crawls on by its frames' widths";
    EXPECT_TRUE(seen.spiderDropped);
    EXPECT_TRUE(seen.spiderBack);
    EXPECT_GT(seen.snakeBites, 0);
}

// The floor's snake crawls into the bomb wall's crack: the part of the wall
// it walks into is drawn again over it, and only the rest of it shows. The
// view is composed afresh with the snake on and off.
TEST_F(PestRun, ASnakeInTheBombWallsCrackHidesBehindTheWall) {
    Open();
    Seen seen;
    SpriteVT* snake = nullptr;
    for (int step = 0; step < 600 && !snake; step++) {
        Step(seen);
        snake = PestOfKind(kSnake, [](SpriteVT& p) { return pest::HideFlag(p) != 0; });
    }
    ASSERT_NE(snake, nullptr) << "the snake reached the crack";
    const std::vector<uint16_t> frame = BuildPixels();
    const auto composed = [] {
        DrawGameView();
        return BuildPixels();
    };
    const std::vector<uint16_t> with = composed();
    snake->base.on = 0;
    const std::vector<uint16_t> without = composed();
    snake->base.on = 1;
    PutBuildPixels(frame);
    const Rect& d = snake->base.drawRect;
    const Rect wall = LevelToView(pest::HideRect(*snake));
    Rect hidden{};
    ASSERT_TRUE(SectRect(&d, &wall, &hidden)) << "partly in the crack";
    int shown = 0;
    for (int16_t v = d.top; v < d.bottom; v++)
        for (int16_t h = d.left; h < d.right; h++) {
            const size_t at = size_t(v) * 640 + size_t(h);
            if (v >= hidden.top && v < hidden.bottom && h >= hidden.left && h < hidden.right)
                ASSERT_EQ(with[at], without[at]) << "shows through the wall at " << h << ", " << v;
            else
                shown += with[at] != without[at];
        }
    EXPECT_GT(shown, 0) << "the rest of it shows";
}

// Walking on into the bomb wall's crack is no turn: on a step that takes
// the floor's snake into the crack, with no turn cooling down and not
// leaving, it draws for turning back toward the hero behind it, as on any
// step it crawls on.
TEST_F(PestRun, ASnakeEnteringTheCrackDrawsForTheTurnTowardTheHero) {
    Open();
    Seen seen;
    int drawnInTheCrack = 0, stepsInTheCrack = 0;
    for (int step = 0; step < 600 && stepsInTheCrack < 3; step++) {
        const SpriteVT* before = PestOfKind(kSnake, [](SpriteVT& p) { return p.base.action == action::snake; });
        const bool free = before && pest::TurnCooldown(*before) == 0 && !pest::Exiting(*before);
        RandomDrawLog draws;
        Step(seen);
        if (!free || !pest::HideFlag(*before) || before->base.action != action::snake) continue;
        stepsInTheCrack++;
        for (const RecordedDraw& d : draws.draws())
            drawnInTheCrack += d.file == "snakes.cpp" && d.function == "Crawl" && d.text == "RandomOf( 20 )";
    }
    ASSERT_GT(stepsInTheCrack, 0) << "the snake reached the crack";
    EXPECT_EQ(drawnInTheCrack, stepsInTheCrack) << "one draw on each step into the crack";
}

// A snake put on the platform, on its way right and taking the first rope
// it may: it crawls over the rope marked against climbing down and twists
// down the other, each turn of four steps 18 pixels lower and back where it
// began across, drops from the rope's end and crawls on along the floor.
TEST_F(PestRun, ASnakeTwistsDownTheRopeItMayTakeNeverTheMarkedOne) {
    constexpr int kFloorRow = 13, kTwistDrop = 18;
    Open(0);
    for (uint32_t i = 0; i < PEST.Size(); i++) PEST[i].base.on = 0;
    ASSERT_TRUE(NewSnake(int16_t(4 * 32), int16_t(kPlatformRow * 32 - 6), -1, 1));
    SpriteVT& snake = *PestOfKind(kSnake);
    snake.facing = 1;
    snake.CalcFlipH();
    snake.speedH = std::abs(snake.speedH);
    pest::RopeChoice(snake) = 1;
    std::vector<Rect> turns;  // where each turn of the twist began
    std::set<int16_t> twistColumns;
    bool landed = false;
    for (int step = 0; step < 600 && !landed; step++) {
        game.Step(0);
        HERO.health = 100;
        if (snake.base.action == action::snaketwist) {
            twistColumns.insert(Column(snake));
            if (snake.base.step == 0) turns.push_back(snake.base.rect);
        }
        landed = !turns.empty() && snake.base.action == action::snake;
    }
    EXPECT_EQ(twistColumns, std::set<int16_t>{kFreeRope}) << "never where the marked rope hangs";
    ASSERT_GE(turns.size(), 2u);
    for (size_t i = 1; i < turns.size(); i++) {
        EXPECT_EQ(turns[i].top - turns[i - 1].top, kTwistDrop) << "turn " << i;
        EXPECT_EQ(turns[i].left, turns[i - 1].left) << "turn " << i;
    }
    ASSERT_TRUE(landed);
    EXPECT_EQ(snake.base.rect.bottom, kFloorRow * 32) << "crawling on the floor";
}

// The free rope cut short to end on a ledge laid under it. The snake, at
// three lengths that meet its twist's turn at different points: the twist's
// last move carries it past the rope's end and can carry it deeper than the
// ledge's thin top. The rat: leaving the rope it moves 8 pixels untested,
// always past that top. The ledge takes each all the same.
TEST_F(PestRun, APestLeavingARopeThatEndsOnALedgeLandsOnTheLedge) {
    constexpr int kRopeLayer = 4, kFloorLayer = 3, kFloorPiece = 0x2801, kLowestRopeRow = 9;
    struct Case {
        int8_t kind;
        int ledgeRow;
    };
    for (const Case c : {Case{kSnake, 8}, Case{kSnake, 9}, Case{kSnake, 10}, Case{kRat, 10}}) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << ", ledge row " << c.ledgeRow);
        Open(0);
        for (uint32_t i = 0; i < PEST.Size(); i++) PEST[i].base.on = 0;
        for (int row = c.ledgeRow; row <= kLowestRopeRow; row++)
            mainLEVEL.SetPiece(kRopeLayer, row * kColumns + kFreeRope, 0);
        for (int column = kFreeRope - 1; column <= kFreeRope + 1; column++)
            mainLEVEL.SetPiece(kFloorLayer, c.ledgeRow * kColumns + column, kFloorPiece);
        const auto h = int16_t(kFreeRope * 32 - 48), v = int16_t(kPlatformRow * 32 - 6);
        ASSERT_TRUE(c.kind == kSnake ? NewSnake(h, v, -1, 1) : NewRat(h, v, -1, 1, kRat));
        SpriteVT& pest = *PestOfKind(c.kind);
        pest.facing = 1;
        pest.CalcFlipH();
        pest.speedH = std::abs(pest.speedH);
        pest::RopeChoice(pest) = 1;
        const int16_t onRope = c.kind == kSnake ? action::snaketwist : action::ratfall;
        const int16_t walking = c.kind == kSnake ? action::snake : action::ratwalk;
        bool roped = false, landed = false;
        for (int step = 0; step < 400 && !landed; step++) {
            game.Step(0);
            HERO.health = 100;
            roped |= pest.base.action == onRope;
            landed = roped && pest.base.action == walking;
        }
        ASSERT_TRUE(landed);
        EXPECT_EQ(pest.base.rect.bottom, c.ledgeRow * 32) << "on the ledge, not fallen through it";
    }
}

TEST_F(PestRun, OnlyAboveNoviceDoesTheRatTurnAtRandom) {
    for (const int8_t skill : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "skill " << int(skill));
        Open(skill);
        int randomTurns = 0;
        for (int step = 0; step < 1000; step++) {
            for (uint32_t i = 0; i < PEST.Size(); i++) facings[i] = PEST[i].facing;
            game.Step(0);
            HERO.health = 100;
            for (uint32_t i = 0; i < PEST.Size(); i++) {
                const SpriteVT& p = PEST[i];
                const bool turned = p.base.on && pest::Kind(p) == kRat && p.base.action == action::ratwalk &&
                                    facings[i] && facings[i] != p.facing;
                if (turned && TurnedAtRandom(p, facings[i])) randomTurns++;
            }
        }
        if (skill == 0) {
            EXPECT_EQ(randomTurns, 0);
        } else {
            EXPECT_GT(randomTurns, 0) << "the watch sees a turn at random";
        }
    }
}

// The rats' way through "Menagerie", as the room lies: the hero walks right
// until the view meets the room's right side and waits there, healed after
// every step. The first rat of the platform's nest that has two ropes to go
// passes the first rope, climbs down the second onto the ledge below, walks
// off the ledge's marked end, lands on the floor and leaves the room by the
// exit stamp and its right side.
TEST_F(PestRun, AMenagerieRatWithTwoRopesToGoClimbsDownTheSecondToTheLedgeDropsOffItAndLeavesByTheExit) {
    constexpr int16_t kFirstRope = 19, kSecondRope = 22, kLedgeEnd = 25;
    constexpr int kLedgeRow = 9, kFloorRow = 13, kRoomColumns = 30;
    GameHarness::Settings settings;
    settings.skill = 0;  // on Novice no rat turns at random
    game.OpenLevel("Menagerie", settings);
    const auto healed = [] { HERO.health = 100; };
    ASSERT_TRUE(StepUntil(kStepRight, [] { return mainLEVEL.viewRect.right >= mainLEVEL.levelRect.right; }, 300,
                          healed));
    SpriteVT* rat = nullptr;
    const auto twoRopesToGo = [](SpriteVT& p) { return pest::RopeChoice(p) == 2; };
    ASSERT_TRUE(StepUntil(0, [&] { return (rat = PestOfKind(kRat, twoRopesToGo)) != nullptr; }, 4000, healed))
        << "the nest made a rat with two ropes to go";
    Seen seen;
    int16_t passedAt = -1, climbedAt = -1, lastRight = 0;
    bool onLedge = false, dropped = false, landed = false, exiting = false;
    // At the marked end it drops one time in three, else it turns and walks
    // the ledge again.
    for (int step = 0; step < 3000 && rat->base.on; step++) {
        lastRight = rat->base.rect.right;
        Step(seen);
        if (passedAt < 0 && pest::RopeChoice(*rat) == 1) passedAt = Column(*rat);
        if (climbedAt < 0 && rat->base.action == action::ratfall && rat->base.step == 0) climbedAt = Column(*rat);
        onLedge |= rat->base.action == action::ratwalk && rat->base.rect.bottom == kLedgeRow * 32;
        dropped |= onLedge && rat->base.action == action::ratfall && Column(*rat) >= kLedgeEnd;
        landed |= dropped && rat->base.action == action::ratwalk && rat->base.rect.bottom == kFloorRow * 32;
        exiting |= landed && pest::Exiting(*rat);
    }
    EXPECT_EQ(passedAt, kFirstRope) << "passed the first rope";
    EXPECT_EQ(climbedAt, kSecondRope) << "climbed down the second";
    EXPECT_TRUE(onLedge) << "onto the ledge";
    EXPECT_TRUE(dropped) << "off its marked end";
    EXPECT_TRUE(landed) << "onto the floor";
    EXPECT_TRUE(exiting) << "at the exit stamp";
    EXPECT_FALSE(rat->base.on) << "gone";
    EXPECT_GE(lastRight, (kRoomColumns - 1) * 32) << "through the room's right side";
}

// The hero on the platform, out of the spider's drop column, turns to it
// and throws a rock past it: the spider runs from the rock, away from it.
TEST_F(PestRun, TheSpiderRunsFromTheHerosThrownRock) {
    constexpr int kRunSpeed = 8;
    GameHarness::Settings settings;
    settings.lives = 3;
    settings.prepare = [] {
        heroFILE.heroInfo.rocks = 10;
        PlaceHeroStanding(10, kPlatformRow);
    };
    game.OpenLevel("Pest Run", settings);
    SpriteVT* spider = PestOfKind(kSpider);
    ASSERT_NE(spider, nullptr);
    ASSERT_TRUE(StepUntil(kStepLeft, [] { return HERO.facing == -1; }, 10));
    ASSERT_TRUE(StepUntil(0, [] { return HERO.base.action == act::stand; }, 20));
    ASSERT_EQ(spider->base.action, action::spider) << "still under the ceiling";
    ASSERT_NE(spider->speedH, -kRunSpeed) << "not running left before the throw";
    for (int step = 0; step < 3; step++) game.Step(kStepShoot);
    EXPECT_TRUE(StepUntil(0, [&] { return spider->speedH == -kRunSpeed; }, 20, [] { HERO.health = 100; }))
        << "it runs left, away from the rock coming from the right";
}

TEST_F(PestRun, ARockKillsEachKind) {
    Open();
    game.Step(0);
    for (const int8_t kind : {kRat, kSnake, kSpider, kGrub}) {
        SCOPED_TRACE(testing::Message() << "kind " << int(kind));
        SpriteVT* pest = PestOfKind(kind);
        ASSERT_NE(pest, nullptr);
        ASSERT_TRUE(Strike(*pest, kRockHit));
        EXPECT_EQ(pest::Alive(*pest), 0) << "dead";
        EXPECT_TRUE(!pest->base.on || pest->base.action == action::splat || pest->base.action == action::spiderfall)
            << "splatted or falling, action " << pest->base.action;
        EXPECT_TRUE(StepUntil(0, [&] { return !pest->base.on; }, 200)) << "then gone";
    }
}

TEST_F(PestRun, TheMenageriesRatNestMakesANewRatAfterItsDelay) {
    constexpr int16_t kNestColumn = 12;
    GameHarness::Settings settings;
    settings.lives = 99;  // its bats and rats bite: the room goes on
    game.OpenLevel("Menagerie", settings);
    const auto nestRats = [] {
        int n = 0;
        for (uint32_t i = 0; i < PEST.Size(); i++) {
            const SpriteVT& p = PEST[i];
            n += p.base.on && pest::Alive(p) && pest::Kind(p) == kRat &&
                 std::abs(CentreH(p.base.rect) / 32 - kNestColumn) <= 1;
        }
        return n;
    };
    ASSERT_TRUE(StepUntil(0, [&] { return nestRats() > 0; }, 300)) << "the nest's first rat";
    for (uint32_t i = 0; i < PEST.Size(); i++) {
        SpriteVT& p = PEST[i];
        if (p.base.on && pest::Alive(p) && pest::Kind(p) == kRat) Strike(p, kRockHit);
    }
    EXPECT_EQ(nestRats(), 0);
    EXPECT_TRUE(StepUntil(0, [&] { return nestRats() > 0; }, 600)) << "a new rat from the nest";
}

// The hero's last life lost under the pounder of "Trap Hall": while the
// game-over scene darkens the view two rats come out and pace to and fro
// about him, never more than 96 pixels (and their last stride) away once
// they are near.
TEST_F(PestRun, TheGameOverRatsPaceAboutTheDeadHero) {
    constexpr int kPaceReach = 96, kStride = 2;
    GameHarness::Settings settings;
    settings.lives = 0;  // a death with no life left ends the game
    game.OpenLevel("Trap Hall", settings);
    PlaceHeroStanding(16, 10);
    struct Pacing {
        int16_t lastH = 0;
        int moves = 0;
        bool near = false, strayed = false;
    };
    std::vector<Pacing> rats(PEST.Size());
    int ratsSeen = 0;
    game.eachFrameShown = [&] {
        const int16_t hero = CentreH(HERO.base.rect);
        int seen = 0;
        for (uint32_t i = 0; i < PEST.Size(); i++) {
            const SpriteVT& p = PEST[i];
            if (!p.base.on || p.base.action != action::ratwalk) continue;
            seen++;
            Pacing& rat = rats[i];
            const int16_t h = CentreH(p.base.rect);
            rat.moves += rat.lastH != 0 && h != rat.lastH;
            rat.lastH = h;
            const bool within = std::abs(h - hero) <= kPaceReach + kStride;
            rat.strayed = rat.strayed || (rat.near && !within);
            rat.near = rat.near || within;
        }
        ratsSeen = std::max(ratsSeen, seen);
    };
    GameHarness::StepEnd end = GameHarness::StepEnd::kStepped;
    for (int step = 0; step < 300 && end == GameHarness::StepEnd::kStepped; step++) end = game.Step(0);
    game.eachFrameShown = nullptr;
    ASSERT_EQ(end, GameHarness::StepEnd::kGameOver);
    EXPECT_EQ(ratsSeen, 2);
    for (const Pacing& rat : rats) {
        if (rat.lastH == 0) continue;
        EXPECT_GT(rat.moves, 30) << "it walks on every frame of the darkening and after";
        EXPECT_TRUE(rat.near);
        EXPECT_FALSE(rat.strayed) << "it turns back at 96 pixels from him";
    }
}

// In "Pest Run" the hero stands, then walks right; in "Menagerie" he walks
// right until the view meets the room's right side and waits there while
// the platform's nest sends its rats down the ropes to the ledge.
TEST_F(PestRun, RecordedRunsPlayBackWithTheSameHashes) {
    const std::string file(ScratchPath("scenario-pest-run.ru3replay"));
    GameHarness::Settings settings;
    settings.lives = 5;  // the pests' bites may kill him: the run goes on
    const struct {
        const char* room;
        int steps, walkFrom, walkTo;
    } kRuns[] = {{"Pest Run", 400, 200, 260}, {"Menagerie", 500, 0, 60}};
    for (const auto& run : kRuns) {
        SCOPED_TRACE(run.room);
        const auto walk = [&run](int step) {
            return ScriptedStep{step >= run.walkFrom && step < run.walkTo ? kStepRight : 0u, 0};
        };
        const std::vector<StepHashes> recorded = game.Record(file, run.room, run.steps, walk, settings);
        ASSERT_EQ(recorded.size(), size_t(run.steps));
        EXPECT_TRUE(PlaysAsRecorded(recorded, game.Play(file, settings)));
    }
}

}  // namespace
