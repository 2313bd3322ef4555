// Joysticks: SDL's joystick subsystem and nothing else. Starting it never
// touches the video subsystem (the game window, its GL context and the
// key and mouse events live there), and taking joystick events never takes
// a key or mouse event: the event layer hands the joystick events it meets
// to the queue here, and this layer takes from SDL only joystick events.
//
// Tests script devices instead of plugging them in: while any scripted
// device exists, the scripted devices are the only ones reported, in the
// order they were added, with the names, counts and axis values the test
// gives, and their changes arrive as joystick events of opened devices.
#pragma once

#include <cstdint>

union SDL_Event;

// Joystick event types (SDL's numbers).
enum : uint8_t {
    kJoyAxisMotion = 7,
    kJoyBallMotion = 8,
    kJoyHatMotion = 9,
    kJoyButtonDown = 10,
    kJoyButtonUp = 11,
};

// Hat positions: bits up 1, right 2, down 4, left 8.
enum : uint8_t { kHatCentered = 0, kHatUp = 1, kHatRight = 2, kHatDown = 4, kHatLeft = 8 };

// One joystick event.
struct JoystickEvent {
    uint8_t type;
    uint8_t device;   // the device index
    uint8_t element;  // the axis, ball, hat or button number
    uint8_t state;    // buttons: 1 pressed, 0 released
    uint16_t value;   // axes: the raw value's bits; hats: the position
    int16_t ballH, ballV;  // balls: the motion
};

// Starts the joystick subsystem, first stopping it when it runs, so that
// the devices are counted anew. 0, or SDL's negative result when it cannot
// start.
int PlatformStartJoysticks();

// The number of devices, and the name of one (nil when there is none).
int PlatformNumJoysticks();
const char* PlatformJoystickName(int index);

// An open device.
struct PlatformJoystick;
// Nil when the device cannot be opened.
PlatformJoystick* PlatformOpenJoystick(int index);
void PlatformCloseJoystick(PlatformJoystick* joystick);
int PlatformJoystickIndex(const PlatformJoystick* joystick);
int PlatformJoystickButtons(const PlatformJoystick* joystick);
int PlatformJoystickAxes(const PlatformJoystick* joystick);
int PlatformJoystickBalls(const PlatformJoystick* joystick);
int PlatformJoystickHats(const PlatformJoystick* joystick);
// The axis's raw value now.
int16_t PlatformJoystickAxis(PlatformJoystick* joystick, int axis);

// Whether the open devices' changes arrive as events.
void PlatformJoystickEvents(bool enable);

// The next joystick event of an open device; false when none waits.
bool PlatformNextJoystickEvent(JoystickEvent* event);

// The event layer's hand-over: true when the SDL event was a joystick
// event, which then waits here.
bool PlatformKeepJoystickEvent(const SDL_Event& sdl);

// Tests: scripted devices. Adding one gives its device index; the values
// start at rest (0, released, centred). A change of an opened device with
// events on sends its event as SDL reports one: while SDL's events run,
// through SDL's own queue among the key and mouse events. A raw event is
// queued here as given, whatever device it names. Removing them all brings
// back SDL's devices and drops the waiting joystick events.
int PlatformAddScriptedJoystick(const char* name, int buttons, int axes, int balls, int hats);
void PlatformSetScriptedAxis(int index, int axis, int16_t value);
void PlatformSetScriptedButton(int index, int button, bool down);
void PlatformSetScriptedHat(int index, int hat, uint8_t position);
void PlatformQueueJoystickEvent(const JoystickEvent& event);
void PlatformRemoveScriptedJoysticks();
