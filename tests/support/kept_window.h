// The game's window as a test found it, put back when the keeper ends: full
// screen, or a window of the size it had, with the saved mode that goes with
// it. Setting the window size alone moves no window, and asking for the
// windowed mode of a window changes nothing: a test that grew the window and
// put back only the size and the mode left it grown, and every later frame
// was shown scaled into it.
#pragma once

#include <cstdint>

#include "engine/app/event_dispatch.h"
#include "engine/display/game_window.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "platform/system.h"
#include "platform/types.h"

class KeptWindow {
public:
    KeptWindow() : fullScreen(IsFullScreen()), size(windowSIZE) {}
    ~KeptWindow() {
        if (!mainWIND) return;  // no display: no window to put back
        windowSIZE = size;
        if (IsFullScreen() != fullScreen) {
            FullScreenMode(fullScreen);  // leaving full screen opens the window at the size
        } else if (!fullScreen && !(PlatformWindowContentSize() == size)) {
            AdjustWindowSize(size.h, size.v);
        }
    }
    KeptWindow(const KeptWindow&) = delete;
    KeptWindow& operator=(const KeptWindow&) = delete;

private:
    uint8_t fullScreen;
    Point size;
};
