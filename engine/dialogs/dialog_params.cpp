/*
 * Holds the one options record that dialogs share and its defaults. The constructor calls Reset
 * too, so the record starts out in the same state that a reset after a dialog leaves behind.
 */
#include "engine/dialogs/dialog_params.h"

#include "engine/text/string_classes.h"
#include "engine/text/strings.h"

DialogParams dlogPARAMS;

void DialogParams::Reset() {
    extraWidth = 0;
    extraHeight = 0;
    extraButtonWidth = 0;
    iconID = -1;
    limitChars = 0;
    iconCode = kNoIconCode;
    showCancel = 1;
    CopyString(PStr("OK"), okString);
    CopyString(PStr("Cancel"), cancelString);
    ClearString(dontString);
    numberField = 0;
    numberMin = 0;
    numberMax = 32767;
    lettersOnly = 0;
    parentWindow = nullptr;
    asSheet = 0;
    bevelButtonsClose = 1;
}

void DialogParams::SetOKString(const char* title) { CopyString(PStr(title), okString); }
