/*
 * Reads mask values at single pixels of a level and reduces several layers to one answer.
 */
#include "game/levels/level_masks.h"

#include "engine/levels/level.h"
#include "game/core/globals.h"

namespace {
constexpr int16_t kSolidLayers[] = {2, 3, 4, 6, 7};
}  // namespace

uint8_t WallPixel(const Level* level, int16_t h, int16_t v) {
    uint8_t value = 0;
    for (int16_t layer : kSolidLayers) {
        const uint8_t mask = level->GetMaskPixel8(h, v, layer, 0);
        if (mask > value) value = mask;
    }
    return value;
}

bool TreesPixel(int16_t h, int16_t v) {
    // Layer 0 is not among the solid layers, so it is asked separately; a solid layer's 11 counts
    // where no other solid layer holds more.
    return WallPixel(&mainLEVEL, h, v) == kTreesMask || mainLEVEL.GetMaskPixel8(h, v, 0, 0) == kTreesMask;
}

uint8_t StairPixel(int16_t h, int16_t v) {
    uint8_t found = 0;
    for (int16_t layer : {3, 4, 6, 7}) {
        const uint8_t mask = mainLEVEL.GetMaskPixel8(h, v, layer, 0);
        // A 2 settles the answer at once, while after a 1 a later layer may still hold a 2.
        if (mask == 2) return 2;
        if (mask == 1) found = 1;
    }
    return found;
}

uint8_t RopePixel(int16_t h, int16_t v) { return mainLEVEL.GetMaskPixel8(h, v, 4, 0); }
