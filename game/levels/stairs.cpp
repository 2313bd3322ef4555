/*
 * Lays a room's stairs into layer 4 by walking a cursor down and sideways from the stamp's cell,
 * reading the wall mask to find where floors begin and end. BuildStairs picks the piece base and
 * runs a StairBuilder, which first seeks the starting floor and then repeats flights until one
 * reports the end. Every step goes through SetPiece_Stairs, which shifts the number to the wanted
 * style and merges it with what the cell holds. Later flights depend on where the earlier one left
 * the cursor.
 */
#include "game/levels/stairs.h"

#include "engine/levels/level.h"
#include "game/core/level_extra.h"
#include "game/levels/mask_pixels.h"
#include "game/levels/piece_hash.h"
#include "game/levels/rule_pieces.h"

namespace {
constexpr int8_t kStairLayer = 4, kStampLayer = 8;
constexpr int16_t kStyleOffset = 8;
using rule_piece::kNoStairStamp;

class StairBuilder {
public:
    StairBuilder(Level* level, int32_t cell, int8_t dirH, int8_t style, int32_t customBase)
        : level(*level),
          column(int16_t(cell % level->sizeX)),
          row(int16_t(cell / level->sizeX)),
          d(dirH),
          l(dirH == -1 ? 1 : 0),
          style(style),
          customBase(customBase) {}

    // The half step belongs to the first flight only. The loop ends because a flight that returns
    // true has gone down two rows, and leaving the level's last row returns false.
    void Build(uint8_t halfStep) {
        if (!Start(halfStep)) return;
        bool firstStep = true;
        while (Flight(firstStep && halfStep)) firstStep = false;
    }

private:
    int16_t Cx() const { return int16_t(column * 32 + 16); }
    int16_t Top() const { return int16_t(row * 32); }
    bool Floor(int16_t h, int16_t v) const { return WallPixel(&level, h, v) >= kFloorMask; }
    bool InColumns(int16_t c) const { return c >= 0 && c < level.sizeX; }
    // The column's right edge lies left of the level's right edge (and the
    // column in the level: a step left of column 0 is not written into the
    // row above).
    bool RightEdgeInside(int16_t c) const { return c >= 0 && c < level.sizeX - 1; }
    bool RowInLevel() const { return row < level.sizeY; }
    int32_t Cell(int16_t c) const { return int32_t(row) * level.sizeX + c; }
    void Place(int16_t c, int32_t piece) {
        if (InColumns(c) && RowInLevel())
            SetPiece_Stairs(&level, Cell(c), uint16_t(piece), style, d, customBase);
    }

    // Down to where the stairs start: the floor behind the first step.
    bool Start(uint8_t halfStep) {
        // Both probes lie behind the centre, against the direction of travel; a half step looks 20
        // pixels from the row's top instead of 4.
        const int16_t below = halfStep ? 20 : 4, above = halfStep ? -20 : -4;
        if (halfStep || row > 0) {
            while (!Floor(int16_t(Cx() - 12 * d), int16_t(Top() + below)) &&
                   !Floor(int16_t(Cx() - 16 * d), int16_t(Top() + above))) {
                row++;
                if (!RowInLevel()) return false;
            }
        }
        // The half step takes the cell behind the stamp, so the whole flight begins one column
        // earlier.
        if (halfStep) column = int16_t(column - d);
        return true;
    }

