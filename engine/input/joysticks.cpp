/*
 * Keeps the open joysticks and turns their device events into events on virtual elements, which
 * number buttons, axis halves, ball directions and hat directions in one sequence.
 * GetJoystickEvent drives it: it takes a device event, lets the handler for that control compare
 * it with the joystick's remembered state and queue virtual events, then hands out the queue
 * before asking the platform again. The remaining functions convert between virtual elements and
 * physical controls. OpenJoystick must come first, because it sizes the state arrays that the
 * handlers index.
 */
#include "engine/input/joysticks.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/input/axis_calibration.h"

// Owns its joysticks: OpenJoystick puts new ones at the front and CloseJoystick deletes them.
// Searches by name therefore meet the newest first.
std::vector<JX_Joystick*> joystickList;

JX_Joystick::JX_Joystick() : handle(nullptr), name{} {}
JX_Joystick::~JX_Joystick() = default;

namespace {
// Virtual events wait here, one per slot, handed out in slot order before
// the device is asked again; a slot is empty while its type is 0. For one
// device event: the release of what was held and its analog event, the
// press of what is held now and its analog event, then the event itself.
JoystickEvent virtualEvent[5];

// Events carry the element in one byte: higher elements get none.
constexpr int kLastEventElement = 255;

// A half of an axis counts as pressed from a third of its travel.
constexpr uint16_t kPressedMagnitude = 21846;

void QueueVirtual(int slot, const JoystickEvent& from, uint8_t type, int element, uint8_t state, uint16_t value) {
    // Only the event is dropped; the callers keep virtualStates up to date for such elements too.
    if (element > kLastEventElement) return;
    JoystickEvent& e = virtualEvent[slot];
    // Copying the whole source event carries over its device, which the action lookup needs.
    e = from;
    e.type = type;
    e.element = uint8_t(element);
    if (type == JoyVirtualAnalog)
        e.value = value;
    else
        e.state = state;
}

void ButtonChanged(JX_Joystick* j, const JoystickEvent& event) {
    const int b = event.element;
    // A repeated state produces no virtual events.
    if (event.state == j->buttonStates[size_t(b)]) return;
    const int element = GetJoystickFirstVirtualButton(j) + b;
    // A button reads as full travel or none, so that an analog binding can use it like an axis
    // half.
    j->virtualStates[size_t(element)] = event.state ? 65535 : 0;
    QueueVirtual(0, event, event.state ? JoyVirtualPress : JoyVirtualRelease, element, event.state, 0);
    QueueVirtual(1, event, JoyVirtualAnalog, element, 0, j->virtualStates[size_t(element)]);
    j->buttonStates[size_t(b)] = event.state;
}

bool InDeadZone(int32_t value, const AxisCalibration& c) {
    // Both limits belong to the dead zone.
    return value >= c.deadZoneLow && value <= c.deadZoneHigh;
}

int Pressed(uint16_t magnitude) { return magnitude >= kPressedMagnitude ? 1 : 0; }

// A change of an axis counts when it is large and leaves the rest, reaches
// an end of the travel or comes back to rest; smaller moves add up until
// one counts, while the magnitudes follow the stick at once.
void AxisChanged(JX_Joystick* j, const JoystickEvent& event, const AxisCalibration& c) {
    const int a = event.element;
    const int32_t now = int16_t(event.value), old = j->axisValues[size_t(a)];
    uint16_t oldNeg, oldPos, newNeg, newPos;
    SplitAxis(int16_t(old), &oldNeg, &oldPos, &c);
    SplitAxis(int16_t(now), &newNeg, &newPos, &c);
    const int v = GetJoystickFirstVirtualAxis(j) + 2 * a;
    j->virtualStates[size_t(v)] = newNeg;
    j->virtualStates[size_t(v + 1)] = newPos;

    // With a range of -32768 to 32767 the threshold is 6553. A move from 0 to 5000 does not count
    // and leaves the remembered value at 0, so going on to 7000 is measured as 7000 and counts if
    // it lies outside the dead zone.
    const int32_t threshold = int32_t(double(c.maxValue - c.minValue) * 0.1);
    const bool counts = (std::abs(now - old) >= threshold && !InDeadZone(now, c)) ||
                        (now <= c.minValue && old > c.minValue) || (InDeadZone(now, c) && !InDeadZone(old, c)) ||
                        (now >= c.maxValue && old < c.maxValue);
    if (!counts) return;

    // Reduces the two halves to a sign: 1 for the positive half, -1 for the negative, 0 for
    // neither.
    const int oldPress = Pressed(oldPos) - Pressed(oldNeg), newPress = Pressed(newPos) - Pressed(newNeg);
    const int oldSide = (oldPos != 0) - (oldNeg != 0), newSide = (newPos != 0) - (newNeg != 0);
    const int release = oldSide > 0 ? v + 1 : v;
    int press = newSide > 0 ? v + 1 : v;
    // A jump from one end to the other releases the old half in slots 0 and 1 and presses the new
    // one in slot 2, so listeners hear the release first.
    if (oldPress != newPress) {
        if (oldPress != 0) {
            QueueVirtual(0, event, JoyVirtualRelease, release, 0, 0);
            QueueVirtual(1, event, JoyVirtualAnalog, release, 0, j->virtualStates[size_t(release)]);
        }
        if (newPress != 0) QueueVirtual(2, event, JoyVirtualPress, press, 1, 0);
    }
    // Back at rest the last word goes to the half that was active.
    if (newSide == 0 && virtualEvent[1].type == 0) press = release;
    // Slot 1 is still empty here unless this very event released a half, as the queue is drained
    // before a device event is taken. A stick that was tilted but not pressed thus still reports 0
    // for its own half on returning to rest.
    QueueVirtual(3, event, JoyVirtualAnalog, press, 0, j->virtualStates[size_t(press)]);
    // Reached only by changes that count; this is the base from which later small moves add up.
    j->axisValues[size_t(a)] = int16_t(now);
}

void HatChanged(JX_Joystick* j, const JoystickEvent& event) {
    const int h = event.element;
    const uint8_t position = uint8_t(event.value);
    if (position == j->hatStates[size_t(h)]) return;
    // A diagonal is an element of its own, not two pressed at once: going from up to up-right
    // releases the hat's element 0 and presses its element 1.
    const int first = GetJoystickFirstVirtualHat(j) + 8 * h;
    // Direction 0 means that nothing was held, so there is nothing to release.
    if (const uint8_t d = HatPositionToDirection(j->hatStates[size_t(h)])) {
        const int e = first + d - 1;
        j->virtualStates[size_t(e)] = 0;
        QueueVirtual(0, event, JoyVirtualRelease, e, 0, 0);
        QueueVirtual(1, event, JoyVirtualAnalog, e, 0, 0);
    }
    if (const uint8_t d = HatPositionToDirection(position)) {
        const int e = first + d - 1;
        j->virtualStates[size_t(e)] = 65535;
        QueueVirtual(2, event, JoyVirtualPress, e, 1, 0);
        QueueVirtual(3, event, JoyVirtualAnalog, e, 0, 65535);
    }
    j->hatStates[size_t(h)] = position;
}

// Whether the control an event names is one the device counts; an event of
// any other is passed on as it is.
bool KnownControl(const JX_Joystick* j, const JoystickEvent& event) {
    // The handlers index the state arrays without checks of their own and depend on this test.
    // Ball motion falls to the default and so makes no virtual events.
    switch (event.type) {
        case kJoyButtonDown:
        case kJoyButtonUp:
            return event.element < j->buttonStates.size();
        case kJoyAxisMotion:
            return event.element < j->axisValues.size();
        case kJoyHatMotion:
            return event.element < j->hatStates.size();
        default:
            return false;
    }
}
}  // namespace

