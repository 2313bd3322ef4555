// Buffered worlds: a world that would draw straight into a window's own
// pixels instead of its own. Windows here are drawn through GL and own no
// pixels to wrap, so buffering never applies: a buffered world is an
// ordinary aligned pixel map of the registry, never re-pointed, and the
// calls that would move it between the window and its own pixels answer
// false.
#pragma once

#include <cstdint>

#include "platform/toolkit/drawing.h"

// An erased, aligned world of width x height (its bounds' top-left at 0, 0);
// nil when none could be made.
GWorldPtr CreateBufferedGWorld_Graphics(WindowRef window, int8_t depth, int16_t width, int16_t height);
// True when the world was replaced (never: see above).
uint8_t RealignBufferedGWorld(GWorldPtr* world, WindowRef window);
// True when pixels were copied between the window and the world (never).
uint8_t SaveBufferedGWorld(GWorldPtr world, WindowRef window);
uint8_t RestoreBufferedGWorld(GWorldPtr world, WindowRef window);
// Destroys the world's pixel map and sets the world to nil.
void DestroyBufferedGWorld(GWorldPtr* world);
