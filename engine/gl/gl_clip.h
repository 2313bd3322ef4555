// Clipping GL drawing to a rectangle of the game's coordinates.
#pragma once

#include "platform/types.h"

// Maps the rectangle through the model-view matrix (game coordinates to
// -1..1) and the viewport to window pixels, rounds, sets the scissor box to
// it and enables the scissor test; drawing stays clipped until the next call.
void ClipRectGL(const Rect* rect);
