// The ropes that join a labyrinth's shafts, the platforms over the shafts'
// mouths, and the random item stamps of the generated rooms.
#include "engine/app/random.h"
#include "engine/levels/level.h"
#include "game/core/globals.h"
#include "game/levels/labyrinth/auto_pieces.h"
#include "game/levels/labyrinth/labyrinth.h"
#include "game/levels/rule_pieces.h"

namespace {
constexpr int16_t kRoomW = 21, kRoomH = 14;
constexpr uint16_t kRock = 15501, kBeamTop = 15500, kBeamBottom = 15502, kPlatform = 15503;
constexpr uint16_t kRopeTop = 20, kRopeMiddle = 276, kRopeBottom = 532, kAnchor = 3611;
constexpr uint16_t kDoorTopRight = 3143, kDoorMiddleRight = rule_piece::kDoorKey, kDoorBottomRight = 3655;
constexpr int8_t kStampLayer = 8;
constexpr int8_t kRats = 2;

bool IsDoorRight(int32_t piece) {
    return piece == kDoorTopRight || piece == kDoorMiddleRight || piece == kDoorBottomRight;
}

// The background row behind a rope runs over the rope's five columns, or
// seven when the cell to its left is open background.
void ChooseBackgroundRow(int32_t c, int32_t y, int32_t* lo, int32_t* hi) {
    *lo = c;
    *hi = c + 5;
    // The end column is exclusive: with c = 8 the row covers columns 8-12, or 7-13 when widened.
    const int32_t left = PieceAt(1, c - 1, y);
    if (left == kAutoPiece || left == 33 || left == 15756) {
        *lo = c - 1;
        *hi = c + 6;
    }
}

// Removes the layer 1 background behind one rope row and trims both ends of a widened row. Around
// the doors the background stays: in the first six rows of the top door's column and the last
// eight of the bottom door's, where the row just above those gets a single edge piece instead.
void ClearBackgroundRow(int16_t h, int32_t c, int32_t y) {
    if (h == doorRoom[0] && y <= 5) return;
    if (PieceAt(3, c, y) == kPlatform) return;
    int32_t lo, hi;
    ChooseBackgroundRow(c, y, &lo, &hi);
    const bool widened = lo != c;
    if (widened) TexturePiece(int16_t(lo - 1), int16_t(y), 15758);
    if (!(h == doorRoom[1] && y >= labyHeight - 8)) {
        for (int32_t x = lo; x < hi; x++) {
            if (h == doorRoom[1] && y == labyHeight - 9) {
                if (x == lo) SetAutoPiece(int16_t(lo - 1), int16_t(y), kBeamTop);
            } else {
                SetPieceAt(1, x, y, 0);
            }
        }
    }
    if (widened) TexturePiece(int16_t(hi), int16_t(y), 15756);
}

void PlaceRopeRow(int16_t h, int32_t c, int32_t y) {
    for (int32_t x = c + 1; x <= c + 3; x++) {
        if (IsDoorRight(PieceAt(3, x, y))) continue;
        // A door interrupts the rope in the column of its right half. If that half fills rows
        // 20-22, the rope ends at row 18, row 19 gets nothing, and a new rope top hangs at row 23.
        if (PieceAt(3, x, y - 1) == kDoorBottomRight) {
            SetAutoPiece(int16_t(x), int16_t(y), kRopeTop);
        } else if (PieceAt(3, x, y + 2) == kDoorTopRight) {
            SetAutoPiece(int16_t(x), int16_t(y), kRopeBottom);
        } else if (PieceAt(3, x, y + 1) != kDoorTopRight) {
            SetAutoPiece(int16_t(x), int16_t(y), kRopeMiddle);
            SetPieceAt(kStampLayer, x, y, labyPestType[uint32_t(h)] == kRats ? 1545 : 1546);
        }
    }
}

void HangBeam(int16_t h, int32_t c, int32_t Y) {
    const uint16_t pest = labyPestType[uint32_t(h)] == kRats ? 265 : 266;
    SetAutoPiece(int16_t(c), int16_t(Y + 1), kAnchor);
    SetAutoPiece(int16_t(c + 4), int16_t(Y + 1), kAnchor);
    SetAutoPiece(int16_t(c), int16_t(Y + 1), pest);
    SetAutoPiece(int16_t(c + 4), int16_t(Y + 1), pest);
    SetPieceAt(1, c - 1, Y, kBeamTop);
    SetPieceAt(1, c - 1, Y + 1, kBeamTop);
    SetPieceAt(2, c - 1, Y + 2, kBeamBottom);
    for (int32_t x = c; x <= c + 4; x++) {
        SetPieceAt(1, x, Y, kBeamTop);
        SetPieceAt(2, x, Y + 1, x == c ? 30 : 31);
        // The texturing later treats this 15502 in layer 3 as open space when it chooses left
        // faces.
        SetPieceAt(3, x, Y + 2, kBeamBottom);
    }
    SetPieceAt(1, c + 5, Y, kBeamTop);
    SetPieceAt(2, c + 5, Y + 1, 31);
    SetPieceAt(2, c + 5, Y + 2, kBeamBottom);
}

// A rope from under the beam of the first room of a shaft chain down to two
// rows above the first rock.
void HangRope(int16_t h, int32_t X, int32_t Y) {
    const int32_t c = X + 8;
    HangBeam(h, c, Y);
    for (int32_t x = c + 1; x <= c + 3; x++)
        if (PieceAt(3, x, Y + 3) != kDoorTopRight) SetAutoPiece(int16_t(x), int16_t(Y + 2), kRopeTop);
    int32_t y = Y + 3;
    // Follows the whole chain of shafts, through as many rooms as it crosses, until plain rock
    // lies two rows below. Rock is the loop's one way out, as PieceAt gives -1 under the level, so
    // this must run before the texturing replaces the rock.
    while (PieceAt(3, c, y + 2) != kRock) {
        PlaceRopeRow(h, c, y);
        ClearBackgroundRow(h, c, y);
        y++;
    }
    for (int32_t x = c + 1; x <= c + 3; x++)
        if (!IsDoorRight(PieceAt(3, x, y))) SetAutoPiece(int16_t(x), int16_t(y), kRopeBottom);
    // The rope's last row and the open row under it lose their background too, unless a platform
    // lies there.
    for (int attempt = 0; attempt < 2; attempt++) {
        if (PieceAt(3, c, y) == kPlatform) continue;
        int32_t lo, hi;
        ChooseBackgroundRow(c, y, &lo, &hi);
        const bool widened = lo != c;
        if (widened) TexturePiece(int16_t(lo - 1), int16_t(y), 15758);
        if (!(h == doorRoom[1] && y >= labyHeight - 18))
            for (int32_t x = lo; x < hi; x++) SetPieceAt(1, x, y, 0);
        if (widened) TexturePiece(int16_t(hi), int16_t(y), 15756);
        y++;
    }
}

// A platform across the mouth of a shaft that leads down out of the room.
void LayPlatform(int32_t X, int32_t Y) {
    if (PieceAt(3, X + 10, Y + 13) == kRock) return;
    const int32_t c = X + 8;
    SetAutoPiece(int16_t(c), int16_t(Y + 10), kPlatform);
    for (int32_t x = c + 1; x < mainLEVEL.sizeX; x++) {
        // Either sign of open space keeps the platform going, since HangRope may already have
        // cleared the background in layer 1. A plain shaft gets columns 8-12 and stops at the rock
        // in column 13.
        if (PieceAt(3, x, Y + 11) != 0 && PieceAt(1, x, Y + 11) != kAutoPiece) break;
        SetAutoPiece(int16_t(x), int16_t(Y + 10), kPlatform);
    }
}
}  // namespace

