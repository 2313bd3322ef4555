// The guards of "Guard Post" at work: the ledge guard turns at the wall at
// his head's height and at the ledge's drop; the floor guard raises his
// crossbow at the level hero and shoots him; the guard generator's door opens
// and lets a guard out; arrows shot at the hero behind the barrier glance
// off it; a rock knocks the floor guard down for his skill's time; a bomb
// sets him burning and smoking. Recorded games in which the hero walks
// toward the guards and bombs one play back with the same hashes every step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/enemies/guards.h"
#include "game/enemies/henchmen/henchman_roles.h"
#include "game/hero/hero_roles.h"
#include "game/herofile/hero_file.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"
#include "support/scratch_folder.h"
#include "support/playback_match.h"

namespace {

constexpr const char* kRoom = "Guard Post";
constexpr int16_t kLedgeBottom = 6 * 32, kFloorBottom = 13 * 32;

// What the room's guards, doors and arrows did over the steps watched.
struct GuardWatch {
    std::set<int> ledgeTurnsAt;  // the ledge guard's centre where he turned (again after a restart)
    bool aimed = false, shot = false, doorOpened = false, doorGuard = false;
    int8_t lastLedgeFacing = 0;

    void Watch() {
        for (uint32_t i = 0; i < GUARD.Size(); i++) {
            SpriteVT& guard = GUARD[i];
            if (!guard.base.on || guard.base.action != action::guardwalk) continue;
            if (guard.base.rect.bottom == kLedgeBottom) {
                if (lastLedgeFacing && guard.facing != lastLedgeFacing)
                    ledgeTurnsAt.insert(CentreH(guard.base.rect));
                lastLedgeFacing = guard.facing;
            }
            if (guard.base.rect.bottom == kFloorBottom && henchman::StateD(guard) == 4) aimed = true;
            if (henchman::StateU(guard)) doorGuard = true;  // came out of a door
        }
        for (uint32_t i = 0; i < GDOOR.Size(); i++) doorOpened |= GDOOR[i].base.on && GDOOR[i].base.step == 7;
        for (uint32_t i = 0; i < ARROW.Size(); i++) shot |= ARROW[i].base.on != 0;
    }
};

class GuardPost : public SteppedScenario {
protected:
    // Steps until an arrow of `action` appears that also `holds` (any, when
    // none is given): that arrow, or nullptr when none did within `limit`.
    // `each` sees every step.
    const SpriteVT* StepUntilArrow(int16_t action, int limit, bool (*holds)(const SpriteVT&) = nullptr,
                                   const std::function<void()>& each = [] {}) {
        for (int step = 0; step < limit; step++) {
            game.Step(0);
            each();
            for (uint32_t i = 0; i < ARROW.Size(); i++)
                if (ARROW[i].base.on && ARROW[i].base.action == action && (!holds || holds(ARROW[i])))
                    return &ARROW[i];
        }
        return nullptr;
    }
};

TEST_F(GuardPost, GuardsPatrolTurnShootAndComeOutOfTheirDoor) {
    GameHarness::Settings settings;  // skill 1
    settings.lives = 9;              // the arrows kill him: he comes back in
    // Beside the start, off its safe floor, where the guards shoot at him.
    settings.prepare = [] { PlaceHeroStanding(18, kFloorBottom / 32); };
    game.OpenLevel(kRoom, settings);
    GuardWatch watch;
    for (int step = 0; step < 400; step++) {
        game.Step(0);
        watch.Watch();
    }
    ASSERT_GE(watch.ledgeTurnsAt.size(), 2u) << "at the drop and at the wall";
    EXPECT_LT(*watch.ledgeTurnsAt.begin(), 10 * 32 + 16) << "the ledge's drop at its left end";
    EXPECT_GT(*watch.ledgeTurnsAt.rbegin(), 16 * 32 - 40) << "the wall at its right end";
    EXPECT_TRUE(watch.aimed) << "the floor guard raised his crossbow at the level hero";
    EXPECT_TRUE(watch.shot);
    EXPECT_TRUE(watch.doorOpened);
    EXPECT_TRUE(watch.doorGuard) << "a guard came out of the door";
}

// The barrier between the hero and the guard door: the door guards' arrows
// shot at him glance off it and fly back the way they came, and the barrier
// stays shut.
TEST_F(GuardPost, AnArrowShotAtTheHeroBehindTheBarrierBouncesOffIt) {
    GameHarness::Settings settings;
    settings.lives = 9;
    // Beside the start, off its safe floor, where the guards shoot at him;
    // the floor guard stood down, so that the arrows shot at him are the
    // door guards'.
    settings.prepare = [] { PlaceHeroStanding(18, kFloorBottom / 32); };
    game.OpenLevel(kRoom, settings);
    const auto glanced = [](const SpriteVT& arrow) { return henchman::StateE(arrow) != 0; };
    const SpriteVT* bounced = StepUntilArrow(action::arrow, 400, glanced, [] {
        for (uint32_t i = 0; i < GUARD.Size(); i++)
            if (GUARD[i].base.rect.bottom == kFloorBottom && !henchman::StateU(GUARD[i]))
                GUARD[i].base.on = 0;
    });
    EXPECT_NE(bounced, nullptr) << "an arrow glanced off the barrier";
    EXPECT_EQ(mainLEVEL.GetPiece(4, 11 * mainLEVEL.sizeX + 3), 541) << "the barrier stays shut";
}

// The hero in the nook behind the ledge's wall, level with the ledge guard:
// an arrow shot at him sticks in the wall with its head, quivers (frames 1
// and 2 by turns) for about ten steps, rests and is gone 20 steps after it
// struck.
TEST_F(GuardPost, AnArrowShotAtTheHeroBehindTheLedgesWallSticksInItQuiversAndGoes) {
    constexpr int16_t kWallLeft = 16 * 32;
    GameHarness::Settings settings;
    settings.lives = 9;
    settings.prepare = [] { PlaceHeroStanding(18, kLedgeBottom / 32); };
    game.OpenLevel(kRoom, settings);
    const SpriteVT* stuck = StepUntilArrow(action::arrowstick, 600);
    ASSERT_NE(stuck, nullptr) << "an arrow struck the wall";
    EXPECT_NEAR(stuck->base.rect.right, kWallLeft, 8) << "its head at the wall";
    EXPECT_TRUE(hero::Alive(HERO)) << "the wall took it";
    const Rect where = stuck->base.rect;
    std::vector<int8_t> frames;
    for (int step = 0; step < 30 && stuck->base.on; step++) {
        frames.push_back(stuck->base.step);
        EXPECT_EQ(stuck->base.rect.top, where.top) << "it stays where it struck";
        game.Step(0);
    }
    EXPECT_FALSE(stuck->base.on) << "gone after its time in the wall";
    ASSERT_GE(frames.size(), 12u);
    const auto ones = std::count(frames.begin(), frames.end(), 1), twos = std::count(frames.begin(), frames.end(), 2);
    EXPECT_LE(std::abs(ones - twos), 1) << "quivering by turns";
    EXPECT_GE(twos, 4);
    EXPECT_EQ(frames.back(), 0) << "at rest before it goes";
}

// The hero throws a rock at the floor guard: it knocks him down, he lies for
// his skill's time (8 seconds at skill 1) and gets up again.
TEST_F(GuardPost, ARockKnocksAGuardDownForHisSkillsTime) {
    GameHarness::Settings settings;
    settings.lives = 9;
    settings.prepare = [] {
        heroFILE.heroInfo.rocks = 10;
        PlaceHeroStanding(14, kFloorBottom / 32);
        HERO.facing = -1;
        HERO.base.flipH = 1;
    };
    game.OpenLevel(kRoom, settings);
    const auto felled = [] {
        for (uint32_t i = 0; i < GUARD.Size(); i++)
            if (GUARD[i].base.on && GUARD[i].base.action == action::guardfall) return &GUARD[i];
        return static_cast<SpriteVT*>(nullptr);
    };
    for (int i = 0; i < 3; i++) game.Step(kStepShoot);
    SpriteVT* guard = nullptr;
    ASSERT_TRUE(StepUntil(0, [&] { return (guard = felled()) != nullptr; }, 40)) << "the rock strikes him";
    EXPECT_EQ(henchman::TimerB(*guard), GameSecs(8)) << "his time down at skill 1";
    int down = 0;
    ASSERT_TRUE(StepUntil(0, [&] { return guard->animDir == -1; }, 200, [&] { down++; }));
    EXPECT_GE(down, GameSecs(8));
    EXPECT_LE(down, GameSecs(8) + 4) << "the fall's frames and his time down";
    EXPECT_TRUE(StepUntil(0, [&] { return guard->base.action == action::guardwalk; }, 10)) << "he gets up";
}

TEST_F(GuardPost, ARecordedGameWithTheGuardsPlaysBackWithTheSameHashes) {
    const std::string file = ScratchPath("scenario-guard-post.ru3replay");
    GameHarness::Settings settings;
    settings.lives = 9;
    const auto walk = [](int step) {
        return ScriptedStep{step < 40 ? uint32_t(kStepLeft) : 0u, 0};
    };
    const std::vector<StepHashes> recorded = game.Record(file, kRoom, 300, walk, settings);
    ASSERT_EQ(recorded.size(), 300u);
    EXPECT_TRUE(PlaysAsRecorded(recorded, game.Play(file, settings)));
}

}  // namespace

