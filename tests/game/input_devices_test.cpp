// The hero input built from the hero's keys, the mouse and scripted
// joysticks, and the tests for any input.
#include "game/core/input_devices.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/app/event_pump.h"
#include "engine/app/key_state.h"
#include "engine/app/mouse_input.h"
#include "engine/app/replay.h"
#include "engine/data/plist_tag.h"
#include "engine/input/joystick_action_prefs.h"
#include "engine/input/joystick_actions.h"
#include "engine/input/joystick_calibration_prefs.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/herofile/hero_file.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/key_codes.h"
#include "support/dummy_video.h"
#include "support/recorded_reads.h"

namespace {
using Flag = uint8_t InputData::*;

// The tests work on global records, key tables and device lists, so the state is reset both before
// and after each one. Some also call Reset between their cases, where a key still held would
// otherwise show up in the next case.
class InputDevices : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here ends SetUp, and googletest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(video.Start());
        PlatformUseVirtualClock(true);
        Reset();
    }
    void TearDown() override {
        Reset();
        PlatformUseVirtualClock(false);
    }

    DummyVideoEvents video;

    static void Reset() {
        PlatformResetEvents();
        GetEvent(0xFFFF, nullptr);
        FlushKeyState(kAllKeys);
        mouseDelta = Point{0, 0};
        skipMouse = 0;
        // One test moves the hero's keys and another sets the lock; both are globals that would
        // outlive the test.
        heroFILE.DefaultKeys();
        inputsLOCK = 0;
        // The scripted devices go first, so that opening the devices again finds none and leaves
        // the joystick list empty.
        PlatformRemoveScriptedJoysticks();
        InitInputDevices();
        CloseJoystickActions(-1);
        ClearInputs(1);
        SetInputMode(0);
    }

    // A scripted pad with 15 buttons, button n bound to action n, and one
    // stick whose halves aim (negative half up, positive half down).
    static void OpenBoundPad() {
        // The buttons are elements 0 to 14, so the two halves of the stick follow as elements 15
        // and 16. The device must be opened before actions are bound to it as device 0.
        PlatformAddScriptedJoystick("Pad", 15, 1, 0, 0);
        InitInputDevices();
        // The aim actions, from kActionAimUp to kActionAimDelta, are left out because the stick
        // takes them. For the rest the button number equals the action number, which lets the
        // tests press a button by naming its action.
        for (int32_t action = 0; action < kActionCount; action++)
            if (action < kActionAimUp || action > kActionAimDelta) OpenJoystickAction(0, uint16_t(action), 0, action);
        OpenJoystickAction(0, 15, 1, kActionAimUp);
        OpenJoystickAction(0, 16, 1, kActionAimDown);
    }

    // An analog event of element `element` of device 0 with that magnitude.
    static void QueueAnalog(uint8_t element, uint16_t value) {
        // The fields not set below stay zero, and that is what makes the event one of device 0.
        // Queuing it directly gives the reader an exact magnitude, without going through a stick
        // position.
        JoystickEvent e{};
        e.type = JoyVirtualAnalog;
        e.element = element;
        e.value = value;
        PlatformQueueJoystickEvent(e);
    }

    // The events the pump sees, then one frame's keyboard read.
    static void ReadKeyboard() {
        // The pump has to run first: it carries the injected events into the key tables, which
        // ProcessKeyboard then reads. The other way round, the record would lag behind the keys.
        GetEvent(0xFFFF, nullptr);
        ProcessKeyboard();
    }
};

// The order matters, since SetFlags returns its result in it and the tests compare whole vectors:
// right and jump must be expected as right, jump. The numeric aimDelta and the held latches are
// not in the list and need checks of their own.
const Flag kFlags[] = {&InputData::left,  &InputData::right,    &InputData::up,     &InputData::down,
                       &InputData::jump,  &InputData::shoot,    &InputData::action, &InputData::duck,
                       &InputData::aimUp, &InputData::aimDown,  &InputData::teleport, &InputData::weapon,
                       &InputData::pause, &InputData::escape};

std::vector<Flag> SetFlags(const InputData& record) {
    std::vector<Flag> set;
    for (Flag f : kFlags)
        if (record.*f) set.push_back(f);
    return set;
}

