#include "game/objects/view_scan.h"

#include <algorithm>

#include "engine/sprites/level_view.h"
#include "game/core/globals.h"

using namespace view_pieces;

namespace {
constexpr int16_t kCell = 32;

// Cells under the span from `start` to `end`: one more when start is not on
// a cell boundary.
int32_t CellsOver(int16_t start, int16_t end) { return (end - start) / kCell + (start % kCell != 0 ? 1 : 0); }

// The layer's cells; nil for a layer the level does not have.
const uint16_t* Layer(int8_t layer) {
    return layer < mainLEVEL.numLayers ? mainLEVEL.piece[uint32_t(layer)].Data() : nullptr;
}
}  // namespace

ViewScan::ViewScan(uint8_t includeView) : activatesInView(includeView != 0) {
    const Rect area = mainLEVEL.actionRect;
    firstColumn = area.left / kCell;
    endColumn = firstColumn + CellsOver(area.left, area.right);
    const int32_t firstRow = area.top / kCell;
    endRow = firstRow + CellsOver(area.top, area.bottom);
    column = firstColumn;
    row = firstRow;
    Refresh();
}

void ViewScan::Refresh() {
    sizeX = mainLEVEL.sizeX;
    numCells = mainLEVEL.numCells;
    pieceWidth = mainLEVEL.pieceWidth;
    pieceHeight = mainLEVEL.pieceHeight;
    view = mainLEVEL.viewRect;
    gates = Layer(kGateLayer);
    water = Layer(kWaterLayer);
    markers = Layer(kMarkerLayer);
    pictures = Layer(kPictureLayer);
    hasWater = levelEXTRA.hasWater != 0;
    hasRoots = levelEXTRA.hasRoots != 0;
    if (view.left != viewLeftSeen || view.right != viewRightSeen || pieceWidth != pieceWidthSeen ||
        sizeX != sizeXSeen)
        FindViewColumns();
    walkable = viewColumnsRun && gates && markers && pictures && (water || !hasWater);
    cellsInLayers = numCells;
    for (const int8_t layer : {kGateLayer, kWaterLayer, kMarkerLayer, kPictureLayer})
        if (layer < mainLEVEL.numLayers)
            cellsInLayers = std::min(cellsInLayers, int32_t(mainLEVEL.piece[uint32_t(layer)].Size()));
}

void ViewScan::FindViewColumns() {
    viewLeftSeen = view.left;
    viewRightSeen = view.right;
    pieceWidthSeen = pieceWidth;
    sizeXSeen = sizeX;
    viewFirst = viewEnd = 0;
    viewColumnsRun = true;
    const int32_t start = std::max(firstColumn, 0), end = std::min(endColumn, sizeX);
    for (int32_t c = start; c < end; c++) {
        if (!ColumnInView(c)) continue;
        if (viewEnd == 0) {
            viewFirst = c;
        } else if (viewEnd != c) {
            viewColumnsRun = false;  // a gap: the columns in view are not one run
            return;
        }
        viewEnd = c + 1;
    }
}

Rect ViewScan::CellRect() const {
    // As GetPieceRect gives it, from the column and row the scan knows
    // instead of two divisions of the index; a cell off the grid goes by
    // the index.
    if (!OnGrid(column, row)) return mainLEVEL.GetPieceRect(Index());
    const auto left = int16_t(column * pieceWidth);
    const auto top = int16_t(row * pieceHeight);
    return Rect{top, left, int16_t(top + pieceHeight), int16_t(left + pieceWidth)};
}

// RectsOverlap of the cell's rectangle and the view, taken a row and a
// column at a time on the grid.
bool ViewScan::RowInView(int32_t r) const {
    const auto top = int16_t(r * pieceHeight);
    return SpansOverlap(top, int16_t(top + pieceHeight), view.top, view.bottom);
}
bool ViewScan::ColumnInView(int32_t c) const {
    const auto left = int16_t(c * pieceWidth);
    return SpansOverlap(left, int16_t(left + pieceWidth), view.left, view.right);
}
bool ViewScan::InView(int32_t c, int32_t r, bool rowInView) const {
    if (!OnGrid(c, r)) return RectsOverlap(mainLEVEL.GetPieceRect(c + r * sizeX), view);
    return rowInView && ColumnInView(c);
}

