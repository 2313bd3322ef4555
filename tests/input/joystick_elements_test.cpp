// Virtual element numbering of a joystick and the finders of open ones.
#include <gtest/gtest.h>

#include "engine/input/axis_calibration.h"
#include "input/scripted_joysticks.h"

namespace {
using JoystickElements = ScriptedJoysticks;

// Each axis takes two elements, one for each half, and each hat eight, one for each direction.
// With 12 buttons the axes run from 12 to 15 and the single hat from 16 to 23, 24 elements in all.
TEST_F(JoystickElements, ButtonsAxesBallsAndHatsAreNumberedInTurn) {
    JX_Joystick* pad = Open("Pad", 12, 2, 0, 1);
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(GetJoystickNumVirtual(pad), 24);
    EXPECT_EQ(GetJoystickFirstVirtualAxis(pad), 12);
    EXPECT_EQ(GetJoystickFirstVirtualHat(pad), 16);
    EXPECT_EQ(GetJoystickNumVirtualBalls(pad), 0);

    struct Case {
        int element;
        uint8_t type, index;
        int opposite;
    };
    // The opposite of an axis half is its neighbour in the pair; a hat's is four directions on,
    // wrapping within the eight: 18 gives 22, and 23 gives 19. Buttons have none, shown by -1.
    const Case cases[] = {
        {0, kJoyButtonDown, 0, -1},  {11, kJoyButtonDown, 11, -1}, {12, kJoyAxisMotion, 0, 13},
        {13, kJoyAxisMotion, 0, 12}, {14, kJoyAxisMotion, 1, 15},  {15, kJoyAxisMotion, 1, 14},
        {16, kJoyHatMotion, 0, 20},  {18, kJoyHatMotion, 0, 22},   {23, kJoyHatMotion, 0, 19},
    };
    for (const Case& c : cases) {
        uint8_t type = 0, index = 0;
        EXPECT_EQ(JoystickVirtualToElement(pad, c.element, &type, &index), 1) << c.element;
        EXPECT_EQ(type, c.type) << c.element;
        EXPECT_EQ(index, c.index) << c.element;
        EXPECT_EQ(GetJoystickVirtualOpposite(pad, c.element), c.opposite) << c.element;
    }
    uint8_t untouched = 99;
    EXPECT_EQ(JoystickVirtualToElement(pad, 24, &untouched, &untouched), 0);
    EXPECT_EQ(JoystickVirtualToElement(pad, -1, nullptr, nullptr), 0);
    EXPECT_EQ(untouched, 99);
    EXPECT_EQ(GetJoystickVirtualOpposite(pad, 24), -1);
}

TEST_F(JoystickElements, TheElementOfEachControl) {
    JX_Joystick* pad = Open("Pad", 2, 1, 1, 2);  // axis 2..3, ball 4..7, hats 8..23
    EXPECT_EQ(JoystickButtonToVirtual(pad, 1), 1);
    EXPECT_EQ(JoystickButtonToVirtual(pad, 2), -1);
    // A ball takes four elements, one for each sign of x, then of y. The high 16 bits hold the
    // element for x and the low ones that for y: x -3 gives 4 and y 5 gives 7. A part that does
    // not move gives 0, as y does in the next case.
    EXPECT_EQ(JoystickBallToVirtual(pad, 0, -3, 5), int32_t(4 << 16 | 7));
    EXPECT_EQ(JoystickBallToVirtual(pad, 0, 2, 0), int32_t(5 << 16));
    EXPECT_EQ(JoystickBallToVirtual(pad, 1, 2, 0), int32_t(0xFFFFFFFF));
    // The second hat starts at 16, and down with left is the sixth direction, so 5 further on. A
    // centred hat gives the same element as up, so the result alone does not tell them apart.
    EXPECT_EQ(JoystickHatToVirtual(pad, 1, kHatDown | kHatLeft), 16 + 5);
    EXPECT_EQ(JoystickHatToVirtual(pad, 1, kHatCentered), 16);
    EXPECT_EQ(JoystickHatToVirtual(pad, 2, kHatUp), -1);
    // The sign of the value picks the half, and 0 counts as positive.
    EXPECT_EQ(JoystickAxisToVirtual(pad, 0, -1), 2);
    EXPECT_EQ(JoystickAxisToVirtual(pad, 0, 0), 3);
    EXPECT_EQ(JoystickAxisToVirtual(pad, 1, 0), -1);
    EXPECT_EQ(GetJoystickVirtualOpposite(pad, 4), -1) << "balls have no opposite";
    EXPECT_EQ(GetJoystickVirtualOpposite(pad, 16), 20) << "the second hat's up and down";
}

TEST_F(JoystickElements, HatPositionsAndDirections) {
    // Positions are bit sums of up 1, right 2, down 4 and left 8, listed clockwise from up:
    // direction 4 is position 6, right with down.
    const uint8_t positions[] = {1, 3, 2, 6, 4, 12, 8, 9};
    for (uint8_t d = 1; d <= 8; d++) {
        EXPECT_EQ(HatPositionToDirection(positions[d - 1]), d);
        EXPECT_EQ(HatDirectionToPosition(d), positions[d - 1]);
    }
    // 5 and 10 pair opposite directions, 15 sets all four bits and 16 lies beyond them; 0 is the
    // centre, which has no direction either.
    for (uint8_t impossible : {0, 5, 10, 15, 16}) EXPECT_EQ(HatPositionToDirection(impossible), 0) << int(impossible);
    EXPECT_EQ(HatDirectionToPosition(0), 0);
    EXPECT_EQ(HatDirectionToPosition(9), 0);
}

TEST_F(JoystickElements, OpeningTwiceGivesTheSameJoystickAndTheListRunsNewestFirst) {
    JX_Joystick* first = Open("Alpha", 1, 0, 0, 0);
    JX_Joystick* second = Open("Beta", 1, 0, 0, 0);
    EXPECT_EQ(OpenJoystick(0), first);
    ASSERT_EQ(joystickList.size(), 2u);
    EXPECT_EQ(joystickList.front(), second);
    EXPECT_EQ(FindJoystick(1), second);
    EXPECT_EQ(FindJoystick(2), nullptr);
    EXPECT_STREQ(first->name, "Alpha");
    EXPECT_EQ(FindJoystickByName("Alpha", 0), first);
    EXPECT_EQ(FindJoystickByName("Alpha", 1), nullptr);
    EXPECT_EQ(FindJoystickByName("Alph", 0), nullptr) << "names compare exactly";
    EXPECT_EQ(FindJoystickByDeviceName("Beta", 0), second);
    EXPECT_EQ(OpenJoystick(7), nullptr) << "no such device";
    CloseJoystick(nullptr);
    CloseJoystick(first);
    // This pointer is no longer in the list, and closing it again must leave the list as it is,
    // with "Beta" remaining.
    CloseJoystick(first);
    EXPECT_EQ(joystickList.size(), 1u);
}

TEST_F(JoystickElements, ADeviceWithoutANameIsSkippedByDeviceNameAndNamedEmpty) {
    JX_Joystick* anonymous = Open("", 1, 0, 0, 0);
    EXPECT_STREQ(anonymous->name, "");
    EXPECT_STREQ(JoystickDeviceName(anonymous), "");
    EXPECT_EQ(FindJoystickByDeviceName("", 0), nullptr);
    EXPECT_EQ(FindJoystickByName("", 0), anonymous);
}

TEST_F(JoystickElements, EveryAxisGetsItsCalibrationNewestFirst) {
    JX_Joystick* pad = Open("Pad", 0, 3, 0, 0, {0, 1000, -1000});
    ASSERT_EQ(pad->calibrations.size(), 3u);
    EXPECT_EQ(pad->calibrations.front()->axis, 2);
    EXPECT_EQ(FindAxisCalibration(pad, 1)->baseValue, 1000);
    EXPECT_EQ(FindAxisCalibration(pad, 3), nullptr);
    EXPECT_EQ(FindAxisCalibration(nullptr, 0), nullptr);
    // Each axis already has its calibration from the opening, so asking again returns that one
    // instead of adding another.
    EXPECT_EQ(OpenAxisCalibration(pad, 1), FindAxisCalibration(pad, 1));
    EXPECT_EQ(OpenAxisCalibration(pad, 3), nullptr);
    JX_Joystick stranger;
    EXPECT_EQ(OpenAxisCalibration(&stranger, 0), nullptr) << "a joystick that is not open";
}
}  // namespace
