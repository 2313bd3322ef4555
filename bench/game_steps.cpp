// Game steps per second on "Ante Room ll" with the scenario harness's
// scripted walk: whole frames (the step, the drawing and the presentation)
// and the two steps of the game's logic alone. Needs a display (Xvfb).
#include <benchmark/benchmark.h>

#include "game/core/game_screen.h"
#include "scenarios/scenario_script.h"

namespace {

// The walk on "Ante Room ll", one step of it a pass through `step`.
template <class StepProc>
void Walk(benchmark::State& state, StepProc step) {
    if (!GameHarness::Start()) return state.SkipWithError("no display: run under xvfb-run");
    GameHarness game;
    game.OpenLevel("Ante Room ll");
    int i = 0;
    for (auto _ : state) step(game, WalkStep(i++));
    state.SetItemsProcessed(state.iterations());
}

void DrawnSteps(benchmark::State& state) {
    Walk(state, [](GameHarness& game, ScriptedStep s) { game.Step(s.bits, s.aimDelta); });
}
BENCHMARK(DrawnSteps)->Unit(benchmark::kMicrosecond);

void LogicSteps(benchmark::State& state) {
    Walk(state, [](GameHarness& game, ScriptedStep s) {
        game.ScriptInput(s.bits, s.aimDelta);
        ProcessKeyboard();
        AnimationLoop();
        GameLoop();
    });
}
BENCHMARK(LogicSteps)->Unit(benchmark::kMicrosecond);

}  // namespace
