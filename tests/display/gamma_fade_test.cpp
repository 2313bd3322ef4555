#include "engine/display/gamma_fade.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/core/memory.h"
#include "engine/app/startup.h"
#include "platform/clock.h"
#include "platform/display_gamma.h"
#include "support/gamma_fading_fixture.h"

namespace {
GammaTable Flat(float value) {
    GammaTable table;
    for (float* channel : {table.red, table.green, table.blue}) std::fill_n(channel, 256, value);
    return table;
}

GammaTable Linear() {
    GammaTable table;
    for (int i = 0; i < 256; i++) table.red[i] = table.green[i] = table.blue[i] = float(i) / 255.0f;
    return table;
}

bool Same(const GammaTable& a, const GammaTable& b) {
    return std::equal(a.red, a.red + 256, b.red) && std::equal(a.green, a.green + 256, b.green) &&
           std::equal(a.blue, a.blue + 256, b.blue);
}

float DisplayEntry(int channel, int i) {
    float tables[3][256];
    PlatformGetDisplayTransfer(256, tables[0], tables[1], tables[2]);
    return tables[channel][i];
}

class GammaFading : public GammaFadingTest {
protected:
    // Runs a fade and answers the ticks it took.
    template <class Fade>
    static uint32_t TicksOf(Fade fade) {
        const uint32_t start = PlatformTickCount();
        fade();
        return PlatformTickCount() - start;
    }
};

TEST_F(GammaFading, StartsFromTheDisplaysGamma) {
    EXPECT_EQ(curGammaCount, 256);
    EXPECT_TRUE(Same(*origGAMMA, Linear()));
    EXPECT_TRUE(Same(*currentGAMMA, Linear()));
}

// n steps show n - 1 intermediate tables a tick each, then the exact
// target; 1 step sets it at once; 0 steps only record it; a negative count
// does not loop.
TEST_F(GammaFading, StepsTicksAndTheRecordedTarget) {
    const GammaTable half = Flat(0.5f), black = Flat(0);
    struct Case {
        int16_t steps;
        uint32_t ticks;
        bool displayTakesIt;
    } cases[] = {{24, 23, true}, {1, 0, true}, {0, 0, false}, {-3, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        fullScreen = 1;
        SetGammaTable(&black, nullptr);
        EXPECT_EQ(TicksOf([&] { FadeGammaTable(&half, c.steps, nullptr); }), c.ticks);
        EXPECT_TRUE(Same(*currentGAMMA, half));
        GammaTable shown;
        GetDeviceGammaTable(&shown, nullptr);
        EXPECT_EQ(Same(shown, half), c.displayTakesIt);
        EXPECT_FLOAT_EQ(DisplayEntry(1, 100), c.displayTakesIt ? 0.5f : 0.0f);
    }
}

// In a window the display is untouched, but the fade still takes its time
// and the engine reads the target back.
TEST_F(GammaFading, InAWindowTheTableIsOnlyRecorded) {
    const GammaTable half = Flat(0.5f);
    EXPECT_EQ(TicksOf([&] { FadeGammaTable(&half, 24, nullptr); }), 23u);
    GammaTable shown;
    EXPECT_EQ(GetDeviceGammaTable(&shown, nullptr), 0);
    EXPECT_TRUE(Same(shown, half));
    EXPECT_FLOAT_EQ(DisplayEntry(0, 255), 1.0f);
}

// A fade to a colour ends on that colour, also in currentGAMMA (the working
// table it starts from is overwritten by the steps).
TEST_F(GammaFading, FadeToAColourRecordsTheColour) {
    const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF}, black{0, 0, 0};
    FadeGammaColor(&black, 10, nullptr);
    EXPECT_TRUE(Same(*currentGAMMA, Flat(0)));
    SetGammaColor(&white, nullptr);
    EXPECT_TRUE(Same(*currentGAMMA, Flat(1)));
}

TEST_F(GammaFading, ReportedTablesAreStretchedTo256Entries) {
    curGammaCount = 200;
    for (int i = 0; i < 200; i++) curGamma[0][i] = curGamma[1][i] = curGamma[2][i] = float(i) / 199.0f;
    GammaTable table;
    GetDeviceGammaTable(&table, nullptr);
    EXPECT_FLOAT_EQ(table.red[0], 0.0f);
    EXPECT_FLOAT_EQ(table.blue[255], curGamma[2][199]);
    EXPECT_NEAR(table.green[128], 128.0f / 255.0f, 1e-5f);
}

TEST_F(GammaFading, InterpolateFloats) {
    const float source[3] = {0, 1, 4};
    float out[5] = {9, 9, 9, 9, 9};
    InterpolateFloats(source, out, 3, 5);
    EXPECT_EQ(std::vector<float>(out, out + 5), (std::vector<float>{0, 0.5f, 1, 2.5f, 4}));
    InterpolateFloats(source, out, 0, 5);
    EXPECT_EQ(std::vector<float>(out, out + 5), (std::vector<float>(5, 0.0f)));
    InterpolateFloats(source, out, 3, 1);
    EXPECT_EQ(out[0], 0);
}

// A ramp per channel; brightness and contrast limited to 0-1.
TEST_F(GammaFading, BuildGTable) {
    GammaTable table, clamped;
    const RGBColor gray{0x8000, 0x8000, 0x8000};
    BuildGTable(&table, nullptr, 1.0f, 1.0f);
    EXPECT_TRUE(Same(table, Linear()));
    BuildGTable(&table, nullptr, 0.5f, -1.0f);
    EXPECT_TRUE(Same(table, Flat(0.25f)));
    BuildGTable(&table, &gray, 1.0f, 1.0f);
    BuildGTable(&clamped, &gray, 2.0f, 1.0f);
    EXPECT_TRUE(Same(table, clamped));
    EXPECT_NEAR(table.red[255], 0x8000 / 65535.0f, 1e-6f);
}

TEST(GammaFadingOff, WithoutFadingNothingHappens) {
    ASSERT_FALSE(gammaFadingINITED);
    GammaTable table = Flat(0.25f), untouched = table;
    EXPECT_EQ(GetDeviceGammaTable(&table, nullptr), -1);
    EXPECT_EQ(SetDeviceGammaTable(&table, nullptr), -1);
    GammaTable* made = &untouched;
    NewGTable(&made);
    EXPECT_EQ(made, &untouched);
    FadeGammaTable(&table, 5, nullptr);
    EXPECT_TRUE(Same(table, Flat(0.25f)));
}

}  // namespace
