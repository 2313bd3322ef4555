#include "game/objects/view_activation.h"

#include "engine/app/random.h"
#include "engine/blit/blit_pixel_formats.h"
#include "engine/core/call_trace.h"
#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "game/core/camera.h"
#include "game/core/game_state.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/pools.h"
#include "game/herofile/hero_file.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/dust.h"
#include "game/objects/fire_smoke.h"
#include "game/objects/marker_table.h"
#include "game/objects/moon_gate.h"
#include "game/objects/prop_activation.h"
#include "game/objects/slaves.h"
#include "game/objects/spark.h"
#include "game/objects/swarms.h"
#include "game/enemies/pests/pest_spawners.h"

uint16_t grubDelay;

namespace {
constexpr int16_t kCell = 32;
constexpr int8_t kGateLayer = 3, kPictureLayer = 4, kWaterLayer = 6, kMarkerLayer = 8;
constexpr uint16_t kShutGate = 5852, kOpenGate = 5856;
constexpr uint16_t kFirstGlint = 15932, kLastGlint = 15951;
constexpr uint8_t kWaterWall = 6;
constexpr uint16_t kRoots = 1548;  // drops leaves and grubs; the next piece, leaves only
constexpr uint16_t kHolidayCandle = 8830, kCandle = 1052, kSlaves = 4040, kOrbHolder = 7840;
constexpr int8_t kNoGenerator = -1;

struct Cell {
    int32_t index;
    Rect rect;
    bool inView;
};

bool IsGate(uint16_t piece) { return piece == kShutGate || piece == kOpenGate; }
bool IsGlint(uint16_t piece) { return piece >= kFirstGlint && piece <= kLastGlint; }
bool IsRoots(uint16_t piece) { return piece == kRoots || piece == kRoots + 1; }
bool IsLitPicture(uint16_t piece) {
    return piece == kHolidayCandle || piece == kCandle || piece == kOrbHolder || piece == kOrbHolder + 1 ||
           piece == kSlaves;
}

// The gate opens in the first quarter hour after midnight and shuts outside
// it, unless the hero has once opened it (the shield room's flag, which the
// hero file keeps).
void MoonGates(const Cell& cell) {
    const uint16_t gate = mainLEVEL.GetPiece(kGateLayer, cell.index);
    const bool midnight = gameTIME.hour == 0 && gameTIME.minute <= 14;
    if (gate == kShutGate && midnight) OpenMoonGate(cell.index);
    if (gate == kOpenGate && !midnight && !heroFILE.vtShieldOpen) CloseMoonGate(cell.index);
}

// One motionless spark on each water cell in view, every call.
void WaterGlint(const Cell& cell) {
    const uint16_t surface = mainLEVEL.GetPiece(kWaterLayer, cell.index);
    if (!IsGlint(surface) || !cell.inView) return;
    if (WallPixel(&mainLEVEL, CentreH(cell.rect), int16_t(cell.rect.top + 4)) != kWaterWall) return;
    const uint32_t r4 = RandomOf(4);
    const uint32_t r32 = RandomOf(32);
    DoSparks(1, 0, 0, QuickRGBA16(31, 31, 31, 16), int16_t(cell.rect.left + (r32 & 31)),
             int16_t(cell.rect.top + 4 + (r4 & 3)), 1, -1, 0, 1);
}

int8_t LeafDirection() { return RandomOf(2) & 1 ? -1 : 1; }

// A leaf at a random point of the cell: direction, then row, then column.
void LeafInCell(const Rect& r) {
    const int8_t direction = LeafDirection();
    const auto v = int16_t(r.top + (RandomOf(32) & 31));
    const auto h = int16_t(r.left + (RandomOf(32) & 31));
    DoLeaf(h, v, direction);
}

// The top row of cells that overlap the view.
bool InTopRowOfView(const Cell& cell) {
    const int16_t viewTop = mainLEVEL.viewRect.top;
    return cell.inView && cell.rect.top > viewTop - kCell && cell.rect.top <= viewTop;
}

void Roots(const Cell& cell, uint16_t marker, uint8_t includeView) {
    if (includeView == 1) {
        if (RandomOf(40) == 0 && cell.inView) LeafInCell(cell.rect);
        return;
    }
    if (includeView != 0) return;
    const int16_t viewTop = mainLEVEL.viewRect.top;
    if (RandomOf(1000) == 0 && InTopRowOfView(cell)) {
        const int8_t direction = LeafDirection();
        DoLeaf(int16_t(cell.rect.left + (RandomOf(32) & 31)), int16_t(viewTop - 8), direction);
    }
    if (RandomOf(1000) == 0 && !cell.inView) LeafInCell(cell.rect);
    if (marker != kRoots || grubDelay != 0) return;
    const int8_t skill = heroFILE.SkillLevel();
    if (RandomOf(1000 - ((heroFILE.SkillLevel() - 1) * 100)) != 0) return;
    if (!InTopRowOfView(cell)) return;
    NewGrub(CentreH(cell.rect), int16_t(viewTop - kCell), kNoGenerator, 0);
    grubDelay = uint16_t(GameSecs(float(5 - skill)));
}

void PictureLayer(const Cell& cell) {
    const uint16_t picture = mainLEVEL.GetPiece(kPictureLayer, cell.index);
    const Rect& r = cell.rect;
    if (picture == kHolidayCandle && christmasMODE && IsLevel("Great Hall"))
        CandleLight(cell.index, kHolidayCandle, int16_t(r.right + 1), int16_t(r.bottom - 4), 0);
    else if (picture == kCandle)
        CandleLight(cell.index, kCandle, CentreH(r), CentreV(r), 0);
    else if (picture == kOrbHolder || picture == kOrbHolder + 1)
        ActivateOrbShine(r, cell.index);
    else if (picture == kSlaves)
        ActivateSlaves(r);
}

void ScanCell(const Cell& cell, uint8_t includeView) {
    // The marker, as it was before the gates and the glints, is read only
    // where roots or the cell's activation ask for it: most cells of a
    // step's scan lie in the view, in rooms without roots.
    const bool activates = includeView != 0 || !cell.inView;
    const uint16_t marker = activates || levelEXTRA.hasRoots ? mainLEVEL.GetPiece(kMarkerLayer, cell.index) : 0;
    MoonGates(cell);
    if (levelEXTRA.hasWater) WaterGlint(cell);
    if (levelEXTRA.hasRoots && IsRoots(marker)) Roots(cell, marker, includeView);
    if (!activates) return;
    ActivateMarker(cell.rect, cell.index, marker);
    PictureLayer(cell);
}

// What the scan reads of the level at every cell, held in locals for the
// many cells passed over and taken again after each cell that acts: an
// activator may change the level.
class ScanView {
public:
    ScanView() { Refresh(); }
    void Refresh() {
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
    }

