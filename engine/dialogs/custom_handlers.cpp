/*
 * Routes events of custom dialogs and controls to the procedures a caller keeps in a
 * DialogHandler, and runs the sheet that asks how to scale an image. The install functions
 * register the two local handlers with the record as their data pointer, so the record must stay
 * alive as long as events can arrive. The scaling sheet does not use that record; it runs through
 * RunStandardDialog.
 */
#include "engine/dialogs/custom_handlers.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/dialogs/control_lookup.h"
#include "engine/dialogs/dialog_controls.h"
#include "engine/dialogs/dialog_params.h"
#include "engine/dialogs/nib_windows.h"
#include "platform/result_codes.h"

namespace {

bool CustomDialogHandler(DialogEvent& event, void* data) {
    DialogHandler* handler = static_cast<DialogHandler*>(data);
    if (!handler) {
        ErrorDialog("DialogHandler pointer is nil.", "CustomDialogHandler()", 0, 1);
        return false;
    }
    // Whatever is not a control hit is treated as a key and does not reach dialogProc; the result
    // of PressButtonForKey is passed on unchanged.
    if (event.kind != DialogEventKind::ControlHit) return PressButtonForKey(event.window, event.character);
    if (!handler->dialogProc) {
        ErrorDialog("CustomProc pointer is nil.", "CustomDialogHandler()", 0, 1);
        return false;
    }
    // The control is read again after the call for resultCommand, so dialogProc must not dispose
    // of it.
    handler->dialogProc(event.window, event.control->command, event.part);
    handler->resultCommand = event.control->command;
    return false;
}

bool CustomControlHandler(DialogEvent& event, void* data) {
    DialogHandler* handler = static_cast<DialogHandler*>(data);
    if (!handler) {
        ErrorDialog("DialogHandler pointer is nil.", "CustomControlHandler()", 0, 1);
        return false;
    }
    if (!handler->controlProc) {
        ErrorDialog("ControlProc pointer is nil.", "CustomControlHandler()", 0, 1);
        return false;
    }
    return handler->controlProc(event.control) == noErr;
}

}  // namespace

OSStatus InstallCustomDialogHandler(DialogHandler* handler, WindowRef window) {
    DialogHandlerRef installed = PlatformInstallWindowHandler(
        window, DialogEventBit(DialogEventKind::ControlHit) | kKeyEventBits, CustomDialogHandler, handler);
    // A record has one handlerProc slot, so a second installation with the same record replaces
    // the first reference.
    if (handler && installed) handler->handlerProc = installed;
    return installed ? OSStatus(noErr) : OSStatus(paramErr);
}

OSStatus InstallCustomControlHandler(DialogHandler* handler, ControlRef control) {
    DialogHandlerRef installed =
        PlatformInstallControlHandler(control, DialogEventBit(DialogEventKind::ControlHit), CustomControlHandler, handler);
    if (handler && installed) handler->handlerProc = installed;
    return installed ? OSStatus(noErr) : OSStatus(paramErr);
}

uint32_t ScaleDimensionsDialog(ConstStringPtr message, uint8_t, ConstStringPtr, Rect* imageRect,
                               const Rect* targetRect, WindowRef parent) {
    if (!JXEngineNIB) LoadJXEngineNib();
    WindowRef window = GetNibWindow(JXEngineNIB, "Scale Image");
    if (!window) return kCancelCommand;
    SetControlText(GetControlBySignature(window, FourCC("text"), 0), message);
    const uint32_t result = RunStandardDialog(window, parent, 1);
    ControlRef method = GetControlBySignature(window, FourCC("mthd"), 0);
    if (result == kOKCommand && imageRect && targetRect && method) {
        const double imageW = imageRect->right - imageRect->left, imageH = imageRect->bottom - imageRect->top;
        const double targetW = targetRect->right - targetRect->left, targetH = targetRect->bottom - targetRect->top;
        // An image side of zero length gives the ratio 1, which avoids dividing by zero.
        double ratioW = imageW > 0 ? targetW / imageW : 1, ratioH = imageH > 0 ? targetH / imageH : 1;
        // The numbers follow the order of the radio buttons in the "Scale Image" layout: 1 fills,
        // 2 stretches, 3 fits.
        if (method->value == 2) {
            *imageRect = *targetRect;
        } else if (method->value == 3 || method->value == 1) {
            // For an image of 400 x 200 and a target of 100 x 100 the ratios are 0.25 and 0.5:
            // fitting takes 0.25 and gives 100 x 50, filling takes 0.5 and gives 200 x 100.
            const double ratio = method->value == 3 ? std::min(ratioW, ratioH) : std::max(ratioW, ratioH);
            int32_t width = int32_t(imageW * ratio), height = int32_t(imageH * ratio);
            // Filling: a side that falls short of the target's while the
            // image's side was at least as long takes the target's length.
            if (method->value == 1 && width < targetW && imageW >= targetW) width = int32_t(targetW);
            if (method->value == 1 && height < targetH && imageH >= targetH) height = int32_t(targetH);
            // The top left corner stays where it was; the image is not centred on the target.
            imageRect->right = int16_t(imageRect->left + width);
            imageRect->bottom = int16_t(imageRect->top + height);
        }
    }
    // The method control belongs to the window, so its value has to be read before this point.
    PlatformHideSheet(window);
    PlatformDisposeWindow(window);
    return result;
}
