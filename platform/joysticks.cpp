/*
 * Serves joystick queries and events from one of two sources: SDL's devices, or the scripted list,
 * which takes over completely as soon as it holds one entry. An open handle remembers its source
 * through its sdl pointer, so the later queries branch on the handle and not on the list. Events
 * of both sources end in one queue, waiting, which PlatformNextJoystickEvent empties from the
 * front; scripted changes normally travel through SDL's own queue first. The event switch is kept
 * here, so it outlasts a restart of SDL's subsystem.
 */
#include "platform/joysticks.h"

#include <SDL.h>

#include <deque>
#include <string>
#include <vector>

// Made by PlatformOpenJoystick and freed by PlatformCloseJoystick. A scripted device is held by
// index, not by pointer, because adding another device can move the vector's elements.
struct PlatformJoystick {
    SDL_Joystick* sdl;  // nil for a scripted device
    int index;
};

namespace {
// The counts also bound the element numbers the setters accept, so each array must be as long as
// its count. Balls have no stored state, since they only report motion.
struct ScriptedDevice {
    std::string name;
    int buttons, axes, balls, hats;
    std::vector<int16_t> axisValues;
    std::vector<uint8_t> buttonStates, hatPositions;
    // Handles open on this device; its changes send events only while this is above zero.
    int openCount = 0;
};

std::vector<ScriptedDevice> scripted;
std::deque<JoystickEvent> waiting;  // events taken from SDL or scripted, not yet handed out
bool eventsOn = false;

bool SdlJoysticksRunning() { return SDL_WasInit(SDL_INIT_JOYSTICK) != 0; }

// The pointer holds only until the list changes, so it is looked up afresh for each call.
ScriptedDevice* Scripted(int index) {
    return index >= 0 && index < int(scripted.size()) ? &scripted[size_t(index)] : nullptr;
}

// The SDL event of a joystick event.
SDL_Event SdlEventOf(const JoystickEvent& event) {
    // The event types share SDL's numbers, so the type is copied as it is. Zeroing the union first
    // leaves no stray bytes in the fields not set below.
    SDL_Event sdl{};
    sdl.type = event.type;
    switch (event.type) {
        case SDL_JOYAXISMOTION:
            sdl.jaxis.which = event.device;
            sdl.jaxis.axis = event.element;
            // Turns the raw bits back into a signed value: 65535 becomes -1.
            sdl.jaxis.value = int16_t(event.value);
            break;
        case SDL_JOYHATMOTION:
            sdl.jhat.which = event.device;
            sdl.jhat.hat = event.element;
            sdl.jhat.value = uint8_t(event.value);
            break;
        default:
            sdl.jbutton.which = event.device;
            sdl.jbutton.button = event.element;
            sdl.jbutton.state = event.state ? SDL_PRESSED : SDL_RELEASED;
            break;
    }
    return sdl;
}

// A change of a scripted device is reported only as SDL would report it:
// for an opened device, with events on; while SDL's events run it takes
// their road, through SDL's queue among the keys and the mouse.
void QueueScriptedChange(int index, uint8_t type, int element, uint8_t state, uint16_t value) {
    // The index must already be checked, as the setters do. They store the new value before
    // calling, so an axis can be read even when no event is sent.
    if (!eventsOn || Scripted(index)->openCount == 0) return;
    JoystickEvent event{};
    event.type = type;
    // Device and element travel as single bytes, so numbers above 255 would wrap.
    event.device = uint8_t(index);
    event.element = uint8_t(element);
    event.state = state;
    event.value = value;
    SDL_Event sdl = SdlEventOf(event);
    // SDL's queue is used only when both subsystems run. If it refuses the event, as when full,
    // the event goes straight to the waiting queue and is not lost.
    if (!SdlJoysticksRunning() || !SDL_WasInit(SDL_INIT_VIDEO) || SDL_PushEvent(&sdl) != 0) waiting.push_back(event);
}
}  // namespace

int PlatformStartJoysticks() {
    if (SdlJoysticksRunning()) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    const int result = SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    // PlatformJoystickEvents leaves SDL alone while the subsystem is stopped, so a choice made
    // then takes effect here.
    if (result >= 0) SDL_JoystickEventState(eventsOn ? SDL_ENABLE : SDL_IGNORE);
    return result < 0 ? result : 0;
}

