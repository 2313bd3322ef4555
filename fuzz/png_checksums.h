// Every PNG chunk carries a checksum, and the reader refuses a chunk whose
// checksum is wrong: almost every mutation of a picture would stop there.
// Targets that read pictures mutate through this, which writes the right
// checksum into every whole chunk after the mutation, so that the fuzzer
// reaches the decoding behind them.
#pragma once

#include <zlib.h>

#include <cstddef>
#include <cstdint>

#include "platform/big_endian.h"

// libFuzzer's own mutation of the bytes, for the targets' custom mutators.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

// Sets the checksum of each chunk that lies wholly in the bytes, after the
// 8-byte signature: a length (4), a type (4), the data, then the checksum of
// type and data (4).
inline void FixPNGChecksums(uint8_t* png, size_t size) {
    size_t at = 8;
    while (at + 12 <= size) {
        const uint32_t length = ReadBigEndian32(png + at);
        if (length > size - at - 12) return;
        const uLong checksum = crc32(crc32(0, nullptr, 0), png + at + 4, uInt(length + 4));
        WriteBigEndian32(png + at + 8 + length, uint32_t(checksum));
        at += 12 + size_t(length);
    }
}
