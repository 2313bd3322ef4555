// The colour chooser over the main screen, worked by the player's hands:
// where it opens and what it shows of a colour, the dot grabbed only within
// 64 pixels of the wheel's centre and held on the rim outside the wheel,
// the slider and Reset, Set and Cancel by click and by key, the hero on the
// main screen taking the new colour while the chooser is still open; and
// the video modes overlay, which nothing in the program opens.
#include "game/screens/colour_chooser.h"
#include "support/build_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "engine/app/mouse_input.h"
#include "engine/math/geometry.h"
#include "engine/pixels/colour_tables.h"
#include "engine/pixels/main_window.h"
#include "game/core/globals.h"
#include "game/herofile/hero_file.h"
#include "game/screens/game_cursor.h"
#include "game/screens/video_screen.h"
#include "platform/events.h"
#include "platform/key_codes.h"
#include "scenarios/scenario_test.h"
#include "support/main_screen_run.h"
#include "support/pinned_date.h"
#include "support/screen_driver.h"

// Found by argument lookup, in the platform type's namespace.
static bool operator==(const RGBColor& a, const RGBColor& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

namespace {

RGBColor FromHSV(uint16_t hue, uint16_t saturation, uint16_t value) {
    const HSVColor hsv{hue, saturation, value};
    RGBColor rgb;
    HSVToRGB(&hsv, &rgb);
    return rgb;
}

Point Offset(Point p, int dh, int dv) { return Point{int16_t(p.v + dv), int16_t(p.h + dh)}; }

class ColourChooserTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        if (IsSkipped()) return;
        PREFS.enhancedFPS = 0;
        ASSERT_TRUE(RememberAHero());
        SetGameMouse(Point{400, 100});
    }
    void TearDown() override {
        if (chooseColorSCREEN.IsOpen()) chooseColorSCREEN.Close();
        if (videoSCREEN.IsOpen()) videoSCREEN.Close();
        PlatformResetEvents();
        ScenarioTest::TearDown();
    }

    // The chooser opened at the view's centre on the colour.
    void OpenOn(const RGBColor& start) {
        colour = start;
        changed = 0;
        chooseColorSCREEN.Open(&colour, &changed, 0, 0);
        ASSERT_TRUE(chooseColorSCREEN.IsOpen());
    }

    // The mouse pressed at the point, moved to each further point a frame
    // at a time, and let go.
    static void Drag(ScreenDriver& driver, std::initializer_list<Point> path) {
        bool first = true;
        for (Point where : path) {
            SetGameMouse(where);
            if (first) PlatformInjectMouseButton(true);
            first = false;
            driver.Frame();
        }
        PlatformInjectMouseButton(false);
        driver.Frame();
    }

    static ColorWheel& Wheel() { return chooseColorSCREEN.wheel; }
    static Point WheelCentre() { return CentreOf(Wheel().rect); }

    RGBColor colour{};
    uint8_t changed = 0;
    // The main screen on a day of no holiday.
    OrdinaryDay ordinaryDay;
};

// A colour that no trip through hue, saturation and value gives back.
constexpr RGBColor kOddColour{0x1234, 0x5678, 0x9ABC};

