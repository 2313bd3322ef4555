// The modal run of the engine's dialogs: the window is shown over its
// parent (or as a sheet of it), every event is enabled and the arrow cursor
// shown while it is up, pending clicks and keys are dropped before and
// after it, and the standard handler turns a press of a button, Return,
// Enter or Escape into the command code the run returns.
#pragma once

#include <cstdint>

#include "platform/toolkit/control_events.h"
#include "platform/types.h"

// The record a modal run's handler works on, owned by the caller of the run.
struct DialogHandler {
    DialogHandler() = default;
    ~DialogHandler() { Dispose(); }
    DialogHandler(const DialogHandler&) = delete;
    DialogHandler& operator=(const DialogHandler&) = delete;

    // Removes the handler an installer put in handlerProc.
    void Dispose();

    DialogHandlerRef handlerProc = nullptr;
    uint32_t resultCommand = 0;     // the command of the control that ended the run
    uint8_t bevelButtonsClose = 1;  // copied from dlogPARAMS at the start of a standard run
    void (*dialogProc)(WindowRef window, uint32_t command, int16_t part) = nullptr;
    OSStatus (*controlProc)(ControlRef control) = nullptr;
};

// Runs the window modally and returns the command that ended it; "not!"
// when the run cannot be made or nothing could answer it. A nil parent
// takes dlogPARAMS's parentWindow; dlogPARAMS is reset here. The caller
// keeps and disposes of the window.
uint32_t RunStandardDialog(WindowRef window, WindowRef parent, uint8_t sheet);

// The same run without the standard handler, for dialogs whose own handler
// ends the loop: noErr, or kModalNoAnswerErr when nothing could answer it.
// dlogPARAMS is left alone.
OSStatus RunModalDialog(WindowRef window, WindowRef parent, uint8_t sheet);

// Shows the screen again with the dialogs that are up, over the game's
// picture as the presentation draws it.
void PresentDialogs();

// The standard handler, for runs that install it themselves: keys and
// control hits as described above, on a DialogHandler.
bool StandardDialogHandler(DialogEvent& event, void* handler);

// The Escape, Return and Enter keys of the standard handler: presses the
// cancel (else the default) or the default button of the window. True when
// the key was one of them and its button was found.
bool PressButtonForKey(WindowRef window, uint8_t character);
