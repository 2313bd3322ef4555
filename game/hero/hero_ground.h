// The ground under the moving hero: landings on a floor, and the per-step
// ground handling (gravity of jumps, trips, lifts, stepping off ledges and
// the ground height enemies aim at).
#pragma once

#include <cstdint>

// A descending hero over floor under align point 6 (else 7) is settled on
// it and, unless `noLand`, lands; true when he was put on a floor.
bool CheckLanding(uint8_t noLand);
// Once a step after the hero's travel.
void AdjustHero();
