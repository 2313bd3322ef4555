// The system around the program: the main screen, the cursor, the window's
// content size and the system's version.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Test seam: makes SDL use its dummy video driver (no display needed). Call
// before anything starts SDL.
void PlatformUseDummyVideo();

// The main screen in global coordinates (the desktop; 640 x 480 when SDL
// cannot tell).
Rect PlatformMainScreenBounds();

// Test seam: the main screen's bounds from now on (nil: the desktop's again).
void PlatformSetMainScreenBounds(const Rect* bounds);

// The size of the window's content, (0, 0) when there is no window.
Point PlatformWindowContentSize();

// The standard arrow cursor, and showing or hiding the cursor.
void PlatformSetArrowCursor();
void PlatformShowCursor(bool visible);

// Asks for the pointer to be kept inside the window (or set free). The
// pointer is held only while the window has the input focus: losing it sets
// the pointer free, regaining it confines it again. While held, the pointer
// still reports where it is, so that absolute pointers steer; a mouse
// reports its movement without bound, for the pointer is put back in the
// middle of the window whenever it reaches the window's edge.
void PlatformConfinePointer(bool confine);
// Applies the wish above to the current focus (the event layer calls it as
// the focus changes).
void PlatformApplyPointerConfinement();
bool PlatformPointerGrabbed();
// SDL lets go of the pointer by itself as it reads some of the window
// system's events (the pointer coming back into the window, as when a window
// above it closes or another program's hold ends), and nothing tells of it:
// while the hold is wanted, this takes it again, at most once a tick. The
// event layer calls it after SDL has read the events.
void PlatformKeepPointerHeld();
// The event layer tells each position the window system reports, and the
// held pointer goes back to the middle once it reaches the edge.
void PlatformRecentreHeldPointerAtEdge(Point where);

// The system version in the binary-coded form of the version query the
// engine's code paths test: 0x1040 means 10.4.0. This system offers all the
// facilities those paths need, so it answers as the newest of them.
uint16_t PlatformSystemVersion();
