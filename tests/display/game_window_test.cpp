#include "engine/display/game_window.h"

#include <gtest/gtest.h>

#include "engine/app/main_prefs.h"
#include "engine/app/event_pump.h"
#include "engine/app/menus.h"
#include "engine/display/brightness.h"
#include "engine/display/event_capture.h"
#include "engine/display/gamma_fade.h"
#include "engine/gl/gl_fader.h"
#include "game_window_fixture.h"
#include "platform/events.h"
#include "platform/key_codes.h"
#include "platform/system.h"

namespace {
constexpr uint16_t kWhite = 0x7FFF;

class GameWindow : public GameWindowTest {
protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        FailOnFatalErrors();
    }
    void TearDown() override {
        if (gammaFadingINITED) StopAnimation();
        for (GammaTable*& table : brightGAMMA) {
            JX_DisposePtr(table);
            table = nullptr;
        }
        glFADER.Reset();
        mainPREFS.SetFullScreenMode(0);
        PlatformResetEvents();
        quitEVENT = 0;
        GameWindowTest::TearDown();
    }

    void Fill(uint16_t pixel) {
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++) BuildPixel(x, y) = pixel;
    }

    // The colour shown in the middle of the window after a frame.
    WindowPixel Presented() {
        FlushToScreen(nullptr);
        const Rect bounds = PlatformGetWindowBounds(mainWIND);
        const int width = bounds.right - bounds.left, height = bounds.bottom - bounds.top;
        return ReadWindow()[size_t(height / 2) * size_t(width) + size_t(width / 2)];
    }

    static Rect Screen() { return PlatformMainScreenBounds(); }

    static std::vector<uint32_t> TextureTexels(GLuint texture) {
        std::vector<uint32_t> texels(16);
        glBindTexture(GL_TEXTURE_2D, texture);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        glBindTexture(GL_TEXTURE_2D, 0);
        return texels;
    }
};

TEST_F(GameWindow, OpensCentredAtTheWindowedSizeOrTheGameSize) {
    OpenWindow(0, 0);  // no size chosen: the game's
    const Rect s = Screen();
    const Rect content = PlatformGetWindowBounds(mainWIND);
    EXPECT_EQ(content.right - content.left, 640);
    EXPECT_EQ(content.bottom - content.top, 480);
    EXPECT_EQ(content.left, s.left + (s.right - s.left) / 2 - 320);
    EXPECT_EQ(content.top, s.top + (s.bottom - s.top) / 2 - 240);
    // An odd width rounds toward zero on each halving.
    AdjustWindowSize(641, 481);
    EXPECT_EQ(offsH, s.left + (s.right - s.left) / 2 - 320);
    EXPECT_EQ(offsV, s.top + (s.bottom - s.top) / 2 - 240);
    EXPECT_EQ(PlatformGetWindowBounds(mainWIND),
              (Rect{offsV, offsH, int16_t(offsV + 481), int16_t(offsH + 641)}));
    // The build pixel map: the game area at 16 bits, painted black.
    ASSERT_NE(buildPMAP, nullptr);
    EXPECT_EQ((*buildPMAP)->bounds, (Rect{0, 0, 480, 640}));
    EXPECT_EQ((*buildPMAP)->pixelSize, 16);
    EXPECT_EQ(BuildPixel(320, 240), 0);
    EXPECT_TRUE(FlushingEnabled());
    EXPECT_TRUE(FastOpenGLRenderer());
}

// Full screen is a window of the screen's size: the GL context and its
// textures live on through the change and back.
TEST_F(GameWindow, FullScreenToggleKeepsTheTextures) {
    OpenWindow(800, 600);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    std::vector<uint32_t> texels(16);
    for (size_t i = 0; i < texels.size(); i++) texels[i] = 0xFF000000u | uint32_t(i * 0x010203);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glBindTexture(GL_TEXTURE_2D, 0);

    FullScreenMode(1);
    EXPECT_TRUE(IsFullScreen());
    EXPECT_TRUE(PlatformSystemWindowCoversScreen());
    const Rect s = Screen();
    EXPECT_EQ(PlatformGetWindowBounds(mainWIND),
              (Rect{0, 0, int16_t(s.bottom - s.top), int16_t(s.right - s.left)}));
    EXPECT_FALSE(IsMenuBarVisible());
    EXPECT_EQ(TextureTexels(texture), texels);

    FullScreenMode(0);
    EXPECT_FALSE(IsFullScreen());
    EXPECT_EQ(PlatformGetWindowBounds(mainWIND).right - PlatformGetWindowBounds(mainWIND).left, 800);
    EXPECT_TRUE(IsMenuBarVisible());
    EXPECT_EQ(TextureTexels(texture), texels);
    EXPECT_EQ(PlatformGLContextRebuilds(), 0u);
    glDeleteTextures(1, &texture);
}

