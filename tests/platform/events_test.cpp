/*
 * Feeds made-up keys, mouse moves, button presses, wheel notches, focus changes and a close
 * request into the platform's event queue and checks what comes out. Tests on the fixture inject
 * first, then drain the queue with TakeAll and compare the events in order, because kinds,
 * modifiers and positions depend on what was injected before. Held keys, modifier bits, the
 * button, the mouse position and focus outlast the events that changed them and are asked for
 * directly. That state belongs to the process, so the fixture resets it on both sides of a test.
 * The last test uses no queue and checks the key tables alone.
 */
#include "platform/events.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/key_codes.h"
#include "platform/system.h"

namespace {
class PlatformEvents : public testing::Test {
protected:
    // The reset follows the start, so a test begins with an empty queue and can count its own
    // events exactly. A failed start ends the setup there, and googletest then skips the test
    // body.
    void SetUp() override {
        PlatformUseDummyVideo();
        ASSERT_TRUE(PlatformStartEvents());
        PlatformResetEvents();
    }
    void TearDown() override { PlatformResetEvents(); }

    // Emptying the queue is part of the result: a second call returns only what was injected since
    // the first. The tests rely on this to look at one step at a time.
    std::vector<PlatformEvent> TakeAll() {
        std::vector<PlatformEvent> events;
        PlatformEvent event;
        while (PlatformNextEvent(&event)) events.push_back(event);
        return events;
    }
};

// SDL 1.2 symbols used below.
constexpr uint16_t kSdlUp = 273, kSdlRightCtrl = 305, kSdlLeftShift = 304, kSdlKeypadEnter = 271;

TEST_F(PlatformEvents, KeysMapByPositionWithSymbolFallback) {
    struct Case {
        uint8_t hardwareCode;
        uint16_t symbol;
        uint8_t keyCode;
    } cases[] = {
        {38, 'a', kKeyA},      // by position
        {24, 'a', kKeyQ},      // position wins over the symbol (an AZERTY 'a' is the US 'q')
        {65, ' ', kKeySpace},  // 49
        {9, 27, kKeyEscape},
        {36, 13, kKeyReturn},
        {22, 8, kKeyDelete},
        {94, '<', kKeyISOSection},
        {0, kSdlUp, kKeyUpArrow},  // SDL reports no position for the arrows
        {0, kSdlKeypadEnter, kKeyKeypadEnter},
        {0, 127, kKeyForwardDelete},
        {0, 'M', kKeyM},
    };
    // Press and release are injected as a pair so that no key stays held into the next case, where
    // a second press would come out as a repeat. The release must give the same key code as the
    // press.
    for (const Case& c : cases) {
        PlatformInjectKey(c.hardwareCode, c.symbol, true);
        PlatformInjectKey(c.hardwareCode, c.symbol, false);
        std::vector<PlatformEvent> events = TakeAll();
        ASSERT_EQ(events.size(), 2u) << int(c.hardwareCode);
        EXPECT_EQ(events[0].kind, PlatformEventKind::KeyDown);
        EXPECT_EQ(events[0].keyCode, c.keyCode) << int(c.hardwareCode) << " " << c.symbol;
        EXPECT_EQ(events[1].kind, PlatformEventKind::KeyUp);
        EXPECT_EQ(events[1].keyCode, c.keyCode);
    }
    PlatformInjectKey(0, 0, true);  // a key nobody knows is dropped
    EXPECT_TRUE(TakeAll().empty());
}

TEST_F(PlatformEvents, ModifierKeysChangeOnlyTheDocumentedBits) {
    struct Case {
        uint8_t hardwareCode;
        uint16_t symbol;
        uint16_t bit;
    } cases[] = {
        {37, 306, kCommandModifier},  // left Ctrl
        {0, kSdlRightCtrl, kCommandModifier},
        {50, kSdlLeftShift, kShiftModifier},
        {62, 303, kShiftModifier},     // right Shift sets the same bit
        {64, 308, kOptionModifier},    // Alt
        {133, 310, kControlModifier},  // Super
    };
    for (const Case& c : cases) {
        PlatformInjectKey(c.hardwareCode, c.symbol, true);
        std::vector<PlatformEvent> events = TakeAll();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].kind, PlatformEventKind::ModifiersChanged);
        EXPECT_EQ(events[0].modifiers, c.bit) << c.symbol;
        PlatformInjectKey(c.hardwareCode, c.symbol, false);
        // The release leaves no modifier bit set, so the next case starts from 0 and can compare
        // against its one bit. Using at(0) makes an empty queue throw instead of reading past the
        // end.
        EXPECT_EQ(TakeAll().at(0).modifiers, 0);
    }
    // Caps Lock toggles; Num Lock is no key and sets nothing.
    PlatformInjectKey(66, 301, true);
    PlatformInjectKey(66, 301, false);
    // Only a press of Num Lock is injected, and the bits must still be those of Caps Lock alone,
    // which stays on after its key has been released.
    PlatformInjectKey(77, 300, true);
    EXPECT_EQ(PlatformModifiers(), kCapsLockModifier);
    PlatformInjectMacKey(kKeyA, true);
    std::vector<PlatformEvent> events = TakeAll();
    // The queue still holds what Caps Lock caused, so the letter is looked for at the back. Its
    // modifiers carry the Caps Lock bit while its character stays a small 'a'.
    EXPECT_EQ(events.back().modifiers, kCapsLockModifier);
    EXPECT_EQ(events.back().character, 'a');
}

