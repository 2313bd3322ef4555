/*
 * Hands out registry pixel maps as worlds and finds the map again from the world when it is
 * destroyed.
 */
#include "engine/pixels/buffered_gworlds.h"

#include "engine/pixels/graphics_hooks.h"

GWorldPtr CreateBufferedGWorld_Graphics(WindowRef, int8_t depth, int16_t width, int16_t height) {
    PixMapHandle pixMap = nullptr;
    const Rect bounds{0, 0, height, width};
    CreatePixMap(depth, &pixMap, &bounds, 1, 1, 1);
    return pixMap ? GetPixMapGWorld(pixMap) : nullptr;
}

uint8_t RealignBufferedGWorld(GWorldPtr*, WindowRef) { return 0; }

uint8_t SaveBufferedGWorld(GWorldPtr, WindowRef) { return 0; }

uint8_t RestoreBufferedGWorld(GWorldPtr, WindowRef) { return 0; }

void DestroyBufferedGWorld(GWorldPtr* world) {
    // Nil is ignored, and the world is set to nil below, so a second call does nothing.
    if (!world || !*world) return;
    PixMapHandle pixMap = GetGWorldPixMap(*world);
    DestroyPixMap(&pixMap);
    *world = nullptr;
}