int PlatformNumJoysticks() {
    if (!scripted.empty()) return int(scripted.size());
    return SdlJoysticksRunning() ? SDL_NumJoysticks() : 0;
}

// A scripted device with an empty name reports nil, like a missing one. The caller does not own
// the text; a scripted name may stop being valid once the list changes.
const char* PlatformJoystickName(int index) {
    if (!scripted.empty()) {
        const ScriptedDevice* device = Scripted(index);
        return device && !device->name.empty() ? device->name.c_str() : nullptr;
    }
    return SdlJoysticksRunning() && index >= 0 && index < SDL_NumJoysticks() ? SDL_JoystickName(index) : nullptr;
}

// The caller owns the handle. Opening a scripted device twice gives two handles and an openCount
// of 2, so its events go on until both are closed.
PlatformJoystick* PlatformOpenJoystick(int index) {
    if (!scripted.empty()) {
        ScriptedDevice* device = Scripted(index);
        if (!device) return nullptr;
        device->openCount++;
        return new PlatformJoystick{nullptr, index};
    }
    if (!SdlJoysticksRunning() || index < 0 || index >= SDL_NumJoysticks()) return nullptr;
    SDL_Joystick* sdl = SDL_JoystickOpen(index);
    return sdl ? new PlatformJoystick{sdl, index} : nullptr;
}

void PlatformCloseJoystick(PlatformJoystick* joystick) {
    if (!joystick) return;
    if (joystick->sdl) {
        // Stopping the subsystem already makes SDL release its devices, so then only the handle
        // itself is left to free.
        if (SdlJoysticksRunning()) SDL_JoystickClose(joystick->sdl);
    } else if (ScriptedDevice* device = Scripted(joystick->index); device && device->openCount > 0) {
        device->openCount--;
    }
    delete joystick;
}

int PlatformJoystickIndex(const PlatformJoystick* joystick) { return joystick->index; }

// A scripted handle can outlive its device, when the list was cleared; the counts then read 0.
int PlatformJoystickButtons(const PlatformJoystick* joystick) {
    if (!joystick->sdl) return Scripted(joystick->index) ? Scripted(joystick->index)->buttons : 0;
    return SDL_JoystickNumButtons(joystick->sdl);
}

int PlatformJoystickAxes(const PlatformJoystick* joystick) {
    if (!joystick->sdl) return Scripted(joystick->index) ? Scripted(joystick->index)->axes : 0;
    return SDL_JoystickNumAxes(joystick->sdl);
}

int PlatformJoystickBalls(const PlatformJoystick* joystick) {
    if (!joystick->sdl) return Scripted(joystick->index) ? Scripted(joystick->index)->balls : 0;
    return SDL_JoystickNumBalls(joystick->sdl);
}

int PlatformJoystickHats(const PlatformJoystick* joystick) {
    if (!joystick->sdl) return Scripted(joystick->index) ? Scripted(joystick->index)->hats : 0;
    return SDL_JoystickNumHats(joystick->sdl);
}

int16_t PlatformJoystickAxis(PlatformJoystick* joystick, int axis) {
    if (!joystick->sdl) {
        const ScriptedDevice* device = Scripted(joystick->index);
        return device && axis >= 0 && axis < device->axes ? device->axisValues[size_t(axis)] : 0;
    }
    // Refreshes SDL's state first, so the value is current even when nobody is pumping events.
    if (SdlJoysticksRunning()) SDL_JoystickUpdate();
    return SDL_JoystickGetAxis(joystick->sdl, axis);
}

void PlatformJoystickEvents(bool enable) {
    eventsOn = enable;
    if (SdlJoysticksRunning()) SDL_JoystickEventState(enable ? SDL_ENABLE : SDL_IGNORE);
}

