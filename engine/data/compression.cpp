#include "engine/data/compression.h"

#include <cstring>

#include "platform/big_endian.h"

namespace {
// A chunk is short enough for any run or literal in it to fit one record.
constexpr int32_t kChunkSize = 127;
// One chunk packs into at most its length plus one flag byte.
constexpr int32_t kPackedChunkLimit = kChunkSize + 1;
// A two-byte run record gives the most output per input byte: 128 bytes.
constexpr uint64_t kMostBytesPerRecordPair = 128;

int RunLengthAt(const uint8_t* bytes, int position, int end) {
    int run = 1;
    while (position + run < end && bytes[position + run] == bytes[position]) run++;
    return run;
}

// PackBits of one chunk: runs of three or more equal bytes become run records,
// everything else literal records. Returns the packed length.
int PackChunk(const uint8_t* bytes, int length, uint8_t* packed) {
    int in = 0;
    int out = 0;
    while (in < length) {
        const int run = RunLengthAt(bytes, in, length);
        if (run >= 3) {
            packed[out++] = uint8_t(int8_t(1 - run));
            packed[out++] = bytes[in];
            in += run;
            continue;
        }
        int literalEnd = in;
        while (literalEnd < length && RunLengthAt(bytes, literalEnd, length) < 3) literalEnd++;
        const int literal = literalEnd - in;
        packed[out++] = uint8_t(literal - 1);
        std::memcpy(packed + out, bytes + in, size_t(literal));
        out += literal;
        in = literalEnd;
    }
    return out;
}

ByteBlock Fail(ExpandFailure reason, ExpandFailure* failure) {
    if (failure) *failure = reason;
    return ByteBlock();
}
}  // namespace

ByteBlock CompressData(const void* source, int32_t length) {
    if (length < 0) return ByteBlock();
    const uint32_t chunks = (uint32_t(length) + kChunkSize - 1) / kChunkSize;
    ByteBlock result = ByteBlock::Allocate(4 + chunks * kPackedChunkLimit);
    if (!result) return result;

    WriteBigEndian32(result.data(), uint32_t(length));
    const auto* bytes = static_cast<const uint8_t*>(source);
    uint32_t packedLength = 4;
    for (int32_t start = 0; start < length; start += kChunkSize) {
        const int chunk = length - start < kChunkSize ? int(length - start) : int(kChunkSize);
        packedLength += uint32_t(PackChunk(bytes + start, chunk, result.data() + packedLength));
    }
    result.Truncate(packedLength);
    return result;
}

ByteBlock ExpandData(const uint8_t* data, size_t size, ExpandFailure* failure) {
    if (failure) *failure = ExpandFailure::none;
    if (size < 4) return Fail(ExpandFailure::tooShort, failure);
    const uint32_t expandedLength = ReadBigEndian32(data);
    // Refuse a length that these records could never produce before
    // allocating anything for it.
    if (expandedLength > (uint64_t(size) - 4) / 2 * kMostBytesPerRecordPair) {
        return Fail(ExpandFailure::truncated, failure);
    }
    ByteBlock result = ByteBlock::Allocate(expandedLength);
    if (!result) return Fail(ExpandFailure::outOfMemory, failure);

    uint8_t* out = result.data();
    size_t in = 4;
    uint32_t produced = 0;
    while (produced < expandedLength) {
        if (in >= size) return Fail(ExpandFailure::truncated, failure);
        const int flag = int8_t(data[in++]);
        if (flag == -128) continue;
        const uint32_t count = flag >= 0 ? uint32_t(flag + 1) : uint32_t(1 - flag);
        const size_t needed = flag >= 0 ? count : 1;
        if (size - in < needed) return Fail(ExpandFailure::truncated, failure);
        if (expandedLength - produced < count) return Fail(ExpandFailure::overlong, failure);
        if (flag >= 0) {
            std::memcpy(out + produced, data + in, count);
        } else {
            std::memset(out + produced, data[in], count);
        }
        in += needed;
        produced += count;
    }
    return result;
}