TEST_F(InputDevices, TheHerosNineKeysAndTheMouseFillTheKeyboardRecord) {
    struct Case {
        std::vector<uint8_t> keys;
        bool mouseButton;
        std::vector<Flag> flags;
    };
    // The last three cases expect nothing: Q is the action key but not while Command is held, and
    // neither Escape nor the left arrow is among the hero's default keys.
    const Case cases[] = {
        {{kKeyA}, false, {&InputData::left}},
        {{kKeyD}, false, {&InputData::right}},
        {{kKeyW}, false, {&InputData::up}},
        {{kKeyS}, false, {&InputData::down}},
        {{kKeyQ}, false, {&InputData::action}},
        {{kKeyE}, false, {&InputData::duck}},
        {{kKeySpace}, false, {&InputData::jump}},
        {{kKeyReturn}, false, {&InputData::teleport}},
        {{kKeyTab}, false, {&InputData::weapon}},
        {{}, true, {&InputData::shoot}},
        {{kKeyCommand, kKeyQ}, false, {}},
        {{kKeyEscape}, false, {}},
        {{kKeyLeftArrow}, false, {}},
    };
    // A reference, because the failure message takes the case's index from its address.
    for (const Case& c : cases) {
        Reset();
        for (uint8_t key : c.keys) PlatformInjectMacKey(key, true);
        if (c.mouseButton) PlatformInjectMouseButton(true);
        ReadKeyboard();
        EXPECT_EQ(SetFlags(keyboardINPUT), c.flags) << "case " << (&c - cases);
    }

    Reset();
    // The sideways 3 must not appear anywhere; only the vertical -7 reaches aimDelta. The second
    // read, with no new motion, has to give 0, or a single movement would keep turning the aim.
    PlatformInjectMouseMotion(3, -7);
    ReadKeyboard();
    EXPECT_EQ(keyboardINPUT.aimDelta, -7) << "the vertical motion aims";
    ReadKeyboard();
    EXPECT_EQ(keyboardINPUT.aimDelta, 0) << "and is taken once";
}

TEST_F(InputDevices, MovedKeysSteerAndTheOldOnesNoLonger) {
    // The position in this array is the slot in keyNum, and the array of flags below names the
    // field each slot drives. Slot 4, for example, holds U and drives action.
    const uint8_t moved[9] = {kKeyJ, kKeyL, kKeyI, kKeyK, kKeyU, kKeyO, kKeyB, kKeyN, kKeyM};
    const Flag order[9] = {&InputData::left, &InputData::right, &InputData::up,       &InputData::down,
                           &InputData::action, &InputData::duck, &InputData::jump, &InputData::teleport,
                           &InputData::weapon};
    for (int slot = 0; slot < 9; slot++) {
        Reset();
        // This has to come after Reset, which puts the default keys back.
        std::copy(std::begin(moved), std::end(moved), heroFILE.keyNum);
        PlatformInjectMacKey(moved[slot], true);
        // A and Space are the defaults for left and jump. They are held together with the moved
        // key, so a default that still worked would add a second flag.
        PlatformInjectMacKey(kKeyA, true);
        PlatformInjectMacKey(kKeySpace, true);
        ReadKeyboard();
        EXPECT_EQ(SetFlags(keyboardINPUT), std::vector<Flag>{order[slot]}) << "slot " << slot;
    }
}

TEST_F(InputDevices, LockedInputsChangeNothingAndKeepJoystickEventsWaiting) {
    OpenBoundPad();
    // Set by hand with no key behind it. A read that ignored the lock would drop left and set
    // right for the D key, so finding left alone shows that the record was not touched.
    keyboardINPUT.left = 1;
    inputsLOCK = 1;
    PlatformInjectMacKey(kKeyD, true);
    // Jump stays down while shoot is pressed and let go, all under the lock. The events wait and
    // are worked off in order after it, so only the final state of each button counts.
    PlatformSetScriptedButton(0, kActionJump, true);
    PlatformSetScriptedButton(0, kActionShoot, true);
    PlatformSetScriptedButton(0, kActionShoot, false);
    ReadKeyboard();
    ProcessInputs();
    EXPECT_EQ(SetFlags(keyboardINPUT), std::vector<Flag>{&InputData::left});
    EXPECT_TRUE(SetFlags(heroINPUT).empty());

    inputsLOCK = 0;
    // The keyboard record is now rebuilt from the keys: the left set by hand disappears, and D,
    // still held, gives right.
    ReadKeyboard();
    ProcessInputs();
    EXPECT_EQ(SetFlags(heroINPUT), (std::vector<Flag>{&InputData::right, &InputData::jump}))
        << "the jump held meanwhile counts, the shoot pressed and released does not";
    EXPECT_EQ(joyButtonDown[kActionJump], 1);
    EXPECT_EQ(joyButtonDown[kActionShoot], 0);
}

