// The game window's globals. The window itself (its creation, sizes and
// full screen) belongs to the game-window module; until it opens one there
// is no window.
#pragma once

#include "platform/drawing.h"
#include "platform/types.h"

// The one window, nil when there is none.
extern WindowRef mainWIND;
// The game area and the build pixel map's bounds: (0, 0, 480, 640).
extern Rect mainRECT;
// The build pixel map in which each frame is composed, and its world; nil
// until the game window makes them.
extern PixMapHandle buildPMAP;
extern GWorldPtr buildWORLD;
// Scratch width and height: routines that size a rectangle leave the width
// and height they used here; nothing relies on them across calls.
extern int16_t rectW, rectH;
