// Every Ogg page carries a checksum, and the decoder skips a page whose
// checksum is wrong: almost every mutation of a sound file would stop there.
// Targets that read sound files mutate through this, which writes the right
// checksum into every whole page after the mutation, so that the fuzzer
// reaches the decoding behind them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

// Ogg's own checksum: CRC-32 with the polynomial 0x04C11DB7, not reflected,
// starting from 0, over the page with its checksum field set to 0.
inline uint32_t OggPageChecksum(const uint8_t* page, size_t size) {
    uint32_t crc = 0;
    for (size_t i = 0; i < size; i++) {
        crc ^= uint32_t(page[i]) << 24;
        for (int bit = 0; bit < 8; bit++) crc = crc & 0x80000000u ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

// Sets the checksum of each page that lies wholly in the bytes, from the
// start on: a 27-byte header ("OggS", ..., checksum at 22 stored low byte
// first, segment count at 26), the segment table, then the segments.
inline void FixOggChecksums(uint8_t* data, size_t size) {
    size_t at = 0;
    while (at + 27 <= size && std::memcmp(data + at, "OggS", 4) == 0) {
        const size_t segments = data[at + 26];
        if (at + 27 + segments > size) return;
        size_t length = 27 + segments;
        for (size_t i = 0; i < segments; i++) length += data[at + 27 + i];
        if (length > size - at) return;
        std::memset(data + at + 22, 0, 4);
        const uint32_t crc = OggPageChecksum(data + at, length);
        for (int i = 0; i < 4; i++) data[at + 22 + i] = uint8_t(crc >> (8 * i));
        at += length;
    }
}