TEST_F(InputDevices, EveryBoundActionDrivesItsField) {
    OpenBoundPad();
    // The index is the action number. The three empty entries are the aim actions, which have no
    // button on this pad and are skipped.
    const Flag byAction[] = {&InputData::left,  &InputData::right,  &InputData::up,       &InputData::down,
                             &InputData::jump,  &InputData::shoot,  &InputData::action,   &InputData::duck,
                             nullptr,           nullptr,            nullptr,              &InputData::teleport,
                             &InputData::weapon, &InputData::pause, &InputData::escape};
    for (int32_t action = 0; action < kActionCount; action++) {
        if (!byAction[action]) continue;
        PlatformSetScriptedButton(0, action, true);
        ProcessInputs();
        EXPECT_EQ(SetFlags(joystickINPUT), std::vector<Flag>{byAction[action]}) << action;
        EXPECT_EQ(heroINPUT.*byAction[action], 1) << action;
        EXPECT_EQ(inputMode, 1) << "the joystick was used last";
        // The release is checked too, and it leaves the records empty so that the next action is
        // seen alone.
        PlatformSetScriptedButton(0, action, false);
        ProcessInputs();
        EXPECT_TRUE(SetFlags(heroINPUT).empty()) << action;
    }
}

TEST_F(InputDevices, AnalogAimGivesASixthOfTheMagnitudeAndAddsTheMouse) {
    OpenBoundPad();
    struct Case {
        uint8_t element;
        uint16_t value;
        int16_t aim;
    };
    // The results fit a division by 1024 with the remainder dropped toward zero: 65535 gives 63,
    // 1024 gives 1 and 1023 gives 0. Element 15 makes the value negative, so its full throw is
    // -63, not -64.
    const Case cases[] = {{15, 65535, -63}, {16, 65535, 63}, {15, 1023, 0}, {16, 1023, 0}, {16, 1024, 1}};
    for (const Case& c : cases) {
        QueueAnalog(c.element, c.value);
        ProcessInputs();
        EXPECT_EQ(joystickINPUT.aimDelta, c.aim) << int(c.element) << " " << c.value;
    }
    // No event is queued here, so the 1 from the last case above has to stay: a stick held still
    // sends nothing, yet must go on aiming.
    ProcessInputs();
    EXPECT_EQ(joystickINPUT.aimDelta, 1) << "kept until the next analog event";

    QueueAnalog(16, 65535);
    PlatformInjectMouseMotion(0, -5);
    // The keyboard is read before the merge, which adds its aim to the joystick's: 63 from the
    // stick and -5 from the mouse make 58.
    ReadKeyboard();
    ProcessInputs();
    EXPECT_EQ(heroINPUT.aimDelta, 58);
    EXPECT_EQ(joyButtonDown[kActionAimDown], 1);
    // A magnitude of 0 lets the aim-down button go. The fresh keyboard read is needed as well,
    // since it clears the -5 already taken; otherwise the sum would not be 0.
    QueueAnalog(16, 0);
    ReadKeyboard();
    ProcessInputs();
    EXPECT_EQ(joyButtonDown[kActionAimDown], 0);
    EXPECT_EQ(heroINPUT.aimDelta, 0);
}

TEST_F(InputDevices, KeyboardAndJoystickMergeAndTheJoystickModeWins) {
    OpenBoundPad();
    PlatformInjectMacKey(kKeyA, true);
    ReadKeyboard();
    ProcessInputs();
    EXPECT_EQ(inputMode, 0);
    // A is still held, so left and right are now both set. The merge keeps the two opposite
    // directions and does not cancel them, and the mode turns to 1 although a key is down as well.
    PlatformSetScriptedButton(0, kActionRight, true);
    ReadKeyboard();
    ProcessInputs();
    EXPECT_EQ(SetFlags(heroINPUT), (std::vector<Flag>{&InputData::left, &InputData::right}));
    EXPECT_EQ(inputMode, 1);
    // The latches are hero control's: the merge leaves them.
    heroINPUT.actionHeld = heroINPUT.teleportHeld = 1;
    ProcessInputs();
    EXPECT_EQ(heroINPUT.actionHeld, 1);
    EXPECT_EQ(heroINPUT.teleportHeld, 1);
}

