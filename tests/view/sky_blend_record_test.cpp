/*
 * Checks when a blend pass can be skipped because its pixels are already in place. The first test
 * pins the BlendPixel16 results that let different weights count as one picture; the second notes
 * one blend in a fresh record and asks whether it holds another.
 */
#include "game/view/sky_blend_record.h"

#include <gtest/gtest.h>

#include <random>

#include "game/view/cross_fade.h"

namespace {

// What the record takes for the same pixels: a picture blended with itself
// at any weight, or another at weight 0 or 32, gives that one picture.
TEST(SkyBlendRecord, APictureAloneIsTheSameAtWhateverWeightGivesIt) {
    // The fixed seed gives the same pixel pairs on each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int n = 0; n < 2000; n++) {
        const uint16_t a = uint16_t(random() & 0x7FFF), b = uint16_t(random() & 0x7FFF);
        for (int32_t w = 0; w <= 32; w++) ASSERT_EQ(BlendPixel16(a, a, w), a);
        ASSERT_EQ(BlendPixel16(a, b, 0), a);
        ASSERT_EQ(BlendPixel16(a, b, 32), b);
    }
}

TEST(SkyBlendRecord, HoldsOnlyWhatThePhaseWasLastBlendedWith) {
    // Each row gives the blend noted, then the one asked about. Levels eight apart share a phase:
    // 130 and 138 both leave 2 when divided by 8. With full at 1 the other phases are known too,
    // with 0 just the noted level's.
    const struct {
        const char* what;
        int8_t prev, next;
        int32_t level;
        uint8_t full;
        int8_t askPrev, askNext;
        int32_t askLevel;
        bool holds;
    } kCases[] = {
        {"one picture at any level", 2, 2, 100, 1, 2, 2, 37, true},
        {"one picture, then a blend toward another", 2, 2, 100, 1, 2, 3, 101, false},
        {"one picture, then another", 2, 2, 100, 1, 3, 3, 101, false},
        {"weight 0 of a blend is its first picture", 2, 3, 3, 1, 2, 2, 5, true},
        {"weight 1 of a blend is not", 2, 3, 3, 1, 2, 2, 2, false},
        {"weight 32 of a blend is its second picture", 1, 2, 256, 1, 2, 2, 13, true},
        {"weight 32 is not the first picture", 1, 2, 256, 1, 1, 1, 13, false},
        {"the same level again", 1, 2, 130, 1, 1, 2, 130, true},
        {"a level of the full blend's other passes", 1, 2, 130, 1, 1, 2, 125, true},
        {"a level eight on: the same phase, weight one more", 1, 2, 130, 1, 1, 2, 138, false},
        {"the same level from other pictures", 1, 2, 130, 1, 3, 0, 130, false},
        {"an incremental pass: its own level", 0, 1, 77, 0, 0, 1, 77, true},
        {"an incremental pass: another phase unknown", 0, 1, 77, 0, 0, 1, 78, false},
        {"level 0 writes nothing", 0, 1, 77, 0, 0, 1, 0, true},
        {"levels are taken modulo 257", 0, 1, 77, 0, 0, 1, 77 + 257, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        SkyBlendRecord record;
        // Level 0 holds even in an empty record, since it writes nothing, so 1 is asked in its
        // place.
        EXPECT_FALSE(record.Holds(c.askPrev, c.askNext, c.askLevel == 0 ? 1 : c.askLevel)) << "nothing known at first";
        record.Note(c.prev, c.next, c.level, c.full);
        EXPECT_EQ(record.Holds(c.askPrev, c.askNext, c.askLevel), c.holds);
        record.Forget();
        // Forgetting returns the record to its first state, in which level 0 alone still holds.
        EXPECT_EQ(record.Holds(c.askPrev, c.askNext, c.askLevel), c.askLevel == 0) << "forgotten";
    }
}

}  // namespace
