// The game window's globals. The window itself (its creation, sizes and
// full screen) belongs to the game-window module; until it opens one there
// is no window.
#pragma once

#include "platform/types.h"

// The one window, nil when there is none.
extern WindowRef mainWIND;
// The game area and the build pixel map's bounds: (0, 0, 480, 640).
extern Rect mainRECT;
