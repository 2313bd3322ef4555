// A sprite's on flag keeps its bit in a group's word right whichever way the
// flag changes, and the searches over such words answer as a walk over the
// members would.
#include "engine/sprites/on_flag.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/sprites/sprite_class.h"

namespace {

constexpr uint8_t kBit = 5;
constexpr uint64_t kOtherBits = 0x8000000000000004;  // bits of other members, never touched

TEST(OnFlag, TheBitFollowsEveryWayTheFlagChanges) {
    SpriteBase lit, dark;
    lit.on = 1;
    struct Case {
        const char* what;
        std::function<void(SpriteBase&)> change;
    } cases[] = {
        {"on", [](SpriteBase& b) { b.on = 1; }},
        {"off", [](SpriteBase& b) { b.on = 0; }},
        {"a value other than 1", [](SpriteBase& b) { b.on = 2; }},
        {"another's flag, on", [&](SpriteBase& b) { b.on = lit.on; }},
        {"another's flag, off", [&](SpriteBase& b) { b.on = dark.on; }},
        {"the whole sprite copied from one on", [&](SpriteBase& b) { b = lit; }},
        {"the whole sprite copied from one off", [&](SpriteBase& b) { b = dark; }},
        {"SetOn", [](SpriteBase& b) { b.SetOn(1); }},
        {"Reset", [](SpriteBase& b) { b.Reset(); }},
    };
    // Each change from either state.
    for (const uint8_t before : {0, 1}) {
        for (const Case& c : cases) {
            uint64_t word = kOtherBits;
            SpriteBase b;
            b.on = before;
            b.on.Mirror(&word, kBit);
            ASSERT_EQ((word >> kBit) & 1, before) << "mirrored from the flag's value at once";
            c.change(b);
            EXPECT_EQ((word >> kBit) & 1, uint64_t(b.on != 0)) << c.what << " from " << int(before);
            EXPECT_EQ(word & ~(uint64_t(1) << kBit), kOtherBits) << c.what;
            EXPECT_EQ(b.on.MirrorWord(), &word) << c.what << ": a copied flag keeps its own word";
        }
    }
}

TEST(OnFlag, ACopyOfTheFlagOrItsSpriteLeavesTheOriginalsBitAlone) {
    uint64_t word = 0;
    SpriteBase original;
    original.on.Mirror(&word, kBit);
    original.on = 1;

    OnFlag copy = original.on;
    SpriteBase copied = original;
    EXPECT_EQ(copy, 1);
    EXPECT_EQ(copied.on.MirrorWord(), nullptr);
    copy = 0;
    copied.on = 0;
    copied.Reset();
    EXPECT_EQ(word, uint64_t(1) << kBit);
}

// A sprite knows whether any of its parts is on however the parts change:
// by their flags, by the sprite's assignment, Reset and DisableParts.
TEST(OnFlag, ASpriteKnowsWhetherAnyOfItsPartsIsOn) {
    SpriteClass sprite, withPart, withoutParts;
    withPart.parts[3].on = 1;
    auto anyOn = [&] {
        bool on = false;
        for (uint32_t n = 0; n < SpriteClass::kPartCount; n++) on = on || sprite.parts[n].on != 0;
        return on;
    };
    struct Case {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"part 2 on", [&] { sprite.parts[2].on = 1; }},
        {"part 0 on too", [&] { sprite.parts[0].on = 1; }},
        {"part 2 off", [&] { sprite.parts[2].on = 0; }},
        {"part 0 off", [&] { sprite.parts[0].on = 0; }},
        {"assigned a sprite with a part on", [&] { sprite = withPart; }},
        {"assigned one without", [&] { sprite = withoutParts; }},
        {"assigned again", [&] { sprite = withPart; }},
        {"parts disabled", [&] { sprite.DisableParts(); }},
        {"part 1 reset from on",
         [&] {
             sprite.parts[1].on = 1;
             sprite.parts[1].Reset();
         }},
        {"part 1 on", [&] { sprite.parts[1].on = 1; }},
        {"reset", [&] { sprite.Reset(); }},
    };
    EXPECT_FALSE(sprite.AnyPartOn());
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(sprite.AnyPartOn(), anyOn()) << c.what;
    }
    EXPECT_TRUE(withPart.AnyPartOn()) << "the assignments' source keeps its own";
}

// Every end from 0 to all members, for bits set and clear, against a walk
// from the end down, over patterns with members on both sides of a word's
// edge.
TEST(OnFlag, TheHighestMemberBelowAnEndIsTheOneAWalkDownFinds) {
    constexpr int32_t kMembers = 128;
    const std::vector<std::vector<int32_t>> patterns = {
        {}, {0}, {63}, {64}, {127}, {0, 63, 64, 127}, {1, 2, 3, 70, 100}, {62, 65},
    };
    for (const std::vector<int32_t>& on : patterns) {
        uint64_t words[2] = {};
        bool member[kMembers] = {};
        for (int32_t n : on) {
            words[n / 64] |= uint64_t(1) << (n % 64);
            member[n] = true;
        }
        for (const bool set : {true, false}) {
            for (int32_t end = 0; end <= kMembers; end++) {
                int32_t walked = end - 1;
                while (walked >= 0 && member[walked] != set) walked--;
                ASSERT_EQ(on_bits::HighestBelow(words, end, set), walked)
                    << "end " << end << (set ? " set" : " clear") << ", " << on.size() << " on";
            }
        }
    }
}

}  // namespace
