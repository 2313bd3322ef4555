/*
 * Swaps the process-end procedure for one that throws, so a fatal error unwinds out of the body
 * and is caught here as the result.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "engine/app/startup.h"
#include "platform/toolkit/window_screen.h"

inline void ThrowFatalExit(int status) { throw FatalExitRequested{status}; }

template <class Body>
bool EndsInFatalError(Body body, std::string* stderrText) {
    // The error's dialog answers at once, also when a window is open.
    const bool wasHeadless = PlatformDialogsHeadless();
    PlatformSetDialogsHeadless(true);
    SetProcessEndProc(ThrowFatalExit);
    testing::internal::CaptureStderr();
    bool ended = false;
    try {
        body();
    } catch (const FatalExitRequested&) {
        ended = true;
    }
    // Fetching the text also ends the capture, so this runs even when the caller passed no string
    // to fill.
    std::string text = testing::internal::GetCapturedStderr();
    if (stderrText) *stderrText = text;
    SetProcessEndProc(nullptr);
    PlatformSetDialogsHeadless(wasHeadless);
    errorShutdown = 0;
    return ended;
}
