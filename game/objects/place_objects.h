// Furnishing a room when it is entered or restarted: the placement passes
// over its cells that turn stamps and object pieces into the room's
// objects and set its room-wide flags, limits, warp zones and echo; the
// chopper stamps put back; the rock henchmen woken; and the piece writer
// of the locks and doors.
#pragma once

#include <cstdint>
#include <span>

#include "platform/types.h"

// A run of pieces of one layer that the placement passes turn into objects
// or room settings, beside the stamp table's rows.
struct PlacedPieces {
    int8_t layer;
    uint16_t first, last;
};

// Lasers first (cells ascending), then the throne, then every cell from
// the last down; then the loop, the echo, the vultures pushed out of the
// view, the ropes' first positions and the chopper stamps.
void PlaceObjects();
// Each reset stamp (3589) puts the chopper back: 2709 over 2965 in layer 4
// at its cell, written without a redraw. Every cell of the level is
// visited.
void ResetObjects();
// The rock-henchman stamps (1032, 1288, 1543, 1544) make their henchmen.
void ActivateLevelSprites();
// Writes the piece into the layer with a redraw, a lock or door piece
// taking the variant of the wall piece it replaces (276, 532, 2439, 2440,
// 2696); the cell's redrawn rectangle.
Rect ApplyPiece(int8_t layer, int32_t cell, uint16_t piece);
// The pieces PlaceObjects, ResetObjects and ActivateLevelSprites read.
std::span<const PlacedPieces> PiecesPlacedOutsideTheStampTable();
// One of the level's piece sets has this name, byte for byte.
bool CheckPieceSet(ConstStringPtr name);