// Hands out what already waits before asking SDL for more, which keeps the order of arrival.
// Switching events off stops the polling here but does not discard events already waiting. On
// false, *event is left untouched.
bool PlatformNextJoystickEvent(JoystickEvent* event) {
    if (waiting.empty() && SdlJoysticksRunning() && eventsOn) {
        // Only joystick events are taken from SDL's queue; keys and the
        // mouse stay there for the event layer.
        SDL_JoystickUpdate();
        SDL_Event sdl;
        while (SDL_PeepEvents(&sdl, 1, SDL_GETEVENT, SDL_JOYEVENTMASK) > 0) PlatformKeepJoystickEvent(sdl);
    }
    if (waiting.empty()) return false;
    *event = waiting.front();
    waiting.pop_front();
    return true;
}

// Any other event type returns false with nothing queued, so the caller can go on handling it.
bool PlatformKeepJoystickEvent(const SDL_Event& sdl) {
    JoystickEvent event{};
    event.type = sdl.type;
    switch (sdl.type) {
        case SDL_JOYAXISMOTION:
            event.device = sdl.jaxis.which;
            event.element = sdl.jaxis.axis;
            // Keeps the signed value's bits: -1 is stored as 65535.
            event.value = uint16_t(sdl.jaxis.value);
            break;
        case SDL_JOYBALLMOTION:
            event.device = sdl.jball.which;
            event.element = sdl.jball.ball;
            event.ballH = sdl.jball.xrel;
            event.ballV = sdl.jball.yrel;
            break;
        case SDL_JOYHATMOTION:
            event.device = sdl.jhat.which;
            event.element = sdl.jhat.hat;
            event.value = sdl.jhat.value;
            break;
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            event.device = sdl.jbutton.which;
            event.element = sdl.jbutton.button;
            event.state = sdl.jbutton.state == SDL_PRESSED ? 1 : 0;
            break;
        default:
            return false;
    }
    waiting.push_back(event);
    return true;
}

// The counts size the state arrays, so they must not be negative. The first device added gets
// index 0 and hides SDL's devices from then on.
int PlatformAddScriptedJoystick(const char* name, int buttons, int axes, int balls, int hats) {
    ScriptedDevice device;
    device.name = name ? name : "";
    device.buttons = buttons;
    device.axes = axes;
    device.balls = balls;
    device.hats = hats;
    device.axisValues.assign(size_t(axes), 0);
    device.buttonStates.assign(size_t(buttons), 0);
    device.hatPositions.assign(size_t(hats), kHatCentered);
    scripted.push_back(device);
    return int(scripted.size()) - 1;
}

void PlatformSetScriptedAxis(int index, int axis, int16_t value) {
    ScriptedDevice* device = Scripted(index);
    // Setting the value an axis already has is no change and sends nothing; the button and hat
    // setters follow the same rule.
    if (!device || axis < 0 || axis >= device->axes || device->axisValues[size_t(axis)] == value) return;
    device->axisValues[size_t(axis)] = value;
    QueueScriptedChange(index, kJoyAxisMotion, axis, 0, uint16_t(value));
}

void PlatformSetScriptedButton(int index, int button, bool down) {
    ScriptedDevice* device = Scripted(index);
    if (!device || button < 0 || button >= device->buttons || device->buttonStates[size_t(button)] == down) return;
    device->buttonStates[size_t(button)] = down;
    QueueScriptedChange(index, down ? kJoyButtonDown : kJoyButtonUp, button, down ? 1 : 0, 0);
}

void PlatformSetScriptedHat(int index, int hat, uint8_t position) {
    ScriptedDevice* device = Scripted(index);
    if (!device || hat < 0 || hat >= device->hats || device->hatPositions[size_t(hat)] == position) return;
    device->hatPositions[size_t(hat)] = position;
    QueueScriptedChange(index, kJoyHatMotion, hat, 0, position);
}

// Skips the checks on eventsOn and openCount. It is also how a test sends ball motion, which has
// no setter.
void PlatformQueueJoystickEvent(const JoystickEvent& event) { waiting.push_back(event); }

void PlatformRemoveScriptedJoysticks() {
    scripted.clear();
    waiting.clear();
    // Scripted changes may still sit in SDL's queue; left there, they would later pass for events
    // of SDL's devices with the same index.
    if (SdlJoysticksRunning()) {
        SDL_Event sdl;
        while (SDL_PeepEvents(&sdl, 1, SDL_GETEVENT, SDL_JOYEVENTMASK) > 0) {
        }
    }
}
