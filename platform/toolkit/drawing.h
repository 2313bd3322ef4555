// The platform's 2D drawing model, in software: off-screen worlds (GWorlds)
// that own or wrap pixel maps, the current port with its colours, filling
// rectangles, masks made of rectangles and rounded rectangles, and the one
// rectangle copy between pixel maps of any depths.
#pragma once

#include "platform/toolkit/pixmap.h"
#include "platform/toolkit/regions.h"

// The screen device. There is one; nothing in the engine looks inside it.
struct GDevice {
    int16_t pixelSize;
};
using GDHandle = GDevice**;

// An off-screen world: a drawing port over a pixel map with its own colours.
struct GWorld {
    PixMap pixMap;
    PixMap* pixMapPtr;      // what GetGWorldPixMap hands out (&pixMapPtr)
    void* ownedPixels;      // pixels the world allocated itself, else nil
    RGBColor foreColor;     // PaintRect colour, black at creation
    RGBColor backColor;     // EraseRect colour, white at creation
    Rect portRect;          // the pixel map's bounds
    Rect clipRect;          // drawing is clipped to it (the bounds at creation)
    Point pen;              // where lines start and text is drawn (the baseline's left end)
    Point penSize;          // the pen's height (v) and width (h): 1 x 1 at creation
    Region* recordedRegion;  // the region being recorded (OpenRgn), else nil
    int16_t txFont;         // text font family (0: the system font)
    int16_t txFace;         // text style bits
    int16_t txMode;         // text transfer mode (srcOr at creation)
    int16_t txSize;         // text size in pixels (0: the default size)
};
using GWorldPtr = GWorld*;
using CGrafPtr = GWorld*;

// Worlds of 1, 2, 4, 8, 16 and 32 bits can be made; drawing (filling,
// copying, text) works on 8, 16 and 32 bits and leaves the others alone. A
// new world's pixels are all 0: white up to 8 bits, black at 16 and 32.
// The flags the engine passes at creation (kept local, native-endian pixels)
// ask for nothing the software worlds do not already do; they are accepted.
OSErr NewGWorld(GWorldPtr* out, int16_t depth, const Rect* bounds, CTabHandle colors, GDHandle device,
                uint32_t flags);
// Wraps caller memory with the given row bytes; the world never frees it.
OSErr NewGWorldFromPtr(GWorldPtr* out, int16_t depth, const Rect* bounds, CTabHandle colors, GDHandle device,
                       uint32_t flags, void* pixels, uint32_t rowBytes);
void DisposeGWorld(GWorldPtr world);
PixMapHandle GetGWorldPixMap(GWorldPtr world);

// The current port and device. Drawing calls below draw into the current port.
void GetGWorld(CGrafPtr* port, GDHandle* device);
void SetGWorld(CGrafPtr port, GDHandle device);
// The one screen device.
GDHandle GetMainDevice();

// Pixels never move in this layer, so locking always succeeds.
bool LockPixels(PixMapHandle pixMap);
void UnlockPixels(PixMapHandle pixMap);

void RGBForeColor(const RGBColor* color);
void RGBBackColor(const RGBColor* color);
void GetForeColor(RGBColor* color);
void GetBackColor(RGBColor* color);
void ClipRect(const Rect* rect);

// Fill a rectangle of the current port with the background / foreground colour.
void EraseRect(const Rect* rect);
void PaintRect(const Rect* rect);

// The standard 8-bit colour table: a 6x6x6 colour cube from white (index 0)
// down, ramps of red, green, blue and gray, and black (index 255).
const ColorTable& StandardColorTable();

// The pixel value of an RGB colour in a pixel map of the given depth (8-bit:
// the nearest entry of its colour table, or of the standard table).
uint32_t ColorToPixel(const RGBColor& color, const PixMap* map);
RGBColor PixelToColor(uint32_t pixel, const PixMap* map);

// Pictures in the old picture format are not supported: none is ever made
// or read, so a picture handle is always nil.
struct Picture;
using PicHandle = Picture**;

// Transfer modes of CopyBits and of text.
enum : int16_t {
    srcCopy = 0,       // every pixel; nearest-neighbour scaling when the sizes differ
    srcOr = 1,         // text: only the letters are drawn (the text mode of a new world)
    transparent = 36,  // source pixels equal to the destination's background (white) are skipped
    ditherCopy = 64,   // as srcCopy, but smoothed when scaling: each destination pixel is the
                       // average of the source pixels under it
};

// Copies srcRect of src into dstRect of dst (each in its own map's
// coordinates), converting depths, clipped to dst's bounds and to the mask
// region (destination coordinates) when one is given.
void CopyBits(const PixMap* src, PixMap* dst, const Rect* srcRect, const Rect* dstRect, int16_t mode,
              RgnHandle mask);
