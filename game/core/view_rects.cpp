/*
 * Fills the shared view rectangles and makes each region from its rectangle, so a rectangle must
 * be set before its region is made.
 */
#include "game/core/view_rects.h"

#include "game/core/work_pixmaps.h"
#include "game/screens/status_bar.h"
#include "platform/toolkit/rects.h"

Rect viewRECT;
RgnHandle viewRGN;
Rect viewWaterRECT;
RgnHandle viewWaterRGN;
Rect barrierPICT;
Rect bossRECT;

namespace {
// A region of the rectangle; a second set-up replaces the first one's.
void SetRectRegion(RgnHandle* region, const Rect& rect) {
    if (*region) DisposeRgn(*region);
    *region = NewRectRgn(rect);
}
}  // namespace

void SetRectsRgns() {
    SetRect(&viewRECT, 0, 0, 640, 440);
    SetRectRegion(&viewRGN, viewRECT);
    // Two pads of 20 make the width 640 + 40 = 680.
    SetRect(&viewWaterRECT, 0, 0, 640 + 2 * oceanRipplePad, 440);
    SetRectRegion(&viewWaterRGN, viewWaterRECT);
    SetRect(&barrierPICT, 632, 0, 640, 80);
    SetRect(&bossRECT, 0, 0, 320, 240);
    SetupStatusBar();
}
