// The dialog toolkit's windows on the system window: each visible dialog is
// drawn into its own picture (platform/toolkit/window_drawing.h), and every frame
// the system window shows gets the visible dialogs drawn over it just before
// the buffers swap (after the display's colour transfer, so that a faded
// screen never hides a dialog). While a modal loop runs, the game's picture
// is drawn again by the redraw procedure the engine registers (its
// presentation of the last frame); without one the dialogs are shown over
// black.
//
// Global coordinates map onto the system window with the game window's
// content at its top-left corner (the origin of the system window when the
// game window is not shown); a dialog that would stick out of the system
// window is drawn moved inside it, and clicks are found where it is drawn.
#pragma once

#include <cstdint>

#include "platform/toolkit/windows.h"

// There is a display when the GL surface is open, unless a test turned the
// no-display mode on.
bool PlatformDialogsHaveDisplay();
// Test seam: with `on`, dialogs behave as with no display although a GL
// surface is open.
void PlatformSetDialogsHeadless(bool on);
bool PlatformDialogsHeadless();

// Something shown changed: the next presentation draws again.
void PlatformScreenChanged();
// Shows the screen again with every visible dialog, when anything changed
// since the last time (or always when forced). Nothing without a display.
void PlatformPresentWindows(bool force = false);
// The procedure that draws the game's picture again and shows it.
void PlatformSetScreenRedrawProc(void (*redraw)());
// Draws the visible dialogs, back to front, into the picture about to be
// shown; the buffer swap calls it.
void PlatformDrawDialogsGL(int32_t width, int32_t height);

// Where a dialog's content is drawn on the system window (its top-left
// corner), and the dialog under a point of the system window (with the
// point in its content coordinates), or nil.
Point PlatformWindowSurfaceOrigin(WindowRef window);
WindowRef PlatformDialogAtSurfacePoint(Point surface, Point* local);
