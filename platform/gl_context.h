// The system window: the one window SDL 1.2 gives the program, made
// together with its double-buffered OpenGL context. Every window of
// platform/toolkit/windows.h lives inside it; the game window's content fills it.
// It is either windowed, at a content size and position of its own, or
// covers the main screen: a frameless window of the desktop's size at its
// origin. The display's mode is never switched.
//
// Changing between the two keeps the context, so textures survive. Should a
// driver ever hand out a new context on a change, the window notices (a
// sentinel texture is gone), and the procedures registered below make again
// what they kept in the old one.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/types.h"

// Opens the system window with its context: the content rectangle in global
// coordinates (its corner places a windowed window; one covering the screen
// uses the screen's own rectangle), and a UTF-8 title. The GL extension
// entry points are looked up once the context exists. False when no window
// or context could be made (nothing stays open then) or one is open already.
bool PlatformOpenSystemWindow(const Rect& content, bool coversScreen, const char* title);
// New content bounds, windowed or covering the screen. False when SDL
// refused the change. Without the input focus the window changes through the
// window system alone and stays where it is stacked: the focus stays with
// the window that has it.
bool PlatformSetSystemWindowBounds(const Rect& content, bool coversScreen);
// The content rectangle in global coordinates; empty while none is open.
Rect PlatformSystemWindowBounds();
bool PlatformSystemWindowCoversScreen();
void PlatformSetSystemWindowTitle(const char* title);

// Buffer swaps wait for the vertical blank (1) or not (0).
void PlatformSetSwapInterval(int interval);

// Shows what was drawn into the back buffer, through the display's transfer
// table (platform/display_gamma.h), after the procedure set below has drawn
// over it.
void SwapGLBuffers();

// What is drawn over every frame just before it is shown, after the
// display's transfer (the toolkit's dialogs); given the window's content
// size. Nil for nothing.
using BeforeSwapProc = void (*)(int32_t width, int32_t height);
void PlatformSetBeforeSwapProc(BeforeSwapProc proc);

// A procedure to run after the context was replaced by a new one.
// Registering the same procedure twice keeps one entry.
using GLContextRebuiltProc = void (*)();
void PlatformAddGLContextRebuiltProc(GLContextRebuiltProc proc);
void PlatformRemoveGLContextRebuiltProc(GLContextRebuiltProc proc);
// How many times a context was replaced since the window opened.
uint32_t PlatformGLContextRebuilds();

// The plain form for GL work without a game window: opens the system window
// at width x height at the origin (or resizes the open one). False when no
// window or context could be made.
bool OpenGLContext(int16_t width, int16_t height);

// True while the system window and its context are open.
bool GLContextOpen();

// What keeps the screen from showing an OpenGL window with double buffering
// and at least `bitsPerChannel` bits of red, green and blue, in words: the
// display that cannot be reached, or the screen's name and colour depth and
// the visual it lacks ("the screen :1.0 has 8-bit colour and offers no
// OpenGL visual of 24-bit colour"). Empty when the screen offers one. It
// asks the display itself, with or without the system window open.
std::string PlatformScreenShortfall(int bitsPerChannel);

// Closes the system window and its context (nothing when none is open).
// The events keep running.
void CloseGLContext();

// Test seams. Has SDL make the window anew with a new context, as a driver
// may on a change of bounds.
void PlatformReplaceGLContext();
// Where the system window really lies on the screen, as the window system
// reports it (global coordinates); empty while none is open.
Rect PlatformSystemWindowPlacement();
// Whether the system window asks the window manager for a frame: a window
// covering the screen asks for none. False while none is open.
bool PlatformSystemWindowFramed();
// Keeps a copy of every frame as it is shown (through the display's
// transfer table), read back just before the buffers swap: the window
// system offers no reliable way to read a window's pixels.
void PlatformKeepShownFrames(bool keep);
// The last frame kept: RGB bytes, rows from the top, with its size.
struct ShownFrame {
    int32_t width;
    int32_t height;
    std::vector<uint8_t> rgb;
};
const ShownFrame& PlatformLastShownFrame();
// A procedure run just after every frame is shown, given the number of
// frames shown since it was set (1 for the first). A test drives a loop that
// presents frames of its own (the films, the title) through it: it injects
// its input at frame N and the loop reads it on its next turn. An empty one
// removes it.
using PresentedFrameHook = std::function<void(uint32_t frame)>;
void PlatformSetPresentedFrameHook(PresentedFrameHook hook);
