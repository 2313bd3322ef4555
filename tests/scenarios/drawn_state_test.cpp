// What the drawers write for the game (sparks that leave the view die, a
// pouring stream counts its segments up to its top) is the same whether the
// frames are drawn, not drawn at all, skipped when late or drawn twice a step
// with "Enhanced FPS": the state hashes of a walk agree every step. So is
// what the pictures are drawn from in the rooms where drawing once counted
// or placed it: the lasers' flicker, the ring passing over the hero and his
// eyes, the catapult and the dizzy stars after its throw, a hero swinging
// on a rope, the swinging blade.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/blit/blit_pixel_formats.h"
#include "engine/math/quick_rect.h"
#include "game/core/action_numbers.h"
#include "game/core/frame_registry.h"
#include "game/core/pools.h"
#include "game/core/replay_skip.h"
#include "game/core/work_pixmaps.h"
#include "game/herofile/hero_file.h"
#include "game/hero/hero_actions.h"
#include "scenarios/frames_drawn.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_script.h"
#include "scenarios/scenario_test.h"
#include "support/scratch_folder.h"

namespace {

// The state hash and the drawer-written values the hash may not hold yet.
struct DrawnState {
    uint64_t state;
    std::vector<int> written;
    bool operator==(const DrawnState& o) const { return state == o.state && written == o.written; }
};

class DrawnStateScenario : public ScenarioTest {
protected:
    void TearDown() override { replaySKIP.skipping = 0; }

    // A row of still sparks across the view and a stream of four segments in a
    // 64-pixel rectangle, then the walk.
    static void PlaceSparksAndStream() {
        const int16_t h = mainLEVEL.viewH, v = mainLEVEL.viewV;
        for (uint32_t i = 0; i < kSparks; i++) {
            Spark& spark = SPARK[i];
            spark.active = 1;
            spark.hPos = int32_t(h + int16_t(i) * 24) << 8;
            spark.vPos = int32_t(v + 120 + int16_t(i % 5) * 40) << 8;
            // The alpha is the spark's life too: 127 steps outlive the walk, so
            // only leaving the view ends a spark here.
            spark.color = QuickRGBA16(31, 31, 8, 127);
        }
        SpriteVT& stream = SPEC[0];
        stream.Reset();
        stream.base.SetFrame(frameLIST[action::pourwater]);
        stream.base.action = action::pourwater;
        stream.base.sheet = otherPMAP;
        stream.base.rect = QuickRect2(int16_t(h + 300), int16_t(v + 150), 16, 64);
        stream.base.on = 1;
        stream.ResetClip();
        // Channel: its segment count, which the poured water's linger counts
        // down a tick at a time, so the first frame draws the four segments.
        stream.shortD = 5;
    }

    static std::vector<DrawnState> Walk(Frames frames, int steps) {
        GameHarness game;
        OpenDrawnAs(game, frames, "Ante Room ll", {});
        PlaceSparksAndStream();
        std::vector<DrawnState> states;
        for (int i = 0; i < steps; i++) {
            StepDrawnAs(game, frames, WalkStep(i).bits);
            std::vector<int> written{SPEC[0].byteK, SPEC[0].byteL};  // segmentsLeft, reachedTop
            for (uint32_t k = 0; k < kSparks; k++) written.push_back(SPARK[k].active);
            states.push_back({GameHarness::StateHash(), written});
        }
        replaySKIP.skipping = 0;
        return states;
    }

