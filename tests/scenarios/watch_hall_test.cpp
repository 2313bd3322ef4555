// The framework's own creatures at work in "Watch Hall" and "Boss Pool":
// the burning eye locks on and fires along its path at the hero, the slime
// eye's acid pools on the floor; the bucket wakes, hops, splashes and turns,
// glows and skids from a rock and is smashed by the sword; the large broom
// strides with dust and turns, splits into three and nine, a small one
// walks off the ledge, and stoned ones shatter into 3 or 9 pieces by their
// size; the boss eye fans fire in view and, beaten, falls into the pool and
// explodes; a snake the medusa spits crawls on the floor with its glow
// pulsing step by step; closed eyes stay closed until they are woken;
// recorded walks play back step for step; and the rooms are reached from
// "Upper Gallery" through "Pest Run".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/sprites/level_view.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/colour_math_tables.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/enemies/enemy_hits.h"
#include "game/enemies/wall_eyes.h"
#include "game/herofile/hero_file.h"
#include "game/view/enemy_drawers.h"
#include "scenarios/build_pixels.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"
#include "scenarios/strike.h"
#include "support/scratch_folder.h"
#include "support/playback_match.h"

namespace {

constexpr int8_t kBurningEye = 0, kSlimeEye = 1, kBossEye = 2;

SpriteVT* EyeOfKind(int8_t kind) {
    for (uint32_t i = 0; i < EYE.Size(); i++)
        if (EYE[i].base.on && EYE[i].byteJ == kind) return &EYE[i];
    return nullptr;
}

int CountOn(Array<SpriteVT>& pool, int16_t action) {
    int n = 0;
    for (uint32_t i = 0; i < pool.Size(); i++) n += pool[i].base.on && pool[i].base.action == action;
    return n;
}

std::vector<SpriteVT*> Brooms(int8_t size) {
    std::vector<SpriteVT*> found;
    for (uint32_t i = 0; i < BROOM.Size(); i++)
        if (BROOM[i].base.on && BROOM[i].base.action == action::broom && BROOM[i].byteJ == size)
            found.push_back(&BROOM[i]);
    return found;
}

// What the enemies' drawer draws about a pest (its draw rectangle and 24
// pixels around, as far as the view goes) with only that pest on, over a
// black view. The frame the game composed is put back.
std::vector<uint16_t> DrawnAbout(SpriteVT& pest) {
    constexpr int kBand = 24, kViewBottom = 440;
    const std::vector<uint16_t> frame = BuildPixels();
    std::vector<uint8_t> on(PEST.Size());
    for (uint32_t i = 0; i < PEST.Size(); i++) {
        on[i] = PEST[i].base.on;
        if (&PEST[i] != &pest) PEST[i].base.on = 0;
    }
    PutBuildPixels(std::vector<uint16_t>(640 * 480, 0));
    DrawEnemies();
    const std::vector<uint16_t> drawn = BuildPixels();
    for (uint32_t i = 0; i < PEST.Size(); i++) PEST[i].base.on = on[i];
    PutBuildPixels(frame);
    const Rect& d = pest.base.drawRect;
    std::vector<uint16_t> about;
    for (int v = d.top - kBand; v < d.bottom + kBand; v++)
        for (int h = d.left - kBand; h < d.right + kBand; h++)
            about.push_back(v >= 0 && v < kViewBottom && h >= 0 && h < 640 ? drawn[size_t(v) * 640 + size_t(h)] : 0);
    return about;
}

class Creatures : public SteppedScenario {
protected:
    void Open(const char* room) {
        settings.lives = 99;  // eyes, buckets and brooms hurt him: the room goes on, never to its end
        game.OpenLevel(room, settings);
    }
    // The hero beside the bucket, which hops at a hero near it, with the
    // eyes closed, so that they leave him there.
    static void StandBesideTheBucket() {
        PlaceHeroStanding(18, 13);
        DisableEyes();
    }
    void OpenAtTheBroom() {
        Open("Watch Hall");
        PlaceHeroStanding(27, 13);
    }
    // Healed, and the eyes come alive about him closed, so that only the
    // brooms act on him.
    static void Heal() {
        HERO.health = 100;
        DisableEyes();
    }
    void HealedStep() {
        game.Step(0);
        Heal();
    }
    // A rock makes the large broom pause 4 steps and split into three middle
    // ones; rocks on those make nine small ones.
    void SplitDownToNine(SpriteVT& large) {
        ASSERT_TRUE(StepUntil(0, [&] { return large.byteB == 0; }, 40, Heal));
        ASSERT_TRUE(Strike(large, kRockHit));
        for (int step = 0; step < 4; step++) {
            HealedStep();
            EXPECT_TRUE(large.base.on) << "pausing at step " << step;
        }
        ASSERT_TRUE(StepUntil(0, [] { return Brooms(1).size() == 3; }, 60, Heal)) << "three middle brooms";
        ASSERT_TRUE(StepUntil(0, [] {
            for (SpriteVT* b : Brooms(1)) if (b->byteB != 0) return false;
            return true;
        }, 40, Heal));
        for (SpriteVT* middle : Brooms(1)) EXPECT_TRUE(Strike(*middle, kRockHit));
        ASSERT_TRUE(StepUntil(0, [] { return Brooms(2).size() == 9; }, 60, Heal)) << "nine small brooms";
    }
    // A stoneball turns the broom to stone; the sword breaks the statue into
    // `pieces` stones.
    static void StoneAndShatter(SpriteVT& broom, int pieces) {
        ASSERT_TRUE(Strike(broom, kStoneballHit));
        EXPECT_EQ(broom.lookup, stoneTABLE);
        const int before = CountOn(EXTRA, action::stone) + CountOn(SPEC, action::stone);
        EXPECT_TRUE(HitEnemies(nullptr, &broom.base.rect, kSwordHit, 1));
        EXPECT_FALSE(broom.base.on) << "shattered";
        EXPECT_EQ(CountOn(EXTRA, action::stone) + CountOn(SPEC, action::stone) - before, pieces);
    }
    GameHarness::Settings settings;
};

// The hero set down in the hall's right half, where the eyes wait: they come
// alive as the view comes to them. Killed, he comes back in at the start,
// far from them, and is set down there again.
TEST_F(Creatures, TheEyesLockOnAndShootAtTheHero) {
    const auto amongTheEyes = [] { PlaceHeroStanding(21, 13); };
    settings.prepare = amongTheEyes;
    Open("Watch Hall");
    ASSERT_TRUE(StepUntil(0, [] { return EyeOfKind(kBurningEye) && EyeOfKind(kSlimeEye); }, 30));
    bool lockedOn = false, shotAlongItsPath = false, burnt = false, puddle = false;
    bool flying[16] = {};
    for (int step = 0; step < 600 && !(shotAlongItsPath && puddle && burnt); step++) {
        const uint8_t lives = heroFILE.heroInfo.lives;
        const int16_t health = HERO.health;
        game.Step(0);
        if (heroFILE.heroInfo.lives < lives) burnt = true;
        if (burnt && HERO.deathDelay == 0 && CentreH(HERO.base.rect) < 4 * 32) amongTheEyes();
        const SpriteVT* eye = EyeOfKind(kBurningEye);
        if (!eye) continue;
        lockedOn = lockedOn || eye->speedH != 0 || eye->speedV != 0;
        for (uint32_t i = 0; i < FIRE.Size(); i++) {
            const SpriteVT& ball = FIRE[i];
            const bool isBall = ball.base.on && ball.base.action == action::fireball;
            if (isBall && !flying[i]) {
                const bool rightward = cos360[ball.longK] > 0, downward = sin360[ball.longK] > 0;
                shotAlongItsPath = shotAlongItsPath || (eye->speedH != 0 && rightward == (eye->speedH > 0)) ||
                                   (eye->speedV != 0 && downward == (eye->speedV > 0));
            }
            flying[i] = isBall;
        }
        burnt = burnt || heroFILE.heroInfo.lives < lives || HERO.health < health;
        puddle = puddle || CountOn(FIRE, action::acidpuddle) > 0;
    }
    EXPECT_TRUE(lockedOn);
    EXPECT_TRUE(shotAlongItsPath) << "a fireball flies the way the eye moved";
    EXPECT_TRUE(burnt) << "the shots hurt the idle hero";
    EXPECT_TRUE(puddle) << "the slime eye's acid pools on the floor";
}

TEST_F(Creatures, ClosedEyesWakeAgain) {
    Open("Watch Hall");
    for (int step = 0; step < 20; step++) game.Step(0);
    DisableEyes();
    for (uint32_t i = 0; i < EYE.Size(); i++) {
        const SpriteVT& eye = EYE[i];
        if (!eye.base.on) continue;
        EXPECT_EQ(eye.byte10, 1) << "closed";
        EXPECT_EQ(eye.byteP, 0);
        EXPECT_EQ(eye.speedH, 0);
    }
    EnableEyes();
    for (uint32_t i = 0; i < EYE.Size(); i++) {
        if (EYE[i].base.on) {
            EXPECT_EQ(EYE[i].byteP, 1);
        }
    }
}

// On Novice a hit reopens an eye by itself after ten seconds, even one the
// hero's shield or an item closed until he is done with it; on the other
// skills such an eye stays closed.
TEST_F(Creatures, OnNoviceAHitEyeReopensAfterTenSecondsEvenADisabledOne) {
    for (const int8_t skill : {0, 1}) {
        SCOPED_TRACE(int(skill));
        settings.skill = skill;
        settings.prepare = [] { PlaceHeroStanding(21, 13); };
        Open("Watch Hall");
        ASSERT_TRUE(StepUntil(0, [] { return EyeOfKind(kBurningEye) != nullptr; }, 30));
        // The brooms and the bucket put away: only the eyes are about him.
        for (uint32_t i = 0; i < BROOM.Size(); i++) BROOM[i].base.on = 0;
        for (uint32_t i = 0; i < ENEMY.Size(); i++) ENEMY[i].base.on = 0;
        SpriteVT& eye = *EyeOfKind(kBurningEye);
        DisableEyes();
        // A rock on its lower half, where the burning eye is struck.
        const int16_t h = CentreH(eye.base.rect), v = int16_t(eye.base.rect.bottom - 8);
        Rect rock{int16_t(v - 4), int16_t(h - 4), v, int16_t(h + 4)};
        ASSERT_TRUE(HitEnemies(nullptr, &rock, kRockHit, 0));
        EXPECT_EQ(eye.byteP, 0) << "closed";
        for (int step = 0; step < 151; step++) {
            game.Step(0);
            HERO.health = 100;
        }
        EXPECT_EQ(eye.byteP, skill == 0 ? 1 : 0) << "open again only on Novice";
    }
}

TEST_F(Creatures, TheBucketWakesHopsSplashesAndTurnsThenGlowsAndBreaks) {
    settings.prepare = StandBesideTheBucket;
    Open("Watch Hall");
    ASSERT_EQ(CountOn(ENEMY, action::buckethop), 1);
    SpriteVT* bucket = nullptr;
    for (uint32_t i = 0; i < ENEMY.Size(); i++)
        if (ENEMY[i].base.on) bucket = &ENEMY[i];
    bool hopped = false, splashed = false, turned = false;
    int8_t facing = bucket->facing;
    uint8_t lives = heroFILE.heroInfo.lives;
    for (int step = 0; step < 400 && !(hopped && splashed && turned); step++) {
        game.Step(0);
        // Its hop kills him and he comes back in at the start, far from it:
        // he is set down beside it again.
        if (heroFILE.heroInfo.lives != lives && HERO.deathDelay == 0) {
            StandBesideTheBucket();
            lives = heroFILE.heroInfo.lives;
        }
        hopped = hopped || bucket->speedV < 0;
        splashed = splashed || CountOn(EXTRA, action::splash) > 0;
        turned = turned || bucket->facing != facing;
        facing = bucket->facing;
    }
    EXPECT_EQ(bucket->byteB, 1) << "awake";
    EXPECT_TRUE(hopped);
    EXPECT_TRUE(splashed);
    EXPECT_TRUE(turned);

    ASSERT_TRUE(Strike(*bucket, kRockHit));
    EXPECT_GT(bucket->level, 32) << "it glows";
    EXPECT_NE(bucket->speedH, 0) << "and skids away";
    ASSERT_TRUE(Strike(*bucket, kSwordHit));
    EXPECT_FALSE(bucket->base.on && bucket->base.action == action::buckethop) << "smashed";
}

// The hero waits at the hall's right end, healed after every step, so that
// the broom's platform, stamp and ledge stay in the range where brooms act:
// walking out of it, or when the hero's death restarts the room, a large
// broom goes back to its marker and starts over.
TEST_F(Creatures, TheBroomStridesTurnsAndSplitsIntoThreeThenNine) {
    OpenAtTheBroom();
    ASSERT_EQ(Brooms(0).size(), 1u);
    SpriteVT& large = *Brooms(0).front();
    int turns = 0;
    bool dust = false;
    int8_t facing = large.facing;
    for (int step = 0; step < 500 && turns < 2; step++) {
        HealedStep();
        turns += large.facing != facing;
        facing = large.facing;
        dust = dust || CountOn(EXTRA, action::puff) > 0;
    }
    EXPECT_GE(turns, 2) << "at the turn stamp and at the ledge";
    EXPECT_TRUE(dust);
    SplitDownToNine(large);
}

TEST_F(Creatures, ASmallBroomWalksOffTheLedgeAndAStonedOneShatters) {
    OpenAtTheBroom();
    ASSERT_EQ(Brooms(0).size(), 1u);
    SplitDownToNine(*Brooms(0).front());
    bool fell = false;
    for (int step = 0; step < 600 && !fell; step++) {
        HealedStep();
        for (SpriteVT* small : Brooms(2)) fell = fell || small->speedV > 0;
    }
    EXPECT_TRUE(fell) << "a small broom walks off the ledge";

    std::vector<SpriteVT*> left = Brooms(2);
    ASSERT_FALSE(left.empty());
    SpriteVT& statue = *left.front();
    ASSERT_TRUE(StepUntil(0, [&] { return statue.byteB == 0 || !statue.base.on; }, 40, Heal));
    StoneAndShatter(statue, 3);
}

TEST_F(Creatures, AStonedLargeBroomShattersIntoNinePieces) {
    OpenAtTheBroom();
    ASSERT_EQ(Brooms(0).size(), 1u);
    SpriteVT& large = *Brooms(0).front();
    ASSERT_TRUE(StepUntil(0, [&] { return large.byteB == 0; }, 40, Heal));
    StoneAndShatter(large, 9);
}

TEST_F(Creatures, TheBossEyeFansFireAndBeatenFallsIntoThePoolAndExplodes) {
    Open("Boss Pool");
    SpriteVT* boss = EyeOfKind(kBossEye);
    ASSERT_NE(boss, nullptr);
    int mostBalls = 0;
    for (int step = 0; step < 120; step++) {
        game.Step(0);
        int balls = 0;
        for (uint32_t i = 0; i < FIRE.Size(); i++) balls += FIRE[i].base.on && FIRE[i].lookup == bossEyeTABLE[0];
        mostBalls = std::max(mostBalls, balls);
    }
    EXPECT_GE(mostBalls, 4) << "a fan of four or five";

    for (int hits = 0; hits < 20 && boss->byteP; hits++) ASSERT_TRUE(Strike(*boss, kRockHit));
    EXPECT_EQ(boss->byteP, 0);
    ASSERT_TRUE(StepUntil(0, [&] { return !boss->base.on; }, 120));
    EXPECT_EQ(boss->base.rect.bottom, 13 * 32 - 1) << "out of the water, above its surface";
    EXPECT_GT(CountOn(EXPL, action::bombfire) + CountOn(BOMB, action::bombexpl), 0) << "the explosion";
}

// A snake the medusa spits lands and crawls on the floor. Each frame of its
// crawl shows for two steps: drawn about it, the second differs from the
// first only by its glow, whose alpha alternates step by step.
TEST_F(Creatures, TheGlowOfAMedusasSnakePulses) {
    Open("Boss Pool");
    SpriteVT* snake = nullptr;
    ASSERT_TRUE(StepUntil(0, [&snake] {
        for (uint32_t i = 0; i < PEST.Size(); i++)
            if (PEST[i].base.on && PEST[i].lookup == medusaTABLE && PEST[i].base.action == action::snake)
                snake = &PEST[i];
        return snake != nullptr;
    }, 600));
    const auto frame = [snake] { return std::pair{snake->base.step, snake->base.flipH}; };
    int compared = 0;
    for (int step = 0; step < 8 && snake->base.action == action::snake; step++) {
        const auto shown = frame();
        const std::vector<uint16_t> before = DrawnAbout(*snake);
        game.Step(0);
        if (snake->base.action != action::snake || frame() != shown) continue;
        EXPECT_NE(DrawnAbout(*snake), before) << "step " << step;
        compared++;
    }
    EXPECT_GE(compared, 3);
}

// Left out of "Upper Gallery" lie "Pest Run", "Boss Pool" and "Watch Hall",
// each entered at its right exit; and back again to the right.
TEST_F(Creatures, TheirRoomsLieLeftOfUpperGalleryOneBesideTheOther) {
    constexpr int kFloorRow = 13, kColumns = 30;
    settings.lives = 99;
    game.OpenLevel("Upper Gallery", settings);
    for (const char* next : {"Pest Run", "Boss Pool", "Watch Hall"}) {
        SCOPED_TRACE(next);
        PlaceHeroStanding(2, kFloorRow);
        ASSERT_TRUE(StepUntil(kStepLeft, [&] { return IsLevel(next); }, 120));
        EXPECT_GE(HERO.base.rect.right, (kColumns - 2) * 32) << "at its right exit";
    }
    PlaceHeroStanding(kColumns - 3, kFloorRow);
    ASSERT_TRUE(StepUntil(kStepRight, [] { return IsLevel("Boss Pool"); }, 120));
    EXPECT_LE(HERO.base.rect.left, 2 * 32) << "at its left exit";
}

TEST_F(Creatures, RecordedWalksAmongThemPlayBackStepForStep) {
    struct Walk {
        const char* room;
        std::string file;
    };
    for (const Walk& w : {Walk{"Watch Hall", ScratchPath("scenario-watch-hall.ru3replay")},
                          Walk{"Boss Pool", ScratchPath("scenario-boss-pool.ru3replay")}}) {
        const char* room = w.room;
        const std::string file = w.file;
        SCOPED_TRACE(room);
        settings.lives = 99;
        const auto walk = [](int step) { return ScriptedStep{step < 120 ? 0u : step < 220 ? kStepRight : 0u, 0}; };
        const std::vector<StepHashes> recorded = game.Record(file, room, 300, walk, settings);
        ASSERT_EQ(recorded.size(), 300u);
        EXPECT_TRUE(PlaysAsRecorded(recorded, game.Play(file, settings)));
    }
}

}  // namespace