JX_Joystick* FindJoystick(int index) {
    // The index is asked from the platform on each search and not stored in the joystick.
    for (JX_Joystick* j : joystickList)
        if (PlatformJoystickIndex(j->handle) == index) return j;
    return nullptr;
}

// Counts n down only on a name that fits, so n = 1 gives the second joystick of that name.
JX_Joystick* FindJoystickByName(const char* name, int n) {
    for (JX_Joystick* j : joystickList)
        if (std::strcmp(j->name, name) == 0 && n-- == 0) return j;
    return nullptr;
}

JX_Joystick* FindJoystickByDeviceName(const char* deviceName, int n) {
    for (JX_Joystick* j : joystickList) {
        const char* device = PlatformJoystickName(JoystickDeviceIndex(j));
        if (device && std::strcmp(device, deviceName) == 0 && n-- == 0) return j;
    }
    return nullptr;
}

int JoystickDeviceIndex(const JX_Joystick* joystick) { return PlatformJoystickIndex(joystick->handle); }

const char* JoystickDeviceName(const JX_Joystick* joystick) {
    const char* device = PlatformJoystickName(JoystickDeviceIndex(joystick));
    // An empty text in place of null lets callers compare the result or build a string from it
    // directly.
    return device ? device : "";
}

void SetJoystickName(JX_Joystick* joystick, const char* name) {
    // strncpy writes no terminator when the name fills the space, so the last byte is set by hand;
    // longer names are cut.
    std::strncpy(joystick->name, name, sizeof joystick->name - 1);
    joystick->name[sizeof joystick->name - 1] = 0;
}

