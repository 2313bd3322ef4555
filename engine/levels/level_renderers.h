// The cell renderers of the level's drawing, shared by the layer walks and
// the tile cache. A renderer is a class whose constructor draws one cell
// and whose object holds nothing; its template parameters choose the copy
// width (DrawMode) and whether the cell is clipped to the view (Clipped).
#pragma once

#include <cstdint>

#include "engine/core/application.h"
#include "engine/levels/level.h"
#include "engine/pixels/line_skipping.h"
#include "platform/types.h"

class PieceSet;

// Chars: the opaque copies and fills store 4 bytes at a time; Doubles: 8.
enum class DrawMode : uint8_t { Chars = 0, Doubles = 1 };
// NoClip: the cell lies wholly inside the clip rectangle. Clip: only its
// part inside the clip rectangle is drawn.
enum class Clipped : uint8_t { NoClip = 0, Clip = 1 };

// The working record a layer walk, a cache update or a cell refresh fills
// and hands to each cell renderer. Coordinates are in the destination
// pixel map's own coordinates, or in tempPmap's for the temp and slot fields.
struct LevelDrawLocals {
    int16_t drawLayer;     // the layer drawn (0 for the cache update)
    int16_t rowLeft;       // left of the first cell of every row
    int16_t cellTop;       // top of the current row of cells
    int16_t cellLeft;      // left of the current cell
    int16_t slotLeft;      // the tile being composed in tempPmap
    int16_t slotTop;
    int16_t firstCol;      // the first column and row the cache update reaches
    int16_t firstRow;
    uint16_t pieceNum;     // the piece at hand, its set's slot (-1 none) and
    int16_t psetIndex;     // its index within the set
    uint16_t localPiece;
    Rect clip;             // destRect in the destination's own coordinates
    int16_t tempLeft;      // the current cell's tile in tempPmap
    int16_t rowTempLeft;   // the tile of the first cell of every row
    int16_t tempTop;       // the top of the current row's tiles
    int32_t cell;          // row x sizeX + column
};

// Records the piece in the record's piece fields and answers the set that
// draws it: nil when no loaded set owns it, the set's picture is not
// loaded, or the index lies outside the set. Such a piece draws nothing.
const PieceSet* RecordPiece(const Level* level, LevelDrawLocals& locals, uint16_t pieceNumber);
// The same for an animation frame, which lies in the set of the piece it
// animates: the set is the one recorded, only the number and index change.
const PieceSet* RecordFrame(const Level* level, LevelDrawLocals& locals, uint16_t frame);

// A piece's rectangle of one level piece's size in its set's picture.
Rect PieceSourceRect(const Level* level, const PieceSet* set, uint16_t localPiece);

// The see-through pixel value of the drawing depth.
uint32_t TransparentPixel();

// Draws the piece of drawLayer at cell, after animation, by its property
// at (cellLeft, cellTop), over the cell's cached tile for shadows.
template <DrawMode Mode, Clipped Clip>
struct BlitRect {
    BlitRect(Level* level, LevelDrawLocals& locals);
};

// Copies the cell's cached tile to (cellLeft, cellTop), with what lies
// behind the level where the tile is empty or see-through.
template <DrawMode Mode, Clipped Clip>
struct BlitTempRect {
    BlitTempRect(Level* level, LevelDrawLocals& locals);
};

// Composes the cached layers of cell into its tile at (slotLeft, slotTop).
template <DrawMode Mode, Clipped Clip>
struct BlitTempUpdateRect {
    BlitTempUpdateRect(Level* level, LevelDrawLocals& locals);
};

// Interlaced drawing is off while a tile is composed, so that a cached tile
// always has every row; the previous setting comes back afterwards.
class FullRowsWhileComposing {
public:
    FullRowsWhileComposing() : saved(lineSKIPPING) {
        if (APPL.lineSkipping) lineSKIPPING = 0;
    }
    ~FullRowsWhileComposing() { lineSKIPPING = saved; }
    FullRowsWhileComposing(const FullRowsWhileComposing&) = delete;
    FullRowsWhileComposing& operator=(const FullRowsWhileComposing&) = delete;

private:
    uint8_t saved;
};

// The level's back procedure of each clipping form.
template <Clipped Clip>
struct BackProc {
    static backProc Func(Level* level) {
        return Clip == Clipped::Clip ? level->backProcClip : level->backProcNoClip;
    }
};
