// A block of bytes that owns its storage and knows its length: what the
// engine's data calls hand back in place of a relocatable block. A nil block
// (no storage) is the answer of a call that failed; a block of length 0 is a
// real, empty result.
#pragma once

#include <cstdint>

class ByteBlock {
public:
    ByteBlock() = default;
    ByteBlock(const ByteBlock&) = delete;
    ByteBlock& operator=(const ByteBlock&) = delete;
    ByteBlock(ByteBlock&& other) noexcept;
    ByteBlock& operator=(ByteBlock&& other) noexcept;
    ~ByteBlock();

    // A zero-filled block from the engine allocator; nil when memory runs out.
    static ByteBlock Allocate(uint32_t size);

    explicit operator bool() const { return bytes_ != nullptr; }
    uint8_t* data() { return bytes_; }
    const uint8_t* data() const { return bytes_; }
    uint32_t size() const { return size_; }

    // Keeps only the first `size` bytes (a larger size changes nothing).
    void Truncate(uint32_t size);

private:
    uint8_t* bytes_ = nullptr;
    uint32_t size_ = 0;
};
