/*
 * Turns marker pieces into finished pictures. DrawFramedPictures reads the frame markers of layer
 * 6 and writes to layer 7; LayDiagonalPatterns then replaces those same markers in layer 6, so it
 * must run second or no frame would be recognised. DrawDoorLock is independent of both: it finds a
 * door, picks a table by the door's piece and writes it through ApplyPiece_.
 */
#include "game/levels/room_pictures.h"

#include "engine/app/random.h"
#include "engine/levels/level.h"
#include "game/levels/exit_areas.h"
#include "game/levels/rule_pieces.h"

namespace {
// A write into a cell of the level; cells outside it are skipped.
void Put(Level* level, int8_t layer, int32_t cell, uint16_t piece) {
    if (cell >= 0 && cell < level->NumPieces()) level->SetPiece(layer, cell, piece);
}

bool IsFrameBottom(uint16_t piece) { return piece == 17229 || piece == 17230 || piece == 17740 || piece == 17743; }

// Draws one of the eight pictures; its top-left piece goes to the cell.
void DrawPicture(Level* level, int32_t cell) {
    // Doubling the draw keeps r even, as a picture is two pieces wide. A draw of 3 gives r = 6:
    // pieces 17474 and 17475 above 17730 and 17731.
    const auto r = uint16_t(2 * RandomOf(8));
    const int32_t row = level->sizeX;
    Put(level, 7, cell, uint16_t(17468 + r));
    Put(level, 7, cell + 1, uint16_t(17469 + r));
    Put(level, 7, cell + row, uint16_t(17724 + r));
    Put(level, 7, cell + row + 1, uint16_t(17725 + r));
}
}  // namespace

void DrawFramedPictures(Level* level) {
    const int32_t count = level->NumPieces(), row = level->sizeX;
    for (int32_t cell = count - 1; cell >= 0; cell--) {
        const uint16_t a = level->GetPiece(6, cell);
        // The last row has nothing below it; 0xFFFF is no frame bottom, so its cells are skipped.
        const uint16_t b = cell + row < count ? level->GetPiece(6, cell + row) : uint16_t(0xFFFF);
        if (!IsFrameBottom(b)) continue;
        // These two markers put the picture's left half in their own cell; the other two put its
        // right half there, hence cell - 1 below.
        if (a == 17231 || a == 17487)
            DrawPicture(level, cell);
        else if (a == 17228 || a == 17484)
            DrawPicture(level, cell - 1);
    }
}

void LayDiagonalPatterns(Level* level) {
    struct Marker {
        uint16_t piece, base;
        bool rising;  // follows (row + m), else (row - m)
    };
    constexpr Marker kMarkers[] = {{17230, 15420, true}, {17229, 15695, false}, {17231, 16188, true},
                                   {17487, 16444, true}, {17228, 16719, false}, {17484, 16975, false},
                                   {17743, 17980, true}, {17740, 18255, false}};
    for (int32_t cell = level->NumPieces() - 1; cell >= 0; cell--) {
        const int32_t row = cell / level->sizeX, m = cell % 20;
        // Cells along one diagonal share u, those along the other share w. Adding 19 keeps w from
        // going negative, as m is at most 19. Row 2 with m = 7 gives u = 9 and w = 14, so 17230
        // becomes 15429 and 17229 becomes 15681.
        const int32_t u = (row + m) % 20, w = (row - m + 19) % 20;
        const uint16_t piece = level->GetPiece(6, cell);
        for (const Marker& marker : kMarkers)
            if (piece == marker.piece) {
                level->SetPiece(6, cell, uint16_t(marker.rising ? marker.base + u : marker.base - w));
                break;
            }
    }
}

void ApplyPiece_(Level* level, int8_t layer, int32_t cell, int32_t rows, uint16_t piece) {
    const int32_t target = cell + rows * level->sizeX;
    if (target < 0 || target >= level->NumPieces()) return;
    const uint16_t there = level->GetPiece(layer, target);
    // The merged results 2440, 2696 and 2439 are themselves among the pieces tested for, so laying
    // the same lock piece twice gives the same result.
    if (there == 276 || there == 2440 || there == 2696) {
        if (piece == 2955 || piece == 2442) piece = 2440;
        if (piece == 3211 || piece == 2698) piece = 2696;
    } else if (there == 532 || there == 2439) {
        if (piece == 2955 || piece == 2442) piece = 2439;
    }
    level->SetPiece(layer, target, piece);
}

void DrawDoorLock(Level* level, const Rect& cellRect) {
    int16_t h = cellRect.right, v = cellRect.top;
    if (!FindExitPixels_(level, h, v, &cellRect, nullptr)) return;
    h = int16_t(h - 8);
    // Division truncates toward zero, so a point just left of or above the level would otherwise
    // be taken for column or row 0.
    if (h < level->levelRect.left || v < level->levelRect.top || v >= level->levelRect.bottom) return;
    const int32_t c = v / level->pieceHeight * level->sizeX + h / level->pieceWidth;
    struct LockPiece {
        int32_t column, rows;
        uint16_t piece;
    };
    // Offsets count from the door cell c, and this picture starts one column to its left. Its
    // right-hand pieces, 2955 and 3211, are ones ApplyPiece_ may swap for a merged edge.
    static constexpr LockPiece kBarredLock[] = {{-1, 1, 2952}, {0, 1, 2953}, {1, 1, rule_piece::kDoorLock},
                                                {2, 1, 2955},  {0, 2, 3209}, {1, 2, 3210},
                                                {2, 2, 3211}};
    static constexpr LockPiece kStoneLock[] = {{0, 1, 3465}, {1, 1, 3466}, {2, 1, rule_piece::kWideDoorLock},
                                               {0, 2, 3721}, {1, 2, 3722}, {2, 2, 3723}};
    const uint16_t door = level->GetPiece(3, c);
    if (door == 3142)
        for (const LockPiece& p : kBarredLock) ApplyPiece_(level, 4, c + p.column, p.rows, p.piece);
    else if (door == rule_piece::kWideDoorTopLeft)
        for (const LockPiece& p : kStoneLock) ApplyPiece_(level, 4, c + p.column, p.rows, p.piece);
}
