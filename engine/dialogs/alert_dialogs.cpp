#include "engine/dialogs/alert_dialogs.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/dialogs/dialog_controls.h"
#include "engine/dialogs/dialog_geometry.h"
#include "engine/dialogs/dialog_params.h"
#include "engine/pixels/port_stack.h"
#include "engine/dialogs/standard_dialog.h"
#include "engine/app/startup.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "engine/core/system_utils.h"
#include "engine/core/application.h"
#include "platform/gl_context.h"
#include "platform/toolkit/mac_roman.h"
#include "platform/toolkit/window_drawing.h"
#include "platform/toolkit/window_screen.h"
#include "platform/system.h"

namespace {

// The text whole, past the 255 bytes a control's title holds.
ControlRef AddStaticText(WindowRef window, Rect r, const std::string& text) {
    ControlRef control = NewDialogControl(window, &r, kStaticTextKind, kEmptyStr, 0, 0, 0);
    if (control) PlatformSetControlText(control, text);
    return control;
}

ControlRef AddButton(WindowRef window, Rect r, ConstStringPtr title) {
    return NewDialogControl(window, &r, kPushButtonKind, title, 0, 0, 1);
}

// How much higher than its one line the detail's text is, wrapped into the
// detail line's width: the dialog grows by that much, and the detail reaches
// up by it from its line, so that the message keeps its room and the detail
// shows whole.
int16_t DetailGrowth(const std::string& detail, int16_t w) {
    const Rect line = InfoPosition(w, 0);
    const int16_t height = PlatformStaticTextHeight(detail, int16_t(line.right - line.left));
    return int16_t(std::max(0, height - (line.bottom - line.top)));
}

// The message above a detail grown by `growth`, in a dialog of height h.
Rect GrownTextPosition(int16_t w, int16_t h, int16_t growth) {
    Rect text = TextPosition(w, h);
    text.bottom = int16_t(text.bottom - growth);
    return text;
}

Rect GrownInfoPosition(int16_t w, int16_t h, int16_t growth) {
    Rect info = InfoPosition(w, h);
    info.top = int16_t(info.top - growth);
    return info;
}

// An alert's size before its options and its detail's growth; an error is
// laid out as an alert is, so that its detail (the name of what failed)
// stands on the line beside the button as an alert's does, not far below
// its message.
constexpr int16_t kAlertWidth = 360, kAlertHeight = 120;

// The message at the top, the detail grown up from the button's line.
void AddMessageAndDetail(WindowRef window, int16_t w, int16_t h, int16_t growth, const std::string& message,
                         const std::string& detail) {
    AddStaticText(window, GrownTextPosition(w, h, growth), message);
    AddStaticText(window, GrownInfoPosition(w, h, growth), detail);
}

void ShowAlertInTheWindow(const std::string& message, const std::string& detail, const char* buttonTitle) {
    const uint8_t asSheet = dlogPARAMS.asSheet;
    WindowRef parent = dlogPARAMS.parentWindow;
    const int16_t w = int16_t(kAlertWidth + dlogPARAMS.extraWidth);
    const int16_t growth = DetailGrowth(detail, w);
    const int16_t h = int16_t(kAlertHeight + dlogPARAMS.extraHeight + growth);
    const Rect bounds = DlogPosition(w, h, 0);
    WindowRef window = NewStandardDialog(&bounds, kEmptyStr, asSheet);
    window->textsEchoed = true;  // written above
    PushPort();
    SetPort_(window, nullptr);
    if (parent && !asSheet) CenterDialogInWindow(window, parent);

    SetDefaultControl(AddButton(window, ButtonPosition_Dlog(w, h, 0), PStr(buttonTitle)), 1);
    NewAlertIcon(window, IconPosition(w, h), dlogPARAMS.iconCode, dlogPARAMS.iconID);
    AddMessageAndDetail(window, w, h, growth, message, detail);

    RunStandardDialog(window, parent, asSheet);

    PopPort();
    if (asSheet) PlatformHideSheet(window);
    PlatformDisposeWindow(window);
    dlogPARAMS.Reset();
}

// An alert raised before any window could show it, with the dialog options
// it was raised with; its texts are on standard error already.
struct HeldAlert {
    std::string message;
    std::string detail;
    std::string buttonTitle;
    DialogParams params;
};
std::vector<HeldAlert> heldAlerts;

// No window is open to show a dialog in (start-up before the game's window
// opens), where the dialog would be answered by default, unseen. Dialogs a
// test keeps headless are answered so on purpose.
bool NoWindowCouldShowIt() { return !GLContextOpen() && !PlatformDialogsHeadless(); }

// An alert asks nothing, so it can wait for the window.
void ShowAlert(const std::string& message, const std::string& detail, const char* buttonTitle) {
    if (NoWindowCouldShowIt()) {
        DialogParams params = dlogPARAMS;
        // The window it was raised over, if any, may be gone when it shows.
        params.parentWindow = nullptr;
        params.asSheet = 0;
        heldAlerts.push_back(HeldAlert{message, detail, buttonTitle ? buttonTitle : "", params});
        dlogPARAMS.Reset();
        return;
    }
    // Seen in the order raised: those held before this one come first.
    const DialogParams own = dlogPARAMS;
    ShowHeldAlerts();
    dlogPARAMS = own;
    ShowAlertInTheWindow(message, detail, buttonTitle);
}

// An error met before the game's window exists (at start-up) would be seen
// only by a player who started the program from a terminal, and a fatal one
// cannot wait: it gets a window of its own, just around the dialog, closed
// again with it. Nothing opens without a display.
bool OpenWindowOfItsOwn(const Rect& dialog) {
    if (!NoWindowCouldShowIt()) return false;
    char name[256];
    PToCStr(APPL.name, name);
    const Rect frame{int16_t(dialog.top - 1), int16_t(dialog.left - 1), int16_t(dialog.bottom + 1),
                     int16_t(dialog.right + 1)};
    return PlatformOpenSystemWindow(frame, false, MacRomanToUtf8(std::string(name)).c_str());
}

void ShowError(const std::string& text, const std::string& detail) {
    const uint8_t cursorWasShown = cursorVIS;
    const int16_t iconID = dlogPARAMS.iconID == -1 ? int16_t(2) : dlogPARAMS.iconID;
    const int16_t w = kAlertWidth, growth = DetailGrowth(detail, w), h = int16_t(kAlertHeight + growth);
    const Rect bounds = DlogPosition(w, h, 0);
    const bool windowOfItsOwn = OpenWindowOfItsOwn(bounds);
    WindowRef window = NewStandardDialog(&bounds, kEmptyStr, 0);
    window->textsEchoed = true;  // written above

    SetDefaultControl(AddButton(window, ButtonPosition_Dlog(w, h, 0), PStr("OK")), 1);
    Rect iconRect = IconPosition(w, h);
    NewDialogControl(window, &iconRect, kIconKind, kEmptyStr, iconID, 0, 0);
    AddMessageAndDetail(window, w, h, growth, text, detail);

    Beep();
    RunStandardDialog(window, nullptr, 0);

    PlatformDisposeWindow(window);
    if (windowOfItsOwn) CloseGLContext();
    if (!cursorWasShown && cursorVIS) {
        PlatformShowCursor(false);
        cursorVIS = 0;
    }
    dlogPARAMS.Reset();
}

}  // namespace

void ShowHeldAlerts() {
    if (NoWindowCouldShowIt()) return;
    while (!heldAlerts.empty()) {
        // Taken off first: an alert raised while this one is shown must not
        // show it again.
        HeldAlert alert = std::move(heldAlerts.front());
        heldAlerts.erase(heldAlerts.begin());
        dlogPARAMS = alert.params;
        ShowAlertInTheWindow(alert.message, alert.detail, alert.buttonTitle.c_str());
    }
}

void InstallAlertPresenter() { SetAlertPresenter(AlertPresenter{ShowAlert, ShowError}); }

void OpenALRequiredAlert() { AlertDialog("OpenAL is required for sound playback.", "", "OK"); }