    int32_t Index(int32_t column, int32_t row) const { return column + row * sizeX; }

    // The cell's rectangle as GetPieceRect gives it, from the column and row
    // the scan already knows instead of two divisions of the index; a column
    // or row off the grid goes by the index as before.
    Rect CellRect(int32_t column, int32_t row) const {
        if (!OnGrid(column, row)) return mainLEVEL.GetPieceRect(Index(column, row));
        const auto left = int16_t(column * pieceWidth);
        const auto top = int16_t(row * pieceHeight);
        return Rect{top, left, int16_t(top + pieceHeight), int16_t(left + pieceWidth)};
    }

    // RectsOverlap of the cell's rectangle and the view, taken a row and a
    // column at a time on the grid.
    bool RowInView(int32_t row) const {
        const auto top = int16_t(row * pieceHeight);
        return SpansOverlap(top, int16_t(top + pieceHeight), view.top, view.bottom);
    }
    bool InView(int32_t column, int32_t row, bool rowInView) const {
        if (!OnGrid(column, row)) return RectsOverlap(CellRect(column, row), view);
        const auto left = int16_t(column * pieceWidth);
        return rowInView && SpansOverlap(left, int16_t(left + pieceWidth), view.left, view.right);
    }

    // Whether ScanCell would do anything in the cell as it is now: a moon
    // gate, a water surface in view, roots, or where the cell activates a
    // marker or a lit picture. Most cells of a scan lie in view and hold
    // none of these; they are passed over after these few reads, which
    // ScanCell would make alike, so no draw and no change is lost.
    bool Acts(int32_t index, bool inView, bool activates) const {
        if (IsGate(Piece(gates, index))) return true;
        if (hasWater && inView && IsGlint(Piece(water, index))) return true;
        if (activates || hasRoots) {
            const uint16_t marker = Piece(markers, index);
            if (activates && marker != 0) return true;
            if (hasRoots && IsRoots(marker)) return true;
        }
        return activates && IsLitPicture(Piece(pictures, index));
    }

private:
    bool OnGrid(int32_t column, int32_t row) const { return column >= 0 && column < sizeX && row >= 0; }
    // The layer's cells; nil for a layer the level does not have.
    static const uint16_t* Layer(int8_t layer) {
        return layer < mainLEVEL.numLayers ? mainLEVEL.piece[uint32_t(layer)].Data() : nullptr;
    }
    // As GetPiece answers.
    uint16_t Piece(const uint16_t* layer, int32_t index) const {
        return layer && index >= 0 && index < numCells ? layer[index] : 0xFFFF;
    }

    int32_t sizeX{}, numCells{};
    int32_t pieceWidth{}, pieceHeight{};
    Rect view{};
    const uint16_t *gates{}, *water{}, *markers{}, *pictures{};
    bool hasWater{}, hasRoots{};
};

// Cells under the span from `start` to `end`: one more when start is not on
// a cell boundary.
int32_t CellsOver(int16_t start, int16_t end) { return (end - start) / kCell + (start % kCell != 0 ? 1 : 0); }
}  // namespace

void ActivateViewSprites(uint8_t includeView) {
    TraceCall("ActivateViewSprites");
    if (levelEXTRA.pestHoleDelay > 0) levelEXTRA.pestHoleDelay--;
    if (grubDelay > 0) grubDelay--;
    const Rect area = mainLEVEL.actionRect;
    const int32_t firstColumn = area.left / kCell, firstRow = area.top / kCell;
    const int32_t columns = CellsOver(area.left, area.right), rows = CellsOver(area.top, area.bottom);
    ScanView level;
    for (int32_t row = firstRow; row < firstRow + rows; row++) {
        bool rowInView = level.RowInView(row);
        for (int32_t column = firstColumn; column < firstColumn + columns; column++) {
            const int32_t index = level.Index(column, row);
            const bool inView = level.InView(column, row, rowInView);
            if (!level.Acts(index, inView, includeView != 0 || !inView)) continue;
            ScanCell(Cell{index, level.CellRect(column, row), inView}, includeView);
            level.Refresh();
            rowInView = level.RowInView(row);
        }
    }
    SwarmStep();
}
