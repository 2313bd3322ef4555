/*
 * Ties virtual joystick elements to action numbers through one global map with packed integer
 * keys. GetJoystickAction turns a virtual event into the same kind of key, so a plain lookup finds
 * its binding, while the way back from an action to a key has to walk the map.
 */
#include "engine/input/joystick_actions.h"

#include <new>

#include "engine/input/joysticks.h"

JoystickActionMap actionMap;

int32_t ActionKey(uint16_t device, uint16_t element, uint8_t analog) {
    // The mask keeps the device out of the analog flag: device 1, element 5 gives 0x00010005 as
    // digital and 0x80010005, a negative key, as analog.
    return int32_t((analog ? 0x80000000u : 0u) | (uint32_t(device) & 0x7FFF) << 16 | element);
}

uint8_t OpenJoystickAction(uint16_t device, uint16_t element, uint8_t analog, int32_t action) {
    try {
        actionMap[ActionKey(device, element, analog)] = action;
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return 1;
}

void CloseJoystickAction(uint16_t device, uint16_t element, uint8_t analog) {
    actionMap.erase(ActionKey(device, element, analog));
}

void CloseJoystickActions(int32_t action) {
    if (action == -1) {
        actionMap.clear();
        return;
    }
    // Each erase is followed by a new search, because several keys may share the action.
    for (int32_t key; (key = FindJoystickActionSource(action)) != -1;) actionMap.erase(key);
}

int32_t FindJoystickAction(uint16_t device, uint16_t element, uint8_t analog) {
    const auto binding = actionMap.find(ActionKey(device, element, analog));
    return binding == actionMap.end() ? -1 : binding->second;
}

int32_t FindJoystickActionSource(int32_t action) {
    for (const auto& [key, bound] : actionMap)
        if (bound == action) return key;
    return -1;
}

namespace {
int32_t ActionOf(const JoystickEvent& event) {
    if (event.type != JoyVirtualPress && event.type != JoyVirtualRelease && event.type != JoyVirtualAnalog) return -1;
    return FindJoystickAction(event.device, event.element, event.type == JoyVirtualAnalog);
}
}  // namespace

int32_t GetJoystickAction(JoystickEvent* event, uint8_t wait) {
    if (!wait) return ActionOf(*event);
    // The event passed in is overwritten, not examined.
    while (GetJoystickEvent(event))
        if (const int32_t action = ActionOf(*event); action != -1) return action;
    return -1;
}
