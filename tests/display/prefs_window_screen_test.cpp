// The engine preferences window on a real display (Xvfb): it opens over the
// game's picture, is driven by injected mouse clicks and keys as a user would
// drive it, answers "ok  ", and leaves a screenshot of itself beside the
// tests ("prefs_window.png").
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/additions/main_prefs.h"
#include "engine/basic/application.h"
#include "engine/display/game_window.h"
#include "engine/graphics/png_images.h"
#include "platform/controls.h"
#include "platform/events.h"
#include "platform/gl_context.h"
#include "platform/key_codes.h"
#include "platform/timers.h"
#include "platform/window_screen.h"

namespace {

constexpr int16_t kWidth = 640, kHeight = 480;

struct RGBA8 {
    uint8_t r, g, b, a;
};

std::vector<RGBA8> ReadScreen() {
    std::vector<RGBA8> pixels(size_t(kWidth) * kHeight);
    glReadBuffer(GL_FRONT);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glReadBuffer(GL_BACK);
    // Rows top down, as the picture is seen.
    std::vector<RGBA8> flipped(pixels.size());
    for (int y = 0; y < kHeight; y++)
        std::copy_n(&pixels[size_t(kHeight - 1 - y) * kWidth], kWidth, &flipped[size_t(y) * kWidth]);
    return flipped;
}

// What the user does, one step per timer call once the window is up.
struct User {
    int step = 0;
    int idleCalls = 0;
    std::vector<RGBA8> screenshot;
    Point fullScreenBox{};
    uint8_t fullScreenAfterClick = 0xFF;
};

Point CentreOnScreen(WindowRef window, ControlRef control) {
    const Point origin = PlatformWindowSurfaceOrigin(window);
    return Point{int16_t(origin.v + (control->rect.top + control->rect.bottom) / 2),
                 int16_t(origin.h + control->rect.left + 6)};
}

void Act(void* data) {
    User* user = static_cast<User*>(data);
    if (++user->idleCalls > 400) {  // something is stuck: let the window go
        PlatformInjectMacKey(kKeyEscape, true);
        PlatformInjectMacKey(kKeyEscape, false);
        return;
    }
    WindowRef window = PlatformFrontDialog();
    if (!window) return;
    ControlRef full = PlatformFindControlByCommand(PlatformRootControl(window), FourCC("full"));
    switch (user->step++) {
        case 0:  // the window has been shown at least once by now
            break;
        case 1:
            user->fullScreenBox = CentreOnScreen(window, full);
            PlatformWarpMouse(user->fullScreenBox);
            PlatformInjectMouseButton(true);
            PlatformInjectMouseButton(false);
            break;
        case 2:
            user->fullScreenAfterClick = uint8_t(full->value);
            break;
        case 3:  // drawn again after the click: the picture to keep
            user->screenshot = ReadScreen();
            PlatformInjectMacKey(kKeyReturn, true);
            PlatformInjectMacKey(kKeyReturn, false);
            break;
        default:
            break;
    }
}

class PrefsWindowScreenTest : public testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
        for (int attempt = 0; attempt < 50 && !GLContextOpen(); attempt++) {
            if (OpenGLContext(kWidth, kHeight)) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ASSERT_TRUE(GLContextOpen());
        PlatformSetDialogsHeadless(false);
        game = PlatformNewWindow(kDocumentWindowClass, Rect{0, 0, kHeight, kWidth}, nullptr);
        PlatformShowWindow(game);
        mainWIND = game;
    }
    void TearDown() override {
        mainWIND = nullptr;
        PlatformDisposeWindow(game);
        CloseGLContext();
    }
    WindowRef game = nullptr;
};

TEST_F(PrefsWindowScreenTest, OpensOverTheGameIsDrivenByClicksAndKeysAndAnswersOk) {
    APPL.SetName("Duravu to Vantrel", "");
    // The game's last frame: a dark blue picture.
    glClearColor(0.0f, 0.0f, 0.4f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    SwapGLBuffers();
    mainPREFS.fullScreen = 1;
    mainPREFS.graphics2DMode = 1;

    User user;
    const PlatformTimerId timer = PlatformInstallTimer(Act, &user, 50);
    const uint32_t answer = MainPrefsDialog(0);
    PlatformRemoveTimer(timer);

    EXPECT_EQ(answer, FourCC("ok  "));
    EXPECT_EQ(user.fullScreenAfterClick, 0) << "the click reached the check box";
    EXPECT_EQ(mainPREFS.fullScreen, 0);
    EXPECT_EQ(mainPREFS.graphics2DMode, 1);
    ASSERT_EQ(user.screenshot.size(), size_t(kWidth) * kHeight);

    // The window's light background in the middle, the game's blue outside it.
    const RGBA8 middle = user.screenshot[size_t(kHeight / 2) * kWidth + kWidth / 2];
    EXPECT_GT(middle.r, 200);
    const RGBA8 corner = user.screenshot[5 * size_t(kWidth) + 5];
    EXPECT_EQ(corner.r, 0);
    EXPECT_GT(corner.b, 90);
    // Text was drawn: dark pixels inside the window.
    int dark = 0;
    for (int y = 150; y < 330; y++)
        for (int x = 170; x < 470; x++) {
            const RGBA8 p = user.screenshot[size_t(y) * kWidth + x];
            if (p.r < 60 && p.g < 60 && p.b < 60) dark++;
        }
    EXPECT_GT(dark, 200);
    std::vector<uint8_t> rgba(user.screenshot.size() * 4);
    for (size_t i = 0; i < user.screenshot.size(); i++) {
        rgba[4 * i] = user.screenshot[i].r;
        rgba[4 * i + 1] = user.screenshot[i].g;
        rgba[4 * i + 2] = user.screenshot[i].b;
        rgba[4 * i + 3] = 255;
    }
    EXPECT_EQ(SavePNG("prefs_window.png", rgba.data(), kWidth, kHeight, 0, nullptr, 0), 1);

    // The dialog is gone: the game's picture is back.
    const RGBA8 after = ReadScreen()[size_t(kHeight / 2) * kWidth + kWidth / 2];
    EXPECT_EQ(after.r, 0);
    EXPECT_GT(after.b, 90);
}

}  // namespace
