// Markers that become creatures of the enemy framework near the view:
// mutants and mutant generators, parachute waves, wall eyes, walking brooms
// and hopping buckets. Each records its cell and marker as its origin and
// erases the marker; a full pool changes nothing.
#pragma once

#include <cstdint>

#include "platform/types.h"

// A mutant (walking, or sliding with the "Option"), a faint hovering one
// over layer-3 piece 17866, or a mutant generator when the cell's
// "Generator" parameters name the hero's skill ("Count" 0: nothing).
void ActivateMutant(const Rect& cell, int32_t index, uint16_t piece);
// A generator of up to 8 parachute mutants over the cell's row, spread to
// the nearest 2310 pieces on either side or the level's edges.
void ActivateMutantParachute(const Rect& cell, int32_t index);
// A burning eye, slime eye, boss eye or medusa by the marker.
void ActivateEye(const Rect& cell, int32_t index, uint16_t piece);
// A broom facing away from the nearer side of the level, standing 23
// pixels above the floor under it.
void ActivateBroom(const Rect& cell, int32_t index, uint16_t piece);
// A hopping bucket standing on its cell.
void ActivateBucket(int32_t index);
