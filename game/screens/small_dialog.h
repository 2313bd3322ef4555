// What the small overlay dialogs on the "Interface/Alert-Small" frame share
// (the colour chooser and the video modes overlay): the frame and its drop
// shadow (drawn by DrawShadowedFrame), the "Set" and "Cancel" buttons along
// its bottom, and the input forgotten as one closes.
#pragma once

#include <cstdint>

#include "engine/gui/button_gl.h"
#include "game/core/globals.h"

// Loads "Interface/Alert-Small" and its shadow; the frame at their size in
// the view, centred at (h, v).
Rect LoadSmallFrame(ShadowImage* frame, int16_t h, int16_t v);
// "Set" 72 wide with its right edge 12 inside the frame and its centre
// `aboveBottom` + half its height above the frame's bottom (its top at
// bottom - height / 2 - aboveBottom); "Cancel" the same, 82 further left.
// Both shown, titles rendered.
void LayOutSetAndCancel(ButtonGL buttons[2], const Rect& frame, int16_t aboveBottom);
// After a dialog closed: the events back to the game when the cursor is
// hidden, the pending mouse and key events and every key state dropped,
// and the frame pacing restarted.
void ForgetInputAfterClose();
