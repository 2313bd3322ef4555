/*
 * Builds the dialog that asks for a replay's name, runs it through RunTextFieldDialog and hands
 * back the edited name with the command that was chosen. The layout is worked out from the fixed
 * window size, and the name is both the field's first text and the place the result is written to.
 */
#include "engine/dialogs/save_replay_dialog.h"

#include "engine/app/startup.h"
#include "engine/dialogs/control_handlers.h"
#include "engine/dialogs/dialog_controls.h"
#include "engine/dialogs/dialog_geometry.h"
#include "engine/dialogs/dialog_params.h"
#include "engine/dialogs/input_dialog.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"

namespace {
constexpr int16_t kWidth = 340, kHeight = 120;
constexpr int16_t kPromptRaise = 48;   // the prompt ends this far above the text position's bottom
constexpr int16_t kFieldOffset = 32;   // the field's top below the text position's top
constexpr int16_t kFieldHeight = 16;   // one line
constexpr int16_t kLongestName = 31;
constexpr int16_t kNoteIcon = 1;
}  // namespace

uint32_t SaveReplayDialog(ConstStringPtr prompt, StringPtr name) {
    // Taken before the reset below, which clears the way for the next dialog's settings.
    const uint8_t showCancel = dlogPARAMS.showCancel;
    dlogPARAMS.Reset();
    const uint8_t cursorWasShown = cursorVIS;
    const Rect bounds = DlogPosition(kWidth, kHeight, 0);
    WindowRef window = NewStandardDialog(&bounds, kEmptyStr, 0);

    ControlRef save = NewPushButton(window, ButtonPosition_Dlog(kWidth, kHeight, 0), PStr("Save"));
    SetDefaultControl(save, 1);
    ControlRef cancel = NewPushButton(window, ButtonPosition_Dlog(kWidth, kHeight, 1), PStr("Cancel"));
    SetCancelControl(cancel, 1);
    if (!showCancel) {
        PlatformSetControlEnabled(cancel, false);
        PlatformSetControlVisible(cancel, false);
    }
    Rect discardRect = ButtonPosition_Dlog(kWidth, kHeight, 2);
    // Only the top and bottom of the third button position are kept; the button is 70 wide, from
    // 20 to 90.
    discardRect.left = 20;
    discardRect.right = 90;
    NewPushButton(window, discardRect, PStr("Discard"))->command = kDontCommand;
    NewAlertIcon(window, IconPosition(kWidth, kHeight), kNoIconCode, kNoteIcon);

    const Rect textRect = TextPosition(kWidth, kHeight);
    Rect promptRect = textRect;
    promptRect.bottom = int16_t(promptRect.bottom - kPromptRaise);
    NewDialogControl(window, &promptRect, kStaticTextKind, prompt, 0, 0, 0);
    // With a text position whose top is 20, the field runs from 52 to 68.
    Rect fieldRect{int16_t(textRect.top + kFieldOffset), textRect.left,
                   int16_t(textRect.top + kFieldOffset + kFieldHeight), textRect.right};
    ControlRef field = NewDialogControl(window, &fieldRect, kEditTextKind, name, 0, 0, 0);
    field->command = kInputCommand;
    // The handler is given the address of this local, so it must stay alive until the run is over.
    CharLimitParams limit(kLongestName);
    InstallCharLimitHandler(field, &limit);

    // The field is read whole and cut here: a paste can put more in it than
    // the keys can, and the name holds 31 characters.
    Str255 edited{};
    const uint32_t result = RunTextFieldDialog(window, save, field, edited, cursorWasShown);
    // Only the length byte is cut, so a length of 40 becomes 31 and the bytes after it no longer
    // count.
    if (edited[0] > kLongestName) edited[0] = kLongestName;
    // Copied back whatever the result, cancel and discard included; name needs room for 32 bytes,
    // the length and 31 characters.
    CopyString(edited, name);
    return result;
}
