// The dialogs that show the engine's alerts and errors (the road itself is
// engine/core/errors.h): an alert with its message, detail and one default
// button, an error with its icon, "OK" and a beep, both in the standard
// geometry over the game's window; with no display the dialog answers its
// default button, except an alert raised before the window opens, which
// waits for it (ShowHeldAlerts).
#pragma once

#include "engine/core/errors.h"

// Makes the road show its alerts and errors in these dialogs. Start-up calls
// it; before that, and in code that never calls it, messages reach standard
// error only.
void InstallAlertPresenter();

// An alert raised before the game's window opens (at start-up) would be
// answered unseen: it is held, its texts on standard error already, and
// shown in the window later, before the next alert shown there or by this
// call, which start-up makes once its window is ready. So every alert is
// seen in the order raised, each once. Dialogs a test keeps headless are
// never held.
void ShowHeldAlerts();

// "OpenAL is required for sound playback."
void OpenALRequiredAlert();
