#include "engine/app/key_state.h"

#include <gtest/gtest.h>

#include <string>

namespace {
class KeyStateTest : public testing::Test {
protected:
    void SetUp() override { FlushKeyState(kAllKeys); }
    void TearDown() override { FlushKeyState(kAllKeys); }

    // The answers of n polls as a string of T and F.
    static std::string Polls(uint8_t key, int n) {
        std::string answers;
        for (int i = 0; i < n; i++) answers += KeyState(key) ? 'T' : 'F';
        return answers;
    }
};

TEST_F(KeyStateTest, TapsBetweenPollsAreNeverLost) {
    UpdateKeyState(49, 1);
    UpdateKeyState(49, 0);
    EXPECT_EQ(Polls(49, 3), "TFF");

    for (int tap = 0; tap < 2; tap++) {
        UpdateKeyState(7, 1);
        UpdateKeyState(7, 0);
    }
    EXPECT_EQ(Polls(7, 5), "TFTFF");
}

TEST_F(KeyStateTest, HeldKeysReadTrueAndRepeatedPressesAddNothing) {
    UpdateKeyState(12, 1);
    UpdateKeyState(12, 1);  // a second press while held is no press
    EXPECT_EQ(Polls(12, 3), "TTT");
    UpdateKeyState(12, 0);
    UpdateKeyState(12, 0);         // nor is a second release
    EXPECT_EQ(Polls(12, 1), "F");  // its press was reported while held
    UpdateKeyState(12, 1);
    UpdateKeyState(12, 0);
    EXPECT_EQ(Polls(12, 2), "TF");
    UpdateKeyState(13, 0);  // a release of a key never pressed
    EXPECT_EQ(keyUps[13], 0);
}

TEST_F(KeyStateTest, CountersSaturateAt255) {
    for (int i = 0; i < 300; i++) {
        UpdateKeyState(3, 1);
        UpdateKeyState(3, 0);
    }
    EXPECT_EQ(keyDowns[3], 255);
    EXPECT_EQ(keyUps[3], 255);
}

TEST_F(KeyStateTest, FlushClearsOneKeyOrAll) {
    UpdateKeyState(7, 1);
    UpdateKeyState(8, 1);
    UpdateKeyState(kMouseButtonKey, 1);
    FlushKeyState(7);
    EXPECT_FALSE(KeyState(7));
    EXPECT_TRUE(KeyState(8));
    FlushMouseState();
    EXPECT_FALSE(GetMouseState());
    FlushKeyState(kAllKeys);
    EXPECT_FALSE(KeyState(8));
    EXPECT_EQ(keyTrigs[8], 0);
}

TEST_F(KeyStateTest, VirtualMouseFollowsTheDeltaInsideTheMainScreen) {
    virtualMouse = Point{10, 10};
    skipMouse = 0;
    mouseDelta = Point{-20, 5};
    EXPECT_EQ(GetMouseDelta(), (Point{-20, 5}));
    EXPECT_EQ(virtualMouse, (Point{0, 15}));
    EXPECT_EQ(mouseDelta, (Point{0, 0}));
    mouseDelta = Point{30000, 30000};
    Point far = GetVirtualMouse();
    EXPECT_GT(far.v, 0);
    EXPECT_GT(far.h, 0);
    mouseDelta = Point{1, 1};
    EXPECT_EQ(GetVirtualMouse(), far);  // held at the last pixel of the screen

    ClearMouseDelta();
    mouseDelta = Point{4, 4};
    EXPECT_EQ(GetMouseDelta(), (Point{0, 0}));  // skipped until the pump clears the flag
    skipMouse = 0;
}
}  // namespace
