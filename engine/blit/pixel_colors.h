// Small routines that look at or change single colours of a pixel map's
// storage: whether a rectangle holds a colour, whether it holds colours of a
// range, the plot of one pixel, and the replacement of one colour by another.
// Rectangles and pixels are in storage coordinates (row and column counted
// from the first pixel); whatever lies outside the storage is left out.
#pragma once

#include <cstdint>

#include "engine/blit/blit_pixel_formats.h"
#include "platform/toolkit/pixmap.h"

// 2 when every pixel of the rectangle equals the colour (the whole 32-bit
// value is compared), 1 when some do, 0 when none does; an empty rectangle
// answers 2. The member is chosen by the pixel map's depth (8, 16, else 32). A
// nil pixel map is a fatal error.
int8_t RectHasColor(PixMapHandle map, const Rect* rect, int32_t color);
int8_t RectHasColor8(PixMapHandle map, const Rect* rect, int32_t color);
int8_t RectHasColor16(PixMapHandle map, const Rect* rect, int32_t color);
int8_t RectHasColor32(PixMapHandle map, const Rect* rect, int32_t color);

// The same for a 16-bit pixel map whose pixels must also have the alpha
// byte at the same place of the map's alpha pixel map, when it has one. A
// nil pixel map is a fatal error.
int8_t RectHasColorAlpha16(PixMapHandle map, const Rect* rect, int32_t color, int32_t alpha);

// 1 when some pixel of the rectangle lies in [low, high] (unsigned), else 0.
// At 16 bits a flag table, when given, replaces the range: a pixel qualifies
// when bit 15 of the table's entry for its value is set (65536 entries). When
// noTransparent is given it receives 1 if no pixel is the see-through value.
// A nil pixel map is a fatal error.
uint8_t RectContainsColors(PixMapHandle map, const Rect* rect, uint32_t low, uint32_t high,
                           uint8_t* noTransparent, const void* flagTable);
uint8_t RectContainsColors8(PixMapHandle map, const Rect* rect, uint32_t low, uint32_t high,
                            uint8_t* noTransparent, const void* flagTable);
uint8_t RectContainsColors16(PixMapHandle map, const Rect* rect, uint32_t low, uint32_t high,
                             uint8_t* noTransparent, const void* flagTable);
uint8_t RectContainsColors32(PixMapHandle map, const Rect* rect, uint32_t low, uint32_t high,
                             uint8_t* noTransparent, const void* flagTable);

// Writes the colour's red, green and blue (5-bit channel values; larger ones
// run into their neighbours) as one pixel of a 16-bit pixel map, or, for an
// alpha other than 32, moves the pixel there toward it by alpha/32.
void DrawPixelRGB_16(PixMapHandle map, int32_t column, int32_t row, const RGBAColor16* color);

// Every pixel of the rectangle (nil: the bounds rectangle, read as storage
// coordinates) equal to `from` becomes `to`; 8- and 16-bit pixel maps.
void ReplaceColor(PixMapHandle map, const Rect* rect, uint8_t from, uint8_t to);
void ReplaceColor_16(PixMapHandle map, const Rect* rect, uint16_t from, uint16_t to);