    // One flight from the current cell; false when the stairs end.
    bool Flight(bool halfStepFirst) {
        // Right-going pieces count up from 124 and left-going ones down from 123, so p + k * d
        // serves both; adding 256 gives the next row's pieces.
        int32_t p = 124 - l;
        // Floor ahead near the bottom of this row leaves space for just the two closing pieces:
        // 890 and 891 to the right, 889 and 888 to the left.
        if (Floor(int16_t(Cx() + 12 * d), int16_t(Top() + 32 - 4))) {
            Place(column, 890 - l);
            Place(int16_t(column + d), 891 - 3 * l);
            return false;
        }
        const int16_t first = column;
        Place(column, halfStepFirst ? 893 - l : p);
        column = int16_t(column + d);
        if (RightEdgeInside(column)) Place(column, p + d);

        column = first;
        row++;
        p += 256;
        if (!RowInLevel()) return false;
        if (InColumns(column) && level.GetPiece(kStairLayer, Cell(column)) == 0 &&
            !Floor(int16_t(Cx() + 12 * d), int16_t(Top() + 4)))
            Place(column, p);
        column = int16_t(column + d);
        // Floor ahead one row down ends the stairs with a short landing, or with nothing more if
        // the floor already reaches behind this column's centre.
        if (Floor(int16_t(Cx() + 12 * d), int16_t(Top() + 4))) {
            if (Floor(int16_t(Cx() - 4 * d), int16_t(Top() + 4))) return false;
            Place(column, 636 - l);
            Place(int16_t(column - d), p);
            return false;
        }
        // Going right this lays 381, 382 and 383 in the three columns after the first, leaving
        // occupied cells as they are.
        for (int k = 1; k <= 3; k++) {
            if (k > 1) column = int16_t(column + d);
            if (RightEdgeInside(column) && level.GetPiece(kStairLayer, Cell(column)) == 0 &&
                level.GetPiece(kStampLayer, Cell(column)) != kNoStairStamp)
                Place(column, p + k * d);
        }
        p += 256;
        row++;
        // Together with the next move this goes from three columns past the first to two, where
        // the flight's lowest row starts.
        column = int16_t(column - 2 * d);
        if (!RowInLevel()) return false;
        column = int16_t(column + d);
        if (RightEdgeInside(column) && !Floor(int16_t(Cx() + 12 * d), int16_t(Top() + 4)))
            Place(column, p + 2 * d);
        column = int16_t(column + d);
        if (Floor(int16_t(Cx() - 12 * d), int16_t(Top() + 4))) return false;
        if (Floor(int16_t(Cx() + 12 * d), int16_t(Top() + 20))) {
            Place(column, 639 - 7 * l);
            return false;
        }
        // The cursor now stands three columns on and two rows down, where the next flight lays its
        // first step.
        return true;
    }

    Level& level;
    int16_t column, row;
    const int8_t d, l, style;
    const int32_t customBase;
};
}  // namespace

void SetPiece_Stairs(Level* level, int32_t cell, uint16_t piece, int8_t style, int8_t dirH,
                     int32_t customBase) {
    int32_t n = piece, offset = 0;
    if (customBase != 0) {
        // The direction's first step maps onto customBase itself: going right, piece 380 becomes
        // customBase + 256.
        n = customBase + n - (dirH == -1 ? 123 : 124);
    } else if (style == 1) {
        offset = kStyleOffset;
        n += kStyleOffset;
    }
    if (cell < 0 || cell >= level->NumPieces() || level->GetPiece(kStampLayer, cell) == kNoStairStamp) return;
    // The combination rules are asked in standard numbers, so the second set's shift of 8 comes
    // off both pieces and goes back on the result. A result of 0 means no rule, and the new step
    // replaces the old piece.
    const uint16_t combined =
        CombinedPiece(uint16_t(level->GetPiece(kStairLayer, cell) - offset), uint16_t(n - offset));
    level->SetPiece(kStairLayer, cell, uint16_t(combined ? combined + offset : n));
}

void BuildStairs(Level* level, LevelExtra* extra, int32_t cell, int8_t dirH, int8_t style, uint8_t halfStep) {
    int32_t customBase = 0;
    // A custom base of 0 falls back to the standard pieces, as SetPiece_Stairs tests it against 0.
    if (style == -1) customBase = dirH == -1 ? extra->customStair1 : extra->customStair2;
    StairBuilder(level, cell, dirH, style, customBase).Build(halfStep);
}
