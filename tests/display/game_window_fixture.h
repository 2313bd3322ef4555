// A fixture that opens the real game window (Xvfb and Mesa in the test
// runs) with its 640 x 480 16-bit build pixel map, and reads back what the
// window shows after a frame was presented. The application's record, the
// graphics slots, the engine's preferences (the full-screen choice among
// them) and the window's state are put back as the test found them. The
// window and its build pixel map are the test's own, made and disposed of:
// its tests run in an executable where no program brought up by another
// test holds them.
//
// Xvfb resets itself whenever its last client leaves and refuses
// connections meanwhile; test processes run in parallel on one server, so
// opening is retried for a while.
#pragma once

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/core/application.h"
#include "engine/app/event_dispatch.h"
#include "engine/app/main_prefs.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/app/startup.h"
#include "engine/display/game_window.h"
#include "engine/display/gl_presentation.h"
#include "engine/pixels/pixmap_registry.h"
#include "platform/clock.h"
#include "platform/display_gamma.h"
#include "platform/events.h"
#include "platform/gl_context.h"
#include "platform/toolkit/menus.h"
#include "platform/system.h"
#include "platform/video.h"
#include "platform/toolkit/window_screen.h"
#include "platform/toolkit/windows.h"
#include "support/fatal_error.h"
#include "support/kept_graphics_slots.h"
#include "support/kept_value.h"

struct WindowPixel {
    uint8_t r, g, b;
    bool operator==(const WindowPixel&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const WindowPixel& p) {
    return out << "(" << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << ")";
}

// What the window showed in the last frame, row 0 at the top.
inline std::vector<WindowPixel> ReadWindow() {
    const ShownFrame& frame = PlatformLastShownFrame();
    std::vector<WindowPixel> pixels(size_t(frame.width) * size_t(frame.height));
    for (size_t i = 0; i < pixels.size(); i++)
        pixels[i] = WindowPixel{frame.rgb[3 * i], frame.rgb[3 * i + 1], frame.rgb[3 * i + 2]};
    return pixels;
}

class GameWindowTest : public testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
        PlatformUseVirtualClock(true);
        APPL.gameWindow = 1;
        APPL.buildDepth = 16;
        APPL.gameWidth = 640;
        APPL.gameHeight = 480;
        APPL.SetName("Window Test", "WT");
        mainDEVICE = GetMainDevice();
        InitPixMaps();
        JXEL.FlushToScreen = FlushToScreen_Displays;
        JXEL.IsFullScreen = IsFullScreen_Displays;
        JXEL.FullScreenMode = FullScreenMode_Displays;
        PlatformKeepShownFrames(true);
        // The window's focus is the tests' own, injected: on the display
        // the test processes share, another process's window can hold the
        // focus as this one opens, and a window opened without it stays
        // windowed. The window starts with the focus, whatever a test before
        // left.
        PlatformIgnoreSystemFocus(true);
        PlatformResetEvents();
    }

    void TearDown() override {
        if (mainWIND) DisposeGameWindow();
        if (buildPMAP) DestroyPixMap(&buildPMAP);
        buildWORLD = nullptr;
        ClearMenuBar();
        PlatformResetDisplayTransfer();
        PlatformUseVirtualClock(false);
        PlatformKeepShownFrames(false);
        PlatformIgnoreSystemFocus(false);
        PlatformSetDialogsHeadless(dialogsFound);
        SetProcessEndProc(nullptr);
    }

    // For tests that show no dialog: a fatal error fails the test (an
    // exception out of its body) instead of waiting in the error's dialog.
    static void FailOnFatalErrors() {
        PlatformSetDialogsHeadless(true);
        SetProcessEndProc(ThrowFatalExit);
    }

    // Opens the window at the windowed size (width x height), waiting for
    // the server to take connections first.
    void OpenWindow(int16_t width, int16_t height) {
        for (int attempt = 0; attempt < 50 && !PlatformStartVideo(); attempt++)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        windowSIZE = Point{height, width};
        InitWindowGL(640, 480);
        ASSERT_NE(mainWIND, nullptr);
    }

    // The 5-5-5 pixel at (x, y) of the build pixel map.
    static uint16_t& BuildPixel(int x, int y) {
        auto* row = static_cast<uint8_t*>(buildBASE) + y * buildROWB;
        return reinterpret_cast<uint16_t*>(row)[x];
    }

    static int WindowWidth() {
        const Rect bounds = PlatformGetWindowBounds(mainWIND);
        return bounds.right - bounds.left;
    }

private:
    Kept<ApplInfo> foundApplication{APPL};
    Kept<GDHandle> foundDevice{mainDEVICE};
    KeptGraphicsSlots foundSlots;
    Kept<MainPrefs> foundPrefs{mainPREFS};
    Kept<uint8_t> foundFullScreen{fullScreenMode};
    Kept<uint8_t> foundFullScreenTried{fullScreenTried};
    Kept<uint8_t> foundFlushing{flushingEnabled};
    Kept<Point> foundWindowSize{windowSIZE};
    const bool dialogsFound = PlatformDialogsHeadless();
};
