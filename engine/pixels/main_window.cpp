/*
 * Storage for the window globals; only mainRECT starts non-empty, 640 wide and 480 high.
 */
#include "engine/pixels/main_window.h"

WindowRef mainWIND = nullptr;
Rect mainRECT = {0, 0, 480, 640};
PixMapHandle buildPMAP = nullptr;
GWorldPtr buildWORLD = nullptr;
void* buildBASE = nullptr;
int32_t buildROWB = 0;
int16_t rectW = 0, rectH = 0;
int16_t offsH = 0, offsV = 0;
