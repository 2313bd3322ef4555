// The shadow table: which 16-bit colours of the pictures are shadow colours,
// so that the shadow blits and the piece properties tell one by a single
// lookup. It is built once at start-up from "Shadows CLUT" and never freed.
#pragma once

#include <cstdint>

#include "platform/toolkit/pixmap.h"

// The 31 shadow colours, also the colour table of the level masks' pixel map.
extern CTabHandle shadowsCLUT;
// 32,768 entries, one per 15-bit 5-5-5 colour: the colour itself, or
// 0x8000 | (n + 1) for the colour of shadow n (0 to 30).
extern uint16_t* shadTABLE;

constexpr int32_t kShadowTableEntries = 32768;
constexpr int16_t kShadowColourCount = 31;

// Allocates and fills *table. Without colours every entry is its own colour.
// Each shadow colour is turned into a pixel the way the 16-bit scratch pixel
// map stores it; a later colour that gives the same pixel as an earlier one
// takes its entry. A table of fewer than 31 colours marks those it has.
void BuildShadowTable(uint16_t** table, PixMapHandle scratch, CTabHandle colours);
