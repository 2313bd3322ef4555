// The end of a recording: the player names the replay and saves it, goes
// on recording, or discards it; and the same offer before a fatal error
// ends the program.
#pragma once

#include <cstdint>

// The application's save-replay hook. Nothing unless a recording is under
// way (false). Otherwise "Save replay as:" with the replay's name, until an
// answer finishes it: "Save" gives the recording's file the edited name (a
// name another replay holds shows "A replay named "..." already exists.
// Please choose a different name." and asks again) and stops the recorder;
// "Cancel" (not offered after the game is over or at the ending) clears
// gameQUIT and recording goes on; "Discard" stops the recorder and deletes
// the file. Every key is then released; true.
uint8_t SaveReplay();

// The application's error-trap hook: the save-replay hook, so that a
// recording can be saved before a fatal error ends the program.
void ErrorTrap();
