// Small image operations on pixel maps that the tile and sprite blitters do
// not cover: outlining the regions of one value, 8-bit copies through a
// background map or two translation tables, the average colour of a
// rectangle, static-noise copies and fills, copies and brightened copies
// through a rounded rectangle, rectangle transforms for quarter turns and
// flips, and moving an alpha channel between 32-bit and 8-bit maps.
//
// Rectangles are in each pixel map's own coordinates unless said otherwise.
// The 8-bit copies (TraceEdges_PixMap, CopyRectMask, CopyRectTranslateTwice,
// CopySpriteStatic) take rectangles of equal size that line up pixel for
// pixel, cut to the clip (in destination coordinates) and to every map's
// bounds (copy_frame.h); they answer 0 and do nothing when the sizes differ
// or nothing is left, else 1.
#pragma once

#include <cstdint>

#include "engine/core/array.h"
#include "platform/toolkit/pixmap.h"

// For every element equal to key, each neighbour that is not key is set to
// mark in the destination: the four orthogonal neighbours, or all eight. The
// arrays are one run of width x height elements; the first and last rows are
// never tested, and an element at the end of a row sees the next (or
// previous) row's end element as its neighbour.
void TraceEdges_Chars(const uint8_t* src, uint8_t* dst, int16_t width, int16_t height, uint8_t key,
                      uint8_t mark, uint8_t eightWay);
void TraceEdges_Shorts(const uint16_t* src, uint16_t* dst, int16_t width, int16_t height, uint16_t key,
                       uint16_t mark, uint8_t eightWay);
// Arrays holding fewer than width x height entries are left alone.
void TraceEdges_ArrayClass_Shorts(const Array<uint16_t>& src, Array<uint16_t>& dst, int16_t width,
                                  int16_t height, uint16_t key, uint16_t mark, uint8_t eightWay);
// The same on 8-bit pixel-map rectangles; only pixels whose whole
// neighbourhood lies inside the clip and both maps are tested.
uint8_t TraceEdges_PixMap(PixMapHandle src, PixMapHandle dst, const Rect* srcRect, const Rect* dstRect,
                          const Rect* clipRect, uint8_t key, uint8_t mark, uint8_t eightWay);

// Each destination byte becomes the source byte, or the background's where
// the source byte is 0.
uint8_t CopyRectMask(PixMapHandle src, PixMapHandle dst, PixMapHandle background, const Rect* srcRect,
                     const Rect* dstRect, const Rect* backgroundRect, const Rect* clipRect);
// Each destination byte becomes second[first[source byte]].
uint8_t CopyRectTranslateTwice(PixMapHandle src, PixMapHandle dst, const Rect* srcRect, const Rect* dstRect,
                               const Rect* clipRect, const uint8_t* first, const uint8_t* second);

// The average colour of an 8-bit rectangle through the map's colour table;
// with skipZero, bytes of 0 are left out. Black when nothing is counted.
void GetRectColor(PixMapHandle pixMap, const Rect* rect, RGBColor* out, uint8_t skipZero);

// Television noise. Each call seeds its own generator from the tick count
// (never the game's generator, so replays are not disturbed): two calls in
// one tick draw the same pattern. Density 255 draws everything, 0 nothing,
// others about density / 256 of it.
//
// Candidates of a copy by mode: 0 every pixel, as table[source] (or the
// source byte without a table); 1 pixels whose source byte is not 0, the
// same way; 2 (with a table only) pixels whose table value is not 0.
uint8_t CopySpriteStatic(PixMapHandle src, PixMapHandle dst, const Rect* srcRect, const Rect* dstRect,
                         const Rect* clipRect, int8_t mode, const uint8_t* table, uint8_t density);
// Fills the rectangle (cut to the clip and the bounds) with random bytes
// through the table. Where a pixel is not drawn, mode 0 writes table[255]
// (or 255) and mode 1 leaves it; density 0 paints the whole rectangle in
// main colour table entry table[255] (or 255) in mode 0.
void PaintRectStatic(PixMapHandle pixMap, const Rect* rect, const Rect* clipRect, int8_t mode,
                     const uint8_t* table, uint8_t density);

// The rectangle a quarter-turned image occupies: odd turns swap width and
// height about the same centre.
void TransformRect(const Rect* src, Rect* out, int8_t quarterTurns);
// Where a sub-rectangle of a frame lands when the frame is turned, flipped
// and drawn onto the destination frame.
void TransformSubRect(const Rect* frame, const Rect* sub, const Rect* destFrame, Rect* out, uint8_t flipH,
                      uint8_t flipV, int8_t quarterTurns);

// The alpha byte of each 32-bit pixel from (into) the 8-bit map, over the
// rectangle (nil: the 8-bit map's bounds) cut to both maps. The number of
// rows done.
int16_t InsertAlpha(PixMapHandle src, PixMapHandle dst, const Rect* rect);
int16_t ExtractAlpha(PixMapHandle src, PixMapHandle dst, const Rect* rect);
