// The fixed rectangles and regions of the game view, set once at start-up.
#pragma once

#include "platform/toolkit/regions.h"
#include "platform/types.h"

extern Rect viewRECT;       // (0, 0, 440, 640): the game view above the status bar
extern RgnHandle viewRGN;   // the same as a region
extern Rect viewWaterRECT;  // the view widened on the right by both ocean ripple pads
extern RgnHandle viewWaterRGN;
extern Rect barrierPICT;  // the moving barrier's picture
extern Rect bossRECT;     // the bosses' pictures

// Sets the rectangles and regions above, then lays out the status bar below
// the view.
void SetRectsRgns();
