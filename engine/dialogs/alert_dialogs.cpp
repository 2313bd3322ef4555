#include "engine/dialogs/alert_dialogs.h"

#include <cstdio>
#include <string>

#include "engine/dialogs/dialog_controls.h"
#include "engine/dialogs/dialog_geometry.h"
#include "engine/dialogs/dialog_params.h"
#include "engine/pixels/port_stack.h"
#include "engine/dialogs/standard_dialog.h"
#include "engine/app/startup.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "engine/core/system_utils.h"
#include "platform/toolkit/mac_roman.h"
#include "platform/system.h"

namespace {

ControlRef AddStaticText(WindowRef window, Rect r, ConstStringPtr text) {
    return NewDialogControl(window, &r, kStaticTextKind, text, 0, 0, 0);
}

ControlRef AddButton(WindowRef window, Rect r, ConstStringPtr title) {
    return NewDialogControl(window, &r, kPushButtonKind, title, 0, 0, 1);
}

void ShowAlert(ConstStringPtr message, ConstStringPtr detail, const char* buttonTitle) {
    const uint8_t asSheet = dlogPARAMS.asSheet;
    WindowRef parent = dlogPARAMS.parentWindow;
    const int16_t w = int16_t(360 + dlogPARAMS.extraWidth), h = int16_t(120 + dlogPARAMS.extraHeight);
    const Rect bounds = DlogPosition(w, h, 0);
    WindowRef window = NewStandardDialog(&bounds, kEmptyStr, asSheet);
    window->textsEchoed = true;  // written above
    PushPort();
    SetPort_(window, nullptr);
    if (parent && !asSheet) CenterDialogInWindow(window, parent);

    SetDefaultControl(AddButton(window, ButtonPosition_Dlog(w, h, 0), PStr(buttonTitle)), 1);
    NewAlertIcon(window, IconPosition(w, h), dlogPARAMS.iconCode, dlogPARAMS.iconID);
    AddStaticText(window, TextPosition(w, h), message);
    AddStaticText(window, InfoPosition(w, h), detail);

    RunStandardDialog(window, parent, asSheet);

    PopPort();
    if (asSheet) PlatformHideSheet(window);
    PlatformDisposeWindow(window);
    dlogPARAMS.Reset();
}

void ShowError(ConstStringPtr text, ConstStringPtr detail) {
    const uint8_t cursorWasShown = cursorVIS;
    const int16_t iconID = dlogPARAMS.iconID == -1 ? int16_t(2) : dlogPARAMS.iconID;
    const int16_t w = 400, h = 160;
    const Rect bounds = DlogPosition(w, h, 0);
    WindowRef window = NewStandardDialog(&bounds, kEmptyStr, 0);
    window->textsEchoed = true;  // written above

    SetDefaultControl(AddButton(window, ButtonPosition_Dlog(w, h, 0), PStr("OK")), 1);
    Rect iconRect = IconPosition(w, h);
    NewDialogControl(window, &iconRect, kIconKind, kEmptyStr, iconID, 0, 0);
    AddStaticText(window, TextPosition(w, h), text);
    Rect info = InfoPosition(w, h);
    info.top = int16_t(info.top - 20);
    info.bottom = int16_t(info.bottom - 20);
    AddStaticText(window, info, detail);

    Beep();
    RunStandardDialog(window, nullptr, 0);

    PlatformDisposeWindow(window);
    if (!cursorWasShown && cursorVIS) {
        PlatformShowCursor(false);
        cursorVIS = 0;
    }
    dlogPARAMS.Reset();
}

}  // namespace

void InstallAlertPresenter() { SetAlertPresenter(AlertPresenter{ShowAlert, ShowError}); }

void OpenALRequiredAlert() { AlertDialog("OpenAL is required for sound playback.", "", "OK"); }
