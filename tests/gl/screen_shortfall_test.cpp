// What keeps the screen from showing an OpenGL window, said in words: the
// test screen (24-bit colour) offers what the game and the window-reading
// tests need; a deeper colour is missing by the screen's name and depth; a
// display that cannot be reached is named.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/gl_context.h"

namespace {

TEST(ScreenShortfall, NamesTheScreenItsDepthAndTheVisualItLacks) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    EXPECT_EQ(PlatformScreenShortfall(1), "");
    EXPECT_EQ(PlatformScreenShortfall(8), "") << "the tests' screen has 24-bit colour";
    const std::string lacking = PlatformScreenShortfall(16);
    EXPECT_EQ(lacking.rfind("the screen :", 0), 0u) << lacking;
    EXPECT_NE(lacking.find(" has 24-bit colour and offers no OpenGL visual of 48-bit colour"), std::string::npos)
        << lacking;
}

TEST(ScreenShortfall, ADisplayThatCannotBeReachedIsNamed) {
    const char* found = std::getenv("DISPLAY");
    const std::string kept = found ? found : "";
    setenv("DISPLAY", ":4093", 1);
    const std::string said = PlatformScreenShortfall(1);
    if (found)
        setenv("DISPLAY", kept.c_str(), 1);
    else
        unsetenv("DISPLAY");
    EXPECT_EQ(said, "the display :4093 cannot be reached");
}

}  // namespace
