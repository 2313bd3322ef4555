// The window's OpenGL context: one SDL window opened with an OpenGL surface
// of a given size, the GL extension entry points looked up once the context
// exists, buffer swaps, and closing. The game window builds on it; tests open
// a small one to draw into.
#pragma once

#include <cstdint>

// Opens the window with a double-buffered OpenGL context of width x height
// pixels (or resizes the one already open) and makes the extension entry
// points available. False when no window or context could be made; nothing
// stays open then.
bool OpenGLContext(int16_t width, int16_t height);

// True while a context is open.
bool GLContextOpen();

// Shows what was drawn into the back buffer.
void SwapGLBuffers();

// Closes the window and its context; nothing happens when none is open.
void CloseGLContext();