TEST_F(ColourChooserTest, ItOpensWhereItIsToldOnTheColoursHueSaturationAndBrightness) {
    RunOnMainScreen([&](ScreenDriver& driver) {
        // Blue (hue 43690) at half saturation and a fifth of the brightness.
        OpenOn(FromHSV(43690, 32768, 13107));
        EXPECT_EQ(chooseColorSCREEN.rect, (Rect{96, 230, 336, 410}))
            << "180 x 240, centred 24 above the view's centre";
        EXPECT_EQ(Wheel().rect, (Rect{109, 241, 238, 370})) << "129 square, 11 in and 13 down";
        EXPECT_EQ(chooseColorSCREEN.brightnessSlider.rect, (Rect{115, 378, 232, 390}));
        EXPECT_EQ(chooseColorSCREEN.brightnessSlider.hotRect, (Rect{121, 378, 226, 390}));
        EXPECT_EQ(chooseColorSCREEN.resetButton.rect, (Rect{110, 352, 130, 372}));
        EXPECT_EQ(chooseColorSCREEN.buttons[0].rect, (Rect{275, 326, 301, 398}));
        EXPECT_EQ(chooseColorSCREEN.buttons[1].rect, (Rect{275, 244, 301, 316}));
        EXPECT_EQ(Wheel().angle, 120) << "blue lies down and to the left: 359 - 43690 x 359 / 65535";
        EXPECT_EQ(Wheel().distance, 32);
        EXPECT_EQ(Wheel().dotH, -16);
        EXPECT_EQ(Wheel().dotV, 27);
        EXPECT_EQ(chooseColorSCREEN.brightnessSlider.value, 51);
        EXPECT_FLOAT_EQ(Wheel().wheelImage.image.red, 0.2f) << "the wheel drawn at the colour's brightness";
        driver.Frames(2);
        ASSERT_TRUE(
            ScreenDriver::Screenshot(BuildFolder() + "/screenshot-colour-chooser.png"));
        chooseColorSCREEN.Close();

        // Placed by its caller, or not opened at all without a colour or a
        // flag (its frame placed all the same).
        OpenOn(kOddColour);
        chooseColorSCREEN.Close();
        RGBColor some = kOddColour;
        uint8_t flag = 0;
        struct Case {
            const char* what;
            RGBColor* colour;
            uint8_t* changed;
            bool opens;
        };
        for (const Case& c : {Case{"a nil colour", nullptr, &flag, false},
                              Case{"a nil flag", &some, nullptr, false}, Case{"both", &some, &flag, true}}) {
            chooseColorSCREEN.Open(c.colour, c.changed, 200, 150);
            EXPECT_EQ(chooseColorSCREEN.IsOpen(), c.opens) << c.what;
            EXPECT_EQ(chooseColorSCREEN.rect, (Rect{30, 110, 270, 290})) << c.what;
            if (c.opens) {
                EXPECT_EQ(Wheel().rect, (Rect{43, 121, 172, 250})) << "the wheel moves with the frame";
            }
        }
        driver.Frame();
        EXPECT_EQ(some, kOddColour);
        EXPECT_EQ(flag, 0);
    });
}

// Set keeps the colour as it is, unconverted; Cancel writes the colour it
// opened on back and flags it, whatever happened meanwhile.
TEST_F(ColourChooserTest, SetKeepsTheColourAndCancelPutsItBackByClickOrKey) {
    RunOnMainScreen([&](ScreenDriver& driver) {
        struct Case {
            const char* what;
            bool moveFirst;
            std::function<void()> close;
            uint8_t changedAfter;
        };
        const auto click = [&](int button) {
            return [&, button] { driver.Click(CentreOf(chooseColorSCREEN.buttons[button].rect)); };
        };
        const auto key = [&](uint8_t code) { return [&, code] { driver.Key(code); }; };
        const Case cases[] = {
            {"Set untouched", false, click(0), 0},
            {"Return untouched", false, key(kKeyReturn), 0},
            {"keypad Enter untouched", false, key(kKeyKeypadEnter), 0},
            {"Cancel untouched", false, click(1), 1},
            {"Escape untouched", false, key(kKeyEscape), 1},
            {"Cancel after a move", true, click(1), 1},
        };
        for (const Case& c : cases) {
            OpenOn(kOddColour);
            if (c.moveFirst) {
                Drag(driver, {Offset(WheelCentre(), 30, 0)});
                ASSERT_FALSE(colour == kOddColour) << c.what;
            }
            c.close();
            // Keys press the button, which lets go on the next frame.
            for (int i = 0; i < 2 && chooseColorSCREEN.IsOpen(); i++) driver.Frame();
            EXPECT_FALSE(chooseColorSCREEN.IsOpen()) << c.what;
            EXPECT_EQ(chooseColorSCREEN.justClosed, 1) << c.what;
            EXPECT_EQ(colour, kOddColour) << c.what;
            EXPECT_EQ(changed, c.changedAfter) << c.what;
        }
    });
}

