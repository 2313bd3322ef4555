// Barriers: a column of three stacked pieces in layer 4 (top, middle and
// bottom closed; the open top over two empty cells open). BARRIER shows one rising or
// jolting: its step is the barrier's brightness (drawn as grey level
// step x 32 / 24), its action 1 while it opens and 0 for the jolt, a short
// flash that ends with the closed barrier written; timerB counts the ticks
// left and cell names the barrier's top cell.
#pragma once

#include <cstdint>

#include "platform/types.h"

// A closed barrier's top, middle or bottom piece.
bool IsClosedBarrier(uint16_t piece);

// The barrier whose closed piece (top, middle or bottom) lies at the
// cell opens (`open` 1) or jolts shut (`open` 0), with "Switches/Barrier
// Open" or "Switches/Barrier Fail" when `sound` is set, also while BARRIER
// is busy. Answers the barrier's rectangle, or the empty rectangle when a
// barrier is already moving.
Rect DoBarrier(int32_t cell, int16_t piece, uint8_t open, uint8_t sound);
