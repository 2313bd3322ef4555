// SDL's video subsystem, which carries both the window and the events.
// Whoever needs it first starts it; it stays up for the rest of the process,
// also while no window is open, so that closing the window never takes the
// events down with it.
#pragma once

#include <cstdint>

// Starts the video subsystem when it is not running, with the event
// settings the program relies on (typed characters, key repeat, the
// termination signals' handlers in place of SDL's). False when SDL cannot start.
bool PlatformStartVideo();

// True while the video subsystem runs.
bool PlatformVideoRunning();

// A number that changes every time the subsystem starts: what SDL made in
// one session (its cursors among them) is freed when the session stops.
uint32_t PlatformVideoSession();

// Stops the subsystem; the next PlatformStartVideo starts it anew, on the
// driver SDL_VIDEODRIVER names then. Waiting events are lost.
void PlatformStopVideo();

// Stops and restarts the subsystem, which is the only way SDL 1.2 closes its
// window. Waiting events are lost; the settings above are applied again.
void PlatformRestartVideo();