// Grabbing: within 64 pixels of the centre (and inside the wheel) the dot
// jumps to the pointer, at most 63 out; at 65 nothing happens, nor when a
// press that began outside is dragged in, nor while the cursor is hidden.
TEST_F(ColourChooserTest, APressWithin64PixelsGrabsTheDotAndADragOutsideKeepsItOnTheRim) {
    RunOnMainScreen([&](ScreenDriver& driver) {
        struct Case {
            const char* what;
            int dh, dv;
            bool grabs;
            int16_t angle, distance;
        };
        const Case cases[] = {
            {"64 right", 64, 0, true, 0, 63},
            {"64 up", 0, -64, true, 270, 63},
            {"64 down the diagonal", -45, 46, true, 134, 63},
            {"65 down the diagonal", -46, 46, false, 0, 0},
            {"65 left, outside the wheel", -65, 0, false, 0, 0},
            {"20 right", 20, 0, true, 0, 20},
        };
        for (const Case& c : cases) {
            OpenOn(FromHSV(0, 0, 65535));  // white: the dot at the centre
            Drag(driver, {Offset(WheelCentre(), c.dh, c.dv)});
            EXPECT_EQ(changed, c.grabs) << c.what;
            EXPECT_EQ(Wheel().angle, c.grabs ? c.angle : 359) << c.what;
            EXPECT_EQ(Wheel().distance, c.distance) << c.what;
            if (c.grabs) {
                const auto hue = uint16_t((359 - c.angle) * 65535 / 359);
                EXPECT_EQ(colour, FromHSV(hue, uint16_t(c.distance * 65535 / 63), 65535)) << c.what;
            }
            chooseColorSCREEN.Close();
        }

        // Grabbed near the centre and dragged far out to the lower right.
        OpenOn(FromHSV(0, 0, 65535));
        const Point centre = WheelCentre();
        SetGameMouse(Offset(centre, 10, 0));
        PlatformInjectMouseButton(true);
        driver.Frame();
        for (Point where : {Offset(centre, 100, 100), Offset(centre, 200, 200)}) {
            SetGameMouse(where);
            driver.Frame();
            EXPECT_EQ(Wheel().angle, 44) << "single precision puts the diagonal at 44.99 degrees";
            EXPECT_EQ(Wheel().distance, 63) << "the dot stays on the rim";
            EXPECT_EQ(Wheel().dotH, 45);
            EXPECT_EQ(Wheel().dotV, 43);
        }
        PlatformInjectMouseButton(false);
        driver.Frame();
        EXPECT_TRUE(chooseColorSCREEN.IsOpen());
        chooseColorSCREEN.Close();

        // A press on the frame, dragged onto the wheel.
        OpenOn(FromHSV(0, 0, 65535));
        const Point onFrame{int16_t(chooseColorSCREEN.rect.top + 4),
                            int16_t(chooseColorSCREEN.rect.left + 4)};
        Drag(driver, {onFrame, Offset(centre, 10, 10), Offset(centre, 20, 0)});
        EXPECT_EQ(changed, 0);
        EXPECT_EQ(Wheel().distance, 0);
        chooseColorSCREEN.Close();

        // With the cursor hidden the pointer works nothing.
        OpenOn(FromHSV(0, 0, 65535));
        int hides = 0;
        for (; hides < 10 && CursorVisibleRU3(); hides++) HideCursorRU3();
        Drag(driver, {Offset(centre, 20, 0)});
        EXPECT_EQ(changed, 0);
        for (int i = 0; i < hides; i++) ShowCursorRU3();
    });
}