    static constexpr uint32_t kSparks = 40;
};

TEST_F(DrawnStateScenario, TheStateIsTheSameDrawnNotDrawnSkippedAndWithEnhancedFps) {
    const int steps = 120;
    const std::vector<DrawnState> drawn = Walk(Frames::kDrawn, steps);
    ASSERT_EQ(drawn.size(), size_t(steps));
    EXPECT_EQ(drawn.back().written[1], 1) << "the stream reached its top";
    int dead = 0;
    for (uint32_t k = 0; k < kSparks; k++) dead += drawn.back().written[2 + k] == 0;
    EXPECT_GT(dead, 0) << "the walk scrolled sparks out of the view";
    EXPECT_LT(dead, int(kSparks));

    for (Frames frames : {Frames::kLogicOnly, Frames::kSkippedWhenLate, Frames::kEnhanced}) {
        const std::vector<DrawnState> other = Walk(frames, steps);
        ASSERT_EQ(other.size(), drawn.size());
        for (int i = 0; i < steps; i++)
            ASSERT_TRUE(other[size_t(i)] == drawn[size_t(i)]) << "frames " << int(frames) << ", step " << i;
    }
}

// A room played from its start with a script that may follow the game: the
// script is made anew for each game.
struct DrawnRoom {
    const char* name;
    const char* what;
    const char* level;
    GameHarness::Settings settings;
    std::function<std::function<uint32_t(int step)>()> script;
    int steps;
};

constexpr int kPoolTop = 384;  // the Cistern's floor row and water's surface

// Until the hero's action is the one given, these bits; then none.
std::function<std::function<uint32_t(int)>()> UntilAction(uint32_t bits, int16_t action) {
    return [bits, action] {
        return [bits, action, reached = false](int) mutable {
            reached |= HERO.base.action == action;
            return reached ? 0u : bits;
        };
    };
}

std::function<std::function<uint32_t(int)>()> Idle() {
    return [] { return [](int) { return 0u; }; };
}

const DrawnRoom kDrawnRooms[] = {
    {"Lasers", "the lasers' flicker", "Brewery", {}, Idle(), 90},
    {"BladeAndLasers", "the swinging blade and the lasers", "Trap Hall", {}, Idle(), 120},
    {"RingOverTheHero", "the ring passing over the hero, his eyes following it",
     "Witch's Hut",
     {.lives = 3, .prepare = [] { heroFILE.powers[HeroFile::kOrbPower] = 1; }},
     UntilAction(kStepLeft, act::turnforw),
     360},
    {"CatapultThrow", "the catapult's arm and bowl, the dizzy stars put out after its throw",
     "Catapult Yard",
     {.skill = 0},
     [] { return [](int) { return uint32_t(kStepLeft); }; },
     200},
    {"RopeSwing", "a hero swinging on the rope",
     "Cistern",
     {.prepare = [] { PlaceHeroStanding(7, kPoolTop / 32); }},
     [] {
         return [](int step) {
             return step == 34 ? uint32_t(kStepJump | kStepRight) : step == 35 ? uint32_t(kStepRight) : 0u;
         };
     },
     80},
};

class DrawnRooms : public ScenarioTest, public testing::WithParamInterface<DrawnRoom> {
protected:
    void TearDown() override { replaySKIP.skipping = 0; }

    static std::vector<uint64_t> Play(Frames frames, const DrawnRoom& room) {
        heroFILE = HeroFile();
        heroFILE.file.ref.path = ScratchPath("drawn-rooms.ru3hero");
        GameHarness game;
        OpenDrawnAs(game, frames, room.level, room.settings);
        const std::function<uint32_t(int)> script = room.script();
        std::vector<uint64_t> states;
        for (int step = 0; step < room.steps; step++) {
            StepDrawnAs(game, frames, script(step));
            states.push_back(GameHarness::StateHash());
        }
        replaySKIP.skipping = 0;
        return states;
    }
};

void PrintTo(const DrawnRoom& room, std::ostream* os) { *os << room.what; }

TEST_P(DrawnRooms, TheGameIsTheSameDrawnNotDrawnSkippedAndWithEnhancedFps) {
    const DrawnRoom& room = GetParam();
    const std::vector<uint64_t> drawn = Play(Frames::kDrawn, room);
    for (Frames frames : {Frames::kLogicOnly, Frames::kSkippedWhenLate, Frames::kEnhanced}) {
        const std::vector<uint64_t> other = Play(frames, room);
        for (int step = 0; step < room.steps; step++)
            ASSERT_EQ(other[size_t(step)], drawn[size_t(step)]) << FramesName(frames) << ", step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(RoomsOnceDrawnInto, DrawnRooms, testing::ValuesIn(kDrawnRooms),
                         [](const testing::TestParamInfo<DrawnRoom>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
