// Every frame of the game's frame arrays as a test found them, put back when
// it ends: a program started earlier in the process has loaded its layouts
// into them, and the suites after the test go on with those. Meanwhile the
// test can make them plain, as they are before any layout is loaded.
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
    // Every frame of the arrays the size given, from the sheet's top left,
    // with no hot rectangle, hot point or align point set.
    static void MakePlain(int16_t width, int16_t height) {
        for (const FrameArrayEntry& entry : kFrameArrays)
            for (int s = 0; s < entry.count; s++) {
                Frame& frame = entry.first[s];
                frame.setFrame(0, 0, width, height);
                frame.InitHotRects(1);
                frame.InitHotPoints(1);
                for (int16_t n = 0; n < Frame::kAlignPointCount; n++) frame.SetAlignPoint(n, Point{});
            }
    }

    KeptFrames(const KeptFrames&) = delete;
    KeptFrames& operator=(const KeptFrames&) = delete;

private:
    std::vector<Frame> frames;
};
