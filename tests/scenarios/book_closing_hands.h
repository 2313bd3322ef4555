// The hands a recorded walk needs at the handbook machine, which opens the
// handbook while a game is recorded (never while one plays back): they close
// the book with a press below it once it lies open. The frames the book was
// open carry no game step, so they are left out of the recording's hashes
// before these are held against the playback's.
#pragma once

#include <set>
#include <vector>

#include "engine/app/mouse_input.h"
#include "game/screens/handbook.h"
#include "platform/events.h"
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
