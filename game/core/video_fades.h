// The display fades around the game window's making and disposal: the
// screen fades out before the window is built and back in after it is
// disposed. An 8-bit display fades its colour table through a dim gray copy
// of itself; deeper displays fade their gamma, which here is the display's
// virtual gamma that the GL presentation applies to every frame.
#pragma once

#include "platform/toolkit/pixmap.h"

// The display's colour table saved at start-up, every entry turned gray at
// half its brightness; nil until a fade made it.
extern CTabHandle grayClut;

// Hides the cursor, then fades to black: at 8 bits through grayClut, at
// other depths through the gamma, 50 steps a stage.
void VideoFadeOut();
// Nothing without a colour table saved at start-up. Otherwise from black
// back to the display's own: at 8 bits through grayClut to the saved colour
// table, at other depths by gamma to the saved gamma table, 50 steps a stage.
void VideoFadeIn();
// The display's gamma back to the table saved at start-up, at once.
void RestoreGamma();
