#include "engine/display/brightness.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/core/memory.h"
#include "engine/app/startup.h"
#include "engine/display/gamma_fade.h"
#include "engine/pixels/main_colour_table.h"
#include "platform/clock.h"
#include "platform/toolkit/color_conversions.h"
#include "platform/display_gamma.h"
#include "support/fatal_error.h"
#include "support/kept_graphics_slots.h"
#include "support/kept_value.h"

namespace {
bool SameColour(const RGBColor& a, const RGBColor& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

class Brightness : public testing::Test {
protected:
    void SetUp() override {
        PlatformUseVirtualClock(true);
        mainDEVICE = GetMainDevice();
        APPL.gameWindow = 1;  // the display's gamma is read for a game window
        PrepAnimation();
        BuildBrightGammas(nullptr);
        mainBRIGHT = kNormalLevel;
    }
    void TearDown() override {
        StopAnimation();
        for (GammaTable*& table : brightGAMMA) {
            JX_DisposePtr(table);
            table = nullptr;
        }
        PlatformResetDisplayTransfer();
        mainBRIGHT = kNormalLevel;
        PlatformUseVirtualClock(false);
    }

private:
    // The slots, the game window's flag and the main device as found.
    KeptGraphicsSlots foundSlots;
    Kept<uint8_t> foundGameWindow{APPL.gameWindow};
    Kept<GDHandle> foundDevice{mainDEVICE};
};

// On the display's original (linear) gamma, entry i of level 12 is i / 510
// and of level 36 0.5 + i / 510.
TEST_F(Brightness, LevelsOfALinearBase) {
    EXPECT_EQ(JXEL.NormBright, NormBright_Displays);
    for (int i : {0, 1, 100, 255}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(brightGAMMA[0]->green[i], 0.0f);
        EXPECT_NEAR(brightGAMMA[12]->red[i], i / 510.0f, 1e-6f);
        EXPECT_FLOAT_EQ(brightGAMMA[24]->blue[i], i / 255.0f);
        EXPECT_NEAR(brightGAMMA[36]->green[i], 0.5f + i / 510.0f, 1e-6f);
        EXPECT_EQ(brightGAMMA[48]->red[i], 1.0f);
    }
}

TEST_F(Brightness, StepsStopAtBlackAndWhite) {
    SetFastBright(48);
    Brighter();
    EXPECT_EQ(mainBRIGHT, 48);
    SetFastBright(0);
    Darker();
    EXPECT_EQ(mainBRIGHT, 0);
    Brighter();
    EXPECT_EQ(mainBRIGHT, 1);
    EXPECT_FLOAT_EQ(currentGAMMA->red[240], brightGAMMA[1]->red[240]);
}

// White fades walk one level a tick and end where the next step starts.
TEST_F(Brightness, WhiteInAndOut) {
    const uint32_t start = PlatformTickCount();
    WhiteOut();
    EXPECT_EQ(mainBRIGHT, 48);
    EXPECT_EQ(PlatformTickCount() - start, 25u);
    Darker();
    EXPECT_EQ(mainBRIGHT, 47);
    WhiteIn();
    EXPECT_EQ(mainBRIGHT, 24);
    Brighter();
    EXPECT_EQ(mainBRIGHT, 25);
}

TEST_F(Brightness, FadesAndSettingsRecordTheirLevel) {
    FadeOut();
    EXPECT_EQ(mainBRIGHT, 0);
    EXPECT_EQ(currentGAMMA->red[255], 0.0f);
    FadeIn();
    EXPECT_EQ(mainBRIGHT, 24);
    EXPECT_FLOAT_EQ(currentGAMMA->red[255], 1.0f);
    const uint32_t start = PlatformTickCount();
    MaxBright();
    EXPECT_EQ(PlatformTickCount() - start, 2u);
    EXPECT_EQ(mainBRIGHT, 48);
    MinBright();
    EXPECT_EQ(mainBRIGHT, 0);
    NormBright();
    EXPECT_EQ(mainBRIGHT, 24);
    SetBright(60);  // outside the levels: the nearest end
    EXPECT_EQ(mainBRIGHT, 48);
}

// The colour-table family, for 8-bit screens.
TEST_F(Brightness, ColourTableLevels) {
    clutID = 8;
    BuildBrightCluts(0);
    const ColorTable& normal = **brightCLUT[24];
    for (int j : {0, 100, 255}) {
        EXPECT_EQ((*brightCLUT[0])->ctTable[j].rgb.red, 0);
        EXPECT_EQ((*brightCLUT[12])->ctTable[j].rgb.green, normal.ctTable[j].rgb.green * 12 / 24);
    }
    // Black (the last entry) at level 48 is white.
    EXPECT_EQ((*brightCLUT[48])->ctTable[255].rgb.blue, 65535);
    // Level 24 maps every index to itself, level 0 every index to black.
    EXPECT_EQ(brightTABLE[24][37], 37);
    EXPECT_EQ(brightTABLE[0][37], 255);
    for (CTabHandle& table : brightCLUT) {
        DisposeCTable(table);
        table = nullptr;
    }
}

TEST_F(Brightness, ClosestClutMatchPrefersTheHighestIndex) {
    CTabHandle table = GetCTable(8);
    (*table)->ctTable[3].rgb = (*table)->ctTable[200].rgb = RGBColor{0x1234, 0x5678, 0x9ABC};
    const RGBColor near{0x1235, 0x5678, 0x9ABC};
    EXPECT_EQ(ClosestClutMatch(table, &near), 200);
    DisposeCTable(table);
}

// Phase k gives entry start + j the colour of (a, b, c, d)[(j - k) mod 4].
TEST_F(Brightness, CycleEntriesRotateFourColours) {
    mainCLUT = GetCTable(8);
    CycleEntries(10, 20, 30, 40, 100, 0);
    const int expected[4][4] = {{10, 20, 30, 40}, {40, 10, 20, 30}, {30, 40, 10, 20}, {20, 30, 40, 10}};
    for (int phase = 0; phase < 4; phase++)
        for (int j = 0; j < 4; j++)
            EXPECT_TRUE(SameColour((*oldAnimCLUT[phase])->ctTable[100 + j].rgb,
                                   (*mainCLUT)->ctTable[expected[phase][j]].rgb))
                << phase << ", " << j;
    // Entries past the table's end are left alone.
    CycleEntries(1, 2, 3, 4, 254, 0);
    EXPECT_TRUE(SameColour((*oldAnimCLUT[0])->ctTable[255].rgb, (*mainCLUT)->ctTable[2].rgb));
    for (CTabHandle& table : oldAnimCLUT) {
        DisposeCTable(table);
        table = nullptr;
    }
    DisposeCTable(mainCLUT);
    mainCLUT = nullptr;
}

TEST_F(Brightness, MissingColourTablesAreFatal) {
    std::string text;
    EXPECT_TRUE(EndsInFatalError([] { SetScreenClut(128); }, &text));
    EXPECT_NE(text.find("Failed to load the CLUT."), std::string::npos);
    EXPECT_NE(text.find("CLUT    #128"), std::string::npos);
    EXPECT_TRUE(EndsInFatalError([] { SetWindowClut(8, nullptr); }, &text));
    EXPECT_NE(text.find("The clut could not be set because the window was not initialized."),
              std::string::npos);
    SetScreenClut(8);
    EXPECT_TRUE(SameColour((*currentCLUT)->ctTable[17].rgb, (*mainCLUT)->ctTable[17].rgb));
    DisposeCTable(mainCLUT);
    mainCLUT = nullptr;
}

}  // namespace
