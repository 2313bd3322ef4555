// The game window's handle and the build pixel map in which every frame is
// composed for it. Drawing code at every level reads these; the game window
// (engine/display/game_window.h) sets them up.
#pragma once

#include <cstdint>

#include "platform/toolkit/drawing.h"
#include "platform/types.h"

// The one window, nil when there is none.
extern WindowRef mainWIND;
// The game area and the build pixel map's bounds: (0, 0, 480, 640).
extern Rect mainRECT;
// The build pixel map in which each frame is composed, and its world; nil
// until the game window makes them. Its pixels and their row bytes.
extern PixMapHandle buildPMAP;
extern GWorldPtr buildWORLD;
extern void* buildBASE;
extern int32_t buildROWB;
// Scratch width and height: routines that size a rectangle leave the width
// and height they used here; nothing relies on them across calls.
extern int16_t rectW, rectH;
// Left and top of the windowed content on the main screen.
extern int16_t offsH, offsV;
