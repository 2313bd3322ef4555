// The run-length compression of data items.
//
// Compressed format: the expanded length as 4 bytes big-endian, then PackBits
// records. A record's flag byte f, read as signed: 0..127 means f + 1 literal
// bytes follow; -127..-1 means one byte follows, repeated 1 - f times; -128
// carries nothing. The source is packed in chunks of 127 bytes, each on its
// own, so no record crosses a 127-byte boundary of the expanded data.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/data/byte_block.h"

// The compressed copy of `length` source bytes; nil when memory runs out or
// the length is negative.
ByteBlock CompressData(const void* source, int32_t length);

enum class ExpandFailure : uint8_t {
    none,
    tooShort,     // fewer than the 4 bytes of the expanded length
    truncated,    // the records end before the expanded length is reached
    overlong,     // a record would produce more than the expanded length
    outOfMemory,
};

// The expanded copy of `size` bytes of compressed data; nil, with the reason
// in *failure when given, for data that is corrupt or cannot be held. The
// records are checked against both the input size and the expanded length, so
// no data makes it read or write outside its blocks. Bytes after the record
// that completes the expanded length are ignored.
ByteBlock ExpandData(const uint8_t* data, size_t size, ExpandFailure* failure = nullptr);
