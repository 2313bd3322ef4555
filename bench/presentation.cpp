// The upload of the composed 640 x 480 picture into its texture, and one
// frame of "Ante Room ll" presented in a 1024 x 768 window, as the game
// does it each frame: the composed 640 x 480 picture uploaded, drawn in a
// "Graphics 2D Mode" or through a video effect, and the buffers swapped
// (not waiting for the display's refresh). Blended is measured twice side
// by side: in its one pass, and in the two passes (sharp, then smooth at
// half alpha) drawn where the GL offers no fragment programs. The CPU
// column is the whole process's (the software GL's threads included), the
// time the wall clock's (the X server's share of the swap included).
// Needs a display (Xvfb).
//
// Then the screens side by side, each shown in the window as the program
// shows them, a new player's presentation (blended, no video effect): the
// idle main screen and rooms in play, the game idle, for a fixed number of
// frames each, in a 1024 x 768 window (the whole screen under
// `xvfb-run -s "-screen 0 1024x768x24"`) and a 640 x 480 one, beside an
// empty frame (cleared and swapped, nothing drawn): the floor that
// presenting through X sets under both. The CPU column is the whole
// process's for one frame.
#include <benchmark/benchmark.h>

#include "engine/app/main_prefs.h"
#include "engine/app/screen.h"
#include "engine/display/game_window.h"
#include "engine/display/gl_presentation.h"
#include "engine/pixels/main_window.h"
#include "game/core/custom_gl_draw.h"
#include "game/core/globals.h"
#include "game/screens/main_screen.h"
#include "support/game_harness.h"
#include "support/window_picture.h"

namespace {

enum ScalingMode : int8_t { kSharp = 0, kBlended = 1, kSmooth = 2 };
enum VideoMode : int8_t { kNoEffect = 0, kGrayscale = 1, kSepia = 2, kBlackWhite = 3 };
enum class Passes { kBest, kTwo };

void Present(benchmark::State& state, ScalingMode scaling, VideoMode effect, Passes passes) {
    if (!GameHarness::Start()) return state.SkipWithError("no display: run under xvfb-run");
    GameHarness game;
    game.OpenLevel("Ante Room ll");
    game.Step(0);
    AdjustWindowSize(1024, 768);
    const int8_t savedScaling = mainPREFS.Graphics2DMode();
    const uint8_t synchronised = VBLSyncEnabled();
    DisableVBLSync();
    mainPREFS.SetGraphics2DMode(scaling);
    heroFILE.videoMode = effect;
    if (passes == Passes::kTwo) blendedSCALING.Dispose();
    for (auto _ : state) FlushToScreen_Displays(mainWIND);
    if (passes == Passes::kTwo) blendedSCALING.Init();
    heroFILE.videoMode = kNoEffect;
    mainPREFS.SetGraphics2DMode(savedScaling);
    if (synchronised) EnableVBLSync();
    state.SetItemsProcessed(state.iterations());
}

// The composed picture uploaded into its texture alone, finished.
void Upload(benchmark::State& state) {
    if (!GameHarness::Start()) return state.SkipWithError("no display: run under xvfb-run");
    GameHarness game;
    game.OpenLevel("Ante Room ll");
    game.Step(0);
    for (auto _ : state) {
        buildIMAGE.Update(buildPMAP, mainRECT, nullptr, 0);
        glFinish();
    }
}

// The floor under every frame: the window cleared to black and its buffers
// swapped, nothing drawn, in a window of the size the argument gives.
void EmptyFrame(benchmark::State& state) {
    if (!GameHarness::Start()) return state.SkipWithError("no display: run under xvfb-run");
    const auto width = int16_t(state.range(0));
    AdjustWindowSize(width, int16_t(width * 3 / 4));
    const uint8_t synchronised = VBLSyncEnabled();
    DisableVBLSync();
    for (auto _ : state) {
        OpenGLBeginDraw(mainWIND, nullptr);
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_COLOR_BUFFER_BIT);
        OpenGLEndDraw();
    }
    if (synchronised) EnableVBLSync();
}

// The frames a screen runs before it is measured: its fade in and first
// textures are behind it.
constexpr int kSettlingFrames = 30;
constexpr int kMeasuredFrames = 300;

// A new player's presentation in a window of the size the benchmark's
// argument gives (its height three quarters of it), frames shown as the
// program shows them.
void PresentAsANewPlayer(const benchmark::State& state) {
    const auto width = int16_t(state.range(0));
    AdjustWindowSize(width, int16_t(width * 3 / 4));
    DisableVBLSync();
    mainPREFS.SetGraphics2DMode(kBlended);
    heroFILE.videoMode = kNoEffect;
}

enum class Covered { kLeftOut, kDrawn };

// The main screen opened on the screen stack as the program opens it, and
// left alone; for comparison, also with what the roster and the title
// cover drawn as well (their opaque middles forgotten).
void MainScreenIdle(benchmark::State& state, Covered covered) {
    if (!GameHarness::Start()) return state.SkipWithError("no display: run under xvfb-run");
    WindowPicture shown;
    PresentAsANewPlayer(state);
    PREFS.enhancedFPS = 0;
    int frame = 0;
    bool closing = false;
    SetScreenFrameHook([&] {
        if (closing || GetCurrentScreen() != &mainSCREEN || ++frame <= kSettlingFrames) return;
        if (covered == Covered::kDrawn) scrollIMAGE.image.opaqueTexels = titleImage.opaqueTexels = Rect{};
        if (state.KeepRunning()) return;
        closing = true;
        CloseScreen();
    });
    OpenScreen(&mainSCREEN);
    SetScreenFrameHook(nullptr);
}

// A room in play, the hero standing.
void RoomInPlay(benchmark::State& state, const char* room) {
    if (!GameHarness::Start()) return state.SkipWithError("no display: run under xvfb-run");
    GameHarness game;
    game.OpenLevel(room);
    WindowPicture shown;
    PresentAsANewPlayer(state);
    for (int i = 0; i < kSettlingFrames; i++) game.Step(0);
    for (auto _ : state) game.Step(0);
}

// Full screen and windowed, a fixed number of frames each.
void ScreenFrames(benchmark::internal::Benchmark* b) {
    b->Arg(1024)->Arg(640)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);
    b->MeasureProcessCPUTime()->UseRealTime();
}

BENCHMARK(EmptyFrame)->Apply(ScreenFrames);
BENCHMARK_CAPTURE(MainScreenIdle, covered_left_out, Covered::kLeftOut)->Apply(ScreenFrames);
BENCHMARK_CAPTURE(MainScreenIdle, covered_drawn, Covered::kDrawn)->Apply(ScreenFrames);
BENCHMARK_CAPTURE(RoomInPlay, trap_hall, "Trap Hall")->Apply(ScreenFrames);
BENCHMARK_CAPTURE(RoomInPlay, ante_room, "Ante Room ll")->Apply(ScreenFrames);

BENCHMARK(Upload)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK_CAPTURE(Present, sharp, kSharp, kNoEffect, Passes::kBest)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK_CAPTURE(Present, blended, kBlended, kNoEffect, Passes::kBest)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(Present, blended_two_passes, kBlended, kNoEffect, Passes::kTwo)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(Present, smooth, kSmooth, kNoEffect, Passes::kBest)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK_CAPTURE(Present, grayscale, kBlended, kGrayscale, Passes::kBest)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(Present, sepia, kBlended, kSepia, Passes::kBest)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK_CAPTURE(Present, black_and_white, kBlended, kBlackWhite, Passes::kBest)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
