/*
 * Answers questions about a level pixel by reading 8-bit mask values layer by layer and reducing
 * them to one result. The queries without a level parameter read mainLEVEL, while the others work
 * on the level they are given. The last two functions read no mask and compare rectangles with the
 * level and the warp zones.
 */
#include "game/levels/mask_pixels.h"

#include <algorithm>

#include "engine/levels/level.h"
#include "engine/sprites/level_view.h"
#include "engine/sprites/sprite_class.h"
#include "game/core/globals.h"
#include "game/levels/wall_cache.h"
#include "game/objects/warp_zones.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int16_t kStairLayers[] = {3, 4, 6, 7};
constexpr int16_t kExitLayers[] = {1, 2, 3};

uint8_t Mask(const Level* level, int16_t h, int16_t v, int16_t layer) {
    return level->GetMaskPixel8(h, v, layer, 0);
}
}  // namespace

uint8_t WallPixel(const Level* level, int16_t h, int16_t v) {
    // The test is by address, so a copy of the level in play is read directly and not through
    // mainWALLS.
    return level == &mainLEVEL ? mainWALLS.At(*level, h, v) : ReadWallPixel(*level, h, v);
}

int16_t ExitPixel_(const Level* level, int16_t h, int16_t v) {
    const Level::MaskPoint point = level->GetMaskPoint(h, v);
    int16_t exit = 0;
    for (int16_t layer : kExitLayers) {
        const uint8_t value = level->GetMaskPixel8(point, layer, 0);
        // The largest value wins whatever the layer order: 7, 0 and 9 in the three layers give 9.
        if (value >= 7 && value <= 9) exit = std::max<int16_t>(exit, value);
    }
    return exit;
}

int16_t ExitPixel(int16_t h, int16_t v) { return ExitPixel_(&mainLEVEL, h, v); }

bool DoorPixel(int16_t h, int16_t v) { return Mask(&mainLEVEL, h, v, 3) == kDoorMask; }

int16_t DoorPixel_(const Level* level, int16_t h, int16_t v) {
    return Mask(level, h, v, 3) == kDoorMask || Mask(level, h, v, 2) == kDoorMask ? kDoorMask : 0;
}

int16_t RopePixel(int16_t h, int16_t v) { return Mask(&mainLEVEL, h, v, 4); }

int16_t StairPixel(int16_t h, int16_t v) {
    const Level::MaskPoint point = mainLEVEL.GetMaskPoint(h, v);
    int16_t stair = 0;
    for (int16_t layer : kStairLayers) {
        const uint8_t value = mainLEVEL.GetMaskPixel8(point, layer, 0);
        // Nothing outranks 2, so the search ends here, but a 1 must wait because a later layer may
        // still hold 2.
        if (value == 2) return 2;
        if (value == 1) stair = 1;
    }
    return stair;
}

bool TreesPixel(int16_t h, int16_t v) {
    return WallPixel(&mainLEVEL, h, v) == kTreesMask || Mask(&mainLEVEL, h, v, 0) == kTreesMask;
}

bool BoundsPixel(int16_t h, int16_t v) {
    return !RectHolds(mainLEVEL.levelRect, h, v) && !RectHolds(warpRectLEFT, h, v) &&
           !RectHolds(warpRectRIGHT, h, v);
}

bool InLevelBounds(const SpriteClass* sprite) {
    const Rect& r = sprite->base.rect;
    return RectsOverlap(r, mainLEVEL.levelRect) || RectsOverlap(r, warpRectLEFT) || RectsOverlap(r, warpRectRIGHT);
}
