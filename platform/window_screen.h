// The dialog toolkit's windows on the system window: each visible dialog is
// drawn into its own picture (platform/window_drawing.h) and shown through
// GL over a backdrop, the picture that was on screen when the first dialog
// appeared (the game window's last frame). When the last dialog goes, the
// backdrop is shown again and forgotten.
//
// Global coordinates map onto the system window with the game window's
// content at its top-left corner (the origin of the system window when the
// game window is not shown); a dialog that would stick out of the system
// window is drawn moved inside it, and clicks are found where it is drawn.
#pragma once

#include "platform/windows.h"

// There is a display when the GL surface is open, unless a test turned the
// no-display mode on.
bool PlatformDialogsHaveDisplay();
// Test seam: with `on`, dialogs behave as with no display although a GL
// surface is open.
void PlatformSetDialogsHeadless(bool on);

// Something shown changed: the next presentation draws again.
void PlatformScreenChanged();
// Draws the backdrop and every visible dialog, back to front, and shows
// them, when anything changed since the last time (or always when forced).
// Nothing without a display.
void PlatformPresentWindows(bool force = false);

// Where a dialog's content is drawn on the system window (its top-left
// corner), and the dialog under a point of the system window (with the
// point in its content coordinates), or nil.
Point PlatformWindowSurfaceOrigin(WindowRef window);
WindowRef PlatformDialogAtSurfacePoint(Point surface, Point* local);
