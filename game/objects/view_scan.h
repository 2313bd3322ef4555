// The cells of the action rectangle that the view scan acts in, found in the
// scan's order: rows from the top, each row from the left.
//
// A cell acts when it holds a moon gate, a glinting water surface in view
// (in a room with water), roots (in a room with roots), or, where the cell
// activates (outside the view, or inside it when asked), any marker or a lit
// picture. Most cells of a step's scan hold none of these: the cells between
// two that act are passed over in a tight walk over the layers' arrays,
// reading what the cell-by-cell test would read and deciding alike.
#pragma once

#include <cstdint>

#include "platform/types.h"

// The pieces the scan acts on, and their layers.
namespace view_pieces {
constexpr int8_t kGateLayer = 3, kPictureLayer = 4, kWaterLayer = 6, kMarkerLayer = 8;
constexpr uint16_t kShutGate = 5852, kOpenGate = 5856;
constexpr uint16_t kFirstGlint = 15932, kLastGlint = 15951;
constexpr uint16_t kRoots = 1548;  // drops leaves and grubs; the next piece, leaves only
constexpr uint16_t kHolidayCandle = 8830, kCandle = 1052, kSlaves = 4040, kOrbHolder = 7840;

inline bool IsGate(uint16_t piece) { return (piece == kShutGate) | (piece == kOpenGate); }
inline bool IsGlint(uint16_t piece) { return uint16_t(piece - kFirstGlint) <= kLastGlint - kFirstGlint; }
inline bool IsRoots(uint16_t piece) { return uint16_t(piece - kRoots) <= 1; }
inline bool IsLitPicture(uint16_t piece) {
    return (piece == kHolidayCandle) | (piece == kCandle) | (uint16_t(piece - kOrbHolder) <= 1) | (piece == kSlaves);
}
}  // namespace view_pieces

class ViewScan {
public:
    // The scan of mainLEVEL's action rectangle as it is now; includeView
    // nonzero: the cells in view activate too.
    explicit ViewScan(uint8_t includeView);

    // On to the next cell that acts: false when the rectangle is done.
    bool Next();
    // The cell found: its index, its rectangle, and whether it overlaps the view.
    int32_t Index() const { return column + row * sizeX; }
    Rect CellRect() const;
    bool InView() const { return InView(column, row, RowInView(row)); }

    // Reads the level again: a cell that acted may have changed it.
    void Refresh();

private:
    bool OnGrid(int32_t c, int32_t r) const { return c >= 0 && c < sizeX && r >= 0; }
    bool RowInView(int32_t r) const;
    bool InView(int32_t c, int32_t r, bool rowInView) const;
    bool ColumnInView(int32_t c) const;
    // The cell-by-cell test, for cells off the grid or a level the tight
    // walk cannot read.
    bool Acts(int32_t index, bool inView, bool activates) const;
    // As Level::GetPiece answers.
    uint16_t Piece(const uint16_t* layer, int32_t index) const;
    // The row's next column from `c` on that acts; endColumn for none.
    int32_t NextInRow(int32_t r, int32_t c) const;
    // The first index of [from, to) in one row and on one side of the
    // view's edges that acts; `to` for none. Cells are passed over a block
    // at a time while no cell of the block acts; a few cells are tested one
    // by one.
    template <bool kActivates>
    int32_t FirstActing(int32_t from, int32_t to, bool waterHere) const;
    static constexpr int32_t kBlock = 16;
    // Whether any of the `count` cells from i on acts; the whole block is
    // read.
    template <bool kActivates>
    bool AnyActs(int32_t i, int32_t count, bool waterHere) const;
    template <bool kActivates>
    bool CellActs(int32_t i, bool waterHere) const;
    // The columns of the scan whose cells overlap the view across, as one
    // run [viewFirst, viewEnd); the tight walk is left off when they do not
    // form one.
    void FindViewColumns();

    bool activatesInView;
    int32_t firstColumn, endColumn, endRow;
    int32_t column, row;
    bool found{};

    int32_t sizeX{}, numCells{};
    int32_t pieceWidth{}, pieceHeight{};
    Rect view{};
    const uint16_t *gates{}, *water{}, *markers{}, *pictures{};
    bool hasWater{}, hasRoots{};

    // Whether the tight walk may read the level: every layer it reads is
    // there and the view's columns form one run. It reads whole rows of the
    // grid, and a block past a row's end only within the layers' cells.
    bool walkable{};
    int32_t cellsInLayers{};
    int32_t viewFirst{}, viewEnd{};
    // What the view's columns were found for.
    int16_t viewLeftSeen{}, viewRightSeen{};
    int32_t pieceWidthSeen{-1}, sizeXSeen{-1};
    bool viewColumnsRun{};
};
