/*
 * Checks the checksum's big-endian words and trailing signed bytes, and the swap that leaves an
 * odd last byte alone.
 */
#include "engine/data/data_utils.h"

#include <gtest/gtest.h>

#include <array>

TEST(DataUtils, ChecksumAddsWordsAndTrailingSignedBytes) {
    const std::array<uint8_t, 6> data = {0x00, 0x00, 0x01, 0x00, 0xFF, 0x02};
    EXPECT_EQ(CalcChecksum(data.data(), 6), 0x100 - 1 + 2);
    EXPECT_EQ(CalcChecksum(nullptr, 6), -1);
    // The words 0xFFFFFFFF and 2 add up to 1, because the sum wraps at 32 bits.
    const std::array<uint8_t, 8> wraps = {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x02};
    EXPECT_EQ(CalcChecksum(wraps.data(), 8), 1);
}

TEST(DataUtils, SwapShortBytesSwapsEachPair) {
    std::array<uint8_t, 5> data = {1, 2, 3, 4, 5};
    SwapShortBytes(data.data(), 5);
    EXPECT_EQ(data, (std::array<uint8_t, 5>{2, 1, 4, 3, 5}));
}