// The window system puts the window where its content rectangle says, on
// every change of bounds: with no window manager to place it, a window left
// where SDL first made it would cover the screen from the middle.
TEST_F(GameWindow, TheArrowCursorOutlivesTheWindowItWasShownOver) {
    for (int window = 0; window < 2; window++) {
        OpenWindow(640, 480);
        PlatformSetArrowCursor();
        DisposeGameWindow();  // the system window goes, and its cursors with it
    }
    EXPECT_EQ(mainWIND, nullptr);
}

TEST_F(GameWindow, TheSystemWindowLiesWhereItsContentSays) {
    OpenWindow(640, 480);
    const Rect s = Screen();
    const Rect centred = PlatformGetWindowBounds(mainWIND);
    EXPECT_EQ(PlatformSystemWindowPlacement(), centred);
    EXPECT_TRUE(PlatformSystemWindowFramed());
    FullScreenMode(1);
    EXPECT_EQ(PlatformSystemWindowPlacement(), s);
    EXPECT_FALSE(PlatformSystemWindowFramed()) << "a window covering the screen has no frame";
    FullScreenMode(0);
    EXPECT_EQ(PlatformSystemWindowPlacement(), centred);
    EXPECT_TRUE(PlatformSystemWindowFramed());
    AdjustWindowSize(800, 600);
    EXPECT_EQ(PlatformSystemWindowPlacement(), PlatformGetWindowBounds(mainWIND));
    EXPECT_EQ(PlatformSystemWindowPlacement().left, s.left + (s.right - s.left) / 2 - 400);
}

// Should a change of bounds ever bring a new context, the window notices
// and the presentation makes its tile textures again.
TEST_F(GameWindow, ANewContextGetsNewTileTextures) {
    OpenWindow(640, 480);
    Fill(kWhite);
    PlatformReplaceGLContext();
    EXPECT_EQ(PlatformGLContextRebuilds(), 1u);
    EXPECT_EQ(Presented(), (WindowPixel{255, 255, 255}));
}

TEST_F(GameWindow, FullScreenRequestsAndThePreference) {
    mainPREFS.SetFullScreenMode(1);
    // Before any request the preference answers; opening applies it.
    EXPECT_TRUE(IsFullScreen_Displays());
    OpenWindow(640, 480);
    EXPECT_TRUE(fullScreenMode);
    EXPECT_TRUE(fullScreenTried);
    // The mode already in force: nothing moves.
    const Rect before = PlatformGetWindowBounds(mainWIND);
    FullScreenMode(1);
    EXPECT_EQ(PlatformGetWindowBounds(mainWIND), before);
    // The Window menu's key equivalent (Ctrl-F) toggles it.
    InitMenuBar(0);
    InsertWindowMenu(131);
    EXPECT_TRUE(IsMenuItemChecked(GetMenuHandle(131), fullScreenItemID));
    PlatformResetEvents();  // what the window system reported on opening
    PlatformInjectMacKey(kKeyCommand, true);
    PlatformInjectMacKey(kKeyF, true);
    GetEvent(uint16_t(-1), nullptr);
    HandleEvents();
    EXPECT_FALSE(fullScreenMode);
    EXPECT_FALSE(IsMenuItemChecked(GetMenuHandle(131), fullScreenItemID));
}

