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

uint8_t errorShutdown = 0;

namespace {

void WriteToStandardError(ConstStringPtr message, ConstStringPtr detail) {
    std::fprintf(stderr, "%s\n", MacRomanToUtf8(reinterpret_cast<const char*>(message + 1), message[0]).c_str());
    if (detail[0]) std::fprintf(stderr, "%s\n", MacRomanToUtf8(reinterpret_cast<const char*>(detail + 1), detail[0]).c_str());
}

ControlRef AddStaticText(WindowRef window, Rect r, ConstStringPtr text) {
    return NewDialogControl(window, &r, kStaticTextKind, text, 0, 0, 0);
}

ControlRef AddButton(WindowRef window, Rect r, ConstStringPtr title) {
    return NewDialogControl(window, &r, kPushButtonKind, title, 0, 0, 1);
}

}  // namespace

void AlertDialog(ConstStringPtr message, ConstStringPtr detail, const char* buttonTitle) {
    if (!message) message = kEmptyStr;
    if (!detail) detail = kEmptyStr;
    WriteToStandardError(message, detail);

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

void AlertDialog(const char* message, const char* detail, const char* buttonTitle) {
    AlertDialog(PStr(message), PStr(detail), buttonTitle);
}

void AlertDialog(const char* message, int32_t number, const char* buttonTitle) {
    AlertDialog(PStr(message), PStr(Str("%d", number)), buttonTitle);
}

void AlertDialog(ConstStringPtr message, int32_t number, const char* buttonTitle) {
    AlertDialog(message, PStr(Str("%d", number)), buttonTitle);
}

void AlertDialog(int32_t message, int32_t number, const char* buttonTitle) {
    AlertDialog(PStr(Str("%d", message)), PStr(Str("%d", number)), buttonTitle);
}

void ErrorDialog(ConstStringPtr message, ConstStringPtr detail, uint8_t view, uint8_t fatal) {
    if (!message) message = kEmptyStr;
    if (!detail) detail = kEmptyStr;
    Str255 text{};
    CopyString255(PStr("Error:  "), text);
    AddString255(message, text);
    WriteToStandardError(text, detail);
    if (errorShutdown) {
        // A fatal error is already being reported: no second dialog and no
        // second shutdown, only the game's chance to save.
        CallErrorTrapHook();
        return;
    }
    if (fatal) errorShutdown = 1;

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
    if (fatal) {
        CallErrorTrapHook();
        Shutdown(0);
    }
}

void ErrorDialog(const char* message, const char* detail, uint8_t view, uint8_t fatal) {
    ErrorDialog(PStr(message), PStr(detail), view, fatal);
}

void ErrorDialog(const char* message, int16_t code, uint8_t view, uint8_t fatal) {
    ErrorDialog(PStr(message), PStr(Str("%d", code)), view, fatal);
}

void ErrorDialog(ConstStringPtr message, int16_t code, uint8_t view, uint8_t fatal) {
    ErrorDialog(message, PStr(Str("%d", code)), view, fatal);
}

void DebugDialog(const char*, const char*, uint8_t) {}

void DebugDialog(ConstStringPtr, ConstStringPtr, uint8_t) {}

void OpenALRequiredAlert() { AlertDialog("OpenAL is required for sound playback.", "", "OK"); }