TEST_F(PlatformEvents, SecondDownOfAHeldKeyIsARepeatAndTheKeyMapFollows) {
    PlatformInjectMacKey(kKeySpace, true);
    PlatformInjectMacKey(kKeySpace, true);
    PlatformInjectMacKey(kKeyShift, true);
    uint8_t keys[16];
    PlatformGetKeys(keys);
    // The key map is 16 bytes with one bit for a key code: the code divided by 8 picks the byte,
    // the remainder the bit. Space is 49, so it sits in byte 6 under the mask 2.
    EXPECT_TRUE(keys[kKeySpace >> 3] & (1 << (kKeySpace & 7)));
    EXPECT_TRUE(keys[kKeyShift >> 3] & (1 << (kKeyShift & 7)));
    PlatformInjectMacKey(kKeySpace, false);
    std::vector<PlatformEvent> events = TakeAll();
    // Two presses of the space bar, the change of Shift and the release make four events. Shift's
    // own event takes index 2, and the release after it carries the Shift bit because Shift is
    // still down.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, PlatformEventKind::KeyDown);
    EXPECT_EQ(events[1].kind, PlatformEventKind::KeyRepeat);
    EXPECT_EQ(events[3].kind, PlatformEventKind::KeyUp);
    EXPECT_EQ(events[3].modifiers, kShiftModifier);
    PlatformGetKeys(keys);
    EXPECT_FALSE(keys[kKeySpace >> 3] & (1 << (kKeySpace & 7)));
}

TEST_F(PlatformEvents, LosingFocusForgetsHeldKeysAndTheButton) {
    PlatformInjectMacKey(kKeyA, true);
    PlatformInjectMouseButton(true);
    PlatformInjectFocus(false);
    EXPECT_FALSE(PlatformHasFocus());
    EXPECT_FALSE(PlatformButton());
    uint8_t keys[16];
    PlatformGetKeys(keys);
    for (uint8_t byte : keys) EXPECT_EQ(byte, 0);
    // Only the last event is compared, as the key and button events injected earlier are still
    // queued in front of it.
    EXPECT_EQ(TakeAll().back().kind, PlatformEventKind::FocusLost);
    PlatformInjectFocus(true);
    EXPECT_EQ(TakeAll().back().kind, PlatformEventKind::FocusGained);
}