// The whole set-up: hooks, the game's fade, the menu bar, the window with
// its build pixel map, and the game takes the events over with the cursor
// hidden.
TEST_F(GameWindow, InitGameWindowSetsEverythingUp) {
    static int fadesOut;
    fadesOut = 0;
    APPL.hooks.VideoFadeOut = [] { fadesOut++; };
    PrepAnimation();
    InitAllEvents();
    ASSERT_TRUE(PlatformStartVideo());
    InitGameWindow();
    ASSERT_NE(mainWIND, nullptr);
    EXPECT_EQ(fadesOut, 1);
    EXPECT_EQ(JXEL.FlushToScreen, FlushToScreen_Displays);
    EXPECT_TRUE(PlatformWindowVisible(mainWIND));
    EXPECT_NE(GetMenuHandle(kAppleMenuID), nullptr);
    EXPECT_NE(brightGAMMA[12], nullptr);
    EXPECT_NE(curResGAMMA, nullptr);
    EXPECT_FALSE(AllEventsEnabled());
    EXPECT_FALSE(cursorVIS);
    EXPECT_FALSE(PlatformPointerGrabbed());  // captured, but not in play
    // Hiding the interface over a full-screen game hides the menu bar too.
    FullScreenMode(1);
    JX_ShowMenuBar();
    HideInterface();
    EXPECT_FALSE(IsMenuBarVisible());
    ShowInterface();
    EXPECT_TRUE(cursorVIS);
    FullScreenMode(0);
    EnableAllEvents();
    EXPECT_FALSE(PlatformPointerGrabbed());
    APPL.hooks = ApplHooks{};
}

// The saved preference applies on request (255).
TEST_F(GameWindow, PreferredModeOnRequest) {
    OpenWindow(640, 480);
    EXPECT_FALSE(IsFullScreen());
    mainPREFS.SetFullScreenMode(1);
    FullScreenMode(kPreferredScreenMode);
    EXPECT_TRUE(IsFullScreen());
    EXPECT_TRUE(mainPREFS.FullScreen());
}

// The zoom button: zooming out is full screen, zooming in windowed.
TEST_F(GameWindow, ZoomButton) {
    OpenWindow(640, 480);
    ZoomEventHandler(8);
    EXPECT_TRUE(IsFullScreen());
    ZoomEventHandler(7);
    EXPECT_FALSE(IsFullScreen());
}

TEST_F(GameWindow, ClosingTheWindowAsksToQuit) {
    OpenWindow(640, 480);
    PlatformResetEvents();
    PlatformInjectQuit();
    GetEvent(uint16_t(-1), nullptr);
    EXPECT_TRUE(quitEVENT);
    EXPECT_NE(mainWIND, nullptr);  // the game decides when to go
}

// The brightness levels fade the display's gamma, which the window applies
// to every frame in full screen: black at the end of FadeOut, the picture
// again after FadeIn. No shader takes part. In a window the display's gamma
// is only recorded: the window shows the picture as the desktop's gamma
// has it, whatever full screen left, and the GL fader shows fades there;
// back in full screen the display takes the table recorded last.
TEST_F(GameWindow, BrightnessFadeReachesBlackAndBack) {
    PrepAnimation();
    OpenWindow(640, 480);
    BuildBrightGammas(nullptr);
    FullScreenMode(1);
    Fill(kWhite);
    EXPECT_EQ(Presented(), (WindowPixel{255, 255, 255}));
    FadeOut();
    EXPECT_EQ(mainBRIGHT, 0);
    EXPECT_EQ(Presented(), (WindowPixel{0, 0, 0}));
    FadeIn();
    EXPECT_EQ(mainBRIGHT, 24);
    EXPECT_EQ(Presented(), (WindowPixel{255, 255, 255}));
    SetBright(12);
    EXPECT_NEAR(Presented().r, 128, 3);
    FullScreenMode(0);
    EXPECT_EQ(Presented(), (WindowPixel{255, 255, 255})) << "full screen's level darkens the window";
    FadeOut();
    EXPECT_EQ(Presented(), (WindowPixel{255, 255, 255})) << "a fade of the display's gamma shows in the window";
    glFADER.SetBright(0);
    EXPECT_EQ(Presented(), (WindowPixel{0, 0, 0}));
    glFADER.SetBright(255);
    FullScreenMode(1);
    EXPECT_EQ(Presented(), (WindowPixel{0, 0, 0})) << "the fade recorded in the window never reaches the screen";
    FadeIn();
    EXPECT_EQ(Presented(), (WindowPixel{255, 255, 255}));
}

}  // namespace
