// The geometry of a sprite blit: how mirror flags and quarter turns become a
// walk through the source (the pixel read first, the source direction of one
// destination column and of one destination row), and how the source and
// mask rectangles are trimmed to the part that lands in the visible
// destination rectangle. Every sprite dispatcher (plain, colour-effect and
// effect-table) reduces its blit to these numbers before calling a core.
//
// Rectangles here are local to their pixel map (bounds' top-left at 0, 0).
#pragma once

#include <cstdint>

#include "platform/types.h"

// startCorner: the source pixel read first.
enum : int32_t {
    kCornerTopLeft = 0,      // (top, left)
    kCornerBottomLeft = 1,   // (bottom - 1, left)
    kCornerBottomRight = 2,  // (bottom - 1, right - 1)
    kCornerTopRight = 3,     // (top, right - 1)
};

// colStepCode (and rowUndoCode): the source direction of one destination
// column, "right" turned counterclockwise by the code's quarter turns.
enum : int32_t {
    kColumnRight = 0,  // +1
    kColumnUp = 1,     // - one row
    kColumnLeft = 2,   // -1
    kColumnDown = 3,   // + one row
};

// rowDirection: the source direction of one destination row, "down" turned
// counterclockwise by the code's quarter turns.
enum : int32_t {
    kLineDown = 0,
    kLineRight = 1,
    kLineUp = 2,
    kLineLeft = 3,
};

// Orients and trims a blit. `src` (the source rectangle) and `mask` (or nil)
// are trimmed in place to the part that lands in `visible`, the destination
// rectangle `dst` intersected with the clip (never empty). The source is
// trimmed proportionally when the blit is scaled; the mask always by the
// destination amounts, since it is walked one mask pixel per destination
// pixel. Outputs: startCorner, colStepCode, rowUndoCode (= colStepCode),
// rowDirection (0 down, 1 right, 2 up, 3 left) and whether the source extent
// across (minifyH) and along (minifyV) the destination exceeds it.
void CalcRectStart(Rect* src, const Rect* dst, const Rect* visible, Rect* mask, uint8_t flipH, uint8_t flipV,
                   int8_t quarterTurns, int32_t* startCorner, int32_t* colStepCode, int32_t* rowUndoCode,
                   int32_t* rowDirection, uint8_t* minifyH, uint8_t* minifyV);

// The walk in pixel offsets, for a map whose rows are `rowPixels` long
// (the alpha walk of the colour-effect blits uses them with its own rows).

// Offset from the map's first pixel of the pixel read first in `area`.
int32_t WalkStartOffset(int32_t startCorner, const Rect& area, int32_t rowPixels);
// Source step per destination column: +1, -rowPixels, -1 or +rowPixels.
int32_t WalkColumnStep(int32_t colStepCode, int32_t rowPixels);
// One source line in rowDirection: +rowPixels, +1, -rowPixels or -1 (0 for
// any other code).
int32_t WalkLineStep(int32_t rowDirection, int32_t rowPixels);
// Source step after each destination row of an unscaled walk: undoes one
// row of column steps across `area` and moves one source line.
int32_t WalkRowStep(int32_t rowUndoCode, int32_t rowDirection, const Rect& area, int32_t rowPixels);