namespace {

// The grey clouds a burning guard gives off, rising 1 or 2 pixels a step.
int BurningGuardsSmoke() {
    int n = 0;
    for (uint32_t i = 0; i < SPEC.Size(); i++) {
        const SpriteVT& s = SPEC[i];
        n += s.base.on && s.base.action == action::smokecloud && s.color.red == 12 && s.color.alpha == 16 &&
             s.shortB == 1 && (s.speedV == -1 || s.speedV == -2);
    }
    return n;
}

// A person who fells the floor guard with his one rock, walks up to him,
// drops a bomb beside him and walks back out of the blast.
struct PersonBombingTheGuard {
    static constexpr int kGetUpLead = 10;  // steps of his time down left when the bomb goes down
    int phase = 0, held = 0;
    const SpriteVT* felled = nullptr;

    uint32_t Input() {
        if (!felled)
            for (uint32_t i = 0; i < GUARD.Size(); i++)
                if (GUARD[i].base.on && GUARD[i].base.action == action::guardfall) felled = &GUARD[i];
        const int hero = CentreH(HERO.base.rect);
        switch (phase) {
            case 0:  // the rock
                if (++held <= 3) return kStepShoot;
                if (felled) phase = 1, held = 0;
                return 0;
            case 1:  // up to him
                if (hero > CentreH(felled->base.rect) + 40) return kStepLeft;
                phase = 2;
                return 0;
            case 2:  // the bomb at his side, timed to burst as he gets up
                if (held == 0 && henchman::TimerB(*felled) > kGetUpLead) return 0;
                if (++held <= 4) return kStepDuck;
                if (held <= 8) return kStepDuck | kStepShoot;
                phase = 3;
                return 0;
            case 3:  // out of its reach
                if (hero < 17 * 32) return kStepRight;
                phase = 4;
                return 0;
            default: return 0;
        }
    }
};

// The person's bomb sets the felled guard burning: he burns on and, his time
// down over, smokes; the recorded game plays back the same, the smoke's
// draws made again in their order.
TEST_F(GuardPost, ABombSetsTheFloorGuardBurningAndSmokingAndThePlaybackMatches) {
    const std::string file = ScratchPath("scenario-guard-post-bomb.ru3replay");
    GameHarness::Settings settings;
    settings.lives = 9;
    settings.prepare = [] {
        heroFILE.heroInfo.rocks = 1;
        heroFILE.heroInfo.bombs = 3;
        PlaceHeroStanding(14, kFloorBottom / 32);
        HERO.facing = -1;
        HERO.base.flipH = 1;
    };
    PersonBombingTheGuard person;
    int mostClouds = 0;
    bool burnt = false;
    const auto play = [&](int step) {
        mostClouds = std::max(mostClouds, BurningGuardsSmoke());
        for (uint32_t i = 0; i < GUARD.Size(); i++) burnt |= GUARD[i].base.on && henchman::Burnt(GUARD[i]);
        return ScriptedStep{person.Input(), 0};
    };
    const std::vector<StepHashes> recorded = game.Record(file, kRoom, 240, play, settings);
    ASSERT_EQ(recorded.size(), 240u);
    EXPECT_TRUE(burnt) << "the guard burns";
    EXPECT_EQ(mostClouds, 8) << "his smoke";
    EXPECT_TRUE(PlaysAsRecorded(recorded, game.Play(file, settings)));
}

}  // namespace
