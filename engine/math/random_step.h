// The recurrence of the engine's random generator, on its own so that code
// with a private seed (static noise, for one) can step it without touching
// the game's traced generator (engine/app/random.h).
#pragma once

#include <cstdint>

// The next state: ((seed x 331691) mod 2^32) mod 199604759 + 65089.
constexpr uint32_t NextRandomState(uint32_t seed) { return (seed * 331691u) % 199604759u + 65089u; }

// Advances the caller's own seed once; returns the new state.
inline uint32_t SubRandom_Seed(uint32_t* seed) {
    *seed = NextRandomState(*seed);
    return *seed;
}
