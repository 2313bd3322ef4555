// The application-modal loop of the dialog toolkit: while a window runs
// modally, the program takes only that window's input, and the event-loop
// timers keep firing. A handler of the window ends the loop.
//
// Where the input comes from: first the scripted steps a test queued
// (platform/toolkit/dialog_script.h), taken only while the window can be
// seen or a test keeps dialogs headless (PlatformSetDialogsHeadless); then,
// with a display, the platform's events (keys to the window, clicks where
// the window is drawn); with no display, the window's texts go to standard
// error and its default answer is taken (Return, and Escape when Return does
// not end it).
#pragma once

#include "platform/types.h"
#include "platform/toolkit/windows.h"

// Results of the loop besides noErr.
enum : OSStatus { kModalNoAnswerErr = -5550 };

// Runs until PlatformQuitModalLoop(window); kModalNoAnswerErr when nothing
// could end it (no display, no script, and neither key ended it) or the
// window went away meanwhile.
OSStatus PlatformRunModalLoop(WindowRef window);
void PlatformQuitModalLoop(WindowRef window);
// The number of modal loops running (they nest).
int PlatformModalDepth();

// Writes the window's title, static texts and button titles to standard
// error (once per window; a window whose texts its maker already wrote
// is skipped).
void PlatformEchoWindowTexts(WindowRef window);