// The slider alone keeps the dot, so the colour's hue and saturation come
// back from the dot's whole degree and whole pixel: saturation 32768 sits
// 32 pixels out, which is 33287. At its bottom the colour is black. Reset
// puts the dot in the middle: a grey of the brightness.
TEST_F(ColourChooserTest, TheSliderSetsTheBrightnessOnTheDotsQuantisedColourAndResetMakesAGrey) {
    RunOnMainScreen([&](ScreenDriver& driver) {
        OpenOn(FromHSV(0, 32768, 65535));
        ASSERT_EQ(Wheel().angle, 359);
        ASSERT_EQ(Wheel().distance, 32);
        SliderGL& slider = chooseColorSCREEN.brightnessSlider;
        const int16_t middle = CentreH(slider.rect);
        Drag(driver, {Point{int16_t(slider.hotRect.top + 21), middle}});
        EXPECT_EQ(slider.value, 204) << "(105 - 21) x 255 / 105";
        EXPECT_EQ(changed, 1);
        EXPECT_EQ(colour, FromHSV(0, 33287, uint16_t(65535.0f * 204.0f / 255.0f)));
        HSVColor back;
        RGBToHSV(&colour, &back);
        EXPECT_NEAR(back.saturation, 33287, 2);

        Drag(driver, {Point{int16_t(slider.hotRect.bottom + 5), middle}});
        EXPECT_EQ(slider.value, 0);
        EXPECT_EQ(colour, (RGBColor{0, 0, 0})) << "black, whatever the dot";
        EXPECT_FLOAT_EQ(Wheel().wheelImage.image.red, 0.0f) << "and the wheel drawn black";

        Drag(driver, {Point{int16_t(slider.hotRect.top + 63), middle}});
        EXPECT_EQ(slider.value, 102);
        driver.Click(CentreOf(chooseColorSCREEN.resetButton.rect));
        EXPECT_EQ(Wheel().angle, 0);
        EXPECT_EQ(Wheel().distance, 0);
        EXPECT_EQ(Wheel().dotH, 0);
        EXPECT_EQ(Wheel().dotV, 0);
        const auto grey = uint16_t(65535.0f * 102.0f / 255.0f);
        EXPECT_EQ(colour, (RGBColor{grey, grey, grey}));
        HSVColor reset;
        RGBToHSV(&colour, &reset);
        EXPECT_EQ(reset.saturation, 0);
        driver.Key(kKeyReturn);
        driver.Frame();
        EXPECT_FALSE(chooseColorSCREEN.IsOpen());
        EXPECT_EQ(colour, (RGBColor{grey, grey, grey})) << "Set keeps it";
    });
}

// The number of pixels of the value inside the rectangle of the build
// picture.
int CountPixels(const Rect& r, uint16_t value) {
    const PixMap& map = **buildPMAP;
    int count = 0;
    for (int v = std::max<int>(r.top, 0); v < std::min<int>(r.bottom, 480); v++)
        for (int h = std::max<int>(r.left, 0); h < std::min<int>(r.right, 640); h++) {
            uint16_t pixel;
            std::memcpy(
                &pixel,
                static_cast<const uint8_t*>(map.baseAddr) + size_t(v) * PixMapStride(&map) + size_t(h) * 2,
                2);
            count += pixel == value;
        }
    return count;
}

// The chooser's caller shows the hero in the colour being chosen, frame by
// frame, as the configuration screen does: each flagged change goes into
// the hero's shirt and his colour table.
TEST_F(ColourChooserTest, TheHeroOnTheMainScreenTakesTheNewColourWhileTheDotIsDragged) {
    RunOnMainScreen([&](ScreenDriver& driver) {
        heroFILE.DefaultColors();
        driver.Frame();
        // The sample hero sheet's shirt at 5 bits a channel.
        constexpr uint16_t kSheetShirt = (149 >> 3) << 10 | (178 >> 3) << 5 | (62 >> 3);
        const uint16_t oldShirt = heroFILE.colorTable.table[kSheetShirt];
        ASSERT_GT(CountPixels(HERO.base.drawRect, oldShirt), 0) << "the hero wears his shirt";

        RGBColor shirt;
        IndexToRGB_16(heroFILE.shirt, &shirt);
        OpenOn(shirt);
        const auto writeBack = [&] {
            if (!changed) return;
            heroFILE.shirt =
                uint16_t((colour.red >> 11) << 10 | (colour.green >> 11) << 5 | (colour.blue >> 11));
            heroFILE.CalculateColors();
            changed = 0;
        };
        // Down and to the left: blue.
        SetGameMouse(Offset(WheelCentre(), -30, 52));
        PlatformInjectMouseButton(true);
        driver.Frame();
        writeBack();
        driver.Frame();
        ASSERT_TRUE(chooseColorSCREEN.IsOpen());
        const uint16_t newShirt = heroFILE.colorTable.table[kSheetShirt];
        RGBColor drawn;
        IndexToRGB_16(newShirt, &drawn);
        HSVColor hsv;
        RGBToHSV(&drawn, &hsv);
        EXPECT_NEAR(hsv.hue * 360.0 / 65536.0, 240.0, 8.0) << "the shirt turned blue";
        EXPECT_EQ(CountPixels(HERO.base.drawRect, oldShirt), 0);
        EXPECT_GT(CountPixels(HERO.base.drawRect, newShirt), 0) << "and he is drawn in it";

        PlatformInjectMouseButton(false);
        driver.Key(kKeyEscape);
        driver.Frame();
        writeBack();
        driver.Frame();
        EXPECT_EQ(CountPixels(HERO.base.drawRect, oldShirt) > 0, true) << "Cancel gives the old shirt back";
    });
}

