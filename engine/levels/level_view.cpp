// The view over a level: where it is drawn (destRect) and everything sized
// from that, the view position clamped to the level with the action
// rectangles around it, and cropping a level to a rectangle of cells.
#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/errors.h"
#include "engine/levels/level.h"
#include "engine/math/quick_rect.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/text/string_classes.h"

// Shared by every level, not kept per level: SetXY of whichever level stores its previous view
// position here.
int16_t levelOldX = 0;
int16_t levelOldY = 0;

namespace {
// How far the outer action rectangle reaches beyond the action rectangle.
constexpr int16_t kOuterActionMargin = 32;

// Cells across a span, with the one a scrolled view shows in part.
int16_t CacheCells(int16_t span, uint16_t pieceSize) {
    // Widened to 32 bits so that adding a piece cannot overflow. With 32-pixel pieces a span of
    // 640 gives 21 cells and a span of 650 gives 22. pieceSize must not be 0.
    int32_t size = span;
    if (size % pieceSize != 0) size += pieceSize;
    return int16_t(size / pieceSize + 1);
}

// The view position kept inside a level of that many pixels.
int16_t ClampView(int16_t position, int32_t levelSize, int16_t viewSize) {
    // The upper limit comes last, so the result lies inside the level only when levelSize is at
    // least viewSize.
    if (position < 0) position = 0;
    if (position > levelSize - viewSize) position = int16_t(levelSize - viewSize);
    return position;
}
}  // namespace

// Sizes the drawing cache to the rectangle; an inverted rectangle collapses to an empty one. Only
// viewH and viewV are clamped again here: viewRect and the action rectangles keep their values
// until the next SetXY.
void Level::SetDestRect(const Rect* r) {
    destRect = *r;
    if (destRect.right < destRect.left) destRect.right = destRect.left;
    if (destRect.bottom < destRect.top) destRect.bottom = destRect.top;
    const auto width = int16_t(destRect.right - destRect.left);
    const auto height = int16_t(destRect.bottom - destRect.top);
    viewH = ClampView(viewH, int32_t(sizeX) * pieceWidth, width);
    viewV = ClampView(viewV, int32_t(sizeY) * pieceHeight, height);

    tempCols = CacheCells(width, pieceWidth);
    tempRows = CacheCells(height, pieceHeight);
    // One slot per cache cell; the four arrays below share the index column + row x tempCols.
    const uint32_t slots = uint32_t(tempCols) * uint32_t(tempRows);
    visLayer.ManualInit(slots);
    visLayer.SetName("visLayer");
    tempRect.ManualInit(slots);
    tempRect.SetName("tempRect");
    tempSourceX.ManualInit(slots);
    tempSourceX.SetName("tempSourceX");
    tempSourceY.ManualInit(slots);
    tempSourceY.SetName("tempSourceY");
    for (int16_t row = 0; row < tempRows; row++) {
        for (int16_t column = 0; column < tempCols; column++) {
            const uint32_t slot = uint32_t(column + row * tempCols);
            // In the cache's own coordinates, not the level's: with 32-pixel pieces, column 2 of
            // row 1 has top 32, left 64, bottom 64, right 96.
            tempRect[slot] = Rect{int16_t(row * pieceHeight), int16_t(column * pieceWidth),
                                  int16_t((row + 1) * pieceHeight), int16_t((column + 1) * pieceWidth)};
            tempSourceX[slot] = -1;
            tempSourceY[slot] = -1;
        }
    }

    // The cache's size follows tempCols and tempRows, so an owned one is destroyed and made anew
    // on each call.
    if (ownsTempPmap) DestroyPixMap(&tempPmap);
    PixMapHandle cache = nullptr;
    CreatePixMap(APPL.buildDepth, &cache,
                 QuickRect(0, 0, int16_t(pieceWidth * tempCols), int16_t(pieceHeight * tempRows)), 1, 1, 1);
    SetCachedMap(cache, &tempPmap, &tempBase, &tempRow);
    if (tempPmap) SetClutUpdate(tempPmap, 1);
    ownsTempPmap = 1;
    // The scratch map holds a single piece whatever destRect is, so one already owned is kept.
    if (!ownsScratchPmap) {
        PixMapHandle scratch = nullptr;
        CreatePixMap2(APPL.buildDepth, &scratch, QuickRect(0, 0, int16_t(pieceWidth), int16_t(pieceHeight)),
                      1, 1, 1);
        SetCachedMap(scratch, &scratchPmap, &scratchBase, &scratchRow);
    }
    // A level without its cache or scratch pixel map cannot be drawn.
    if (!tempPmap || !scratchPmap) {
        ErrorDialog("Couldn't make the level's drawing pixel maps.", "Level::SetDestRect()", 0, 1);
        return;
    }
    SetPixMapName(tempPmap, JoinPStrs2(levelName, PStr(": tempPmap")));
    SetPixMapName(scratchPmap, JoinPStrs2(levelName, PStr("scratchPmap")));
    ownsScratchPmap = 1;
}

