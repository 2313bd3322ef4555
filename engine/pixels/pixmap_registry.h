// The pixel-map registry: every off-screen pixel map of the engine and the
// game is made here, and code everywhere refers to one by its handle. For
// each handle the registry keeps the world that owns the pixels, an 8-bit
// alpha companion, a debugging name, the name of the picture last loaded
// into it and two flags.
//
// Pixel formats: 16-bit pixels are 5-5-5 (bit 15 zero), 32-bit pixels
// 0xAARRGGBB, 8-bit pixels indices into the main colour table (alpha maps
// and masks: plain values 0-255), all in the processor's byte order. A map
// made with the erase option is white, the value the blitters treat as
// transparent (0x7FFF at 16 bits, 0xFFFFFF at 32, index 0 at 8).
//
// Pixels never move once made, so the base addresses and row bytes that
// callers cache stay right; they still read them again after LockPixMaps.
#pragma once

#include <cstdint>

#include "engine/core/hash_table.h"
#include "platform/toolkit/drawing.h"
#include "platform/toolkit/pixmap.h"

struct PixMapInfo {
    PixMapInfo* prev;  // links of the registry's bucket list
    PixMapInfo* next;
    PixMapHandle pixMap;    // the key
    PixMapHandle alphaMap;  // the 8-bit companion made by CreatePixMap2; nil if none
    GWorldPtr world;        // the world holding the pixels
    uint8_t clutUpdate;     // kept for callers; the registry does not act on it
    uint8_t inUse;          // the picture loaders skip a map in use
    uint8_t aligned;        // the pixels are in an engine block, base on a 32-byte boundary
    uint8_t alignOffset;    // bytes skipped at the block's start to reach the boundary
    Str255 name;            // "(unnamed pixmap)" at creation
    Str255 pictName;        // the picture last loaded into the map; empty at creation
    GWorldPtr savedWorld;   // the map's own world while `world` wraps a window's pixels
    uint8_t buffered;       // `world` wraps a window's pixels
};

extern HashTableTemplate<PixMapInfo> pixmapLIST;
extern uint8_t pixMapsInited;

// Installs the registry's six slots into JXEL (create, destroy, world of,
// alpha of a pixel map, set port, buffered world), once.
void InitPixMaps();
// Only clears pixMapsInited.
void DisposePixMaps();

// Makes a pixel map of depth 1, 2, 8, 16 or 32 over `bounds`. `aligned` puts
// the pixels in an engine block with a base address on a 32-byte boundary
// and rows of whole 32-pixel groups; `erase` fills it with white. 0, or with
// `report` off the failure's code and a nil handle (0 when only memory for
// the aligned block is missing); with `report` on a failure is fatal.
int16_t CreatePixMap_Graphics(int8_t depth, PixMapHandle* out, const Rect* bounds, uint8_t report,
                              uint8_t aligned, uint8_t erase);
// The same, with an 8-bit alpha companion of the same bounds and options
// (itself a registered pixel map). When the companion cannot be made the
// first map is destroyed again and the companion's result returned.
int16_t CreatePixMap2(int8_t depth, PixMapHandle* out, const Rect* bounds, uint8_t report, uint8_t aligned,
                      uint8_t erase);
// Destroys the alpha companion, then the map; clears the handle. A nil
// handle does nothing.
PixMapHandle* DestroyPixMap_Graphics(PixMapHandle* pixMap);

// The world of a registered map, or of the build pixel map while the engine
// runs the game window; anything else is fatal.
GWorldPtr GetPixMapGWorld_Graphics(PixMapHandle pixMap);
PixMapHandle GetPixMapAlpha_Graphics(PixMapHandle pixMap);
// Makes the map's world the current port, with the device.
void SetPort_PixMap(PixMapHandle pixMap, GDHandle device);

// Names: set up to 255 characters; get with the 31-character copy (a longer
// name leaves the caller's string as it was).
void SetPixMapName(PixMapHandle pixMap, ConstStringPtr name);
void GetPixMapName(PixMapHandle pixMap, StringPtr name);
void SetPixMapPictName(PixMapHandle pixMap, ConstStringPtr name);
void GetPixMapPictName(PixMapHandle pixMap, StringPtr name);
void SetPixMapInUse(PixMapHandle pixMap, uint8_t inUse);
uint8_t GetPixMapInUse(PixMapHandle pixMap);
void SetClutUpdate(PixMapHandle pixMap, uint8_t update);
uint8_t GetClutUpdate(PixMapHandle pixMap);

// Locks the pixels of every map not made aligned, then lets the game and the
// level model read their cached base addresses again. Unlocking answers the
// game's unlock hook, which gives no value here: 0.
void LockPixMaps();
// The level model's re-reading after a lock (it lies above the pixel maps,
// so it registers itself here); nil for none.
void SetRealignAfterLockHook(void (*realign)());
int32_t UnlockPixMaps();

// right = left + width, bottom = top + height.
Rect SetRect2(Rect* rect, int16_t left, int16_t top, int16_t width, int16_t height);
// The drawing model's CopyBits on two handles.
void CopyBits(PixMapHandle src, PixMapHandle dst, const Rect* srcRect, const Rect* dstRect, int16_t mode,
              RgnHandle mask);
