// Pictures that are single rectangles on a sprite sheet rather than frames of
// a layout, and fixed boxes of the screens: set once at start-up with the
// frame registry, read by the drawing code by name and index. Each is
// (top, left, bottom, right) in pixels of the sheet or area named.
#pragma once

#include "platform/types.h"

// The hero's sheet.
extern Rect facePICT;         // the hero's face, 26 x 26
extern Rect headPICT[5];      // heads drawn over the body, by head index
extern Rect headturnPICT[6];  // turning heads: column + 2 x row
extern Rect headlookPICT[3];
extern Rect headrollPICT;
extern Rect headupPICT;
extern Rect starsPICT[3];  // the stars over a dizzy hero
extern Rect eggPICT;       // a thrown rock in the Halloween season
// The chopper's sheet: the propeller, index 4 x column + step.
extern Rect propfastPICT[8];
extern Rect propslowPICT[8];
// The "Other Stuff" sheet.
extern Rect itemPICT[9];   // an item of kind k is picture k - 1
extern Rect skillPICT[4];  // by skill
extern Rect scorePICT;
extern Rect sunmoonPICT;
extern Rect ampmPICT[2];  // 0 before noon, 1 from noon on
extern Rect lifePICT;
extern Rect pausedPICT;
extern Rect doormaskUpPICT;
extern Rect doormaskPICT;
extern Rect hullMaskPICT[2];
// The "Sky Stuff" sheet: the night sky's stars.
extern Rect starPICT[3];
// The main screen's logo: only its size counts.
extern Rect logoPICT;
// The controller-configuration panel: the nine custom keys' boxes and the
// four hero colours' boxes, in the panel's coordinates.
extern Rect configKeyRECT[9];
extern Rect heroColorRECT[4];

// Sets every rectangle above, the fireplace's strips and the status bar's
// regions (in the coordinates of its 640 x 40 strip).
void SetupPictureRects();
