// Presenting frames through GL. Every frame ends here: the window's context
// is made current, the GL state the engine relies on is reset, a letterbox
// transform maps the game's pixel coordinates onto the middle of the window
// keeping the aspect ratio (y grows downward), the frame is drawn, and the
// buffers swap. The engine's own drawing step uploads the build pixel map as
// a grid of textures of at most 256 x 256 texels overlapping their
// neighbours by one texel (so that linear filtering shows no seams), draws
// them as quads and covers the picture's edges with black bars; a game may
// draw everything itself through its CustomGLDraw hook instead.
#pragma once

#include <GL/glew.h>

#include <cstdint>

#include "platform/toolkit/drawing.h"
#include "platform/types.h"

constexpr int kWindowTextures = 64;

// Hung on each window that shows GL (its reference constant): the texture
// names of the tiles, made once per window.
struct GLDrawVars {
    WindowRef window;
    GLuint* textureNames;
    // Where the game's picture shows in the window, in window pixels (top
    // left origin), as the last OpenGLBeginDraw placed it.
    Rect pictureRect;
};

// The record of the window last prepared; OpenGLEndDraw swaps its buffers.
extern GLDrawVars* glDrawVars;
// Buffer swaps wait for the vertical blank.
extern uint8_t vblSYNC;

// Gives the window its GLDrawVars when it has none, then updates the
// context and the viewport to the window's size. False when the window has
// no context or the texture names cannot be made.
uint8_t JX_BuildGLForWindow(WindowRef window);
void JX_DisposeGLForWindow(WindowRef window);

// False when the renderer is a Rage 128, which is too slow for the game.
uint8_t FastOpenGLRenderer();

void EnableVBLSync();
void DisableVBLSync();
uint8_t VBLSyncEnabled();

// Prepares a frame in the window (nil: the game window) for a game area
// (nil: mainRECT). Nothing for a window without GL.
void OpenGLBeginDraw(WindowRef window = nullptr, const Rect* gameRect = nullptr);
void OpenGLEndDraw();

// The flush-to-screen hook: presents the build pixel map (or the game's
// custom world) in the window (nil: the game window).
void FlushToScreen_Displays(WindowRef window);
// The engine's drawing step: the tiled upload and the black bars.
void CopyGWorldToWindowGL(GWorldPtr source, WindowRef window);
// glTexSubImage2D clipped to the bound texture's size.
void ClippedTexSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height,
                          GLenum format, GLenum type, const void* pixels);
