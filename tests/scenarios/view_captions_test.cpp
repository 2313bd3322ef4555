// The captions drawn over the game's view: the frame rate, shown by the
// "Show FPS" preference, reads at a glance and keeps clear of the caption a
// recording draws in the view's top left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/text/strings.h"
#include "game/core/game_screen.h"
#include "game/core/game_view.h"
#include "game/core/recording_indicator.h"
#include "game/screens/preferences.h"
#include "platform/toolkit/rects.h"
#include "scenarios/build_pixels.h"
#include "scenarios/scenario_test.h"

namespace {

// The smallest box around the build picture's pixels that `draw` changes,
// drawn over the frame as the game composed it; the frame is put back.
Rect ChangedBox(const std::function<void()>& draw) {
    const std::vector<uint16_t> before = BuildPixels();
    draw();
    const std::vector<uint16_t> after = BuildPixels();
    PutBuildPixels(before);
    int top = 480, left = 640, bottom = 0, right = 0;
    for (size_t i = 0; i < before.size(); i++) {
        if (before[i] == after[i]) continue;
        const int h = int(i % 640), v = int(i / 640);
        top = std::min(top, v), left = std::min(left, h);
        bottom = std::max(bottom, v + 1), right = std::max(right, h + 1);
    }
    if (bottom == 0) return Rect{};
    return Rect{int16_t(top), int16_t(left), int16_t(bottom), int16_t(right)};
}

class ViewCaptions : public SteppedScenario {};

TEST_F(ViewCaptions, TheFrameRateReadsClearOfTheRecordingCaption) {
    game.OpenLevel("Workshop");
    game.Step(0);
    PREFS.showFPS = 1;
    CToPStr("60 fps", fpsSTR);
    const Rect frameRate = ChangedBox(DrawFPS);
    PREFS.showFPS = 0;
    const uint8_t blink = recordBlink;
    recordBlink = 9;  // the bullet shown
    const Rect recording = ChangedBox(DrawRecordingIndicator);
    recordBlink = blink;

    ASSERT_NE(frameRate.bottom, 0) << "the frame rate shows";
    ASSERT_NE(recording.bottom, 0) << "the recording's caption shows";
    Rect common;
    EXPECT_FALSE(SectRect(&frameRate, &recording, &common)) << "the two captions overlap";
    EXPECT_GE(frameRate.bottom - frameRate.top, 14) << "the frame rate's height, \"f\" to \"p\"";
}

}  // namespace
