#include "engine/data/bit_fields.h"

#include <gtest/gtest.h>

#include <array>

TEST(BitFields, ValuesGoLeastSignificantBitFirstUnderHighBitFirstBytes) {
    std::array<uint8_t, 8> buffer{};
    SetBits(buffer.data(), 0, 16, 0x1234);
    EXPECT_EQ(buffer[0], 0x2C);
    EXPECT_EQ(buffer[1], 0x48);
    EXPECT_EQ(ReadBits(buffer.data(), 0, 16), 0x1234u);
    EXPECT_EQ(ReadBits(buffer.data(), 0, 40), 0x1234u);  // only 32 bits are read

    // Bits 1, 0, 1 from position 0 give 0xA0; an unaligned field keeps its neighbours.
    std::array<uint8_t, 8> bits{};
    SetBit(bits.data(), 0);
    ClearBit(bits.data(), 1);
    SetBit(bits.data(), 2);
    EXPECT_EQ(bits[0], 0xA0);
    SetBits(bits.data(), 3, 32, 0xDEADBEEF);
    EXPECT_EQ(ReadBits(bits.data(), 3, 32), 0xDEADBEEFu);
    EXPECT_EQ(ReadBits(bits.data(), 0, 3), 0x5u);  // bits 1, 0, 1 read back LSB first
    EXPECT_TRUE(TestBit(bits.data(), 2));
    SetBits(bits.data(), 3, 32, 0);
    EXPECT_EQ(bits[0], 0xA0);
    EXPECT_EQ(bits[4], 0x00);
}
