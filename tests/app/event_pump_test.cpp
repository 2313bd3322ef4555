/*
 * Injects keys, mouse input and focus changes into the platform's queue and checks what GetEvent
 * makes of them. One call of GetEvent stands for one frame: it drains waiting input into the key
 * states and the mouse movement, and leaves at most one event in theEVENT, where the query
 * functions look. A click and its release are the exception to the draining, as they take a frame
 * each. Queue, record, key states and movement are global, so the fixture resets them before and
 * after a test.
 */
#include "engine/app/event_pump.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/app/event_dispatch.h"
#include "engine/app/event_timer.h"
#include "engine/app/key_state.h"
#include "platform/key_codes.h"
#include "platform/system.h"
#include "support/fatal_error.h"

namespace {
class EventPump : public testing::Test {
protected:
    void SetUp() override {
        PlatformUseDummyVideo();
        ASSERT_TRUE(PlatformStartEvents());
        Reset();
    }
    void TearDown() override { Reset(); }

    static void Reset() {
        PlatformResetEvents();
        // Let the pump see the reset key map, then forget everything.
        GetEvent(0xFFFF, nullptr);
        // These follow the pump because GetEvent itself writes the record, the key states and the
        // movement; clearing them earlier could leave traces of the reset.
        FlushKeyState(kAllKeys);
        ClearEventRecord(&theEVENT);
        mouseDelta = Point{0, 0};
        skipMouse = 0;
        quitEVENT = 0;
    }

    // Press and release with no GetEvent between them, so both fall into the same frame.
    static void Tap(uint8_t key) {
        PlatformInjectMacKey(key, true);
        PlatformInjectMacKey(key, false);
    }