TEST_F(InputDevices, ClearingKeepsTheDirectionsUnlessAllIsAsked) {
    // One direction, one other flag and one latch go into each of the three records, so both kinds
    // of clearing can be told apart.
    for (InputData* r : {&keyboardINPUT, &joystickINPUT, &heroINPUT}) r->left = r->jump = r->actionHeld = 1;
    // With 0, only left survives; jump and the latch are cleared. With 1, further down, the
    // direction goes too.
    ClearInputs(0);
    for (InputData* r : {&keyboardINPUT, &joystickINPUT, &heroINPUT}) {
        EXPECT_EQ(SetFlags(*r), std::vector<Flag>{&InputData::left});
        EXPECT_EQ(r->actionHeld, 0);
    }
    ClearInputs(1);
    for (InputData* r : {&keyboardINPUT, &joystickINPUT, &heroINPUT}) EXPECT_TRUE(SetFlags(*r).empty());
}

// The text of every input bit AnyReplayInput records.
std::vector<std::string> RecordedReads() {
    std::vector<std::string> texts;
    // Only the reads whose text begins with the given prefix are kept, so the list shows which
    // fields were asked for and in what order.
    for (const RecordedRead& read : RecordedReadsOf(AnyReplayInput, "ReplayInput(")) texts.push_back(read.text);
    return texts;
}

TEST_F(InputDevices, AnyReplayInputReadsInItsOrderUpToTheFirstSetFlag) {
    // The order is part of what is tested: each read is recorded, so moving, adding or dropping
    // one changes the sequence. With nothing set, all thirteen are read.
    const std::vector<std::string> all = {
        "ReplayInput( heroINPUT.up )",     "ReplayInput( heroINPUT.down )",     "ReplayInput( heroINPUT.left )",
        "ReplayInput( heroINPUT.right )",  "ReplayInput( heroINPUT.jump )",     "ReplayInput( heroINPUT.shoot )",
        "ReplayInput( heroINPUT.action )", "ReplayInput( heroINPUT.duck )",     "ReplayInput( heroINPUT.aimUp )",
        "ReplayInput( heroINPUT.aimDown )", "ReplayInput( heroINPUT.teleport )", "ReplayInput( heroINPUT.pause )",
        "ReplayInput( heroINPUT.escape )"};
    EXPECT_EQ(RecordedReads(), all);
    // Jump is the fifth read and ends the search, so the first five texts are expected, jump's
    // included. Escape is set as well but is never reached.
    heroINPUT.jump = heroINPUT.escape = 1;
    EXPECT_EQ(RecordedReads(), std::vector<std::string>(all.begin(), all.begin() + 5));

    ClearInputs(1);
    // Weapon is set in the hero's record to show that AnyReplayInput passes it over, and in the
    // keyboard's for AnyInput to find.
    heroINPUT.weapon = keyboardINPUT.weapon = 1;
    EXPECT_EQ(AnyReplayInput(), 0) << "weapon is not read";
    EXPECT_EQ(AnyInput(), 1) << "the keyboard record has it";
    keyboardINPUT.weapon = 0;
    joystickINPUT.weapon = 1;
    EXPECT_EQ(AnyInput(), 1) << "the joystick record has it";
    // The weapon flag in heroINPUT is still 1 at this point, so the 0 below also shows that
    // AnyInput does not count it there.
    joystickINPUT.weapon = 0;
    EXPECT_EQ(AnyInput(), 0);
}

