// Handlers that hand a custom dialog's events to the caller's procedures
// (kept in a DialogHandler): the dialog handler treats Escape, Return and
// Enter as the standard handler does and calls dialogProc with the window,
// the command and the part of each control hit, leaving the ending of the
// modal loop to it; the control handler calls controlProc on a hit of its
// control, and a status of 0 stops the hit there.
#pragma once

#include "engine/dialogs/standard_dialog.h"

OSStatus InstallCustomDialogHandler(DialogHandler* handler, WindowRef window);
OSStatus InstallCustomControlHandler(DialogHandler* handler, ControlRef control);

// The window "Scale Image" as a sheet of the parent, asking how imageRect is
// to cover targetRect: on "ok  " imageRect is stretched to it, fitted in it
// or made to fill it, as chosen. Returns the command that ended it.
uint32_t ScaleDimensionsDialog(ConstStringPtr message, uint8_t flag, ConstStringPtr text, Rect* imageRect,
                               const Rect* targetRect, WindowRef parent);
