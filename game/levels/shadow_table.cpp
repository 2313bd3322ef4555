/*
 * Fills a colour lookup in two passes, first each entry with its own index, then the shadow
 * colours' entries with marked numbers.
 */
#include "game/levels/shadow_table.h"

#include <algorithm>

#include "platform/toolkit/drawing.h"

CTabHandle shadowsCLUT = nullptr;
uint16_t* shadTABLE = nullptr;

void BuildShadowTable(uint16_t** table, PixMapHandle scratch, CTabHandle colours) {
    uint16_t* entries = new uint16_t[kShadowTableEntries];
    for (int32_t i = 0; i < kShadowTableEntries; i++) entries[i] = uint16_t(i);
    *table = entries;
    if (!colours || !*colours || !scratch || !*scratch) return;

    const ColorTable& shadows = **colours;
    // ctSize is the index of the last colour, hence the + 1.
    const int32_t count = std::min<int32_t>(kShadowColourCount, shadows.ctSize + 1);
    for (int32_t i = 0; i < count; i++) {
        const uint32_t pixel = ColorToPixel(shadows.ctTable[i].rgb, *scratch) & 0x7FFF;
        // Bit 15 marks a shadow, since plain entries stop at 0x7FFF.
        entries[pixel] = uint16_t(0x8000 | (i + 1));
    }
}
