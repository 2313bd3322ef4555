/*
 * Keeps a single progress window on the screen while the caller works, without a modal loop. The
 * four globals hold the open window and its parts, and a non-null progressDLOG is what marks it as
 * open. Opening and updating end in ShowProgress, which presents the window at once.
 */
#include "engine/dialogs/progress_dialog.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/application.h"
#include "engine/dialogs/control_lookup.h"
#include "engine/dialogs/dialog_controls.h"
#include "engine/dialogs/dialog_geometry.h"
#include "engine/dialogs/dialog_params.h"
#include "engine/dialogs/nib_windows.h"
#include "engine/pixels/port_stack.h"
#include "engine/dialogs/standard_dialog.h"
#include "engine/text/string_classes.h"
#include "engine/math/system_idle.h"
#include "platform/toolkit/icons.h"
#include "platform/result_codes.h"

WindowRef progressDLOG = nullptr;
ControlRef progressBAR = nullptr;
ControlRef progressFIELD = nullptr;
IconRef applICON = nullptr;

namespace {
// The window is drawn while the caller goes on working.
void ShowProgress() {
    SystemIdle();
    PresentDialogs();
}
}  // namespace

void OpenProgressDialog(ConstStringPtr title, uint8_t indeterminate, ConstStringPtr text) {
    // There is one window only, so a second open keeps the first title and ignores indeterminate.
    if (progressDLOG) {
        UpdateProgressDialog(text, -1);
        return;
    }
    if (!JXEngineNIB) LoadJXEngineNib();
    WindowRef window = GetNibWindow(JXEngineNIB, "Progress");
    if (!window) {
        ErrorDialog("GetNibWindow() failed.", "", 0, 1);
        return;
    }
    progressDLOG = window;
    PlatformSetWindowTitle(window, title);
    // The parent has to be used before dlogPARAMS is reset on the next line.
    if (dlogPARAMS.parentWindow) CenterDialogInWindow(window, dlogPARAMS.parentWindow);
    dlogPARAMS.Reset();
    const OSErr iconResult = PlatformGetIconRef(APPL.creatorCode, FourCC("APPL"), &applICON);
    if (iconResult != noErr) {
        ErrorDialog("GetIconRef() failed.", iconResult, 0, 1);
        return;
    }
    SetControlIconRef(GetControlByCommand(window, FourCC("icon")), applICON);
    progressFIELD = GetControlByCommand(window, FourCC("txt1"));
    SetControlText(progressFIELD, text);
    progressBAR = GetControlByCommand(window, FourCC("prog"));
    SetControlValues(progressBAR, 0, 0, 0);
    SetIndeterminateFlag(progressBAR, indeterminate);
    PlatformBringToFront(window);
    PlatformShowWindow(window);
    // The caller's port stays pushed while the window is open. CloseProgressDialog pops it before
    // disposing of the window, so ports pushed in between must be popped by then.
    PushPort();
    SetPort_(window, nullptr);
    ShowProgress();
}

void UpdateProgressDialog(ConstStringPtr text, int16_t step) {
    if (!progressDLOG) return;
    if (step < 0) SetIndeterminateFlag(progressBAR, 1);
    // Only the sign counts: a step of 5 moves the bar by one, just as 1 does. At 3 of 10 the bar
    // goes to 4 of 10; at 10 of 10 it goes to 11 of 11, the maximum being raised before the value.
    if (step > 0) {
        SetIndeterminateFlag(progressBAR, 0);
        // The bar counts steps: its range grows with them.
        PlatformSetControlMaximum(progressBAR, std::max(progressBAR->maximum, progressBAR->value + 1));
        PlatformSetControlValue(progressBAR, progressBAR->value + 1);
    }
    SetControlText(progressFIELD, text);
    ShowProgress();
}

void CloseProgressDialog() {
    if (!progressDLOG) return;
    PopPort();
    PlatformDisposeWindow(progressDLOG);
    // The controls went with their window, so all the pointers are cleared; the null window lets
    // the next open build a new one.
    progressDLOG = nullptr;
    progressBAR = nullptr;
    progressFIELD = nullptr;
    PlatformReleaseIcon(applICON);
    applICON = nullptr;
}

uint8_t ProgressDialogVisible() { return progressDLOG != nullptr; }