// The video modes overlay: "Normal" on, the focus on "Set", the cursor
// shown while it is up and hidden again after; one radio on at a time, the check box toggles, and
// Set, Cancel, Return and Escape close it.
using VideoScreenTest = ColourChooserTest;

TEST_F(VideoScreenTest, TheVideoModesOverlayKeepsOneModeOnAndClosesByButtonOrKey) {
    RunOnMainScreen([&](ScreenDriver& driver) {
        // Hidden, as over a game.
        for (int i = 0; i < 10 && CursorVisibleRU3(); i++) HideCursorRU3();
        struct Case {
            const char* what;
            std::function<void()> close;
        };
        const Case cases[] = {
            {"Set", [&] { driver.Click(CentreOf(videoSCREEN.buttons[0].rect)); }},
            {"Cancel", [&] { driver.Click(CentreOf(videoSCREEN.buttons[1].rect)); }},
            {"Return", [&] { driver.Key(kKeyReturn); }},
            {"Escape", [&] { driver.Key(kKeyEscape); }},
        };
        for (const Case& c : cases) {
            videoSCREEN.Open();
            ASSERT_EQ(ScreenDriver::OpenOverlays(), std::vector<ScreenGL*>{&videoSCREEN}) << c.what;
            EXPECT_EQ(videoSCREEN.rect, (Rect{96, 230, 336, 410})) << c.what;
            EXPECT_EQ(videoSCREEN.modeRadios[3].rect.top, 96 + 44 + 66) << c.what;
            EXPECT_EQ(videoSCREEN.mirrorBox.rect.left, 230 + 16) << c.what;
            EXPECT_EQ(videoSCREEN.buttons[0].rect, (Rect{279, 326, 305, 398})) << c.what;
            EXPECT_EQ(ScreenDriver::Focus(), &videoSCREEN.buttons[0]) << c.what;
            EXPECT_EQ(CursorVisibleRU3(), 1) << c.what;
            for (int i = 0; i < 4; i++) EXPECT_EQ(videoSCREEN.modeRadios[i].value, i == 0) << c.what;
            EXPECT_EQ(videoSCREEN.mirrorBox.value, 0) << c.what;
            if (&c == &cases[0]) {
                driver.Frames(2);
                ASSERT_TRUE(ScreenDriver::Screenshot(BuildFolder() +
                                                     "/screenshot-video-modes.png"));
            }

            driver.Click(CentreOf(videoSCREEN.modeRadios[2].rect));
            for (int i = 0; i < 4; i++) EXPECT_EQ(videoSCREEN.modeRadios[i].value, i == 2) << c.what;
            driver.Click(CentreOf(videoSCREEN.mirrorBox.rect));
            EXPECT_EQ(videoSCREEN.mirrorBox.value, 1) << c.what;
            driver.Click(CentreOf(videoSCREEN.mirrorBox.rect));
            EXPECT_EQ(videoSCREEN.mirrorBox.value, 0) << c.what;

            c.close();
            for (int i = 0; i < 2 && videoSCREEN.IsOpen(); i++) driver.Frame();
            EXPECT_FALSE(videoSCREEN.IsOpen()) << c.what;
            EXPECT_EQ(CursorVisibleRU3(), 0) << c.what << ": the cursor hidden again";
        }
    });
}

}  // namespace
