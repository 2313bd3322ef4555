// Straight lines of a given thickness in 8-bit pixel maps: drawn in one
// colour, or copied pixel for pixel from a source along the same path.
// Coordinates are in each pixel map's own coordinate system.
#pragma once

#include <cstdint>

#include "platform/toolkit/pixmap.h"

// Draws the line from (x1, y1) to (x2, y2) with a square pen of penSize x
// penSize pixels whose top-left pixel follows the line, writing the low byte of
// color. Only pixels inside clip (cut to the pixel maps' bounds) are written,
// and with a mask only those whose mask pixel is 0. A pen below 1 or a line of
// zero length draws nothing.
void DrawLine(PixMapHandle dst, PixMapHandle mask, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
              const Rect* clip, int16_t color, int8_t penSize);

// The same pixels as DrawLine, each receiving the source pixel at the same
// coordinates.
void CopyLine(PixMapHandle src, PixMapHandle dst, PixMapHandle mask, int16_t x1, int16_t y1, int16_t x2,
              int16_t y2, const Rect* clip, int8_t penSize);
