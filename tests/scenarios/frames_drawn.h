// How the frames of a scripted game are drawn: one a step, none (as a
// replay's room skip plays), two a step with "Enhanced FPS", or two a step
// with the in-between frame late and so skipped by "Skip Frames". The game
// played must be the same whichever; a played replay's states are compared
// with its recording's a step at a time (StatesFrom).
#pragma once

#include <cstdint>
#include <vector>

#include "game/core/replay_skip.h"
#include "support/game_harness.h"

enum class Frames { kDrawn, kLogicOnly, kSkippedWhenLate, kEnhanced };

constexpr Frames kEveryWayOfDrawing[] = {Frames::kDrawn, Frames::kLogicOnly, Frames::kSkippedWhenLate,
                                         Frames::kEnhanced};

inline const char* FramesName(Frames frames) {
    switch (frames) {
        case Frames::kDrawn: return "drawn";
        case Frames::kLogicOnly: return "not drawn";
        case Frames::kSkippedWhenLate: return "skipped when late";
        case Frames::kEnhanced: return "Enhanced FPS";
    }
    return "";
}

// The settings with the frame preferences the drawing asks for.
inline GameHarness::Settings DrawnAs(Frames frames, GameHarness::Settings settings) {
    settings.enhancedFPS = frames == Frames::kEnhanced || frames == Frames::kSkippedWhenLate;
    settings.skipFrames = frames == Frames::kSkippedWhenLate;
    return settings;
}

// Opens the level as DrawnAs sets it, frames left undrawn from the start
// where none are drawn.
inline void OpenDrawnAs(GameHarness& game, Frames frames, const char* level,
                        const GameHarness::Settings& settings) {
    game.OpenLevel(level, DrawnAs(frames, settings));
    replaySKIP.skipping = frames == Frames::kLogicOnly;
}

// One game step with the bits, its frames drawn that way.
inline void StepDrawnAs(GameHarness& game, Frames frames, uint32_t bits) {
    if (frames == Frames::kSkippedWhenLate)
        game.StepLate(bits);
    else
        game.Step(bits);
}

// The states a played game passed through from the recording's first, each
// once: with "Enhanced FPS" the harness notes every frame, the in-between
// frames (which leave the state as it was) and the first (before any step)
// too.
inline std::vector<StepHashes> StatesFrom(const std::vector<StepHashes>& frames, uint64_t first) {
    std::vector<StepHashes> states;
    for (const StepHashes& frame : frames) {
        if (states.empty() && frame.state != first) continue;
        if (states.empty() || frame.state != states.back().state) states.push_back(frame);
    }
    return states;
}
