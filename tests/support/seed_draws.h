// Test support: seeds the game's generator so that its next draws, each
// reduced by its modulus, give the values asked for.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/app/random.h"
#include "engine/math/random_step.h"

inline void SeedDraws(const std::vector<std::pair<uint32_t, uint32_t>>& draws) {
    for (uint32_t seed = 1;; seed++) {
        uint32_t state = seed;
        bool fits = true;
        for (const auto& [modulus, value] : draws) {
            state = NextRandomState(state);
            if (state % modulus != value) {
                fits = false;
                break;
            }
        }
        if (fits) {
            randomSEED = seed;
            return;
        }
    }
}
