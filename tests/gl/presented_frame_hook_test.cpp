// The hook run after every shown frame: it counts the frames shown since it
// was set, and an empty hook stops it.
#include <cstdint>
#include <vector>

#include "gl_fixture.h"

using PresentedFrameHookTest = GLTest;

TEST_F(PresentedFrameHookTest, NumbersTheFramesShownSinceItWasSet) {
    std::vector<uint32_t> frames;
    SwapGLBuffers();
    PlatformSetPresentedFrameHook([&](uint32_t frame) { frames.push_back(frame); });
    SwapGLBuffers();
    SwapGLBuffers();
    EXPECT_EQ(frames, (std::vector<uint32_t>{1, 2}));

    PlatformSetPresentedFrameHook([&](uint32_t frame) { frames.push_back(frame + 100); });
    SwapGLBuffers();
    PlatformSetPresentedFrameHook(nullptr);
    SwapGLBuffers();
    EXPECT_EQ(frames, (std::vector<uint32_t>{1, 2, 101}));
}
