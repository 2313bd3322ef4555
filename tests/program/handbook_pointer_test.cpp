// The handbook that a first start opens leaves the pointer free, as every
// dialog does, whether the start asked for a level or not; a game asked
// for on the command line begins once the book is closed, and holds the
// pointer then. The real program starts full screen in a child process on
// an X server of the test's own, with openbox managing it; the test asks
// the X server whether the pointer is held.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ostream>
#include <string>
#include <thread>

#include "first_start_play.h"
#include "support/hang_bound.h"
#include "support/private_display.h"
#include "support/scratch_folder.h"
#include "support/window_manager.h"
#include "support/x_pointer_held.h"

namespace {

struct Case {
    const char* name;
    const char* level;  // nil: the start asks for none
};

const Case kCases[] = {{"AtTheMainScreen", nullptr}, {"WithALevel", "Courtyard"}};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

bool PointerHeldWithinHangBound() {
    const auto deadline = std::chrono::steady_clock::now() + kHangBound;
    while (!XPointerHeld()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

class FirstStartHandbook : public testing::TestWithParam<Case> {};

TEST_P(FirstStartHandbook, LeavesThePointerFreeWhileItShows) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (Xvfb)";
    ASSERT_FALSE(ProcessScratchFolder().empty());
    PrivateDisplay display("1024x768x24");
    ASSERT_TRUE(display.Running()) << "an X server of the test's own (Xvfb) did not start";
    WindowManager manager;
    ASSERT_TRUE(manager.Running()) << "openbox did not start (scripts/install-deps installs it)";
    const Case& c = GetParam();
    FirstStartPlay play(std::string("first-start-handbook-") + c.name, c.level);
    ASSERT_GE(play.Process(), 0);
    ASSERT_TRUE(play.Await(kHandbookOpen)) << "the first start never opened the handbook";
    EXPECT_FALSE(XPointerHeld()) << "the pointer is held while the handbook shows";
    play.GoOn();
    ASSERT_TRUE(play.Await(kAfterTheHandbook)) << (c.level ? "the game never began" : "the main screen never showed");
    if (c.level)
        EXPECT_TRUE(PointerHeldWithinHangBound()) << "play full screen goes on without the hold";
    else
        EXPECT_FALSE(XPointerHeld()) << "the pointer is held on the main screen";
}

INSTANTIATE_TEST_SUITE_P(FullScreen, FirstStartHandbook, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
