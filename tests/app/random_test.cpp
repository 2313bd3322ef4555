/*
 * Pins down the random sequence and the helpers built on it. A draw replaces the state in
 * randomSEED with (state * 331691 mod 2^32) % 199604759 + 65089, and the helpers reduce that new
 * state to their own range. RandomDrawLog records the draws made while it exists, so the tests can
 * check how many draws a helper takes as well as its result. That number matters because an extra
 * draw shifts the values that follow.
 */
#include "engine/app/random.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/date_time.h"
#include "support/pinned_date.h"
#include "support/random_draw_log.h"

namespace {
// Each test starts from a known state and leaves none behind.
class Random : public ::testing::Test {
protected:
    void SetUp() override { randomSEED = 0; }
    void TearDown() override { randomSEED = 0; }
};
}  // namespace

TEST_F(Random, SequenceFromKnownStates) {
    // From 0 the product is 0, leaving 65089. Next, 65089 * 331691 wraps to 114599019, which is
    // below the modulus, and adding 65089 gives 114664108.
    for (uint32_t expected : {65089u, 114664108u, 119281842u, 176870793u, 94736675u}) {
        EXPECT_EQ(SubRandom_Trace("f", 1, "g", "t"), expected);
    }
    randomSEED = 1;
    EXPECT_EQ(SubRandom_Trace("f", 1, "g", "t"), 396780u);
    // The product wraps at 32 bits: (2^32 - 1) * 331691 mod 2^32 = 2^32 - 331691.
    randomSEED = 0xFFFFFFFFu;
    EXPECT_EQ(SubRandom_Trace("f", 1, "g", "t"), (0xFFFFFFFFu - 331690u) % 199604759u + 65089u);

    // A caller's own seed follows the same sequence and leaves the global alone.
    randomSEED = 1234;
    uint32_t seed = 0;
    EXPECT_EQ(SubRandom_Seed(&seed), 65089u);
    EXPECT_EQ(SubRandom_Seed(&seed), 114664108u);
    EXPECT_EQ(seed, 114664108u);
    EXPECT_EQ(randomSEED, 1234u);
}

TEST_F(Random, StateStaysInRange) {
    randomSEED = 0xDEADBEEF;
    for (int i = 0; i < 10000; i++) {
        const uint32_t state = SubRandom_Trace("f", 1, "g", "t");
        ASSERT_GE(state, 65089u);
        // The largest remainder is 199604758, and 65089 more makes 199669847.
        ASSERT_LE(state, 199669847u);
    }
}

TEST_F(Random, MacrosCarryTheirCallSite) {
    RandomDrawLog log;
    const int count = 6;
    const uint32_t value = RandomOf(count);
    // Must stay directly below the draw, since it works out that line's number from its own.
    const int32_t line = __LINE__ - 1;
    EXPECT_EQ(value, 65089u % 6);
    ASSERT_EQ(log.size(), 1u);
    const RecordedDraw& draw = log.draws()[0];
    EXPECT_EQ(draw.state, 65089u);
    EXPECT_EQ(draw.file, "random_test.cpp");
    EXPECT_EQ(draw.line, line);
    EXPECT_EQ(draw.function, "TestBody");
    EXPECT_EQ(draw.text, "RandomOf( count )");

    RandomRange(2, 4 + 1);
    EXPECT_EQ(log.draws()[1].text, "RandomRange( 2, 4 + 1 )");
    EXPECT_EQ(RandomOf(0), 0u);  // draws, but never divides by zero
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(Random, RangeBounds) {
    RandomDrawLog log;
    randomSEED = 77;
    // An empty range returns lo without a draw, so the state and the log stay as they were.
    EXPECT_EQ(RandomRange(5, 5), 5);
    EXPECT_EQ(randomSEED, 77u);
    EXPECT_EQ(log.size(), 0u);

    std::set<int32_t> seen;
    for (int i = 0; i < 500; i++) seen.insert(RandomRange(6, 11));
    // The upper bound is excluded: 11 is not among the values.
    EXPECT_EQ(seen, (std::set<int32_t>{6, 7, 8, 9, 10}));

    // hi below lo: the unsigned span exceeds every draw, so lo + the new state.
    randomSEED = 0;
    EXPECT_EQ(RandomRange(10, 3), 10 + 65089);
    randomSEED = 0;
    // 65089 % 10 is 9, so the result is -5 + 9 = 4.
    EXPECT_EQ(RandomRange(-5, 5), -5 + int32_t(65089 % 10));
}

TEST_F(Random, BitsAndDistribution) {
    RandomDrawLog log;
    // With no bit set there is no index to give, and nothing is drawn.
    EXPECT_EQ(RandomBit(0), -1);
    EXPECT_EQ(log.size(), 0u);
    EXPECT_EQ(RandomBit(0x10), 4);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log.draws()[0].text, "RandomOf( count )");

    EXPECT_EQ(RandomBits(0x0F, 4), 0x0Fu);
    EXPECT_EQ(RandomBits(0x0F, 0), 0u);
    EXPECT_EQ(log.size(), 1u);
    const uint32_t one = RandomBits(0x0F, 1);
    EXPECT_TRUE(one == 1 || one == 2 || one == 4 || one == 8) << one;
    // Choosing one of four bits took three draws, from 1 to 4; asking for all four or for none
    // took no draw.
    EXPECT_EQ(log.size(), 4u);

    for (uint32_t seed : {0u, 1u, 99u, 12345u}) {
        randomSEED = seed;
        int values[4] = {-1, -1, -1, -1};
        DistributeNum(0x05, 7, values, 4);
        EXPECT_EQ(values[1], 0);
        EXPECT_EQ(values[3], 0);
        // Mask 0x05 selects slots 0 and 2. Each gets 7 / 2 = 3 and the one left over goes to
        // either; unselected slots are set to 0.
        EXPECT_TRUE((values[0] == 4 && values[2] == 3) || (values[0] == 3 && values[2] == 4));
    }
    int slots[3] = {9, 9, 9};
    DistributeNum(0, 5, slots, 3);
    EXPECT_EQ(slots[0] + slots[1] + slots[2], 0);
    EXPECT_EQ(CountBits(0xF0F0F0F0u), 16);
}

// The seed is the calendar clock's count of seconds: a day later, a day's
// seconds more.
TEST_F(Random, SeedComesFromTheCalendarClock) {
    uint32_t seeds[2] = {};
    for (const int later : {0, 1}) {
        const PinnedDate date(2026, 6, 15 + later);
        SeedRandom();
        seeds[later] = randomSEED;
        EXPECT_EQ(randomSEED, PlatformDateTime());
    }
    EXPECT_EQ(seeds[1] - seeds[0], 86400u);
}
