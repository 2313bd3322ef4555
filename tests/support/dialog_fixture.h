// A fixture for tests of the engine's dialogs: alerts and errors are shown
// in the engine's dialogs, which run without a display (their texts go to standard error, captured here) and take the
// answers the test scripts; the script and the one-shot options are cleared
// before and after each test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/dialogs/alert_dialogs.h"
#include "engine/dialogs/dialog_params.h"
#include "platform/toolkit/controls.h"
#include "platform/toolkit/dialog_script.h"
#include "platform/toolkit/window_screen.h"
#include "support/alert_seams.h"

class DialogTest : public testing::Test {
protected:
    void SetUp() override {
        ShowAlertsHeadless();
        PlatformClearDialogScript();
        dlogPARAMS.Reset();
        testing::internal::CaptureStderr();
        capturing = true;
    }
    void TearDown() override {
        StandardError();
        EXPECT_EQ(PlatformDialogScriptLength(), 0u) << "script steps left untaken";
        PlatformClearDialogScript();
        dlogPARAMS.Reset();
        LeaveAlertsUnshown();
    }

    // What the dialogs wrote so far (captured once; later text goes to the
    // terminal).
    const std::string& StandardError() {
        if (capturing) {
            errText = testing::internal::GetCapturedStderr();
            capturing = false;
        }
        return errText;
    }

    static ControlRef Find(WindowRef window, uint32_t command) {
        return PlatformFindControlByCommand(PlatformRootControl(window), command);
    }
    // The controls of a kind directly in the window, in order.
    static std::vector<ControlRef> OfKind(WindowRef window, int16_t kind) {
        std::vector<ControlRef> found;
        for (ControlRef c : PlatformRootControl(window)->children)
            if (c->kind == kind) found.push_back(c);
        return found;
    }
    static Rect Size(WindowRef window) {
        const Rect b = PlatformGetWindowBounds(window);
        return Rect{0, 0, int16_t(b.bottom - b.top), int16_t(b.right - b.left)};
    }

private:
    bool capturing = false;
    std::string errText;
};

inline std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "(" << r.top << ", " << r.left << ", " << r.bottom << ", " << r.right << ")";
}
