/*
 * Checks a run-length packer and its expander. A packed item starts with the expanded length in 4
 * bytes, high byte first, followed by records that each open with a signed flag byte. A flag of 0
 * or more announces flag + 1 literal bytes, -1 to -127 a run of 1 - flag copies of the next byte,
 * and -128 is skipped. The packer works in chunks of 127 bytes, and the expander refuses items
 * that do not fill the stated length exactly.
 */
#include "engine/data/compression.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/memory.h"

namespace {
std::vector<uint8_t> Bytes(const ByteBlock& block) {
    return std::vector<uint8_t>(block.data(), block.data() + block.size());
}

std::vector<uint8_t> Expand(const std::vector<uint8_t>& packed, ExpandFailure* failure = nullptr) {
    ByteBlock block = ExpandData(packed.data(), packed.size(), failure);
    // A caller that passes no failure pointer expects success, so a nil block fails the test
    // there.
    EXPECT_TRUE(block || failure);
    return block ? Bytes(block) : std::vector<uint8_t>{};
}

// Walks the records of a compressed item and returns the expanded offset at
// which each record starts.
std::vector<uint32_t> RecordStarts(const std::vector<uint8_t>& packed) {
    std::vector<uint32_t> starts;
    uint32_t produced = 0;
    // Starts behind the 4 length bytes.
    for (size_t in = 4; in < packed.size();) {
        // The cast makes the flag signed: 0x82 becomes -126, a run of 127.
        const int flag = int8_t(packed[in++]);
        starts.push_back(produced);
        if (flag >= 0) {
            produced += uint32_t(flag + 1);
            in += size_t(flag + 1);
        } else if (flag != -128) {
            produced += uint32_t(1 - flag);
            in += 1;
        }
    }
    return starts;
}
}  // namespace

TEST(ExpandData, RunsOf300BytesExpand) {
    // 0x012C is 300. Two runs with flag 0x82 give 127 bytes each, and 0xD3, which is -45, gives
    // 46: 127 + 127 + 46 = 300.
    const std::vector<uint8_t> packed = {0x00, 0x00, 0x01, 0x2C, 0x82, 0x41, 0x82, 0x41, 0xD3, 0x41};
    EXPECT_EQ(Expand(packed), std::vector<uint8_t>(300, 0x41));
    // The packer gives exactly these bytes for the same data.
    const std::vector<uint8_t> source(300, 0x41);
    EXPECT_EQ(Bytes(CompressData(source.data(), 300)), packed);
}

TEST(ExpandData, LiteralsSkipRecordsAndAnEmptyItem) {
    // 0x80 is skipped, 0x01 copies a and b, and 0xFF, which is -1, repeats c twice.
    EXPECT_EQ(Expand({0, 0, 0, 4, 0x80, 0x01, 'a', 'b', 0xFF, 'c'}),
              (std::vector<uint8_t>{'a', 'b', 'c', 'c'}));
    ByteBlock empty = ExpandData(std::vector<uint8_t>{0, 0, 0, 0}.data(), 4);
    // An item of length 0 expands to a valid block of size 0, distinct from the nil block of a
    // failure.
    EXPECT_TRUE(empty);
    EXPECT_EQ(empty.size(), 0u);
}

TEST(CompressData, RoundTripsAndNeverCrossesAChunk) {
    std::vector<uint8_t> source(200);
    for (size_t i = 0; i < source.size(); i++) source[i] = i < 120 || i > 150 ? uint8_t(i % 5) : 0x11;
    const std::vector<uint8_t> packed = Bytes(CompressData(source.data(), 200));
    EXPECT_EQ(Expand(packed), source);
    // The run of 0x11 over bytes 120 to 150 is split at byte 127.
    const std::vector<uint32_t> starts = RecordStarts(packed);
    EXPECT_NE(std::find(starts.begin(), starts.end(), 127u), starts.end());

    // The lengths cluster around the chunk edges at 127 and 254, and include inputs too short for
    // a long run.
    for (int32_t length : {0, 1, 2, 3, 126, 127, 128, 254, 255, 1000}) {
        std::vector<uint8_t> data(static_cast<size_t>(length));
        // Each value repeats three times, so the data is made of short runs.
        for (int32_t i = 0; i < length; i++) data[size_t(i)] = uint8_t((i / 3) * 37);
        EXPECT_EQ(Expand(Bytes(CompressData(data.data(), length))), data) << length;
    }
}

TEST(ExpandData, CorruptItemsAreRefused) {
    struct Case {
        std::vector<uint8_t> packed;
        ExpandFailure reason;
    };
    const Case cases[] = {
        {{}, ExpandFailure::tooShort},
        {{0, 0, 1}, ExpandFailure::tooShort},
        {{0, 0, 0, 5}, ExpandFailure::truncated},                        // no records at all
        {{0, 0, 0, 3, 0x02, 'a', 'b'}, ExpandFailure::truncated},        // literal cut short
        {{0, 0, 0, 3, 0xFE}, ExpandFailure::truncated},                  // run without its byte
        {{0, 0, 0, 3, 0x80, 0x80, 0x80}, ExpandFailure::truncated},      // only skip records
        {{0, 0, 0, 2, 0xFE, 'x'}, ExpandFailure::overlong},              // run of 3 into 2
        {{0, 0, 0, 1, 0x01, 'a', 'b'}, ExpandFailure::overlong},         // literal of 2 into 1
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x81, 'z'}, ExpandFailure::truncated}, // length no input can give
    };
    for (const Case& c : cases) {
        // Reset for each case, so a reason left by the case before cannot pass for this one.
        ExpandFailure failure = ExpandFailure::none;
        ByteBlock block = ExpandData(c.packed.data(), c.packed.size(), &failure);
        EXPECT_FALSE(block);
        EXPECT_EQ(failure, c.reason) << ::testing::PrintToString(c.packed);
    }
}

TEST(CompressData, OutOfMemoryGivesNil) {
    const std::vector<uint8_t> source(50, 7);
    JX_FailAllocationAfter(0);
    EXPECT_FALSE(CompressData(source.data(), 50));
    // The injected failure was used up by the call above, so this one packs normally and provides
    // input for the expander.
    const std::vector<uint8_t> packed = Bytes(CompressData(source.data(), 50));
    ExpandFailure failure = ExpandFailure::none;
    JX_FailAllocationAfter(0);
    EXPECT_FALSE(ExpandData(packed.data(), packed.size(), &failure));
    EXPECT_EQ(failure, ExpandFailure::outOfMemory);
    // No failure is pending here; the negative length alone gives nil.
    EXPECT_FALSE(CompressData(source.data(), -1));
}
