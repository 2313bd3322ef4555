// Keyboard, mouse, wheel, focus and quit events of the platform, read
// without waiting. Events arrive already in the engine's terms: key codes by key
// position (platform/key_codes.h), modifier bits, points with v before h.
// Works with SDL's dummy video driver and with no window; tests feed events
// through the injection calls at the end, which take the same road as the
// events SDL reports.
#pragma once

#include <cstdint>

#include "platform/types.h"

// The engine's event record: kind, message, time in ticks, global point and
// modifier bits. For key events the message holds the key code in bits 8-15
// and the character in bits 0-7.
struct EventRecord {
    uint16_t what;
    uint32_t message;
    uint32_t when;
    Point where;
    uint16_t modifiers;
};

// Event record kinds.
enum : uint16_t {
    kNullEvent = 0,
    kMouseDownEvent = 1,
    kMouseUpEvent = 2,
    kKeyDownEvent = 3,
    kKeyUpEvent = 4,
    kAutoKeyEvent = 5,
    kUpdateEvent = 6,
    kOSEvent = 15,
    kHighLevelEvent = 23,
};

// Event masks, one bit per record kind.
enum : uint16_t {
    kMouseDownMask = 1 << kMouseDownEvent,
    kMouseUpMask = 1 << kMouseUpEvent,
    kKeyDownMask = 1 << kKeyDownEvent,
    kKeyUpMask = 1 << kKeyUpEvent,
    kAutoKeyMask = 1 << kAutoKeyEvent,
    kOSEventMask = 1 << kOSEvent,
    kMouseAndKeyMask = kMouseDownMask | kMouseUpMask | kKeyDownMask | kKeyUpMask | kAutoKeyMask,  // 62
    kEveryEventMask = 0xFFFF,
};

// Modifier bits. Only these are ever set: Ctrl stands for Command, Alt for
// Option and the Super key for Control; no bit tells the right-hand keys,
// the mouse button or Num Lock.
enum : uint16_t {
    kCommandModifier = 1 << 8,
    kShiftModifier = 1 << 9,
    kCapsLockModifier = 1 << 10,
    kOptionModifier = 1 << 11,
    kControlModifier = 1 << 12,
};

// The message of an OS event: the top byte tells suspend/resume, bit 0 resume.
constexpr uint32_t kSuspendResumeMessage = 0x01000000;
constexpr uint32_t kResumeFlag = 0x00000001;

enum class PlatformEventKind : uint8_t {
    KeyDown,
    KeyRepeat,
    KeyUp,
    ModifiersChanged,  // a modifier key went down or up (or Caps Lock toggled)
    MouseDown,
    MouseUp,
    MouseMoved,
    MouseDragged,  // moved with the button held
    MouseWheel,    // the wheel turned a notch (SDL reports it as buttons 4 and 5)
    FocusGained,
    FocusLost,
    QuitRequested,  // the window closed
};

struct PlatformEvent {
    PlatformEventKind kind;
    uint8_t keyCode;    // key events: the key code 0-127
    uint8_t character;  // key events: the Mac OS Roman character typed, 0 for none
    uint16_t modifiers;
    Point where;    // the mouse in global coordinates
    Point delta;    // moves: the movement
    int16_t wheelDelta;  // the wheel: 1 a notch away from the user (up), -1 toward
    uint32_t when;  // ticks
};

// Brings up SDL's event handling (the video subsystem, with no window),
// key repeat and the termination signals' handlers. Safe to call again. Returns false when
// SDL cannot start; injected events still work then.
bool PlatformStartEvents();

// Takes the next event without waiting; false when there is none.
bool PlatformNextEvent(PlatformEvent* event);

// True when an event is waiting.
bool PlatformEventPending();

// Discards the waiting events whose kinds are in the mask (1 << kind).
constexpr uint32_t PlatformKindBit(PlatformEventKind kind) { return 1u << unsigned(kind); }
void PlatformFlushEvents(uint32_t kindMask);

// Lets SDL collect what the system has pending, taking no event.
void PlatformGiveTimeToSystem();

// Collects what the system has pending and copies the first waiting event
// whose kind is in the mask (1 << kind), taking none; false when no such
// event waits.
bool PlatformPeekEvent(uint32_t kindMask, PlatformEvent* event);

// The state as of the events taken so far: keys held (key code k is bit
// k & 7 of byte k >> 3; modifier keys by their modifier), the button, the
// modifiers, the mouse in global coordinates and whether the application
// has the input focus.
void PlatformGetKeys(uint8_t keyMap[16]);
bool PlatformButton();
uint16_t PlatformModifiers();
Point PlatformGlobalMouse();
bool PlatformHasFocus();

// The window system's own answer to whether the program's window has the
// focus, asked as a window opens: SDL tells only changes of the focus, and
// a window that opens while another keeps it hears of none. An answer that
// differs from the events' is told as a change of focus, unless the window
// system's focus is ignored.
void PlatformTakeSystemFocus(bool held);

// The window system's own answer to which modifier keys are held (the
// engine's modifier bits), asked as a window opens: SDL tells keys as they
// go down and up, and one held since before the program started has told
// nothing. An answer that differs from the events' is told as a change of
// modifiers; Caps Lock stays as the events left it.
void PlatformTakeSystemModifiers(uint16_t held);

// Moves the cursor to a global point (the event that reports it moving is
// not dropped here; the engine knows to skip it).
void PlatformWarpMouse(Point where);

// The time within which a second click makes a double-click, in ticks:
// 30 (half a second) unless a test sets another.
uint32_t PlatformDoubleClickTicks();
void PlatformSetDoubleClickTicks(uint32_t ticks);

// Events posted to the queue as if SDL had reported them: key events by
// position (the hardware code SDL reports, 0 for none) and SDL 1.2 key
// symbol, or by key code (the engine posts typed characters this way); the
// mouse (moved by a distance as a mouse reports it, or to a point in the
// window as a tablet or a remote desktop's pointer does), its wheel
// (notches away from the user positive, each one a press and release of
// button 4 or 5), the focus and the closing of the window. Tests feed the
// pump with them. PlatformResetEvents (tests only) forgets waiting events
// and all held state.
void PlatformInjectKey(uint8_t hardwareCode, uint16_t symbol, bool down);
void PlatformInjectMacKey(uint8_t keyCode, bool down);
void PlatformInjectMouseButton(bool down);
void PlatformInjectMouseMotion(int16_t dh, int16_t dv);
void PlatformInjectMousePosition(Point where);
void PlatformInjectMouseWheel(int16_t notches);
void PlatformInjectFocus(bool gained);
void PlatformInjectQuit();
void PlatformResetEvents();
// Tests only: the window system's focus changes are dropped, so that windows
// of other processes on the same display cannot suspend the one under test;
// PlatformInjectFocus still reaches the queue.
void PlatformIgnoreSystemFocus(bool ignore);
// Tests only: the same for the window system's pointer (its moves and
// clicks), which other processes' warps move over the window under test;
// the injected pointer events still reach the queue.
void PlatformIgnoreSystemPointer(bool ignore);
