// The engine preferences window on a real display (Xvfb), over the game
// window: it is driven by injected mouse clicks and keys as a user would
// drive it, answers "ok  ", and leaves a screenshot of itself beside the
// tests ("prefs_window.png").
#include <gtest/gtest.h>

#include "engine/app/main_prefs.h"
#include "engine/pixels/png_images.h"
#include "game_window_fixture.h"
#include "window_user.h"
#include "platform/toolkit/controls.h"
#include "platform/key_codes.h"
#include "platform/timers.h"
#include "platform/toolkit/window_screen.h"

namespace {

constexpr uint16_t kGameBlue = 0x0010;  // 5-5-5: a dark blue

// What the user does, one step per timer call once the window is up.
struct User {
    int step = 0;
    int calls = 0;
    std::vector<WindowPixel> screenshot;
    uint8_t fullScreenAfterClick = 0xFF;
    uint8_t smoothAfterClick = 0xFF;
};

void Act(void* data) {
    User* user = static_cast<User*>(data);
    if (++user->calls > 400) {  // something is stuck: let the window go
        PressKey(kKeyEscape);
        return;
    }
    WindowRef window = PlatformFrontDialog();
    if (!window) return;
    ControlRef root = PlatformRootControl(window);
    ControlRef full = PlatformFindControlByCommand(root, FourCC("full"));
    ControlRef graphics = PlatformFindControlByCommand(root, FourCC("graf"));
    switch (user->step++) {
        case 0:
            ClickAt(window, full, 6);
            break;
        case 1:
            ClickAt(window, graphics->children[0], 6);  // "Sharp"
            break;
        case 2:
            user->fullScreenAfterClick = uint8_t(full->value);
            user->smoothAfterClick = uint8_t(graphics->children[1]->value);
            break;
        case 3:  // shown again after the clicks: the picture to keep
            user->screenshot = ReadWindow();
            PressKey(kKeyReturn);
            break;
        default:
            break;
    }
}

using PrefsWindowScreenTest = GameWindowTest;

TEST_F(PrefsWindowScreenTest, OpensOverTheGameIsDrivenByClicksAndKeysAndAnswersOk) {
    OpenWindow(640, 480);
    EnableFlushing();
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < 640; x++) BuildPixel(x, y) = kGameBlue;
    FlushToScreen(nullptr);
    const MainPrefs savedPrefs = mainPREFS;
    mainPREFS.fullScreen = 0;
    mainPREFS.graphics2DMode = 1;

    User user;
    const PlatformTimerId timer = PlatformInstallTimer(Act, &user, 50);
    const uint32_t answer = MainPrefsDialog(0);
    PlatformRemoveTimer(timer);

    EXPECT_EQ(answer, FourCC("ok  "));
    EXPECT_EQ(user.fullScreenAfterClick, 1) << "the click reached the check box";
    EXPECT_EQ(user.smoothAfterClick, 0) << "the click chose the other mode";
    EXPECT_EQ(mainPREFS.fullScreen, 1);
    EXPECT_EQ(mainPREFS.graphics2DMode, 0);
    ASSERT_EQ(user.screenshot.size(), size_t(640) * 480);

    // The window's light background in the middle, the game's blue around it,
    // and text drawn in the window.
    auto at = [&](int x, int y) { return user.screenshot[size_t(y) * 640 + size_t(x)]; };
    EXPECT_GT(at(320, 240).r, 200);
    EXPECT_EQ(at(5, 5).r, 0);
    EXPECT_GT(at(5, 5).b, 90);
    int dark = 0;
    for (int y = 150; y < 330; y++)
        for (int x = 170; x < 470; x++)
            if (at(x, y).r < 60 && at(x, y).g < 60 && at(x, y).b < 60) dark++;
    EXPECT_GT(dark, 200);
    std::vector<uint8_t> rgba;
    for (const WindowPixel& p : user.screenshot) rgba.insert(rgba.end(), {p.r, p.g, p.b, 255});
    EXPECT_EQ(SavePNG("prefs_window.png", rgba.data(), 640, 480, 0, nullptr, 0), 1);

    // The window is gone: the game's picture is shown again (now covering
    // the screen, as chosen).
    const ShownFrame& after = PlatformLastShownFrame();
    const size_t middle = (size_t(after.height / 2) * size_t(after.width) + size_t(after.width / 2)) * 3;
    EXPECT_EQ(after.rgb[middle], 0);
    EXPECT_GT(after.rgb[middle + 2], 90);
    mainPREFS = savedPrefs;
}

}  // namespace
