/*
 * Turns one ladder stamp into layer-4 pieces, working down from the stamp's cell. Build finds the
 * upper floor, places a head where one belongs, repeats shaft segments until floor shows below,
 * and adds a foot when the shaft stops short. The helpers share one cursor, cell, which Down moves
 * by a row, so the order of steps decides where each piece lands. Running out of rows ends the
 * build, leaving what is already written.
 */
#include "game/levels/ladders.h"

#include "engine/levels/level.h"
#include "game/levels/mask_pixels.h"

namespace {
constexpr int8_t kLadderLayer = 4;
constexpr uint16_t kSegments[3] = {3192, 3448, 3704};  // the shaft's three rows, repeating
constexpr uint16_t kHead = 2936, kHangingHead = 2939;
constexpr uint16_t kHolder = 8096, kHolderLeft = 8097,
                   kHolderRight = 8098;  // orb holders a ladder head replaces

class LadderBuilder {
public:
    LadderBuilder(Level* level, uint16_t stamp, int32_t cell)
        : level(*level),
          twoWide(stamp == 2817 || stamp == 2819),
          alternate(stamp == 2818 || stamp == 2819),
          cell(cell) {}

    void Build() {
        const bool topRow = cell < level.sizeX;
        if (!topRow) {
            // The alternate ladder probes 32 pixels higher: 28 and 12 above the cell's bottom
            // instead of 4 and 20 below it.
            while (!FloorAt(int16_t(Bottom() - 32 * alternate + 4)) &&
                   !FloorAt(int16_t(Bottom() - 32 * alternate + 20)))
                if (!Down()) return;
        }
        // Here the search hit floor 20 pixels down but not at 4, so the head goes one row lower.
        const bool hanging = !alternate && !topRow && !FloorAt(int16_t(Bottom() + 4));
        if (hanging) {
            if (!Down()) return;
            if (!Occupied()) Put(kHangingHead);
        } else if (!alternate && !topRow) {
            Head();
        } else {
            // Down adds this row back before anything reads cell: with 20 columns, cell 5 becomes
            // -15, then 5 again.
            cell -= level.sizeX;  // the shaft starts in the stamp's own cell
        }
        int i = 0;
        // One segment is laid before the first test, which carries the shaft past the upper floor
        // instead of stopping on it.
        do {
            if (!Down()) return;
            // Under a hanging head the rows run 3704, 3192, 3448. The count advances over occupied
            // cells too, so the pattern keeps its phase.
            const int r = hanging ? (i + 2) % 3 : i;
            if (!Occupied()) Put(uint16_t(kSegments[r] + 6 * alternate));
            i = (i + 1) % 3;
        } while (!FloorAt(int16_t(Bottom() + 4)) && !FloorAt(int16_t(Bottom() + 20)));
        if (FloorAt(int16_t(Bottom() + 4)) || !Down()) return;
        const int r = hanging ? (i + 2) % 3 : i;
        Put(uint16_t(kSegments[r] + 3));
    }

private:
    int16_t X() const { return int16_t(level.GetPieceRect(cell).left + (twoWide ? 32 : 16)); }
    int16_t Bottom() const { return level.GetPieceRect(cell).bottom; }
    bool FloorAt(int16_t v) const { return WallPixel(&level, X(), v) >= kFloorMask; }
    bool Down() {
        cell += level.sizeX;
        return cell < level.NumPieces();
    }
    uint16_t At(int32_t c) const {
        return c >= 0 && c < level.NumPieces() ? level.GetPiece(kLadderLayer, c) : 0;
    }
    bool Occupied() const { return At(cell) != 0 || (twoWide && At(cell + 1) != 0); }
    void Write(int32_t c, uint16_t piece) {
        if (c >= 0 && c < level.NumPieces()) level.SetPiece(kLadderLayer, c, piece);
    }
    // A single ladder's piece, or a double one's two: the piece + 1 and + 2.
    void Put(uint16_t single) {
        if (!twoWide) {
            Write(cell, single);
            return;
        }
        Write(cell, uint16_t(single + 1));
        Write(cell + 1, uint16_t(single + 2));
    }
    void Head() {
        if (!twoWide) {
            if (At(cell) == kHolder)
                Write(cell, kHolder + 3);
            else if (!Occupied())
                Write(cell, kHead);
            return;
        }
        // Both halves must match, giving 8100 and 8101; a lone holder counts as occupied and
        // stays.
        if (At(cell) == kHolderLeft && At(cell + 1) == kHolderRight) {
            Write(cell, kHolderLeft + 3);
            Write(cell + 1, kHolderRight + 3);
        } else if (!Occupied()) {
            Put(kHead);
        }
    }

    Level& level;
    const bool twoWide, alternate;
    int32_t cell;
};
}  // namespace

void BuildLadder(Level* level, uint16_t stamp, int32_t cell) { LadderBuilder(level, stamp, cell).Build(); }
