// The black knight's health bar: its fill by health inside the outline the
// width of the hero's bar, and the outline of the empty bar blinking.
#include <gtest/gtest.h>

#include "engine/pixels/main_colour_table.h"
#include "engine/pixels/main_window.h"
#include "game/bosses/black_knight/knight.h"
#include "game/screens/status_bar.h"
#include "game/view/black_knight.h"
#include "platform/toolkit/drawing.h"

namespace {

// The bar is drawn into a small 16-bit world that stands in for the build world. The globals that
// the drawing reads are pointed at the fixture's own data in SetUp and put back in TearDown.
class HealthBar : public testing::Test {
protected:
    static constexpr RGBColor kFill{0xFFFF, 0, 0}, kOutline{0, 0xFFFF, 0}, kBlink{0, 0, 0xFFFF};

    void SetUp() override {
        const Rect bounds{0, 0, 60, 200};
        ASSERT_EQ(NewGWorld(&world, 16, &bounds, nullptr, nullptr, 0), 0);
        buildWORLD = world;
        table.ctSize = 255;
        // Three colours that differ from each other, so that a pixel read back tells which table
        // entry it was drawn with.
        table.ctTable[3].rgb = kFill;
        table.ctTable[9].rgb = kOutline;
        table.ctTable[10].rgb = kBlink;
        tablePtr = &table;
        savedCLUT = mainCLUT;
        // A colour table handle is a pointer to a pointer, so tablePtr has to be a member that
        // lives until TearDown.
        mainCLUT = &tablePtr;
        savedHealthRect = statusBAR.healthRect;
        statusBAR.healthRect = Rect{440, 300, 470, 420};  // 120 x 30: the bar's outline from x 45 to 139
        BKNIGHT.Reset();
        BKNIGHT.base.on = 1;
    }
    void TearDown() override {
        BKNIGHT.Reset();
        BKNIGHT.base.on = 0;
        bkhealthBlink = 0;
        statusBAR.healthRect = savedHealthRect;
        mainCLUT = savedCLUT;
        buildWORLD = nullptr;
        DisposeGWorld(world);
    }

    uint32_t Pixel(int16_t h, int16_t v) const {
        const PixMap& map = world->pixMap;
        // The top bits of rowBytes are flags and must be masked off before it serves as a row's
        // length in bytes.
        const auto* row = static_cast<const uint8_t*>(map.baseAddr) + v * (map.rowBytes & kRowBytesMask);
        return reinterpret_cast<const uint16_t*>(row)[h];
    }
    uint32_t Colour(const RGBColor& c) const { return ColorToPixel(c, &world->pixMap); }
    // The first column from the bar's left where row 20 is not the fill.
    int16_t FillEnd() const {
        // Column 47 is the first that the fill can take, so an empty bar gives 47; the limit of
        // 200 is the world's width.
        int16_t h = 47;
        while (h < 200 && Pixel(h, 20) == Colour(kFill)) h++;
        return h;
    }

    GWorldPtr world = nullptr;
    ColorTable table{};
    ColorTable* tablePtr = nullptr;
    CTabHandle savedCLUT = nullptr;
    Rect savedHealthRect{};
};

TEST_F(HealthBar, TheFillIsTheHealthsShareOfTheBarRoundedDown) {
    for (int8_t health : {100, 50, 33, 1}) {
        BKNIGHT.health = health;
        DrawBKHealth();
        // A full bar is 90 pixels wide. Health 33 gives 2970 / 100 = 29 pixels, ending at 76, and
        // health 1 gives 0.9, rounded down to no fill at all.
        EXPECT_EQ(FillEnd(), 47 + 90 * health / 100) << int(health);
        EXPECT_EQ(Pixel(60, 11), Colour(kOutline)) << "the outline's top edge";
    }
    SetGWorld(world, nullptr);
    // Starts as something other than black, so the check fails if GetForeColor leaves it
    // untouched.
    RGBColor fore{1, 1, 1};
    GetForeColor(&fore);
    SetGWorld(nullptr, nullptr);
    EXPECT_EQ(fore.red | fore.green | fore.blue, 0) << "the foreground is left black";
}

TEST_F(HealthBar, AtZeroTheOutlineBlinksForThreeOfEverySevenSteps) {
    BKNIGHT.health = 0;
    int blinking = 0;
    for (uint8_t blink = 0; blink <= 6; blink++) {
        // Set before every drawing, so the result does not depend on what the drawing does to the
        // counter. Steps 0 to 2 show the blink colour, 3 to 6 the outline's.
        bkhealthBlink = blink;
        DrawBKHealth();
        EXPECT_EQ(FillEnd(), 47) << "an empty bar";
        blinking += Pixel(60, 11) == Colour(kBlink);
        EXPECT_EQ(Pixel(60, 11), Colour(blink < 3 ? kBlink : kOutline)) << int(blink);
    }
    EXPECT_EQ(blinking, 3);
}

}  // namespace
