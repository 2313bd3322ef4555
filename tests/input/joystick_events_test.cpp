// The virtual events a device's changes give, in the order they come.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/scripted_joysticks.h"

namespace {
using JoystickEvents = ScriptedJoysticks;

// An event as "type element state" or, for analog and axis events,
// "type element value".
std::string Describe(const JoystickEvent& e) {
    // Hat events carry their position in value, so they are read like the axis ones.
    const bool valued = e.type == JoyVirtualAnalog || e.type == kJoyAxisMotion || e.type == kJoyHatMotion;
    return std::to_string(e.type) + " " + std::to_string(e.element) + " " +
           std::to_string(valued ? int(e.value) : int(e.state));
}

std::vector<std::string> Describe(const std::vector<JoystickEvent>& events) {
    std::vector<std::string> texts;
    for (const JoystickEvent& e : events) texts.push_back(Describe(e));
    return texts;
}

using Texts = std::vector<std::string>;

// In these texts 24 is a virtual press, 25 a release and 26 an analog event; 10 and 11 are the
// button's own events, 9 is the hat's and 7 the axis's.
TEST_F(JoystickEvents, AButtonPressGivesPressAnalogThenItsOwnEventOnce) {
    Open("Pad", 12, 2, 0, 1);
    PlatformSetScriptedButton(0, 3, true);
    EXPECT_EQ(Describe(Drain()), (Texts{"24 3 1", "26 3 65535", "10 3 1"}));
    // This second press is queued by hand, with no release before it. The element is still held,
    // so no press or analog event is made and the button's own event passes alone.
    JoystickEvent repeat{};
    repeat.type = kJoyButtonDown;
    repeat.element = 3;
    repeat.state = 1;
    PlatformQueueJoystickEvent(repeat);
    EXPECT_EQ(Describe(Drain()), (Texts{"10 3 1"})) << "held already";
    PlatformSetScriptedButton(0, 3, false);
    EXPECT_EQ(Describe(Drain()), (Texts{"25 3 0", "26 3 0", "11 3 0"}));
    EXPECT_EQ(GetJoystickVirtualState(joystickList.front(), 3), 0);
}

TEST_F(JoystickEvents, AHatReleasesItsOldDirectionBeforePressingTheNew) {
    JX_Joystick* pad = Open("Pad", 12, 2, 0, 1);
    PlatformSetScriptedHat(0, 0, kHatUp);
    EXPECT_EQ(Describe(Drain()), (Texts{"24 16 1", "26 16 65535", "9 0 1"}));
    PlatformSetScriptedHat(0, 0, kHatRight);
    EXPECT_EQ(Describe(Drain()), (Texts{"25 16 0", "26 16 0", "24 18 1", "26 18 65535", "9 0 2"}));
    EXPECT_EQ(GetJoystickVirtualState(pad, 18), 65535);
    PlatformSetScriptedHat(0, 0, kHatCentered);
    EXPECT_EQ(Describe(Drain()), (Texts{"25 18 0", "26 18 0", "9 0 0"}));
}

TEST_F(JoystickEvents, AnAxisCountsLargeMovesAndPressesAtAThirdOfItsTravel) {
    JX_Joystick* pad = Open("Pad", 12, 2, 0, 1);
    Texts virtualEvents;
    // Analog events come at 7000 and 14000, each 7000 past the last one; 6000 is not far enough.
    // The press needs a third of 65535, that is 21845: 7000 reads as 8274 and falls short, 14000
    // reads as 23830.
    for (int16_t value = 1000; value <= 14000; value += 1000) {
        PlatformSetScriptedAxis(0, 0, value);
        for (const JoystickEvent& e : Drain())
            if (e.type != kJoyAxisMotion) virtualEvents.push_back(std::to_string(value) + ": " + Describe(e));
        // The state leaves 0 as soon as the stick passes the dead zone of 3276, so at 4000 it is
        // already set though no virtual event has come yet.
        EXPECT_EQ(GetJoystickVirtualState(pad, 13) != 0, value > 3276) << "the magnitude follows the stick";
    }
    EXPECT_EQ(virtualEvents, (Texts{"7000: 26 13 8274", "14000: 24 13 1", "14000: 26 13 23830"}));

    // Back to rest: the pressed half is released with its analog 0, and
    // the closing analog event goes to the other half, which is at 0 too.
    PlatformSetScriptedAxis(0, 0, 0);
    EXPECT_EQ(Describe(Drain()), (Texts{"25 13 0", "26 13 0", "26 12 0", "7 0 0"}));
    // A half that never pressed says its last word itself on the way back.
    PlatformSetScriptedAxis(0, 0, 7000);
    Drain();
    PlatformSetScriptedAxis(0, 0, 0);
    EXPECT_EQ(Describe(Drain()), (Texts{"26 13 0", "7 0 0"}));
    // Full left: the negative half, pressed.
    PlatformSetScriptedAxis(0, 0, -32768);
    EXPECT_EQ(Describe(Drain()), (Texts{"24 12 1", "26 12 65535", "7 0 32768"}));
    // Straight across: the left half lets go, the right half presses.
    PlatformSetScriptedAxis(0, 0, 32767);
    EXPECT_EQ(Describe(Drain()), (Texts{"25 12 0", "26 12 0", "24 13 1", "26 13 65535", "7 0 32767"}));
}

TEST_F(JoystickEvents, AnEventOfADeviceWithoutAJoystickEndsTheDrainForThisCall) {
    Open("Pad", 4, 0, 0, 0);
    PlatformAddScriptedJoystick("Unopened", 4, 0, 0, 0);
    JoystickEvent stray{};
    stray.type = kJoyButtonDown;
    stray.device = 1;
    stray.state = 1;
    PlatformQueueJoystickEvent(stray);
    PlatformSetScriptedButton(0, 2, true);
    // GetJoystickEvent returns false for the stray event, which stops the loop in Drain. The
    // button event queued behind it stays waiting and comes with the next call.
    EXPECT_TRUE(Drain().empty()) << "the stray event is dropped and ends this call";
    EXPECT_EQ(Describe(Drain()), (Texts{"24 2 1", "26 2 65535", "10 2 1"}));
}

TEST_F(JoystickEvents, ControlsBeyondTheDeviceAndBallsPassAsTheyAre) {
    Open("Pad", 2, 1, 1, 1);
    for (uint8_t type : {kJoyButtonDown, kJoyAxisMotion, kJoyHatMotion, kJoyBallMotion}) {
        JoystickEvent e{};
        e.type = type;
        // Element 5 lies beyond the two buttons, the one axis and the one hat. Ball 0 does exist,
        // but its motion makes no virtual events either, so each round gives a single event.
        e.element = type == kJoyBallMotion ? 0 : 5;
        e.state = 1;
        e.value = 1;
        PlatformQueueJoystickEvent(e);
        const std::vector<JoystickEvent> events = Drain();
        ASSERT_EQ(events.size(), 1u) << int(type);
        EXPECT_EQ(events[0].type, type);
    }
}

TEST_F(JoystickEvents, ElementsBeyond255GiveNoVirtualEvents) {
    JX_Joystick* pad = Open("Wide", 254, 2, 0, 0);  // axis 0: 254, 255; axis 1: 256, 257
    PlatformSetScriptedAxis(0, 0, 32767);
    EXPECT_EQ(Describe(Drain()), (Texts{"24 255 1", "26 255 65535", "7 0 32767"}));
    // The halves of axis 1 are elements 256 and 257, past the last number that virtual events are
    // made for. The events are left out, not cut to 8 bits, which would turn 257 into button 1.
    PlatformSetScriptedAxis(0, 1, 32767);
    EXPECT_EQ(Describe(Drain()), (Texts{"7 1 32767"}));
    EXPECT_EQ(GetJoystickVirtualState(pad, 257), 65535) << "its magnitude still follows";
}
}  // namespace