// The margins take effect at the next SetXY, which is where actionRect is worked out.
void Level::SetActionHV(int16_t h, int16_t v) {
    actionH = h;
    actionV = v;
}

// Moves the view and derives the rectangles that depend on it, so destRect, levelRect and the
// action margins must be set before. The old position is saved first, even when the call then ends
// in the error below.
void Level::SetXY(int16_t h, int16_t v) {
    levelOldX = viewH;
    levelOldY = viewV;
    const auto width = int16_t(destRect.right - destRect.left);
    const auto height = int16_t(destRect.bottom - destRect.top);
    viewH = h;
    viewV = v;
    const int32_t levelWidth = int32_t(sizeX) * pieceWidth;
    const int32_t levelHeight = int32_t(sizeY) * pieceHeight;
    if (levelWidth < width || levelHeight < height) {
        ErrorDialog("Level::SetLocHV():  The viewing area is larger than the actual level dimensions.", "", 0,
                    1);
        return;
    }
    // In a level 3200 pixels wide with a view of 640, asking for 3000 gives 2560, the last
    // position that still fills the view.
    viewH = ClampView(viewH, levelWidth, width);
    viewV = ClampView(viewV, levelHeight, height);

    viewRect = Rect{viewV, viewH, int16_t(viewV + height), int16_t(viewH + width)};
    actionRect = Rect{int16_t(viewRect.top - actionV), int16_t(viewRect.left - actionH),
                      int16_t(viewRect.bottom + actionV), int16_t(viewRect.right + actionH)};
    // The margins stop at the level's edge: with a view from 2560 to 3200 and actionH 100, left
    // becomes 2460 while right stays 3200 instead of 3300.
    actionRect.left = std::max(actionRect.left, levelRect.left);
    actionRect.right = std::min(actionRect.right, levelRect.right);
    actionRect.top = std::max(actionRect.top, levelRect.top);
    actionRect.bottom = std::min(actionRect.bottom, levelRect.bottom);
    // Built from the clipped rectangle but not clipped itself, so at an edge of the level it
    // reaches 32 pixels outside, down to -32 at the left.
    outerActionRect =
        Rect{int16_t(actionRect.top - kOuterActionMargin), int16_t(actionRect.left - kOuterActionMargin),
             int16_t(actionRect.bottom + kOuterActionMargin), int16_t(actionRect.right + kOuterActionMargin)};
}

void Level::GetXY(int16_t* h, int16_t* v) const {
    *h = viewH;
    *v = viewV;
}

void Level::GetOldXY(int16_t* h, int16_t* v) const {
    *h = levelOldX;
    *v = levelOldY;
}

// Sizes in cells, not pixels; either pointer may be null.
void Level::GetLevelCorners(int16_t* columns, int16_t* rows) const {
    if (columns) *columns = sizeX;
    if (rows) *rows = sizeY;
}

// The corners are cells of the present level, right and bottom exclusive, and may lie outside it.
// Cell (left, top) becomes (0, 0): with left -2, old column 0 moves to column 2 and the two new
// columns before it hold 0.
void Level::SetLevelCorners(int16_t left, int16_t top, int16_t right, int16_t bottom) {
    int16_t newWidth = int16_t(right - left);
    // An inverted span becomes empty, and its corners are zeroed too so that the copy loops below
    // find no overlap.
    if (newWidth < 0) newWidth = left = right = 0;
    int16_t newHeight = int16_t(bottom - top);
    if (newHeight < 0) newHeight = top = bottom = 0;
    const uint32_t newCells = uint32_t(newWidth) * uint32_t(newHeight);
    // One array serves all layers, since each layer overwrites exactly the same overlap cells.
    Array<uint16_t> work(newCells, "newPiece");

    const int16_t firstColumn = std::max<int16_t>(left, 0), endColumn = std::min(right, sizeX);
    const int16_t firstRow = std::max<int16_t>(top, 0), endRow = std::min(bottom, sizeY);
    // The cells outside the overlap stay 0 in the work array for every layer.
    for (int16_t layer = 0; layer < numLayers; layer++) {
        // The lookup takes cells of the old level, so sizeX and sizeY change only after the last
        // layer is copied.
        for (int16_t column = firstColumn; column < endColumn; column++)
            for (int16_t row = firstRow; row < endRow; row++)
                work[uint32_t((row - top) * newWidth + (column - left))] = *(*this)(column, row, layer);
        Array<uint16_t>& cells = piece[uint32_t(layer)];
        cells.ManualInit(newCells);
        cells.SetName("BookPage( piece, countC )");
        for (uint32_t i = 0; i < newCells; i++) cells[i] = work[i];
    }
    sizeX = newWidth;
    sizeY = newHeight;
    numCells = int32_t(newCells);
    levelRect = Rect{0, 0, int16_t(newHeight * pieceHeight), int16_t(newWidth * pieceWidth)};
    MasksChanged();
}
