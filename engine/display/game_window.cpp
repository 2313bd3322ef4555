#include "engine/display/game_window.h"

WindowRef mainWIND = nullptr;
Rect mainRECT = {0, 0, 480, 640};
PixMapHandle buildPMAP = nullptr;
GWorldPtr buildWORLD = nullptr;
int16_t rectW = 0, rectH = 0;
