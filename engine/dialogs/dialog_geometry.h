// The standard geometry of the engine's dialogs, and where a new dialog
// goes on the screen.
//
// Rectangles are in the dialog's content coordinates for a content w pixels
// wide and h high: a standard button is 70 x 20, 20 pixels from the right
// and bottom edges, each further one 82 pixels to the left; the icon is
// 32 x 32 at the top left; the message sits right of the icon and the
// detail line below it.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Push button n (0 = rightmost).
Rect ButtonPosition_Dlog(int16_t w, int16_t h, int16_t n);
Rect IconPosition(int16_t w, int16_t h);
Rect TextPosition(int16_t w, int16_t h);
Rect InfoPosition(int16_t w, int16_t h);
// Button n of width bw with margin m.
Rect ButtonPosition_Wind(int16_t w, int16_t h, int16_t n, int16_t bw, int16_t m);
Rect FoldDownPosition(int16_t w, int16_t h);

// Where a new dialog of that size goes, in global coordinates: a third
// higher than centred over the visible game window, else over the main
// screen below its menu bar. Every caller passes bias 0.
Rect DlogPosition(int16_t width, int16_t height, int16_t bias);
// Moves the dialog over the parent's content as DlogPosition would place it
// over the game window (not bringing it to the front).
void CenterDialogInWindow(WindowRef dialog, WindowRef parent);
