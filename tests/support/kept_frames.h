// Every frame of the game's frame arrays as a test found them, put back when
// it ends: a program started earlier in the process has loaded its layouts
// into them, and the suites after the test go on with those.
#pragma once

#include <vector>

#include "game/core/frame_registry.h"

class KeptFrames {
public:
    KeptFrames() {
        for (const FrameArrayEntry& entry : kFrameArrays)
            for (int s = 0; s < entry.count; s++) frames.push_back(entry.first[s]);
    }
    ~KeptFrames() {
        size_t kept = 0;
        for (const FrameArrayEntry& entry : kFrameArrays)
            for (int s = 0; s < entry.count; s++) entry.first[s] = frames[kept++];
    }
    KeptFrames(const KeptFrames&) = delete;
    KeptFrames& operator=(const KeptFrames&) = delete;

private:
    std::vector<Frame> frames;
};
