// Reads every byte of a block a reader handed back, so that the address
// sanitizer reports a block shorter than the size the reader gave for it.
#pragma once

#include <cstddef>
#include <cstdint>

inline void ReadEveryByte(const void* block, size_t size) {
    const auto* bytes = static_cast<const volatile uint8_t*>(block);
    for (size_t i = 0; i < size; i++) (void)bytes[i];
}
