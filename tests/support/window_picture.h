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

#include <cstdint>
#include <utility>

#include "engine/display/game_window.h"
#include "engine/pixels/graphics_hooks.h"
#include "platform/gl_context.h"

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
