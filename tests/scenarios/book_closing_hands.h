// The hands a recorded walk needs at the handbook machine, which opens the
// handbook while a game is recorded (never while one plays back): they close
// the book with a press below it once it lies open. The frames the book was
// open carry no game step, so they are left out of the recording's hashes
// before these are held against the playback's.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/app/mouse_input.h"
#include "game/screens/handbook.h"
#include "platform/events.h"
#include "scenarios/working_walk.h"
#include "support/game_harness.h"

class BookClosingHands {
public:
    // Before each recorded frame: true while the book is open (the walk
    // then gives no input).
    bool Busy(int frame) {
        if (!handBOOK.IsOpen()) return false;
        bookFrames.insert(frame);
        openedAtTheLogs |= handBOOK.currentPage == 18;
        if (pressing) {
            PlatformInjectMouseButton(false);
            pressing = false;
        } else if (handBOOK.state == Handbook::kOpen) {
            SetGameMouse(Point{460, 320});
            PlatformInjectMouseButton(true);
            pressing = true;
        }
        return true;
    }
    // The hashes of the frames that carried a step, at most `count` of them.
    std::vector<StepHashes> Steps(const std::vector<StepHashes>& frames, size_t count) const {
        std::vector<StepHashes> steps;
        for (size_t i = 0; i < frames.size() && steps.size() < count; i++)
            if (!bookFrames.count(int(i))) steps.push_back(frames[i]);
        return steps;
    }

    bool openedAtTheLogs = false;

private:
    std::set<int> bookFrames;
    bool pressing = false;
};

// Records `steps` steps of the working walk from the room into the file,
// `look` seeing the game before each step, the hands closing the book
// whenever the walk opens it: the hashes of the steps alone. Whether the
// book opened at the logs goes to *openedAtTheLogs.
inline std::vector<StepHashes> RecordWorkingWalk(GameHarness& game, const std::string& file, const char* room,
                                                 int steps, const std::function<void()>& look,
                                                 const GameHarness::Settings& settings, bool* openedAtTheLogs) {
    // Enough frames for the steps and a book opened and closed on the way.
    constexpr int kFramesForTheBook = 200;
    WorkingWalk walk;
    BookClosingHands hands;
    int taken = 0;
    const std::vector<StepHashes> frames = game.Record(
        file, room, steps + kFramesForTheBook,
        [&](int frame) {
            if (hands.Busy(frame) || taken == steps) return ScriptedStep{0, 0};
            look();
            return walk.Next(taken++);
        },
        settings);
    *openedAtTheLogs = hands.openedAtTheLogs;
    return hands.Steps(frames, size_t(steps));
}
