// The game's per-event hook: what the game does with the events the
// engine's event handling passes on (quit requests, the engine preferences
// dialog, a switch to or from full screen, and the pause input).
#pragma once

#include <cstdint>

// Nonzero while a switch reveals a jump puzzle; 255 marks the reveal's end.
extern uint8_t jumpPuzzleREVEAL;

// Called by the engine's event handling for OS events, window updates,
// menus, clicks and the frame's event pass. Outside the game or while paused
// the event goes to the current screen first; the close box asks to quit;
// a quit request quits the application; during the game the pause input (or
// Command-P) pauses or resumes once per press, except in story mode and
// while a jump puzzle is revealed.
void CustomEvents();
