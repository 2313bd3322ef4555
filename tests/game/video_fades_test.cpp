#include "game/core/video_fades.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/app/startup.h"
#include "engine/display/gamma_fade.h"
#include "platform/clock.h"
#include "platform/display_gamma.h"
#include "support/gamma_fading_fixture.h"

namespace {
// The display's virtual gamma, all three channels one after the other.
std::vector<float> DisplayTransfer() {
    std::vector<float> table(3 * 256);
    PlatformGetDisplayTransfer(256, table.data(), table.data() + 256, table.data() + 512);
    return table;
}

class VideoFades : public GammaFadingTest {
protected:
    void SetUp() override {
        GammaFadingTest::SetUp();
        // Full screen: the display itself takes the gamma the fades set.
        fullScreen = 1;
    }
};
}  // namespace

// A deeper display fades by gamma: out to black in 50 ticks, and back in to
// the gamma found at start-up.
TEST_F(VideoFades, FadeOutToBlackAndBackInByGamma) {
    const std::vector<float> original = DisplayTransfer();
    const uint32_t start = PlatformTickCount();
    VideoFadeOut();
    EXPECT_GE(PlatformTickCount() - start, 49u);
    for (float entry : DisplayTransfer()) ASSERT_EQ(entry, 0.0f);
    VideoFadeIn();
    EXPECT_EQ(DisplayTransfer(), original);
    SetGammaColor(&blackRGB, mainDEVICE);
    RestoreGamma();
    EXPECT_EQ(DisplayTransfer(), original);
}

// The gray copy of the colour table: every entry gray at half the value of
// its brightest channel.
TEST_F(VideoFades, GrayTableHalvesEachColoursValue) {
    VideoFadeOut();
    ASSERT_NE(grayClut, nullptr);
    const ColorTable& saved = **GetOrigCTable();
    for (int i = 0; i < 256; i++) {
        const RGBColor& colour = saved.ctTable[i].rgb;
        const RGBColor& gray = (*grayClut)->ctTable[i].rgb;
        const int half = std::max({colour.red, colour.green, colour.blue}) / 2;
        EXPECT_NEAR(gray.red, half, 2) << "entry " << i;
        EXPECT_EQ(gray.green, gray.red);
        EXPECT_EQ(gray.blue, gray.red);
    }
}
