// Pest markers coming alive near the view: each activator makes its pest or
// fills a generator of GENER that will make them, records the cell and the
// marker in it (origin cell and piece) and erases the marker, so that the
// cell makes nothing more while the pest or generator is in play. A full
// pool leaves the marker for the next scan.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Rats (kind 2), snakes (4) and grubs (11): one pest, or a generator when
// the cell's "Generator" parameters name the hero's skill; nests always
// make an unlimited generator that respawns quickly.
void ActivateRat(const Rect& cell, int32_t index, uint16_t piece, int8_t kind);
void ActivateSnake(const Rect& cell, int32_t index, uint16_t piece);
void ActivateGrub(const Rect& cell, int32_t index, uint16_t piece);
void ActivateSpider(const Rect& cell, int32_t index, uint16_t piece);
// A crow; marker 1547 is a crow facing the viewer, never dropped.
void ActivateCrow(const Rect& cell, int32_t index, uint16_t piece);
void ActivateMosquito(const Rect& cell, int32_t index, uint16_t piece);
// A bat hung from the ceiling; false, with the marker kept, when the pest
// pool is full.
bool ActivateBat(int32_t index, uint16_t piece);
// A flying book, whose range reaches down to the floor below it; it takes
// the marker read from its cell as its origin, as the others do.
void ActivateBook(int32_t index);
// A pod on the plant piece of layer 4; nothing without one.
void ActivatePlantPod(int32_t index, uint16_t piece);
// A stalactite under the ceiling; of two that overlap, the lower skill tier
// gives way.
void ActivateStalactite(int32_t index, const Rect& cell, uint16_t piece);
// A bottle generator throwing bottles at odds set by skill.
void ActivateBottle(const Rect& cell, int32_t index, uint16_t piece);