JX_Joystick* OpenJoystick(int index) {
    // Opening is not counted: a second call returns the same joystick, and a single CloseJoystick
    // ends it for both callers.
    if (JX_Joystick* open = FindJoystick(index)) return open;
    PlatformJoystick* handle = PlatformOpenJoystick(index);
    if (!handle) return nullptr;
    auto* j = new JX_Joystick;
    j->handle = handle;
    // Listed before the calibrations are opened, because CloseJoystick ignores joysticks that are
    // not in the list and could not undo a failure below.
    joystickList.insert(joystickList.begin(), j);
    j->virtualStates.assign(size_t(GetJoystickNumVirtual(j)), 0);
    j->buttonStates.assign(size_t(PlatformJoystickButtons(handle)), 0);
    j->axisValues.assign(size_t(PlatformJoystickAxes(handle)), 0);
    j->hatStates.assign(size_t(PlatformJoystickHats(handle)), 0);
    PlatformJoystickEvents(true);
    for (int axis = 0; axis < PlatformJoystickAxes(handle); axis++)
        if (!OpenAxisCalibration(j, axis)) {
            CloseJoystick(j);
            return nullptr;
        }
    // Devices of the same kind start out with equal names, which is why calibration matching may
    // need to resolve them.
    SetJoystickName(j, JoystickDeviceName(j));
    return j;
}

void CloseJoystick(JX_Joystick* joystick) {
    const auto at = std::find(joystickList.begin(), joystickList.end(), joystick);
    // A pointer that is not listed, null included, is left alone without being read.
    if (at == joystickList.end()) return;
    joystickList.erase(at);
    PlatformCloseJoystick(joystick->handle);
    delete joystick;
}

uint8_t GetJoystickEvent(JoystickEvent* event) {
    for (;;) {
        // Returns one slot per call. Pressing button 3 takes three calls: the virtual press of
        // element 3, its analog event with 65535, then the device's own event.
        for (JoystickEvent& slot : virtualEvent)
            if (slot.type != 0) {
                *event = slot;
                slot.type = 0;
                return 1;
            }
        if (!PlatformNextJoystickEvent(event)) return 0;
        JX_Joystick* j = FindJoystick(event->device);
        if (!j) return 0;
        // Passed on at once, with no virtual events and no change of state.
        if (!KnownControl(j, *event)) return 1;
        if (event->type == kJoyAxisMotion) {
            const AxisCalibration* c = FindAxisCalibration(j, event->element);
            // An axis without a calibration, or one reporting the remembered value, yields only
            // the device's own event.
            if (c && int16_t(event->value) != j->axisValues[event->element]) AxisChanged(j, *event, *c);
        } else if (event->type == kJoyHatMotion) {
            HatChanged(j, *event);
        } else {
            ButtonChanged(j, *event);
        }
        // The device's own event comes last: in slot 2 after a button's
        // two virtual events, in slot 4 after an axis's or a hat's four.
        virtualEvent[event->type == kJoyAxisMotion || event->type == kJoyHatMotion ? 4 : 2] = *event;
    }
}

