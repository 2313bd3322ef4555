/*
 * Stores joystick action bindings and the joystick order in a preferences dictionary and restores
 * them. Bindings live in actionMap under a key that packs device index and virtual button; stored
 * elements name the joystick by its own name and its device name instead, so they still apply when
 * device indices change. Most routines that take a joystick treat null as all joysticks. The order
 * is stored as one element per device index, and it is applied after CheckJoystickOrdering accepts
 * it.
 */
#include "engine/input/joystick_action_prefs.h"

#include <string>

#include "engine/data/plist_tag.h"
#include "engine/input/joystick_actions.h"
#include "engine/input/joystick_calibration_prefs.h"
#include "engine/input/joysticks.h"
#include "engine/input/prefs_fields.h"

namespace {
constexpr const char* kActionsKey = "Joystick Actions";
constexpr const char* kOrderingKey = "Joystick Ordering";

// The array under the key, emptied, or made when missing.
PlistTag* FreshArray(PlistTag* dictionary, const char* key) {
    PlistTag* array = dictionary->FindArray(key, 0);
    if (array)
        array->DeleteChildren();
    else
        array = dictionary->NewArray(key);
    return array;
}

const char* DeviceNameOf(int index) {
    const char* device = PlatformJoystickName(index);
    return device ? device : "";
}

// The joystick a stored element names: the first of its device name (in
// list order) that carries its name and is the given joystick, when one is
// given.
JX_Joystick* StoredJoystick(JX_Joystick* only, const std::string& name, const std::string& device) {
    // Several joysticks can share a device name, so n steps through them until one also has the
    // stored name; the search ends when FindJoystickByDeviceName returns null.
    for (int n = 0; JX_Joystick* j = FindJoystickByDeviceName(device.c_str(), n); n++)
        if ((!only || j == only) && name == j->name) return j;
    return nullptr;
}

void RemoveBindings(JX_Joystick* joystick) {
    if (!joystick) {
        actionMap.clear();
        return;
    }
    const uint16_t device = uint16_t(JoystickDeviceIndex(joystick));
    for (int e = 0; e < GetJoystickNumVirtual(joystick); e++) {
        // Each virtual button is closed under both flag values, so no binding of it stays behind
        // whichever flag it was opened with.
        CloseJoystickAction(device, uint16_t(e), 0);
        CloseJoystickAction(device, uint16_t(e), 1);
    }
}
}  // namespace

uint8_t GetJoystickActions(JX_Joystick* joystick, PlistTag* array) {
    if (!array) return 0;
    if (!joystick) return 1;
    for (const auto& [key, action] : actionMap) {
        // Bits 0 to 15 hold the virtual button and bits 16 to 30 the device; the mask drops the
        // top bit. Key 0x80020005 means device 2, button 5.
        const int device = (uint32_t(key) >> 16) & 0x7FFF;
        if (FindJoystick(device) != joystick) continue;
        PlistTag* element = array->NewElement();
        element->SetString255("Name", joystick->name);
        element->SetString255("Device Name", DeviceNameOf(device));
        // Buttons above 32767 are stored as negative shorts: 40000 becomes -25536, and the cast to
        // uint16_t in SetJoystickActions turns it back.
        element->SetShort("Virtual Button", int16_t(key & 0xFFFF));
        element->SetLong("Action", action);
    }
    return 1;
}

uint8_t GetAllJoystickActions(PlistTag* dictionary) {
    if (!dictionary) return 0;
    // Emptied first, so that bindings removed since the last save do not linger.
    PlistTag* array = FreshArray(dictionary, kActionsKey);
    if (!array) return 0;
    for (int index = 0; index < PlatformNumJoysticks(); index++)
        if (JX_Joystick* j = FindJoystick(index)) GetJoystickActions(j, array);
    return 1;
}

uint8_t SetJoystickActions(JX_Joystick* joystick, PlistTag* dictionary, const int32_t* actions,
                           const uint8_t* analog) {
    // The old bindings go before anything is read, so they are gone even when the dictionary has
    // no actions and 0 is returned.
    RemoveBindings(joystick);
    PlistTag* array = dictionary ? dictionary->FindArray(kActionsKey, 0) : nullptr;
    if (!array) return 0;
    for (uint16_t i = 0; i < array->NumChildren(); i++) {
        PlistTag* element = array->GetChild(i);
        std::string name, device;
        int32_t virtualButton, action;
        // An element with a missing or unreadable field is skipped and the rest still load.
        if (!ReadPrefsString(element, "Name", &name) || !ReadPrefsString(element, "Device Name", &device) ||
            !ReadPrefsInteger(element, "Virtual Button", -32768, 32767, &virtualButton, kActionsKey) ||
            !ReadPrefsInteger(element, "Action", INT32_MIN, INT32_MAX, &action, kActionsKey))
            continue;
        // The actions list must end with -1, and analog is read at the same index. With actions 4,
        // 7, -1 a stored 7 gives k = 1 and uses analog[1]; an action not in the list is skipped.
        int k = 0;
        while (actions[k] != -1 && actions[k] != action) k++;
        if (actions[k] == -1) continue;
        JX_Joystick* j = StoredJoystick(joystick, name, device);
        if (!j) continue;
        if (!OpenJoystickAction(uint16_t(JoystickDeviceIndex(j)), uint16_t(virtualButton), analog[k], action)) {
            // A binding that cannot be opened undoes those made so far, so a failed load leaves
            // none rather than a part of them.
            RemoveBindings(joystick);
            return 0;
        }
    }
    return 1;
}