    // Asks KeyState n times and strings the answers together. Asking has an effect: a tap is used
    // up by being read, so the answers differ without a new event.
    static std::string Polls(uint8_t key, int n) {
        std::string answers;
        for (int i = 0; i < n; i++) answers += KeyState(key) ? 'T' : 'F';
        return answers;
    }
};

TEST_F(EventPump, TapsBetweenTwoFramesReadOnceEach) {
    Tap(kKeySpace);
    EXPECT_EQ(GetEvent(0xFFFF, nullptr), 1);
    EXPECT_EQ(Polls(49, 3), "TFF");

    Tap(kKeySpace);
    Tap(kKeySpace);
    GetEvent(0xFFFF, nullptr);
    // Each tap reads as down once, with an up between the two so that they can be told apart: T F,
    // T F, then F for good.
    EXPECT_EQ(Polls(49, 5), "TFTFF");

    PlatformInjectMacKey(kKeyA, true);  // repeats add nothing
    PlatformInjectMacKey(kKeyA, true);
    PlatformInjectMacKey(kKeyA, true);
    PlatformInjectMacKey(kKeyA, false);
    GetEvent(0xFFFF, nullptr);
    EXPECT_EQ(Polls(kKeyA, 3), "TFF");
}

TEST_F(EventPump, TheFramesKeyEventLandsInTheRecordWithItsModifiers) {
    PlatformInjectMacKey(kKeyShift, true);
    PlatformInjectMacKey(kKeyA, true);
    EXPECT_EQ(GetEvent(0xFFFF, nullptr), 1);
    EXPECT_EQ(theEVENT.what, kKeyDownEvent);
    // The key code sits above the low byte and the character in it; the character is a capital
    // because Shift is down.
    EXPECT_EQ(theEVENT.message, uint32_t(kKeyA) << 8 | 'A');
    EXPECT_EQ(theEVENT.modifiers, kShiftModifier);
    EXPECT_TRUE(KeyState(kShiftKey));
    EXPECT_TRUE(KeyEvent(kKeyA, kShiftKey));
    EXPECT_TRUE(KeyEvent(kKeyA, -1));
    // A modifier field of 0 asks for no modifiers and fails while Shift is held, whereas -1
    // accepts whatever is held.
    EXPECT_FALSE(KeyEvent(kKeyA, 0));
    EXPECT_FALSE(KeyEvent(kKeyA, kCommandKey));
    EXPECT_TRUE(KeyEvent(-1, 0));  // -1 ignores key and modifiers
    EXPECT_FALSE(KeyEvent(kKeyS, -1));
    EXPECT_TRUE(AutoKeyEvent(kKeyA));
    // Here -1 is no wildcard, unlike in KeyEvent; the same goes for ModifierEvent below.
    EXPECT_FALSE(AutoKeyEvent(-1));
    EXPECT_TRUE(ModifierEvent(kShiftKey));
    EXPECT_FALSE(ModifierEvent(-1));
    uint16_t modifiers = 0;
    EXPECT_EQ(EventKey(nullptr, &modifiers), kKeyA);
    EXPECT_EQ(modifiers, kShiftModifier);

    // Shift goes up first, so the release of A is the last event and carries no modifiers.
    PlatformInjectMacKey(kKeyShift, false);
    PlatformInjectMacKey(kKeyA, false);
    GetEvent(0xFFFF, nullptr);
    EXPECT_TRUE(KeyUpEvent(kKeyA, 0));
    EXPECT_FALSE(KeyState(kShiftKey));
}

// A key pressed and released before the frame looks (a quick tap, or any
// tap on a slow frame) still shows as the frame's key event; a release of
// a key pressed on an earlier frame is the record as usual.
TEST_F(EventPump, ATapWithinOneFrameLeavesItsPressInTheRecord) {
    Tap(kKeyEscape);
    EXPECT_EQ(GetEvent(0xFFFF, nullptr), 1);
    EXPECT_TRUE(KeyEvent(kKeyEscape, -1));
    EXPECT_EQ(Polls(kKeyEscape, 2), "TF");

    PlatformInjectMacKey(kKeyA, true);
    PlatformInjectMacKey(kKeyB, true);
    PlatformInjectMacKey(kKeyA, false);  // another key's release: the last event wins
    GetEvent(0xFFFF, nullptr);
    EXPECT_TRUE(KeyUpEvent(kKeyA, -1));
    PlatformInjectMacKey(kKeyB, false);
    GetEvent(0xFFFF, nullptr);
    EXPECT_TRUE(KeyUpEvent(kKeyB, -1));
}

TEST_F(EventPump, AModifierFieldOfExactlyZeroIsTestedStrictly) {
    PlatformInjectMacKey(kKeyCapsLock, true);
    // The release does not switch Caps Lock off: it still counts as a modifier for Z, which is why
    // asking for exactly 0 fails.
    PlatformInjectMacKey(kKeyCapsLock, false);
    PlatformInjectMacKey(kKeyZ, true);
    GetEvent(0xFFFF, nullptr);
    EXPECT_FALSE(KeyEvent(kKeyZ, 0));
    EXPECT_TRUE(KeyEvent(kKeyZ, kCapsLockKey));
    EXPECT_TRUE(KeyState(kCapsLockKey));
}

TEST_F(EventPump, KeysWhoseReleaseWasLostAreReleasedWhenTheQueueRunsDry) {
    PlatformInjectMacKey(kKeyD, true);
    PlatformInjectMacKey(kKeyShift, true);
    GetEvent(0xFFFF, nullptr);
    // A held key reads as down at each poll; it is not used up like a tap.
    EXPECT_EQ(Polls(kKeyD, 2), "TT");
    EXPECT_TRUE(KeyState(kShiftKey));
    PlatformInjectFocus(false);  // the releases happen in another application
    GetEvent(0xFFFF, nullptr);
    EXPECT_EQ(theEVENT.what, kOSEvent);
    // The message has no resume flag added, which makes it a suspend. The keys below read as up
    // although no release was injected.
    EXPECT_EQ(theEVENT.message, kSuspendResumeMessage);
    EXPECT_EQ(Polls(kKeyD, 1), "F");
    EXPECT_FALSE(KeyState(kShiftKey));
}

TEST_F(EventPump, EachClickAndReleaseIsTheEventOfItsOwnFrame) {
    PlatformInjectMouseMotion(30, 20);
    PlatformInjectMouseButton(true);
    PlatformInjectMouseButton(false);
    // The release is already queued, yet this frame shows the button down: GetMouseState follows
    // the events taken so far, not the queue.
    EXPECT_EQ(GetEvent(0xFFFF, nullptr), 1);
    int16_t h = 0, v = 0;
    EXPECT_TRUE(ClickEvent(&h, &v));
    EXPECT_EQ(h, 30);
    EXPECT_EQ(v, 20);
    EXPECT_TRUE(ButtonEvent(0));
    EXPECT_TRUE(GetMouseState());
    EXPECT_EQ(GetEvent(0xFFFF, nullptr), 1);
    EXPECT_TRUE(MouseUpEvent());
    EXPECT_FALSE(ClickEvent());
    EXPECT_FALSE(GetMouseState());
}

TEST_F(EventPump, MovementAddsUpAndAWarpsMovementIsSkipped) {
    PlatformInjectMouseMotion(3, 4);
    PlatformInjectMouseMotion(-1, 2);
    EXPECT_EQ(GetEvent(0xFFFF, nullptr), 0);  // movement alone leaves a null event
    // Point is vertical first, while the injected motion is horizontal first: v = 4 + 2 = 6 and h
    // = 3 - 1 = 2.
    EXPECT_EQ(GetMouseDelta(), (Point{6, 2}));

    // After this call the next movement is dropped, as it only reports the pointer being put back.
    // The 50, 50 is lost and the 1, 1 counts.
    ClearMouseDelta();
    PlatformInjectMouseMotion(50, 50);  // reports the warp
    PlatformInjectMouseMotion(1, 1);
    GetEvent(0xFFFF, nullptr);
    EXPECT_EQ(GetMouseDelta(), (Point{1, 1}));
}

TEST_F(EventPump, QuitRequestsRaiseTheQuitFlag) {
    PlatformInjectQuit();
    GetEvent(0xFFFF, nullptr);
    EXPECT_EQ(quitEVENT, 1);
}

TEST_F(EventPump, FlushingDropsKeysAndClicksButKeepsMovement) {
    Tap(kKeyA);
    PlatformInjectMouseButton(true);
    PlatformInjectMouseMotion(2, 2);
    // Set by hand, to show that the flush also empties the record it is given and not just the
    // queue.
    theEVENT.what = kKeyDownEvent;
    JXFlushEvents(kMouseAndKeyMask, 0, &theEVENT);
    EXPECT_EQ(theEVENT.what, kNullEvent);
    GetEvent(0xFFFF, nullptr);
    EXPECT_FALSE(KeyState(kKeyA));
    EXPECT_EQ(GetMouseDelta(), (Point{2, 2}));
}

// EventAvail looks without taking: the event is still there for the pump,
// and only kinds of the mask count (an empty mask never finds one).
TEST_F(EventPump, EventAvailTellsOfAWaitingEventOfTheMaskAndLeavesIt) {
    EventRecord record{};
    EXPECT_FALSE(EventAvail(kEveryEventMask, &record));
    EXPECT_EQ(record.what, kNullEvent);

    PlatformInjectMouseMotion(1, 1);
    PlatformInjectMacKey(kKeyA, true);
    PlatformInjectMacKey(kKeyA, true);  // a repeat
    EXPECT_FALSE(EventAvail(0, &record));
    // Movement is waiting but is no mouse-down, so this mask finds nothing and the record is left
    // as a null event.
    EXPECT_FALSE(EventAvail(kMouseDownMask, &record));
    EXPECT_EQ(record.what, kNullEvent);
    ASSERT_TRUE(EventAvail(kKeyDownMask | kMouseDownMask, &record));
    EXPECT_EQ(record.what, kKeyDownEvent);
    EXPECT_EQ(record.message >> 8, kKeyA);
    // The second press of the held key waits as an auto-key event. A null record is allowed when
    // only the answer matters.
    ASSERT_TRUE(EventAvail(kAutoKeyMask, nullptr));

    GetEvent(0xFFFF, nullptr);
    EXPECT_EQ(theEVENT.what, kKeyDownEvent);
    EXPECT_EQ(Polls(kKeyA, 2), "TT");  // held
    // One GetEvent took the movement, the press and the repeat together, so nothing is left to
    // find.
    EXPECT_FALSE(EventAvail(kEveryEventMask, nullptr));
}

// Data gives back the pointer passed to the timer's constructor, here the test's own counter.
void CountCall(Timer* timer) { ++*static_cast<int*>(timer->Data()); }

TEST_F(EventPump, TimersFireFromThePump) {
    // Declared before the timer, so that it outlives the timer that points to it.
    int calls = 0;
    Timer timer(CountCall, 30, &calls);
    GetEvent(0xFFFF, nullptr);
    EXPECT_EQ(calls, 1);
}

TEST_F(EventPump, EventRecordStackHolds128) {
    EventRecord other{};
    // A record other than theEVENT is current while pushing, so the pops have something to restore
    // that differs from what was set in between.
    SetEventRecord(&other);
    for (int i = 0; i < 128; i++) PushEventRecord();
    std::string text;
    // The 129th push is the one that fails, since 128 entries are already on the stack.
    EXPECT_TRUE(EndsInFatalError([] { PushEventRecord(); }, &text));
    EXPECT_EQ(text, "Error:  EventRec stack is full!\n");
    SetEventRecord(&theEVENT);
    for (int i = 0; i < 128; i++) PopEventRecord();
    EXPECT_EQ(gEventREC, &other);
    EXPECT_TRUE(EndsInFatalError([] { PopEventRecord(); }, &text));
    EXPECT_EQ(text, "Error:  EventRec stack is empty!\n");
    // other is about to go out of scope, so the current record must not keep pointing to it.
    SetEventRecord(&theEVENT);
}

TEST_F(EventPump, PostedCharactersArriveAsTheirKeys) {
    PostKeyboardEvent('m');
    GetEvent(0xFFFF, nullptr);
    // One posted character makes a whole tap, press and release, and so reads as down once.
    EXPECT_EQ(Polls(kKeyM, 2), "TF");
    // The two tables must agree in both directions. The index is cast because a plain char may be
    // negative.
    EXPECT_EQ(charToKey[uint8_t('m')], kKeyM);
    EXPECT_EQ(keyToChar[kKeyM], 'm');
}
}  // namespace