void FlushJoystickEvents() {
    JoystickEvent event;
    // The discarded events still pass through the handlers, so the remembered states stay current.
    while (GetJoystickEvent(&event)) {
    }
}

// The numbering runs buttons, axes (2 each), balls (4 each), hats (8 each). With 10 buttons, 2
// axes, no ball and 1 hat the buttons are 0 to 9, the axis halves 10 to 13 and the hat 14 to 21,
// 22 in all.
int GetJoystickFirstVirtualButton(const JX_Joystick*) { return 0; }
int GetJoystickNumVirtualButtons(const JX_Joystick* j) { return PlatformJoystickButtons(j->handle); }
int GetJoystickFirstVirtualAxis(const JX_Joystick* j) {
    return GetJoystickFirstVirtualButton(j) + GetJoystickNumVirtualButtons(j);
}
int GetJoystickNumVirtualAxes(const JX_Joystick* j) { return 2 * PlatformJoystickAxes(j->handle); }
int GetJoystickFirstVirtualBall(const JX_Joystick* j) {
    return GetJoystickFirstVirtualAxis(j) + GetJoystickNumVirtualAxes(j);
}
int GetJoystickNumVirtualBalls(const JX_Joystick* j) { return 4 * PlatformJoystickBalls(j->handle); }
int GetJoystickFirstVirtualHat(const JX_Joystick* j) {
    return GetJoystickFirstVirtualBall(j) + GetJoystickNumVirtualBalls(j);
}
int GetJoystickNumVirtualHats(const JX_Joystick* j) { return 8 * PlatformJoystickHats(j->handle); }
int GetJoystickNumVirtual(const JX_Joystick* j) {
    return GetJoystickFirstVirtualHat(j) + GetJoystickNumVirtualHats(j);
}

namespace {
// A count of 0 contains no element, so kinds the device lacks are passed over.
bool InRange(int element, int first, int count) { return element >= first && element < first + count; }
}  // namespace

uint8_t IsJoystickVirtualButton(const JX_Joystick* j, int e) {
    return InRange(e, GetJoystickFirstVirtualButton(j), GetJoystickNumVirtualButtons(j));
}
uint8_t IsJoystickVirtualAxis(const JX_Joystick* j, int e) {
    return InRange(e, GetJoystickFirstVirtualAxis(j), GetJoystickNumVirtualAxes(j));
}
uint8_t IsJoystickVirtualBall(const JX_Joystick* j, int e) {
    return InRange(e, GetJoystickFirstVirtualBall(j), GetJoystickNumVirtualBalls(j));
}
uint8_t IsJoystickVirtualHat(const JX_Joystick* j, int e) {
    return InRange(e, GetJoystickFirstVirtualHat(j), GetJoystickNumVirtualHats(j));
}

// Gives the physical control but not which half or direction of it: in the layout above, element
// 13 is axis (13 - 10) / 2 = 1. Buttons are reported as kJoyButtonDown, and either output may be
// null.
uint8_t JoystickVirtualToElement(const JX_Joystick* j, int e, uint8_t* type, uint8_t* index) {
    uint8_t kind;
    int number;
    if (IsJoystickVirtualButton(j, e)) {
        kind = kJoyButtonDown;
        number = e - GetJoystickFirstVirtualButton(j);
    } else if (IsJoystickVirtualAxis(j, e)) {
        kind = kJoyAxisMotion;
        number = (e - GetJoystickFirstVirtualAxis(j)) / 2;
    } else if (IsJoystickVirtualBall(j, e)) {
        kind = kJoyBallMotion;
        number = (e - GetJoystickFirstVirtualBall(j)) / 4;
    } else if (IsJoystickVirtualHat(j, e)) {
        kind = kJoyHatMotion;
        number = (e - GetJoystickFirstVirtualHat(j)) / 8;
    } else {
        return 0;
    }
    if (type) *type = kind;
    if (index) *index = uint8_t(number);
    return 1;
}