uint16_t ViewScan::Piece(const uint16_t* layer, int32_t index) const {
    return layer && index >= 0 && index < numCells ? layer[index] : 0xFFFF;
}

bool ViewScan::Acts(int32_t index, bool inView, bool activates) const {
    if (IsGate(Piece(gates, index))) return true;
    if (hasWater && inView && IsGlint(Piece(water, index))) return true;
    if (activates || hasRoots) {
        const uint16_t marker = Piece(markers, index);
        if (activates && marker != 0) return true;
        if (hasRoots && IsRoots(marker)) return true;
    }
    return activates && IsLitPicture(Piece(pictures, index));
}

template <bool kActivates>
bool ViewScan::CellActs(int32_t i, bool waterHere) const {
    bool acts = IsGate(gates[i]);
    if (waterHere) acts |= IsGlint(water[i]);
    if constexpr (kActivates)
        acts |= (markers[i] != 0) | IsLitPicture(pictures[i]);
    else if (hasRoots)
        acts |= IsRoots(markers[i]);
    return acts;
}

template <bool kActivates>
bool ViewScan::AnyActs(int32_t i, int32_t count, bool waterHere) const {
    // A layer at a time over a block of fixed length, each test joined
    // without branches, the cells past `count` read but left out: loops the
    // compiler does many cells at once in.
    uint16_t acts[kBlock];
    for (int32_t k = 0; k < kBlock; k++) acts[k] = IsGate(gates[i + k]);
    if (waterHere)
        for (int32_t k = 0; k < kBlock; k++) acts[k] |= IsGlint(water[i + k]);
    if constexpr (kActivates) {
        for (int32_t k = 0; k < kBlock; k++) acts[k] |= (markers[i + k] != 0) | IsLitPicture(pictures[i + k]);
    } else if (hasRoots) {
        for (int32_t k = 0; k < kBlock; k++) acts[k] |= IsRoots(markers[i + k]);
    }
    uint16_t any = 0;
    for (int32_t k = 0; k < kBlock; k++) any |= acts[k] & uint16_t(k < count);
    return any != 0;
}

template <bool kActivates>
int32_t ViewScan::FirstActing(int32_t from, int32_t to, bool waterHere) const {
    for (int32_t i = from; i < to; i += kBlock) {
        const int32_t count = std::min(kBlock, to - i);
        if (count >= kBlock / 2 && i + kBlock <= cellsInLayers && !AnyActs<kActivates>(i, count, waterHere))
            continue;
        for (int32_t k = i; k < i + count; k++)
            if (CellActs<kActivates>(k, waterHere)) return k;
    }
    return to;
}

int32_t ViewScan::NextInRow(int32_t r, int32_t c) const {
    const bool rowInView = RowInView(r);
    const bool rowWalkable = walkable && r >= 0 && int64_t(r + 1) * sizeX <= numCells;
    const int32_t rowStart = r * sizeX;
    while (c < endColumn) {
        if (!rowWalkable || c < 0 || c >= sizeX) {
            const bool inView = InView(c, r, rowInView);
            if (Acts(c + rowStart, inView, activatesInView || !inView)) return c;
            c++;
            continue;
        }
        // The run of columns up to the next edge of the view, or the grid's.
        const int32_t gridEnd = std::min(endColumn, sizeX);
        bool inView = false;
        int32_t runEnd = gridEnd;
        if (rowInView && c < viewFirst) {
            runEnd = std::min(gridEnd, viewFirst);
        } else if (rowInView && c < viewEnd) {
            inView = true;
            runEnd = std::min(gridEnd, viewEnd);
        }
        const int32_t from = rowStart + c, to = rowStart + runEnd;
        const bool waterHere = hasWater && inView;
        const int32_t acting = activatesInView || !inView ? FirstActing<true>(from, to, waterHere)
                                                          : FirstActing<false>(from, to, waterHere);
        if (acting < to) return acting - rowStart;
        c = runEnd;
    }
    return endColumn;
}

bool ViewScan::Next() {
    if (found) column++;
    for (; row < endRow; row++, column = firstColumn) {
        column = NextInRow(row, column);
        if (column < endColumn) return found = true;
    }
    return found = false;
}
