/*
 * Checks the atomic bit, lock, compare-and-swap and add operations on single variables, then the
 * record that keeps one reported error. The operations are tried at the edges of their widths,
 * where arguments are cut or sums wrap. ReportAtomicError fills the error record and AtomicError
 * reads and empties it, so the order of those calls matters.
 */
#include "engine/core/atomic.h"

#include <gtest/gtest.h>

#include <string>

TEST(Atomic, BitsAndLocks) {
    uint8_t byte = 0;
    // The result is the bit's earlier state: false on the first set, true on the second. Bit 3
    // counts from the low end, giving 0x08.
    EXPECT_FALSE(AtomicSetBit(&byte, 3));
    EXPECT_EQ(byte, 0x08);
    EXPECT_TRUE(AtomicSetBit(&byte, 3));
    EXPECT_TRUE(AtomicTestBit(&byte, 3));
    EXPECT_TRUE(AtomicClearBit(&byte, 3));
    EXPECT_FALSE(AtomicClearBit(&byte, 3));
    EXPECT_EQ(byte, 0);

    uint8_t lock = 0;
    EXPECT_TRUE(AtomicAcquireLock(&lock));
    EXPECT_FALSE(AtomicAcquireLock(&lock));
    AtomicClearLock(&lock);
    EXPECT_TRUE(AtomicAcquireLock(&lock));
}

TEST(Atomic, CompareAndSwapAndAdd) {
    uint16_t word = 0x1234;
    EXPECT_FALSE(AtomicCompareAndSwap16(0x1111, 0x2222, &word));
    EXPECT_EQ(word, 0x1234);
    EXPECT_TRUE(AtomicCompareAndSwap16(0xFFFF1234u, 0x2222, &word));  // cut to 16 bits
    EXPECT_EQ(word, 0x2222);
    uint8_t small = 7;
    // The new value is cut to 8 bits as well, so 0x1FF is stored as 0xFF.
    EXPECT_TRUE(AtomicCompareAndSwap8(7, 0x1FF, &small));
    EXPECT_EQ(small, 0xFF);
    uint32_t wide = 1;
    EXPECT_TRUE(AtomicCompareAndSwap32(1, 2, &wide));
    int target = 0;
    void* pointer = nullptr;
    EXPECT_TRUE(AtomicCompareAndSwapPtr(nullptr, &target, &pointer));
    // The pointer now holds &target, so the expected null no longer matches and nothing is stored.
    EXPECT_FALSE(AtomicCompareAndSwapPtr(nullptr, nullptr, &pointer));
    EXPECT_EQ(pointer, &target);

    int8_t byte = 0x7F;
    // The add returns the new value, and 127 + 1 wraps to -128.
    EXPECT_EQ(AtomicAdd8(1, &byte), -128);
    int16_t half = -1;
    EXPECT_EQ(AtomicAdd16(0x10001, &half), 0);  // delta cut to 16 bits: +1
    int32_t full = INT32_MAX;
    EXPECT_EQ(AtomicAdd32(1, &full), INT32_MIN);
    EXPECT_EQ(full, INT32_MIN);
}

TEST(Atomic, FirstErrorIsKept) {
    int32_t code = 0, line = 0;
    Str31 name{};
    // Needs an empty record, so nothing run earlier in the process may leave an error unread.
    EXPECT_FALSE(AtomicError(&code, name, &line));

    ReportAtomicError(-50, reinterpret_cast<const unsigned char*>("\x08" "queue.cp"), 12);
    // The first error has not been read yet, so this one is dropped.
    ReportAtomicError(-108, reinterpret_cast<const unsigned char*>("\x07" "other.c"), 99);
    ASSERT_TRUE(AtomicError(&code, name, &line));
    EXPECT_EQ(code, -50);
    EXPECT_EQ(line, 12);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(name + 1), name[0]), "queue.cp");
    // The successful read above emptied the record.
    EXPECT_FALSE(AtomicError(&code, name, &line));

    // A name too long to keep: the error itself is still recorded.
    Str255 longName{};
    // The first byte is the length: 40 characters do not fit the 31 of a Str31, so the name comes
    // back with length 0.
    longName[0] = 40;
    for (int i = 1; i <= 40; i++) longName[i] = 'a';
    ReportAtomicError(-1, longName, 5);
    ASSERT_TRUE(AtomicError(&code, name, &line));
    EXPECT_EQ(code, -1);
    EXPECT_EQ(name[0], 0);
    EXPECT_TRUE(IsOpenTransportAvailable());
    EXPECT_FALSE(UseOTAtomicity(false));
}
