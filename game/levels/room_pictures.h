// The pictures a room's builder lays from marker pieces: random pictures in
// their frames, diagonal patterns that run on across cells, and the lock
// pictures beside locked doors.
#pragma once

#include <cstdint>

#include "platform/types.h"

class Level;

// Each frame marker of layer 6 above its lower edge gets one of eight
// two-by-two pictures in layer 7, drawn from the last cell to the first.
void DrawFramedPictures(Level* level);
// Each diagonal marker of layer 6 becomes one of twenty pieces chosen by
// its diagonal.
void LayDiagonalPatterns(Level* level);
// A lock stamp in the cell of that rectangle: the lock picture beside the exit area found
// leftwards from the cell's top-right, chosen by the door's piece.
void DrawDoorLock(Level* level, const Rect& cellRect);
// Writes a lock piece into the layer at cell + rows rows, merged with a
// wall edge already there; cells outside the level are skipped.
void ApplyPiece_(Level* level, int8_t layer, int32_t cell, int32_t rows, uint16_t piece);
