/*
 * Checks helpers for calendar dates, pointer disposal, icon lookup and the monitor's depth; the
 * tests share no state of their own.
 */
#include "engine/app/program_utilities.h"

#include <gtest/gtest.h>

#include "engine/core/memory.h"
#include "platform/toolkit/icons.h"
#include "support/fatal_error.h"

namespace {
TEST(ProgramUtilities, DatesCountFromTheStartOf1904) {
    struct Case {
        uint32_t seconds;
        // The last field counts the weekday from Sunday as 1, so a Friday is 6 and a Monday 2.
        DateTimeRec date;
    } cases[] = {
        {0, {1904, 1, 1, 0, 0, 0, 6}},                   // a Friday
        {59 * 86400, {1904, 2, 29, 0, 0, 0, 2}},         // the leap day, a Monday
        {2082844800u, {1970, 1, 1, 0, 0, 0, 5}},         // a Thursday
        {3786912000u + 3661, {2024, 1, 1, 1, 1, 1, 2}},  // a Monday
        {0xFFFFFFFFu, {2040, 2, 6, 6, 28, 15, 2}},       // the last second the count holds
    };
    for (const Case& c : cases) {
        DateTimeRec d = SecondsToDate(c.seconds);
        EXPECT_EQ(d.year, c.date.year) << c.seconds;
        EXPECT_EQ(d.month, c.date.month) << c.seconds;
        EXPECT_EQ(d.day, c.date.day) << c.seconds;
        // The time of day is compared as one number of seconds: 1:01:01 becomes 3600 + 60 + 1 =
        // 3661.
        EXPECT_EQ(d.hour * 3600 + d.minute * 60 + d.second,
                  c.date.hour * 3600 + c.date.minute * 60 + c.date.second)
            << c.seconds;
        EXPECT_EQ(d.dayOfWeek, c.date.dayOfWeek) << c.seconds;
    }
}

TEST(ProgramUtilities, DisposePtrSafeClearsThePointerAndRefusesNil) {
    void* block = JX_NewPtr(16);
    DisposePtr_Safe(&block);
    EXPECT_EQ(block, nullptr);
    DisposePtr_Safe(&block);  // already nil: nothing
    std::string text;
    // A nil address is fatal, unlike the address of a pointer that holds nil, which is accepted
    // above.
    EXPECT_TRUE(EndsInFatalError([] { DisposePtr_Safe(nullptr); }, &text));
    EXPECT_EQ(text, "Error:  Tried to pass nil to DisposePtr_Safe()!\n");
}

TEST(ProgramUtilities, IconFilesGiveNoIconAndRegisterNothing) {
    // Starts as a non-null value, so the null found afterwards proves that LoadIconFile cleared it
    // on failure.
    IconRef icon = reinterpret_cast<IconRef>(&icon);
    EXPECT_EQ(LoadIconFile(&icon, "ru3app.icns", FourCC("????"), FourCC("????"), nullptr), -1);
    EXPECT_EQ(icon, nullptr);
    IconRef registered = nullptr;
    EXPECT_EQ(PlatformGetIconRef(FourCC("????"), FourCC("????"), &registered), noSuchIconErr);
}

TEST(ProgramUtilities, TheMonitorModeIsTheMainDevicesDepth) {
    int16_t depth = 0;
    uint8_t colour = 0;
    // The depth comes back twice, as the result and through the second argument, and both must
    // match the main device.
    EXPECT_EQ(GetMonitorMode(nullptr, &depth, &colour), (*GetMainDevice())->pixelSize);
    EXPECT_EQ(depth, (*GetMainDevice())->pixelSize);
    EXPECT_EQ(colour, 1);
}
}  // namespace