TEST_F(PlatformEvents, MouseMovesCarryTheirDeltaAndDragWhileTheButtonIsHeld) {
    PlatformInjectMouseMotion(5, 7);
    PlatformInjectMouseButton(true);
    PlatformInjectMouseMotion(-2, 3);
    PlatformInjectMouseButton(false);
    std::vector<PlatformEvent> events = TakeAll();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, PlatformEventKind::MouseMoved);
    // The injector takes its two numbers in the opposite order to Point, so a motion of (5, 7)
    // reads back as {7, 5}. From the reset position the moves add up to {7 + 3, 5 - 2}, the {10,
    // 3} expected at the end.
    EXPECT_EQ(events[0].delta, (Point{7, 5}));
    EXPECT_EQ(events[1].kind, PlatformEventKind::MouseDown);
    EXPECT_EQ(events[1].where, (Point{7, 5}));
    EXPECT_EQ(events[2].kind, PlatformEventKind::MouseDragged);
    EXPECT_EQ(events[2].delta, (Point{3, -2}));
    EXPECT_EQ(events[3].kind, PlatformEventKind::MouseUp);
    EXPECT_EQ(PlatformGlobalMouse(), (Point{10, 3}));
}

// SDL 1.2 reports the wheel as presses and releases of buttons 4 and 5:
// each notch is one wheel event at the mouse, and never a click.
TEST_F(PlatformEvents, EachNotchOfTheWheelIsAWheelEventNotAClick) {
    PlatformInjectMouseMotion(40, 30);
    // The motion is needed only to put the mouse somewhere recognizable. Its event is flushed so
    // that the three wheel events are alone in the queue.
    PlatformFlushEvents(PlatformKindBit(PlatformEventKind::MouseMoved));
    PlatformInjectMouseWheel(2);
    PlatformInjectMouseWheel(-1);
    const std::vector<PlatformEvent> events = TakeAll();
    ASSERT_EQ(events.size(), 3u);
    const int16_t deltas[] = {1, 1, -1};
    for (size_t n = 0; n < events.size(); n++) {
        EXPECT_EQ(events[n].kind, PlatformEventKind::MouseWheel) << n;
        EXPECT_EQ(events[n].wheelDelta, deltas[n]) << n;
        EXPECT_EQ(events[n].where, (Point{30, 40})) << n;
    }
    EXPECT_FALSE(PlatformButton());
}

TEST_F(PlatformEvents, WindowCloseRequestsQuit) {
    PlatformInjectQuit();
    EXPECT_EQ(TakeAll().at(0).kind, PlatformEventKind::QuitRequested);
}

TEST_F(PlatformEvents, FlushDropsOnlyTheKindsAsked) {
    PlatformInjectMacKey(kKeyA, true);
    PlatformInjectMouseMotion(1, 1);
    PlatformInjectQuit();
    PlatformFlushEvents(PlatformKindBit(PlatformEventKind::KeyDown) |
                        PlatformKindBit(PlatformEventKind::MouseMoved));
    // The quit request was not in the mask, so something must still be pending. This is asked
    // before TakeAll, which would empty the queue.
    EXPECT_TRUE(PlatformEventPending());
    std::vector<PlatformEvent> events = TakeAll();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, PlatformEventKind::QuitRequested);
}

TEST(KeyCodes, EveryPositionedKeyFindsItsWayBack) {
    for (unsigned key = 0; key < 128; key++) {
        // Position 0 means that the key has none, so such codes are passed over. For the others
        // the two tables must be inverse to each other, which also rules out two keys sharing one
        // position.
        uint8_t position = PositionOfMacKey(uint8_t(key));
        if (position) {
            EXPECT_EQ(MacKeyOfPosition(position), key);
        }
    }
    EXPECT_EQ(CharacterOfMacKey(kKey2, true), '@');
    EXPECT_EQ(CharacterOfMacKey(kKeyLeftArrow, false), 0x1C);
    EXPECT_EQ(CharacterOfMacKey(kKeyCommand, false), 0);
}
}  // namespace
