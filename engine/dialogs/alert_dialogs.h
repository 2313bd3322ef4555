// The dialogs that show the engine's alerts and errors (the road itself is
// engine/core/errors.h): an alert with its message, detail and one default
// button, an error with its icon, "OK" and a beep, both in the standard
// geometry over the game's window; with no display the dialog answers its
// default button.
#pragma once

#include "engine/core/errors.h"

// Makes the road show its alerts and errors in these dialogs. Start-up calls
// it; before that, and in code that never calls it, messages reach standard
// error only.
void InstallAlertPresenter();

// "OpenAL is required for sound playback."
void OpenALRequiredAlert();
