// Scripted answers for dialogs: tests queue steps that the running modal
// loop takes before any other input, through the same paths as keys and
// clicks. Steps are taken one per turn of the innermost modal loop, in order,
// by a dialog that is shown or that the test keeps headless; a dialog no one
// could see (no window open) leaves them queued.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/types.h"
#include "platform/toolkit/windows.h"

// A key press (Command-period: '.' with the Command modifier).
void PlatformScriptDialogKey(uint8_t character, uint16_t modifiers = 0);
// The characters of the text, one key press each.
void PlatformScriptDialogText(const std::string& text);
// A click on the first control with the command.
void PlatformScriptDialogClick(uint32_t command);
// A click at a content point of the window.
void PlatformScriptDialogClickAt(Point local);
// Calls the procedure with the running window.
void PlatformScriptDialogInspect(std::function<void(WindowRef)> proc);

// Forgets the steps not taken.
void PlatformClearDialogScript();
size_t PlatformDialogScriptLength();

// The modal loop's side: takes the next step for the window; false when
// none is queued.
bool PlatformTakeDialogScriptStep(WindowRef window);