void MakeLabyRopes() {
    for (int16_t v = 0; v < labySizeV; v++) {
        for (int16_t h = 0; h < labySizeH; h++) {
            const int32_t X = kRoomW * h, Y = kRoomH * v;
            // Rock in row 0 means no shaft comes from above, and background in row 13 means one
            // leads down. Three stacked shafts therefore share one rope, hung in the topmost room.
            if (PieceAt(3, X + 10, Y) == kRock && PieceAt(1, X + 10, Y + 13) == kAutoPiece) HangRope(h, X, Y);
            if (v >= 1) LayPlatform(X, Y);
        }
    }
}

void PlaceLabyItem(int16_t x, int16_t y, int8_t* delay) {
    // A waiting call makes no draws. After an item the counter is 8, so the next eight calls pass
    // and the ninth may place again.
    if (*delay > 0) {
        (*delay)--;
        return;
    }
    const int32_t cell = x + y * mainLEVEL.sizeX;
    if (cell < 0 || cell >= mainLEVEL.NumPieces() || mainLEVEL.GetPiece(kStampLayer, cell) != 0) return;
    // The seven kinds in their draw order; a later hit replaces an earlier one.
    const auto place = [&](uint32_t draw, uint16_t kind) {
        if (draw != 0) return;
        mainLEVEL.SetPiece(kStampLayer, cell, kind);
        *delay = 8;
    };
    // All seven draws are made even after a hit, which keeps their number fixed for a free spot.
    // If the first and the fourth both hit, kind 1 gives way to kind 7.
    place(RandomOf(40), 1);   // rocks
    place(RandomOf(40), 2);   // elixir
    place(RandomOf(50), 5);   // bomb
    place(RandomOf(50), 7);   // gas
    place(RandomOf(70), 6);   // health
    place(RandomOf(80), 4);   // poison
    place(RandomOf(100), 3);  // warp
}