uint8_t SetAllJoystickActions(PlistTag* dictionary, const int32_t* actions, const uint8_t* analog) {
    return SetJoystickActions(nullptr, dictionary, actions, analog);
}

uint8_t DeleteJoystickActions(JX_Joystick* joystick, PlistTag* dictionary) {
    PlistTag* array = dictionary ? dictionary->FindArray(kActionsKey, 0) : nullptr;
    if (!array) return 0;
    // The index moves on only when nothing was deleted, because the next element slides into the
    // freed place.
    for (uint16_t i = 0; i < array->NumChildren();) {
        PlistTag* element = array->GetChild(i);
        std::string name, device;
        if (ReadPrefsString(element, "Name", &name) && ReadPrefsString(element, "Device Name", &device) &&
            StoredJoystick(joystick, name, device))
            element->Delete();
        else
            i++;
    }
    return 1;
}

uint8_t DeleteAllJoystickActions(PlistTag* dictionary) { return DeleteJoystickActions(nullptr, dictionary); }

uint8_t RenameJoystick(JX_Joystick* joystick, const char* name, PlistTag* calibrations, PlistTag* actions) {
    // A name already in use is refused before anything is changed.
    if (FindJoystickByName(name, 0) || !DeleteJoystickCalibration(joystick, calibrations) ||
        !DeleteJoystickActions(joystick, actions))
        return 0;
    // The rename must come after the deletions, which find the stored elements by the current
    // name, and before the writing below, which stores the new one.
    SetJoystickName(joystick, name);
    PlistTag* calibrationArray = calibrations->FindArray("Joystick Calibrations", 0);
    // Not null here, since DeleteJoystickActions would have returned 0 without this array.
    PlistTag* actionArray = actions->FindArray(kActionsKey, 0);
    return GetJoystickCalibration(joystick, calibrationArray->NewElement()) &&
           GetJoystickActions(joystick, actionArray);
}

uint8_t GetJoystickOrdering(PlistTag* dictionary) {
    if (!dictionary) return 1;
    PlistTag* array = FreshArray(dictionary, kOrderingKey);
    if (!array) return 1;
    for (int index = 0; index < PlatformNumJoysticks(); index++) {
        PlistTag* element = array->NewElement();
        const JX_Joystick* j = FindJoystick(index);
        // Devices without a joystick still get an element, so that an element's position equals
        // its device index.
        element->SetString255("Name", j ? j->name : "");
        element->SetString255("Device Name", DeviceNameOf(index));
    }
    return 1;
}

uint8_t CheckJoystickOrdering(PlistTag* dictionary) {
    PlistTag* array = dictionary ? dictionary->FindArray(kOrderingKey, 0) : nullptr;
    // A differing number of devices rejects the order before any names are compared.
    if (!array || array->NumChildren() != PlatformNumJoysticks()) return 0;
    for (uint16_t index = 0; index < array->NumChildren(); index++) {
        std::string device;
        // Only device names are compared, place by place, so a renamed joystick does not matter
        // but two different devices that swapped places do.
        if (!ReadPrefsString(array->GetChild(index), "Device Name", &device) || device != DeviceNameOf(index) ||
            !FindJoystick(index))
            return 0;
    }
    return 1;
}

uint8_t SetJoystickOrdering(PlistTag* dictionary) {
    // Passing the check also guarantees a joystick at every index, which the loop relies on when
    // it calls SetJoystickName.
    if (!CheckJoystickOrdering(dictionary)) return 0;
    PlistTag* array = dictionary->FindArray(kOrderingKey, 0);
    for (uint16_t index = 0; index < array->NumChildren(); index++) {
        std::string name;
        // An element without a name leaves the joystick's name as it is.
        if (ReadPrefsString(array->GetChild(index), "Name", &name)) SetJoystickName(FindJoystick(index), name.c_str());
    }
    return 1;
}
