// PNG pictures: reading into plain pixel buffers, placing into pixel maps of
// any depth, writing buffers and pixel-map rectangles out, and the conversions
// between 8-bit alpha (0-255) and the blitters' 33 alpha levels (0-32).
#pragma once

#include <cstdint>

#include "platform/toolkit/pixmap.h"

struct FSRef;

// One-shot options of the next placement; every placement resets them.
struct ImageParams {
    uint8_t reportMissing;  // the game's loader reports a missing picture
    uint8_t centre;         // PlacePNG_Point centres the picture on its point
    int16_t value1;         // reset with the record; unused
    int16_t value2;

    ImageParams() { Reset(); }
    void Reset();
};
extern ImageParams imagePARAMS;

// The most pixels a picture read by LoadPNG may have: 16 M (4096 x 4096, at
// most 64 MB at four bytes a pixel). The game's largest pictures are the
// 640 x 480 sheets and sky pictures (about 0.3 M pixels; even a sky strip of
// four such pictures side by side is 1.2 M), so the cap leaves them more than
// ten times the room while a hostile header cannot ask for gigabytes.
constexpr uint64_t kMostPNGPixels = uint64_t(1) << 24;

// Reads a PNG. In gray mode one byte a pixel (gray level or palette index),
// else four (red, green, blue, alpha; alpha 0 when the file has none). Rows
// are packed. Returns nil (width and height 0) for a missing, foreign or
// corrupt file, for anything but a regular file (a FIFO is not waited on),
// and for a picture of more than kMostPNGPixels pixels or more than 32,767 a
// side. Free the buffer with JX_DisposePtr. When `palette` is given
// (256 RGB triples) and the file has a palette, it is copied and *count set.
uint8_t* LoadPNG(const char* path, int32_t* width, int32_t* height, uint8_t gray, uint8_t* palette,
                 int16_t* count);

// 0, -1 when not a PNG (or unreadable), -43 when the file cannot be opened
// (or is not a regular file).
int16_t GetPNGDimensions(const char* path, int32_t* width, int32_t* height);
int16_t GetPNGPalette(const char* path, uint8_t* palette, int16_t* count);

// Writes packed pixels (1 byte a pixel in gray mode, else RGBA). 1 written, 0 failed.
uint8_t SavePNG(const char* path, const uint8_t* pixels, int32_t width, int32_t height, uint8_t gray,
                const uint8_t* palette, int16_t count);

// Draws the picture at (h, v) of the pixel map, clipped to its bounds and
// converted to its depth. Returns the picture's whole rectangle at the placed
// position (empty when nothing was read); also stored in *outRect when given.
Rect PlacePNG_Point(const char* path, PixMapHandle pixMap, int16_t h, int16_t v, Rect* outRect);

// Writes the rectangle (nil = bounds; in the map's coordinates, inside its
// bounds) of a pixel map as "name.png" (no second ".png" when the name
// already holds one; the name is Mac OS Roman) in the folder (nil or not an
// existing folder: the desktop). 16- and 32-bit maps are written as opaque
// RGBA. 8-bit maps in gray mode as their bytes, with the map's colour table
// as the palette unless noPalette is set, else as opaque gray RGBA. 1
// written, 0 failed (also for a rectangle outside the bounds).
uint8_t ExportPixMapPNG(const char* name, PixMapHandle pixMap, const Rect* rect, const FSRef* folder,
                        uint8_t gray, uint8_t noPalette);

// In place over the rectangle (nil = bounds) of an 8-bit map.
void Convert8BitTo5Bit(PixMapHandle pixMap, const Rect* rect);
void Convert5BitTo8Bit(PixMapHandle pixMap, const Rect* rect);
