// Open joysticks and their virtual elements. Every control of a device gets
// element numbers, so that a button, each half of an axis, each direction of
// a ball and each of the eight directions of a hat are alike: something
// that is pressed, released and has a magnitude. GetJoystickEvent turns the
// device's button, axis and hat changes into press, release and analog
// events of those elements.
//
// Element numbers of a device: its buttons from 0; then two per axis (the
// negative half, then the positive half); four per ball (negative and
// positive horizontal, negative and positive vertical motion); eight per
// hat (its directions clockwise from up).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/joysticks.h"

struct AxisCalibration;

// The virtual event types, besides the device's own (platform/joysticks.h).
enum : uint8_t {
    JoyVirtualPress = 24,    // element, state 1
    JoyVirtualRelease = 25,  // element, state 0
    JoyVirtualAnalog = 26,   // element, value: the magnitude 0..65535
};

struct JX_Joystick {
    PlatformJoystick* handle;
    // One per axis, the newest first.
    std::vector<std::unique_ptr<AxisCalibration>> calibrations;
    // The device's name at opening (at most 255 characters, empty without
    // one); a hero's stored entries may rename it.
    char name[256];
    std::vector<uint16_t> virtualStates;  // each element's magnitude now
    std::vector<uint8_t> buttonStates;    // the last button states taken into account
    std::vector<int16_t> axisValues;      // each axis's raw value at its last counted change
    std::vector<uint8_t> hatStates;       // each hat's last position taken into account

    JX_Joystick();
    ~JX_Joystick();
};

// The open joysticks, the most recently opened first.
extern std::vector<JX_Joystick*> joystickList;

// Opens the device of this index (or gives the joystick already open for
// it), with default calibrations; nil when it cannot be opened.
JX_Joystick* OpenJoystick(int index);
// Closes a joystick of the list; anything else (nil included) is ignored.
void CloseJoystick(JX_Joystick* joystick);
// The first joystick of the list whose device has that index.
JX_Joystick* FindJoystick(int index);
// The n-th joystick of the list (from 0) with exactly this name, or whose
// device has exactly this name (devices without one are skipped).
JX_Joystick* FindJoystickByName(const char* name, int n);
JX_Joystick* FindJoystickByDeviceName(const char* deviceName, int n);
// The joystick's device index, and its device's name ("" without one).
int JoystickDeviceIndex(const JX_Joystick* joystick);
const char* JoystickDeviceName(const JX_Joystick* joystick);
// Gives the joystick a name, cut to 255 characters.
void SetJoystickName(JX_Joystick* joystick, const char* name);

// The next event: a waiting virtual event, else the device's next event,
// after its virtual events. 0 when none waits, and when an event of a
// device without an open joystick comes (it is dropped; the events behind
// it wait for the next call).
uint8_t GetJoystickEvent(JoystickEvent* event);
void FlushJoystickEvents();

int GetJoystickFirstVirtualButton(const JX_Joystick* joystick);
int GetJoystickNumVirtualButtons(const JX_Joystick* joystick);
int GetJoystickFirstVirtualAxis(const JX_Joystick* joystick);
int GetJoystickNumVirtualAxes(const JX_Joystick* joystick);
int GetJoystickFirstVirtualBall(const JX_Joystick* joystick);
int GetJoystickNumVirtualBalls(const JX_Joystick* joystick);
int GetJoystickFirstVirtualHat(const JX_Joystick* joystick);
int GetJoystickNumVirtualHats(const JX_Joystick* joystick);
int GetJoystickNumVirtual(const JX_Joystick* joystick);

uint8_t IsJoystickVirtualButton(const JX_Joystick* joystick, int element);
uint8_t IsJoystickVirtualAxis(const JX_Joystick* joystick, int element);
uint8_t IsJoystickVirtualBall(const JX_Joystick* joystick, int element);
uint8_t IsJoystickVirtualHat(const JX_Joystick* joystick, int element);

// The control behind an element: its event type (kJoyButtonDown for a
// button, kJoyAxisMotion, kJoyBallMotion, kJoyHatMotion) and its number.
// 0, with the outputs untouched, for a number out of range.
uint8_t JoystickVirtualToElement(const JX_Joystick* joystick, int element, uint8_t* type, uint8_t* index);
// The other half of an axis element, the opposite direction of a hat
// element; -1 for anything else.
int GetJoystickVirtualOpposite(const JX_Joystick* joystick, int element);

// Hat directions 1..8 (clockwise from up) and hat positions; 0 for a
// centred or impossible position and for any other direction.
uint8_t HatPositionToDirection(uint8_t position);
uint8_t HatDirectionToPosition(uint8_t direction);

// The element of a button (-1 out of range); of a ball's horizontal motion
// (high 16 bits) and vertical motion (low 16 bits), 0 for a half without
// motion, 65535 in both for a ball out of range; of a hat position (the
// hat's first element when centred, -1 out of range); of an axis value by
// the side of its rest value (-1 without a calibration).
int JoystickButtonToVirtual(const JX_Joystick* joystick, int button);
int32_t JoystickBallToVirtual(const JX_Joystick* joystick, int ball, int16_t dh, int16_t dv);
int JoystickHatToVirtual(const JX_Joystick* joystick, int hat, uint8_t position);
int JoystickAxisToVirtual(const JX_Joystick* joystick, uint8_t axis, int16_t value);
// The element's magnitude now; 0 out of range.
int GetJoystickVirtualState(const JX_Joystick* joystick, int element);
