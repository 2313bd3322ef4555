/*
 * Sets the shared clock gameTIME and checks what the sky, the sun and moon, the stars, the clock
 * texts and hands, and the wrapping scroll layer make of it. Nearly every case works through
 * globals: a test writes the time, calls one function and reads back SUNMOON, STAR, timeINFO or
 * the sky numbers. Because that state outlives a test, the fixture puts it back to a known start,
 * and loops reset whatever the case before them may have left. The clock hand, clock text and
 * scroll layer tests need no fixture, as they set up what they read.
 */
#include "game/view/day_night.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/app/random.h"
#include "game/core/frame_registry.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/herofile/hero_file.h"
#include "game/view/clock_drawing.h"
#include "game/view/scroll_layer.h"

namespace {

// The clock running on a sky without transitions (only skyFade changes),
// outside any room with ambient sounds.
class DayNightTest : public testing::Test {
protected:
    // InitSunMoon also lays out the star field, so the bodies are switched off and the stars
    // hidden after it; a test then sees only what its own calls bring out.
    void SetUp() override {
        SetupFrames();
        mainLEVEL.skyMap.transitions = 0;
        levelEXTRA.ambientSounds = 0;
        timeINFO = TimeInfo{};
        timeINFO.running = 1;
        timeSPEED = 0;
        gamePLAY = 0;
        InitSunMoon();
        for (SpriteVT& body : SUNMOON) body.base.on = 0;
        HideStars();
    }
    static std::string Clock() {
        char text[16];
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", gameTIME.hour, gameTIME.minute, gameTIME.second);
        return text;
    }
};

// The first case carries through all three fields: 23:59:56 plus 4 seconds is 00:00:00 and one day
// more. The second keeps the remainder of a carry: 58 + 4 = 62 seconds becomes one minute and 2
// seconds.
TEST_F(DayNightTest, EachStepAdvancesFourSecondsWithTheCarries) {
    struct Case {
        Time from;
        const char* after;
        int32_t days;
    };
    for (const Case& c : {Case{{23, 59, 56}, "00:00:00", 1}, Case{{10, 58, 58}, "10:59:02", 0},
                          Case{{10, 59, 2}, "10:59:06", 0}, Case{{9, 59, 58}, "10:00:02", 0}}) {
        gameTIME = c.from;
        // The day starts from 7 in each case, so a carry in one case cannot add to the next.
        heroFILE.day = 7;
        DayNightProcess();
        EXPECT_EQ(Clock(), c.after);
        EXPECT_EQ(heroFILE.day, 7 + c.days);
    }
    timeINFO.running = 0;
    gameTIME.Set(12, 0, 0);
    DayNightProcess();
    EXPECT_EQ(Clock(), "12:00:00") << "a clock not started stands";
}

// The fade is the part of the current span already gone, in 256ths: 5:30 is halfway from sky 2 to
// sky 3 and gives 128, 6:15 a quarter of the way from 3 to 0 and gives 64. Just before a span ends
// it is 255, as 256 would not fit the byte. Where both skies are the same the fade still runs, and
// at midnight it starts again from 0.
TEST_F(DayNightTest, SpansAndFadeLevels) {
    struct Case {
        Time now;
        int8_t prev, next;
        uint8_t fade;
    };
    for (const Case& c : {Case{{7, 0, 0}, 0, 0, 0}, Case{{15, 59, 56}, 0, 0, 255}, Case{{5, 30, 0}, 2, 3, 128},
                          Case{{0, 0, 0}, 2, 2, 0}, Case{{18, 30, 0}, 1, 2, 128}, Case{{17, 0, 0}, 0, 1, 128},
                          Case{{6, 15, 0}, 3, 0, 64}, Case{{23, 59, 56}, 2, 2, 255}}) {
        gameTIME = c.now;
        CalcSkyColors();
        UpdateSkyColors(0);
        EXPECT_EQ(prevSkyNum, c.prev) << int(c.now.hour);
        EXPECT_EQ(nextSkyNum, c.next) << int(c.now.hour);
        EXPECT_EQ(skyFade, c.fade) << int(c.now.hour) << ":" << int(c.now.minute);
    }
}

TEST_F(DayNightTest, SunAndMoonArcs) {
    mainLEVEL.skyMap.horizon = 440;
    struct Case {
        Time now;
        int8_t body;
        int32_t h, v;  // whole pixels
    };
    // Noon: the sun straight above the centre, 384 up; midnight: the moon
    // 384 above its row 80 lower; 04:00 the sun rises at the lower left.
    for (const Case& c : {Case{{12, 0, 0}, 0, 320, 440 - 384}, Case{{0, 0, 0}, 1, 320, 520 - 384}}) {
        gameTIME = c.now;
        const SkyBodyPlace place = SunMoonPlace(c.body);
        // Places are 16.16 fixed point; dividing by a double keeps the fraction, so the tolerance
        // is one true pixel.
        EXPECT_NEAR(place.h / 65536.0, c.h, 1.0);
        EXPECT_NEAR(place.v / 65536.0, c.v, 1.0);
    }
    gameTIME.Set(4, 0, 0);
    const SkyBodyPlace rise = SunMoonPlace(0);
    // A full circle is 3000 units and 2250 points straight up. An hour is 112.5 units, so eight
    // hours before noon is 2250 - 900 = 1350.
    EXPECT_EQ(rise.angle, 1350);  // 162 degrees
    EXPECT_LT(rise.h / 65536, 320 - 200);
    EXPECT_GT(rise.v / 65536, 440 + 100);
    gameTIME.Set(3, 0, 0);
    // Three hours past the top is 2250 + 337.5, cut to 2587.
    EXPECT_EQ(SunMoonPlace(1).angle, 2587) << "after midnight the moon goes on along its arc";
}

TEST_F(DayNightTest, SunAndMoonComeAndGoWithTheHours) {
    struct Case {
        Time now;
        bool sun, moon;
    };
    for (const Case& c : {Case{{4, 0, 0}, true, true}, Case{{12, 0, 0}, true, false}, Case{{20, 30, 0}, false, true},
                          Case{{21, 0, 0}, false, true}, Case{{9, 0, 0}, true, false}}) {
        // Both bodies go off first, so what is on afterwards was put there by this hour's
        // MoveSunMoon and not by the case before.
        for (SpriteVT& body : SUNMOON) body.base.on = 0;
        gameTIME = c.now;
        MoveSunMoon();
        EXPECT_EQ(SUNMOON[0].base.on != 0, c.sun) << int(c.now.hour);
        EXPECT_EQ(SUNMOON[1].base.on != 0, c.moon) << int(c.now.hour);
    }
}

TEST_F(DayNightTest, StarFieldIsFixedAndKeepsTheGameSeed) {
    randomSEED = 1234;
    InitSunMoon();
    EXPECT_EQ(randomSEED, 1234u);
    const Rect first = STAR[0].base.rect;
    for (int i = 0; i < 50; i++) {
        const Rect& r = STAR[i].base.rect;
        EXPECT_EQ(r.right - r.left, 12);
        // A star is 12 wide, so a left edge from -6 to 633 keeps its centre in columns 0 to 639.
        EXPECT_GE(r.left, -6);
        EXPECT_LT(r.left, 634);
        EXPECT_LT(r.top, 234);
        EXPECT_EQ(STAR[i].byteA, i < 4 ? 2 : i < 10 ? 1 : 0);
        for (int j = i + 1; j < 50; j++) {
            const Rect& o = STAR[j].base.rect;
            // Two stars are apart if one lies wholly to one side of the other; touching edges
            // count as apart, since right and bottom are exclusive.
            const bool apart = o.left >= r.right || r.left >= o.right || o.top >= r.bottom || r.top >= o.bottom;
            EXPECT_TRUE(apart) << i << " " << j;
        }
    }
    InitSunMoon();
    EXPECT_EQ(STAR[0].base.rect.left, first.left);
}

TEST_F(DayNightTest, StarsFadeInAtDuskAndOutAtDawn) {
    gameTIME.Set(18, 10, 0);
    MoveSunMoon();
    EXPECT_TRUE(timeINFO.starsShown);
    EXPECT_TRUE(STAR[17].base.on);
    EXPECT_EQ(STAR[17].color.alpha, 0);
    // 288 calls allow nine for each of the 32 alpha levels, enough for the fade to end.
    for (int call = 0; call < 32 * 9; call++) AnimateStars();
    EXPECT_EQ(STAR[17].color.alpha, 32);

    gameTIME.Set(5, 0, 0);
    MoveSunMoon();
    EXPECT_FALSE(timeINFO.starsShown);
    for (int call = 0; call < 32 * 9; call++) AnimateStars();
    EXPECT_TRUE(STAR[17].base.on) << "faded-out stars stay active";
    EXPECT_EQ(STAR[17].color.alpha, 0);

    // At dusk again the stars still active from the morning stay dark; the
    // next full update brings them back.
    gameTIME.Set(18, 10, 0);
    MoveSunMoon();
    for (int call = 0; call < 32 * 9; call++) AnimateStars();
    EXPECT_EQ(STAR[17].color.alpha, 0);

    gameTIME.Set(12, 0, 0);
    ShowHideStars();
    EXPECT_FALSE(STAR[17].base.on);
    // 4:59:56 is the last clock step before 5:00, when the stars start to go; ShowHideStars sets
    // full alpha at once, without a fade.
    gameTIME.Set(4, 59, 56);
    ShowHideStars();
    EXPECT_EQ(STAR[17].color.alpha, 32);
}

// A star's last place is where it comes out, at dusk and in a sky shown
// at night, whatever place an earlier game's sky left in its slot: a
// played game must find its stars as its recording did.
TEST_F(DayNightTest, StarsComeOutWhereTheyStand) {
    const struct {
        const char* how;
        Time time;
        void (*comeOut)();
    } cases[] = {{"at dusk", {18, 10, 0}, MoveSunMoon}, {"in a sky shown at night", {22, 0, 0}, ShowHideStars}};
    for (const auto& c : cases) {
        HideStars();
        timeINFO.starsShown = 0;
        // A mark no star can have as its place: it is 2 wide and a star is 12.
        for (int i = 0; i < 50; i++) STAR[i].oldRect = Rect{1, 2, 3, 4};
        gameTIME = c.time;
        c.comeOut();
        for (int i = 0; i < 50; i++) {
            ASSERT_TRUE(STAR[i].base.on) << c.how;
            EXPECT_EQ(STAR[i].oldRect, STAR[i].base.rect) << c.how << ", star " << i;
        }
    }
}

TEST(GetRealTime, TwelveHourClockText) {
    struct Case {
        Time now;
        const char* text;
    };
    for (const Case& c : {Case{{0, 5, 0}, "12:05"}, Case{{13, 30, 0}, "1:30"}, Case{{12, 0, 0}, "12:00"},
                          Case{{0, 0, 0}, "12:00"}, Case{{9, 7, 0}, "9:07"}, Case{{23, 59, 0}, "11:59"}}) {
        gameTIME = c.now;
        unsigned char text[16] = {};
        GetRealTime(text);
        // The text is a Pascal string: its length is in byte 0 and the characters follow without a
        // needed terminator.
        EXPECT_EQ(std::string(reinterpret_cast<char*>(text + 1), text[0]), c.text);
    }
    // A null buffer must be accepted; the check is that the call returns.
    GetRealTime(nullptr);
}

// An hour is 250 units and a minute 50. For 18:30 the hour hand is at 2250 + 6.5 x 250 = 3875,
// less 3000 is 875; the minute hand is at 2250 + 1500 = 3750, which wraps to 750.
TEST(ClockHands, AnglesAndPoints) {
    struct Case {
        Time now;
        int32_t hour, minute;
    };
    // 12:00 and 00:00 point up; 3:00 right; 18:30 halfway between 6 and 7
    // (105 degrees) with the minute hand down.
    for (const Case& c : {Case{{0, 0, 0}, 2250, 2250}, Case{{12, 0, 0}, 2250, 2250}, Case{{3, 0, 0}, 0, 2250},
                          Case{{18, 30, 0}, 875, 750}}) {
        gameTIME = c.now;
        EXPECT_EQ(HourHandAngle(), c.hour);
        EXPECT_EQ(MinuteHandAngle(), c.minute);
    }
    const Point up = ClockHandPoint(100, 100, 2250, 15), right = ClockHandPoint(100, 100, 0, 10);
    EXPECT_NEAR(up.h, 100, 1);
    EXPECT_NEAR(up.v, 85, 1);
    EXPECT_NEAR(right.h, 110, 1);
    EXPECT_NEAR(right.v, 100, 1);
}

// At position 100 of a 640 wide source, the first strip shows columns 100 to 640 at 0 to 540 and
// the second fills 540 to 640 with columns 0 to 100. Rect takes top, left, bottom, right.
TEST(ScrollLayer, WindowsWrapIntoTwoStrips) {
    ScrollLayer layer;
    layer.sourceBounds = Rect{0, 0, 64, 640};
    layer.destination = Rect{376, 0, 440, 640};
    layer.Init(100);
    EXPECT_EQ(layer.sourceStrip[0].left, 100);
    EXPECT_EQ(layer.sourceStrip[0].right, 640);
    EXPECT_EQ(layer.destStrip[0].right, 540);
    EXPECT_EQ(layer.sourceStrip[1].right, 100);
    EXPECT_EQ(layer.destStrip[1].left, 540);
    EXPECT_EQ(layer.destStrip[1].right, 640);

    struct Case {
        int32_t to;
        int16_t position;
    };
    // Positions wrap into 0 to 639 from both sides: 1300 - 1280 = 20 and -5 + 640 = 635.
    for (const Case& c : {Case{0, 0}, Case{1300, 20}, Case{-5, 635}, Case{639, 639}}) {
        layer.ScrollTo(c.to);
        EXPECT_EQ(layer.position, c.position) << c.to;
    }
    layer.ScrollTo(0);
    EXPECT_EQ(layer.sourceStrip[0].right - layer.sourceStrip[0].left, 640);
    EXPECT_LE(layer.sourceStrip[1].right - layer.sourceStrip[1].left, 0);
    // A negative distance moves the position forward.
    layer.Scroll(-640, 0);
    layer.Scroll(-1, 0);
    EXPECT_EQ(layer.position, 1) << "641 wraps to 1";
}

}  // namespace
