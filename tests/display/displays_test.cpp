/*
 * Checks how platform display modes are folded into a list of resolutions, how a depth and a mode
 * are picked from it, and how the system's single display is built, queried and disposed of. Later
 * tests run a display's periodic task through the platform timers and read the text two dialogs
 * write to standard error. Mode lists are made by hand, so the expected indexes follow from the
 * order in which modes are added. The dialog tests set the shared monitor preference, which
 * decides whether a question is asked at all.
 */
#include "engine/display/display_mode_dialogs.h"
#include "engine/display/displays.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/app/main_prefs.h"
#include "engine/core/application.h"
#include "engine/text/strings.h"
#include "platform/system.h"
#include "platform/timers.h"

namespace {
// Passing std::nullopt as the rate builds a mode that reports none, which is different from
// leaving the argument out and getting 60 Hz.
PlatformDisplayMode Mode(int32_t width, int32_t height, int32_t depth, std::optional<float> refresh = 60.0f) {
    PlatformDisplayMode mode;
    mode.mode = 1;
    mode.width = width;
    mode.height = height;
    mode.bitsPerPixel = depth;
    mode.refreshRate = refresh;
    return mode;
}

// The longest name expected here, "1024 x 768, 75.0 Hz", is 19 characters, so it fits the buffer
// with its terminator.
std::string Name(const Resolution& r) {
    char text[32];
    PToCStr(r.name, text);
    return text;
}

TEST(Displays, ModesOfTheSameSizeAndRateShareOneEntry) {
    Array<Resolution> list;
    PlatformDisplayMode missingDepth = Mode(800, 600, 8);
    missingDepth.bitsPerPixel.reset();
    AddDisplayModes(list, {Mode(1024, 768, 16, 75.0f), Mode(1024, 768, 32, 75.0f), Mode(640, 480, 8, 59.94f),
                           Mode(640, 480, 8, std::nullopt), missingDepth});
    // Five modes give three entries: the two 1024 x 768 ones merge, 640 x 480 with and without a
    // rate stay apart, and the mode lacking a depth is dropped.
    ASSERT_EQ(list.Size(), 3u);
    // Depths are or-ed together as their own bit values: 16 | 32 = 48.
    EXPECT_EQ(list[0].depths, 48u);
    // The rate is kept in 16.16 fixed point, so 75 Hz is 75 * 65536.
    EXPECT_EQ(list[0].refresh, 75u << 16);
    EXPECT_EQ(Name(list[0]), "1024 x 768, 75.0 Hz");
    EXPECT_EQ(Name(list[1]), "640 x 480, 59.9 Hz");
    EXPECT_EQ(Name(list[2]), "640 x 480");
    Resolution read;
    EXPECT_EQ(ExtractModeDictionaryInfo(missingDepth, &read), 3);
    PlatformDisplayMode flagged = Mode(640, 480, 8);
    flagged.ioFlags = 0x800 | 0x40 | 0x2;
    ASSERT_EQ(ExtractModeDictionaryInfo(flagged, &read), 0);
    EXPECT_EQ(read.flags, kModeStretched | kModeInterlaced);
    EXPECT_TRUE(read.safe);
}

TEST(Displays, NextGreaterDepth) {
    // The depth asked for is itself accepted when offered; otherwise the search goes up, here from
    // 16 to 32, and gives 0 when nothing is left.
    EXPECT_EQ(NextGreaterDepth(8 | 32, 16), 32u);
    EXPECT_EQ(NextGreaterDepth(8 | 16 | 32, 16), 16u);
    EXPECT_EQ(NextGreaterDepth(8, 16), 0u);
    EXPECT_EQ(NextGreaterDepth(1, 0), 1u);  // a depth of 0 ends the search too
}

TEST(Displays, FindModeChoosesDepthThenSizeThenRate) {
    Display display;
    // Six modes fold into three entries, each offering 8 and 32 bits: index 0 is 640 x 480 at 75
    // Hz, 1 the same size at 60 Hz, 2 is 800 x 600.
    AddDisplayModes(display.modes, {Mode(640, 480, 8, 75.0f), Mode(640, 480, 32, 75.0f), Mode(640, 480, 8),
                                    Mode(640, 480, 32), Mode(800, 600, 8), Mode(800, 600, 32)});
    struct Case {
        int32_t depth, width, height;
        uint32_t refresh;
        int32_t chosenDepth, index;
    } cases[] = {
        {16, 640, 480, 0, 32, 1},  // 8 and 32 offered: the deeper one, at the slowest rate
        {24, 640, 480, 0, 32, 1},  {8, 640, 480, 70u << 16, 8, 0},  // fast enough
        {8, 700, 500, 0, 8, 2},                                     // the smallest size that fits
        {16, 1024, 768, 0, 0, -1},                                  // nothing that wide
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // Starts at a value no case expects, so the failing case proves that -1 is really written.
        int32_t index = 99;
        EXPECT_EQ(display.FindMode(&index, c.depth, c.width, c.height, c.refresh, 0), c.chosenDepth);
        EXPECT_EQ(index, c.index);
    }
}

// The one display of the system: the desktop in its mode, which no switch
// changes.
TEST(Displays, TheMainScreenInItsOneMode) {
    Array<Display> list;
    ASSERT_EQ(InitDisplays(list), 0);
    ASSERT_EQ(list.Size(), 1u);
    Display& display = list[0];
    EXPECT_EQ(display.Bounds(), PlatformMainScreenBounds());
    EXPECT_EQ(display.device, GetMainDevice());
    int32_t index = -1;
    EXPECT_EQ(display.GetMode(&index, nullptr), 32);
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(display.SetMode(32, -1));
    EXPECT_FALSE(display.SetMode(16, 0));
    EXPECT_FALSE(display.modeChanged);
    EXPECT_FALSE(ResetDisplays(list));
    EXPECT_EQ(InitDisplays(list), 0);  // built once
    EXPECT_EQ(list.Size(), 1u);
    DisposeDisplays(list);
    EXPECT_EQ(list.Size(), 0u);
}

// At namespace scope because the tasks are lambdas without captures, which can only reach
// variables of static storage.
int vblCalls;

TEST(Displays, PeriodicCallbackRunsUntilRemoved) {
    Display display;
    vblCalls = 0;
    display.InstallVBLTask([] { vblCalls++; });
    display.InstallVBLTask([] { vblCalls += 100; });  // already installed: ignored
    PlatformFireDueTimers();
    // Had the second task replaced the first, the count would be 100; had both run, 101.
    EXPECT_EQ(vblCalls, 1);
    display.RemoveVBLTask();
    PlatformWaitUntil(0);
    PlatformFireDueTimers();
    EXPECT_EQ(vblCalls, 1);
    EXPECT_FALSE(display.vblInstalled);
}

}  // namespace