TEST_F(InputDevices, OpeningTheDevicesAgainAndOnlyTheFirstTen) {
    // Opening twice with no device attached must leave the count at 0.
    InitInputDevices();
    InitInputDevices();
    EXPECT_EQ(numJoysticks, 0) << "no device";
    // With no device the hero's entries save empty and load to nothing.
    PlistRoot prefs;
    // Both arrays are created even when they have nothing to hold, so loading finds them empty and
    // still reports success without adding a binding.
    EXPECT_EQ(GetAllJoystickActions(&prefs), 1);
    EXPECT_EQ(GetAllJoystickCalibrations(&prefs), 1);
    EXPECT_EQ(prefs.FindArray("Joystick Actions", 0)->NumChildren(), 0);
    EXPECT_EQ(prefs.FindArray("Joystick Calibrations", 0)->NumChildren(), 0);
    int32_t actions[16];
    uint8_t analog[16];
    for (int i = 0; i < 16; i++) actions[i] = inputNeed[i].action, analog[i] = inputNeed[i].analog;
    EXPECT_EQ(SetAllJoystickActions(&prefs, actions, analog), 1);
    EXPECT_EQ(SetAllJoystickCalibrations(&prefs, nullptr, nullptr), 1);
    EXPECT_TRUE(actionMap.empty());

    // Twelve pads are attached but only indices 0 to 9 are opened, each in the slot of its own
    // device index.
    for (int n = 0; n < 12; n++) PlatformAddScriptedJoystick(("Pad " + std::to_string(n)).c_str(), 2, 0, 0, 0);
    InitInputDevices();
    ASSERT_EQ(numJoysticks, 10);
    for (int n = 0; n < 10; n++) {
        ASSERT_NE(joystick[n], nullptr);
        EXPECT_EQ(JoystickDeviceIndex(joystick[n]), n);
    }
    EXPECT_EQ(FindJoystick(10), nullptr);
    // Both bindings ask for jump, one on a device that was not opened and one on the last that
    // was. Pressing button 0 on each in turn shows that only device 9 gets through.
    OpenJoystickAction(10, 0, 0, kActionJump);
    OpenJoystickAction(9, 0, 0, kActionJump);
    PlatformSetScriptedButton(10, 0, true);  // a device beyond ten: dropped
    ProcessInputs();
    EXPECT_EQ(heroINPUT.jump, 0);
    PlatformSetScriptedButton(9, 0, true);
    ProcessInputs();
    EXPECT_EQ(heroINPUT.jump, 1);
    // Opening again must replace the ten entries: a list that kept the old ones would hold twenty.
    InitInputDevices();
    EXPECT_EQ(numJoysticks, 10) << "closed and opened again";
    EXPECT_EQ(joystickList.size(), 10u);
}

// The stick's events travel through SDL's queue among the keys and the
// mouse: whoever takes them there, the event pump or the joystick reader,
// every key and mouse event reaches the key tables.
TEST_F(InputDevices, JoystickEventsTakeNoKeyOrMouseEventFromTheEngine) {
    OpenBoundPad();
    // Key, button, mouse and stick events are mixed on purpose, so neither reader can get at its
    // own without meeting the other's.
    PlatformInjectMacKey(kKeyA, true);
    PlatformSetScriptedButton(0, kActionJump, true);
    PlatformInjectMouseButton(true);
    PlatformSetScriptedAxis(0, 0, 32767);
    PlatformInjectMacKey(kKeyA, false);
    PlatformInjectMacKey(kKeyD, true);
    PlatformInjectMouseButton(false);
    PlatformSetScriptedButton(0, kActionJump, false);
    // The joystick reader goes first here, before any call to the pump, and so meets the key and
    // mouse events on its way.
    ProcessInputs();
    EXPECT_EQ(joyButtonDown[kActionJump], 0) << "the press and the release both arrived";
    PlatformSetScriptedButton(0, kActionJump, true);
    // Now the pump goes first and comes upon the joystick press, which it has to hand on for
    // ProcessInputs to see.
    GetEvent(0xFFFF, nullptr);
    ProcessInputs();
    EXPECT_EQ(heroINPUT.jump, 1) << "a press the pump met on its way reaches the merge";
    // The loop runs until no event is left, so the counts below are final.
    while (GetEvent(0xFFFF, nullptr)) {
    }
    // Each count must be exactly 1: 0 would mean an event lost between the two readers, 2 one
    // delivered twice. D was never released, so its state is still down.
    EXPECT_EQ(keyDowns[kKeyA], 1);
    EXPECT_EQ(keyUps[kKeyA], 1);
    EXPECT_EQ(keyDowns[kKeyD], 1);
    EXPECT_EQ(keyDowns[kMouseButtonKey], 1);
    EXPECT_EQ(keyUps[kMouseButtonKey], 1);
    EXPECT_EQ(KeyState(kKeyD), 1);
}
}  // namespace
