// Whether the frames a scenario runs reach the window. The game composes
// every frame's 640 x 480 build picture in software, then the window shows
// it through OpenGL; under the tests that OpenGL is a software renderer, and
// showing a frame costs ten times what the frame's logic and composition
// do. Most scenarios compare the logic state and the build picture, which
// the composition alone makes, so once the harness has brought the program
// up a frame the game flushes is composed but not shown. A test that reads
// what the window shows frame by frame holds a WindowPicture while it runs:
// its frames are then shown as the program shows them. A screenshot shows
// the frame as it stands when it is taken (support/screen_driver.h).
//
// A frame counts as shown either way: WatchShownFrames sees every frame the
// game flushes, and every frame shown by other ways (the films, the
// toolkit's dialogs), as the platform's presented-frame hook does.
#pragma once

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "engine/core/application.h"
#include "engine/display/game_window.h"
#include "engine/pixels/graphics_hooks.h"
#include "platform/gl_context.h"
#include "platform/system.h"

namespace window_picture {
inline int holders = 0;
inline void (*showFrame)(WindowRef window) = nullptr;  // the program's own flush, once replaced
inline PresentedFrameHook watcher;
inline uint32_t framesShown = 0;

inline void NoteShown() {
    if (watcher) watcher(++framesShown);
}

// The flush the program's frames go through once the harness has the
// program up: shown while a test holds the window picture, only counted
// otherwise. A flush while flushing is off shows nothing either way.
inline void Flush(WindowRef window) {
    if (holders > 0) {
        showFrame(window);
    } else if (FlushingEnabled()) {
        NoteShown();
    }
}
}  // namespace window_picture

// From here on the program's flushed frames are composed only (the harness
// calls this as it brings the program up).
inline void ComposeFramesWithoutShowing() {
    if (JXEL.FlushToScreen == window_picture::Flush || !JXEL.FlushToScreen) return;
    window_picture::showFrame = JXEL.FlushToScreen;
    JXEL.FlushToScreen = window_picture::Flush;
}

// The program's frames shown in the window again as it shows them, for the
// suites after a harness's in a process of other tests (the films' tests
// read the frames shown).
inline void ShowFramesAgain() {
    if (JXEL.FlushToScreen == window_picture::Flush) JXEL.FlushToScreen = window_picture::showFrame;
}

// True while the program's flushed frames are shown in the window.
inline bool FramesReachTheWindow() {
    return JXEL.FlushToScreen != window_picture::Flush || window_picture::holders > 0;
}

// While one lives, the frames are shown in the window as the program shows
// them.
class WindowPicture {
public:
    WindowPicture() { window_picture::holders++; }
    ~WindowPicture() { window_picture::holders--; }
    WindowPicture(const WindowPicture&) = delete;
    WindowPicture& operator=(const WindowPicture&) = delete;
};

// Shows the frame as it is composed now, as the program would flush it,
// without counting it as one of the game's frames.
inline void ShowComposedFrame() {
    if (FramesReachTheWindow()) return;
    PresentedFrameHook watching = std::exchange(window_picture::watcher, nullptr);
    window_picture::showFrame(nullptr);
    window_picture::watcher = std::move(watching);
}

// Calls `hook` after every frame shown or composed-only from now on, given
// the number of such frames since it was set (1 for the first); an empty
// hook removes it.
inline void WatchShownFrames(PresentedFrameHook hook) {
    window_picture::watcher = std::move(hook);
    window_picture::framesShown = 0;
    if (window_picture::watcher)
        PlatformSetPresentedFrameHook([](uint32_t) { window_picture::NoteShown(); });
    else
        PlatformSetPresentedFrameHook(nullptr);
}

// Whether the window shows the game's picture pixel for pixel at 8 bits a
// channel, as a test that reads the game's colours at points of the game's
// own coordinates needs. A program without preferences plays full screen:
// on a screen larger than the game's picture the window covers the screen
// and shows the picture scaled and letterboxed, and on a screen of fewer
// colours the channels are cut. The failure names the screen to run on.
inline testing::AssertionResult WindowShowsTheGamePicturePixelForPixel() {
    const Rect screen = PlatformMainScreenBounds();
    const int screenWidth = screen.right - screen.left, screenHeight = screen.bottom - screen.top;
    GLint red = 0, green = 0, blue = 0;
    glGetIntegerv(GL_RED_BITS, &red);
    glGetIntegerv(GL_GREEN_BITS, &green);
    glGetIntegerv(GL_BLUE_BITS, &blue);
    const bool scaled = IsFullScreen_Displays() && (screenWidth != APPL.gameWidth || screenHeight != APPL.gameHeight);
    if (!scaled && red >= 8 && green >= 8 && blue >= 8) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "this test reads the game's colours from the window, which shows the " << APPL.gameWidth << " x "
           << APPL.gameHeight << " picture pixel for pixel only on a screen of that size with 24-bit colour (run it "
           << "under xvfb-run -s \"-screen 0 " << APPL.gameWidth << "x" << APPL.gameHeight << "x24\"); this screen is "
           << screenWidth << " x " << screenHeight << " with " << red << "/" << green << "/" << blue
           << " bits a channel" << (IsFullScreen_Displays() ? " and the game plays full screen" : "");
}