namespace {
// Calls must not nest, since gtest allows one stderr capture at a time.
std::string Stderr(const std::function<void()>& body) {
    testing::internal::CaptureStderr();
    body();
    return testing::internal::GetCapturedStderr();
}

// With no display a question answers its default, OK; its text still goes
// to standard error.
TEST(DisplayDialogs, AskingBeforeASwitchFollowsTheMonitorPreference) {
    APPL.SetName("Duravu", "");
    for (int8_t mode : {0, 2}) {
        mainPREFS.monitorMode = mode;
        // Neither 0 nor 1, so an answer left unwritten fails both passes: preference 0 must give 1
        // and preference 2 must give 0, both without a question.
        uint8_t answer = 9;
        EXPECT_EQ(Stderr([&] { answer = DisplayAskDialog(800, 600); }), "");
        EXPECT_EQ(answer, mode == 0);
    }
    mainPREFS.monitorMode = 1;
    uint8_t answer = 0;
    const std::string text = Stderr([&] { answer = DisplayAskDialog(800, 600); });
    EXPECT_TRUE(answer);
    EXPECT_NE(text.find("Duravu will look better displayed at a resolution of 800x600.  Is it OK to change?"),
              std::string::npos);
    mainPREFS.monitorMode = 0;
}

TEST(DisplayDialogs, ConfirmingANewModeAsksUnlessItIsSafe) {
    Array<Display> list;
    ASSERT_EQ(InitDisplays(list), 0);
    Display& display = list[0];
    const std::string text = Stderr([&] { EXPECT_TRUE(DisplayConfirmDialog(display)); });
    EXPECT_NE(text.find("Click Cancel or wait 10 seconds"), std::string::npos);
    // With the mode marked safe the dialog still returns true, but writes nothing.
    display.modes[0].safe = 1;
    EXPECT_EQ(Stderr([&] { EXPECT_TRUE(DisplayConfirmDialog(display)); }), "");
    display.modes.Init(0);  // the current mode is no longer listed
    EXPECT_FALSE(DisplayConfirmDialog(display));
}
}  // namespace
