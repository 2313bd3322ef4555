// The key map's two tables and the direct tests of held keys.
#include "engine/app/keyboard_map.h"

#include <gtest/gtest.h>

#include "engine/app/key_state.h"
#include "platform/events.h"
#include "platform/key_codes.h"
#include "platform/system.h"

namespace {
TEST(KeyboardMap, KeyNumbersAndBitsTranslateBothWays) {
    struct Case {
        uint8_t key, bit;
    };
    // Each pair is looked up in both directions, so the two tables must be inverses at these
    // entries: kKeyA must give bit 7, and bit 7 must give back kKeyA.
    const Case cases[] = {{kCommandKey, 48}, {kShiftKey, 63}, {kCapsLockKey, 62}, {kOptionKey, 61},
                          {kControlKey, 60}, {kKeyEscape, 50}, {kKeyA, 7},        {kKeyX, 0},
                          {192, 120},        {kKeyUpArrow, 121}, {kKeyF1, 125}};
    for (const Case& c : cases) {
        EXPECT_EQ(keyToCode[c.key], c.bit) << int(c.key);
        EXPECT_EQ(codeToKey[c.bit], c.key) << int(c.key);
    }
    // Codes without a key, and the modifier codes, which count by their
    // modifier numbers.
    for (uint8_t none : {10, 52, 54, 55, 56, 64, 66, 68, 70, 72, 74, 77, 79, 80, 90, 93, 95, 102, 104, 106, 108,
                         110, 112, 127, 128, 161, 191, 193, 255})
        EXPECT_EQ(keyToCode[none], 255) << int(none);
    // 255 means no entry in both tables. An unmapped key's result can therefore be fed back into
    // codeToKey and still comes out unmapped.
    EXPECT_EQ(codeToKey[255], 255);
    int mapped = 0;
    for (int bit = 0; bit < 128; bit++) mapped += codeToKey[bit] != 255;
    // keyToCode holds one bit per key, so if two bits named the same key, at least one of them
    // would fail to come back here.
    for (int bit = 0; bit < 128; bit++) {
        if (codeToKey[bit] != 255) {
            EXPECT_EQ(keyToCode[codeToKey[bit]], bit);
        }
    }
    // A codeToKey holding nothing but 255 would pass the loop above without checking anything.
    EXPECT_GT(mapped, 0);
}

class KeysHeld : public testing::Test {
protected:
    void SetUp() override {
        PlatformUseDummyVideo();
        ASSERT_TRUE(PlatformStartEvents());
        PlatformResetEvents();
    }
    void TearDown() override { PlatformResetEvents(); }
};

TEST_F(KeysHeld, KeyDownTellsWhatIsHeldNowAndCapsLockByItsLock) {
    EXPECT_EQ(AnyKey(), 0);
    PlatformInjectMacKey(kKeyOption, true);
    EXPECT_EQ(KeyDown(kOptionKey), 1);
    EXPECT_EQ(AnyKey(), 1);
    PlatformInjectMacKey(kKeyOption, false);
    EXPECT_EQ(KeyDown(kOptionKey), 0);

    // A press and release together flip the lock, so the key reads as down after it has been let
    // go, and AnyKey counts it too. The second pair flips it back.
    PlatformInjectMacKey(kKeyCapsLock, true);
    PlatformInjectMacKey(kKeyCapsLock, false);
    EXPECT_EQ(KeyDown(kCapsLockKey), 1) << "locked";
    EXPECT_EQ(AnyKey(), 1);
    PlatformInjectMacKey(kKeyCapsLock, true);
    PlatformInjectMacKey(kKeyCapsLock, false);
    EXPECT_EQ(KeyDown(kCapsLockKey), 0) << "unlocked";

    PlatformInjectMacKey(kKeyCommand, true);
    EXPECT_EQ(KeyDown(kCommandKey), 1);
    EXPECT_EQ(KeyDown(kKeyCommand), 0) << "Command is key number 136, not its code";
    PlatformInjectMacKey(kKeyCommand, false);

    // Both keys are held at once, but only the one with a table entry reads as down. Both must be
    // released before the final AnyKey, which expects nothing held.
    PlatformInjectMacKey(kKeyD, true);
    PlatformInjectMacKey(kKeyISOSection, true);
    EXPECT_EQ(KeyDown(kKeyD), 1);
    EXPECT_EQ(KeyDown(kKeyISOSection), 0) << "no table entry: always up";
    PlatformInjectMacKey(kKeyISOSection, false);
    PlatformInjectMacKey(kKeyD, false);
    EXPECT_EQ(KeyDown(kKeyD), 0) << "a release reads up at once, whatever the key tables hold";
    EXPECT_EQ(AnyKey(), 0);
}
}  // namespace
