// Game steps per second on "Ante Room ll" with the scenario harness's
// scripted walk, in wall-clock time (the harness's clock is virtual, so no
// frame waits for its deadline):
// - DrawnSteps: whole frames as the program runs them: the step, the
//   composition of the picture and its presentation through OpenGL, with
//   the swap synchronised to the display's refresh as the program sets it;
// - DrawnStepsUnsynchronised: the same with the swap not synchronised, to
//   tell the refresh wait from the presentation's own cost;
// - ComposedSteps: the same frames with the presentation switched off: the
//   step and the composed picture;
// - LogicSteps: the game's logic alone: input, the two loops and the camera;
// - LogicStepsBusyRoom: the same with every spark in flight and the extras
//   and special effects full (smoke, fires and tumbling debris), topped up
//   each step as they end.
// Needs a display (Xvfb). A profiler can be kept to the timed steps:
// profile_scope.h.
#include <benchmark/benchmark.h>

#include "engine/display/game_window.h"
#include "engine/display/gl_presentation.h"
#include "engine/blit/blit_pixel_formats.h"
#include "game/core/action_numbers.h"
#include "game/core/game_screen.h"
#include "game/core/level_name.h"
#include "game/core/pools.h"
#include "game/objects/fire_smoke.h"
#include "game/objects/shatter.h"
#include "game/objects/spark.h"
#include "profile_scope.h"
#include "scenarios/scenario_script.h"

namespace {

// Steps of the walk that keep the hero alive (its bumps cost him health,
// and a death would time the restart's fades) and in the room (the walk
// drifts right, and within 600 steps it takes him out of the room);
// the level is opened afresh, off the clock, after each such stretch.
constexpr int kWalkSteps = 190;

// The scenarios' walk without the action key: with it the hero, drifting
// right, reaches the room's doorway and leaves the room, and the steps would
// measure the next room's entry and fades instead of the room's own logic.
ScriptedStep RoomWalkStep(int i) {
    ScriptedStep s = WalkStep(i);
    s.bits &= ~kStepAction;
    return s;
}

// The walk on "Ante Room ll", one step of it a pass through `step`. A walk
// that ends the game measures something else, and is reported as an error.
template <class StepProc>
void Walk(benchmark::State& state, StepProc step) {
    if (!GameHarness::Start()) return state.SkipWithError("no display: run under xvfb-run");
    GameHarness game;
    game.OpenLevel("Ante Room ll");
    int i = 0;
    ProfileScope::Enable();
    for (auto _ : state) {
        if (i == kWalkSteps) {
            state.PauseTiming();
            ProfileScope::Disable();
            game.OpenLevel("Ante Room ll");
            i = 0;
            ProfileScope::Enable();
            state.ResumeTiming();
        }
        step(game, RoomWalkStep(i++));
        if (gameOVER || !IsLevel("Ante Room ll")) {
            ProfileScope::Disable();
            return state.SkipWithError(gameOVER ? "the walk ended the game" : "the walk left the room");
        }
    }
    ProfileScope::Disable();
    state.SetItemsProcessed(state.iterations());
}

void FullStep(GameHarness& game, ScriptedStep s) { game.Step(s.bits, s.aimDelta); }

void DrawnSteps(benchmark::State& state) { Walk(state, FullStep); }
BENCHMARK(DrawnSteps)->Unit(benchmark::kMicrosecond)->UseRealTime();

void DrawnStepsUnsynchronised(benchmark::State& state) {
    const uint8_t synchronised = VBLSyncEnabled();
    DisableVBLSync();
    Walk(state, FullStep);
    if (synchronised) EnableVBLSync();
}
BENCHMARK(DrawnStepsUnsynchronised)->Unit(benchmark::kMicrosecond)->UseRealTime();

void ComposedSteps(benchmark::State& state) {
    const uint8_t flushing = FlushingEnabled();
    DisableFlushing();
    Walk(state, FullStep);
    if (flushing) EnableFlushing();
}
BENCHMARK(ComposedSteps)->Unit(benchmark::kMicrosecond)->UseRealTime();

void LogicSteps(benchmark::State& state) {
    Walk(state, [](GameHarness& game, ScriptedStep s) {
        game.ScriptInput(s.bits, s.aimDelta);
        ProcessKeyboard();
        AnimationLoop();
        GameLoop();
        TrackLevelScrolling();
    });
}
BENCHMARK(LogicSteps)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Fills every free spark, extra and special of the room around (h, v):
// bouncing sparks, smoke clouds and fires, stone debris.
void FillWithEffects(int16_t h, int16_t v) {
    DoSparks(int16_t(SPARK.Size()), 1, 8, QuickRGBA16(31, 24, 0, 32), h, v, 1, -1, -1, 1);
    for (uint32_t i = 0; i < EXTRA.Size(); i++) {
        if (i % 2 == 0)
            DoSmokeCloud(int16_t(h + 8 * int16_t(i)), v);
        else
            NewFire(int16_t(h - 8 * int16_t(i)), v);
    }
    Rect wall{int16_t(v - 64), int16_t(h - 64), v, int16_t(h + 64)};
    DoShatter(&wall, action::stone, int8_t(SPEC.Size()), 0, 0, 1);
}

void LogicStepsBusyRoom(benchmark::State& state) {
    Walk(state, [](GameHarness& game, ScriptedStep s) {
        const Rect& hero = HERO.base.rect;
        FillWithEffects(int16_t(hero.left + (hero.right - hero.left) / 2), int16_t(hero.top - 40));
        game.ScriptInput(s.bits, s.aimDelta);
        ProcessKeyboard();
        AnimationLoop();
        GameLoop();
        TrackLevelScrolling();
    });
}
BENCHMARK(LogicStepsBusyRoom)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The logic alone with the hero running all the time: to and fro on the
// ground of "Ledges", clear of its walls. The room opens anew (untimed)
// before the health drain would end his life.
void LogicStepsRunning(benchmark::State& state) {
    if (!GameHarness::Start()) return state.SkipWithError("no display: run under xvfb-run");
    constexpr int kStepsALife = 2000;
    GameHarness game;
    int i = 0;
    for (auto _ : state) {
        if (i % kStepsALife == 0) {
            state.PauseTiming();
            ProfileScope::Disable();
            game.OpenLevel("Ledges");
            ProfileScope::Enable();
            state.ResumeTiming();
        }
        game.ScriptInput(i++ % 20 < 10 ? kStepRight : kStepLeft, 0);
        ProcessKeyboard();
        AnimationLoop();
        GameLoop();
    }
    ProfileScope::Disable();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(LogicStepsRunning)->Unit(benchmark::kMicrosecond);

}  // namespace