int GetJoystickVirtualOpposite(const JX_Joystick* j, int e) {
    if (IsJoystickVirtualAxis(j, e)) {
        const int first = GetJoystickFirstVirtualAxis(j);
        // Flips within the pair relative to the first axis element, which may be odd: with first
        // 10, element 12 gives 13 and 13 gives 12.
        return first + ((e - first) ^ 1);
    }
    if (IsJoystickVirtualHat(j, e)) {
        const int first = GetJoystickFirstVirtualHat(j), offset = e - first;
        // Turns by four of the eight directions and stays on the same hat: with first 14, element
        // 15 (up-right) gives 14 + (1 + 4) % 8 = 19 (down-left).
        return first + offset / 8 * 8 + (offset % 8 + 4) % 8;
    }
    return -1;
}

namespace {
// Hat positions by direction 1..8, clockwise from up.
constexpr uint8_t kHatPositions[8] = {kHatUp,   kHatUp | kHatRight,   kHatRight, kHatRight | kHatDown,
                                      kHatDown, kHatDown | kHatLeft, kHatLeft,  kHatLeft | kHatUp};
}  // namespace

uint8_t HatPositionToDirection(uint8_t position) {
    // A position outside the table gives 0, which HatChanged reads as nothing held.
    for (uint8_t d = 1; d <= 8; d++)
        if (kHatPositions[d - 1] == position) return d;
    return 0;
}

uint8_t HatDirectionToPosition(uint8_t direction) {
    return direction >= 1 && direction <= 8 ? kHatPositions[direction - 1] : 0;
}

int JoystickButtonToVirtual(const JX_Joystick* j, int button) {
    if (button < 0 || button >= GetJoystickNumVirtualButtons(j)) return -1;
    return GetJoystickFirstVirtualButton(j) + button;
}

// Packs two elements into one number, the horizontal in the upper 16 bits and the vertical in the
// lower, with 0 for a direction that did not move. With the ball's first element at 10, dh = -3
// and dv = 2 give 10 and 13, so 0x000A000D. An unknown ball gives all bits set.
int32_t JoystickBallToVirtual(const JX_Joystick* j, int ball, int16_t dh, int16_t dv) {
    if (ball < 0 || ball >= PlatformJoystickBalls(j->handle)) return int32_t(0xFFFFFFFFu);
    const uint32_t first = uint32_t(GetJoystickFirstVirtualBall(j) + 4 * ball);
    const uint32_t h = dh < 0 ? first : dh > 0 ? first + 1 : 0;
    const uint32_t v = dv < 0 ? first + 2 : dv > 0 ? first + 3 : 0;
    return int32_t((h & 0xFFFF) << 16 | (v & 0xFFFF));
}

int JoystickHatToVirtual(const JX_Joystick* j, int hat, uint8_t position) {
    if (hat < 0 || hat >= PlatformJoystickHats(j->handle)) return -1;
    const int first = GetJoystickFirstVirtualHat(j) + 8 * hat;
    const uint8_t d = HatPositionToDirection(position);
    // A position without a direction gives the hat's first element, the same as up.
    return d ? first + d - 1 : first;
}

int JoystickAxisToVirtual(const JX_Joystick* j, uint8_t axis, int16_t value) {
    const AxisCalibration* c = FindAxisCalibration(j, axis);
    if (!c) return -1;
    const int v = GetJoystickFirstVirtualAxis(j) + 2 * axis;
    // The base value itself belongs to the positive half: with base 0 and v = 12, a value of -1
    // gives 12 and 0 gives 13.
    return value < c->baseValue ? v : v + 1;
}

int GetJoystickVirtualState(const JX_Joystick* j, int e) {
    // An element outside the device's range reads as 0, like one at rest.
    return e >= 0 && e < int(j->virtualStates.size()) ? j->virtualStates[size_t(e)] : 0;
}
