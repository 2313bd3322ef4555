// The joystick action map: a binding ties one virtual element of one device
// (joysticks.h), as a digital or an analog source, to an action number. A
// digital binding hears only press and release events, an analog one only
// analog events. The action numbers are the hero input's fields in order.
//
// Keys are signed: bit 31 marks an analog binding, bits 16..30 hold the
// device index, bits 0..15 the element. In map order every analog binding
// comes before every digital one, then by device and element.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "engine/core/engine_allocator.h"
#include "platform/joysticks.h"

using JoystickActionMap = std::map<int32_t, int32_t, std::less<int32_t>, EngineAllocator<std::pair<const int32_t, int32_t>>>;
extern JoystickActionMap actionMap;

// The actions.
enum : int32_t {
    kActionLeft = 0,
    kActionRight,
    kActionUp,
    kActionDown,
    kActionJump,
    kActionShoot,
    kActionAction,
    kActionDuck,
    kActionAimUp,     // analog: negative aim delta
    kActionAimDown,   // analog: positive aim delta
    kActionAimDelta,  // analog: nothing binds it
    kActionTeleport,
    kActionWeapon,
    kActionPause,
    kActionEscape,
    kActionCount
};

int32_t ActionKey(uint16_t device, uint16_t element, uint8_t analog);

// Binds the key to the action (adding or replacing); 0 when the map cannot
// grow.
uint8_t OpenJoystickAction(uint16_t device, uint16_t element, uint8_t analog, int32_t action);
void CloseJoystickAction(uint16_t device, uint16_t element, uint8_t analog);
// -1: every binding; otherwise every binding of the action.
void CloseJoystickActions(int32_t action);
// The key's action; -1 when it has none.
int32_t FindJoystickAction(uint16_t device, uint16_t element, uint8_t analog);
// The first key in map order bound to the action; -1 when none.
int32_t FindJoystickActionSource(int32_t action);
// The action of a virtual event (-1 for none and for any other event).
// With `wait` the events are taken until one has an action (-1 when they
// run out).
int32_t GetJoystickAction(JoystickEvent* event, uint8_t wait);
