#include "engine/display/game_window.h"

WindowRef mainWIND = nullptr;
Rect mainRECT = {0, 0, 480, 640};
