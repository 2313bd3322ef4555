// Game steps per second on "Ante Room ll" with the scenario harness's
// scripted walk: whole frames (the step, the drawing and the presentation)
// and the two steps of the game's logic alone. Needs a display (Xvfb).
#include <benchmark/benchmark.h>

#include "game/core/game_screen.h"
#include "scenarios/scenario_script.h"

namespace {

void DrawnSteps(benchmark::State& state) {
    if (!GameHarness::Start()) return state.SkipWithError("no display: run under xvfb-run");
    GameHarness game;
    game.OpenLevel("Ante Room ll");
    int i = 0;
    for (auto _ : state) {
        const ScriptedStep s = WalkStep(i++);
        game.Step(s.bits, s.aimDelta);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(DrawnSteps)->Unit(benchmark::kMicrosecond);

void LogicSteps(benchmark::State& state) {
    if (!GameHarness::Start()) return state.SkipWithError("no display: run under xvfb-run");
    GameHarness game;
    game.OpenLevel("Ante Room ll");
    int i = 0;
    for (auto _ : state) {
        const ScriptedStep s = WalkStep(i++);
        game.ScriptInput(s.bits, s.aimDelta);
        ProcessKeyboard();
        AnimationLoop();
        GameLoop();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(LogicSteps)->Unit(benchmark::kMicrosecond);

}  // namespace
