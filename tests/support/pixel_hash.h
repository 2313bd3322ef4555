// The FNV-1a hash of 16-bit pixels, high byte first: the golden hashes of
// drawn pictures.
#pragma once

#include <cstdint>
#include <vector>

inline uint32_t Fnv1a(const std::vector<uint16_t>& pixels) {
    uint32_t hash = 2166136261u;
    for (uint16_t pixel : pixels) {
        for (int shift : {8, 0}) {
            hash ^= uint8_t(pixel >> shift);
            hash *= 16777619u;
        }
    }
    return hash;
}
