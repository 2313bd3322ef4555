/*
 * Moves ownership of one allocator block between objects, leaving the source nil with length 0, so
 * that each block is freed once.
 */
#include "engine/data/byte_block.h"

#include <utility>

#include "engine/core/memory.h"

ByteBlock::ByteBlock(ByteBlock&& other) noexcept
    : bytes_(std::exchange(other.bytes_, nullptr)), size_(std::exchange(other.size_, 0)) {}

ByteBlock& ByteBlock::operator=(ByteBlock&& other) noexcept {
    if (this != &other) {
        JX_DisposePtr(bytes_);
        bytes_ = std::exchange(other.bytes_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

ByteBlock::~ByteBlock() { JX_DisposePtr(bytes_); }

ByteBlock ByteBlock::Allocate(uint32_t size) {
    ByteBlock block;
    block.bytes_ = static_cast<uint8_t*>(JX_NewPtr(size));
    // The length stays 0 when allocation fails, so a nil block never claims bytes.
    if (block.bytes_) block.size_ = size;
    return block;
}

void ByteBlock::Truncate(uint32_t size) {
    // Only the length shrinks; the storage stays as allocated.
    if (size < size_) size_ = size;
}
