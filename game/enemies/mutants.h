// Mutants: small walking enemies that come from level markers and from
// generators.
#pragma once

#include <cstdint>

// A mutant of `type` (81 walker, 85 slider, 125 parachutist) at (h, v) in
// the free MUTANT slot with the highest index, mutantNum on it; a generator
// index 0 to 15 links it (slot and spawn point kept, live count + 1), any
// other value none. onFloor sets a walker onto the floor under the point.
// False, with mutantNum -1, when the pool is full. For now the mutant
// stands in its first frame; its walking comes with the mutants' own steps.
bool NewMutant(int16_t h, int16_t v, int8_t generator, int16_t type, uint8_t onFloor);

// The mutants' movement and animation steps.
void MoveMutants();
void AnimateMutants();
