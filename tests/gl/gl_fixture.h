// A fixture for tests that draw with GL: a small window with its context
// (Xvfb and Mesa in the test runs), game coordinates with y growing downward
// over the whole window, the client arrays the frame's GL set-up enables,
// and pixels read back from the drawn picture.
//
// The window stays open for the suite, and the state the tests touch is
// reset before each; a window the suite opened is closed after it, so that a
// program brought up by a later suite of the process opens its game window
// in its place (a suite that finds the program's window open draws in it).
// Opening is retried for a while: test processes run in parallel on one
// server.
#pragma once

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>

#include "platform/gl_context.h"

struct RGBA8 {
    uint8_t r, g, b, a;
    bool operator==(const RGBA8&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const RGBA8& c) {
    return out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

class GLTest : public testing::Test {
protected:
    static constexpr int16_t kWidth = 64;
    static constexpr int16_t kHeight = 64;

    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
        ASSERT_TRUE(OpenContext());
        glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
        glUseProgramObjectARB(0);
        glDisable(GL_BLEND);
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_SCISSOR_TEST);
        glDisableClientState(GL_COLOR_ARRAY);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
        glColor4f(1, 1, 1, 1);
        glViewport(0, 0, kWidth, kHeight);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, kWidth, kHeight, 0, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    void TearDown() override {
        if (GLContextOpen()) {
            EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        }
    }

    static void TearDownTestSuite() {
        if (openedWindow) CloseGLContext();
        openedWindow = false;
    }

    static bool OpenContext() {
        for (int attempt = 0; attempt < 50 && !GLContextOpen(); attempt++) {
            if (OpenGLContext(kWidth, kHeight)) return openedWindow = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return GLContextOpen();
    }

    static inline bool openedWindow = false;

    // The drawn pixel at (x, y), y counted from the top.
    static RGBA8 PixelAt(int x, int y) {
        RGBA8 pixel{};
        glReadPixels(x, kHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
        return pixel;
    }
};
