// Alerts shown in the engine's dialogs without a display (their texts on
// standard error, their answers taken from a test's dialog script), and the
// way back: a test process starts with alerts written to standard error only,
// and each fixture that shows them leaves it so, or a later test that meets
// an alert would wait on a real dialog for an answer no one gives.
#pragma once

#include "engine/core/errors.h"
#include "engine/dialogs/alert_dialogs.h"
#include "platform/toolkit/window_screen.h"

inline void ShowAlertsHeadless() {
    InstallAlertPresenter();
    PlatformSetDialogsHeadless(true);
}

inline void LeaveAlertsUnshown() {
    SetAlertPresenter(AlertPresenter{});
    PlatformSetDialogsHeadless(false);
}
