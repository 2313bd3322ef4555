// Joystick bindings kept in a hero's preferences: the array "Joystick
// Actions", one element per binding ("Name" and "Device Name" of the bound
// joystick, its "Virtual Button" and the "Action"). Whether a binding is
// analog is not stored: on loading it comes from the table of wanted
// actions. Bindings name devices by index, so saving keeps only the
// connected devices' bindings.
//
// The array "Joystick Ordering" records, per device index, the open
// joystick's name and its device name; it can rename the joysticks when the
// same devices are connected in the same order.
#pragma once

#include <cstdint>

class PlistTag;
struct JX_Joystick;

// Appends the joystick's bindings to the array; 0 without an array.
uint8_t GetJoystickActions(JX_Joystick* joystick, PlistTag* array);
// Rewrites "Joystick Actions" with the bindings of the open joysticks; 0
// without a dictionary.
uint8_t GetAllJoystickActions(PlistTag* dictionary);
// Rebinds from "Joystick Actions": the joystick's bindings are replaced (or,
// without one, the whole map). Only the actions of the list (ended by -1)
// are bound, each with the analog flag at its position. Elements that lack
// a key, hold a bad value, name an unwanted action or a joystick that is
// not connected are left out. 0 without the array, and when the map cannot
// grow (the bindings made so far are removed again).
uint8_t SetJoystickActions(JX_Joystick* joystick, PlistTag* dictionary, const int32_t* actions,
                           const uint8_t* analog);
uint8_t SetAllJoystickActions(PlistTag* dictionary, const int32_t* actions, const uint8_t* analog);
// Deletes the stored elements of the joystick (of any open joystick
// without one); 0 without the array.
uint8_t DeleteJoystickActions(JX_Joystick* joystick, PlistTag* dictionary);
uint8_t DeleteAllJoystickActions(PlistTag* dictionary);
// Renames a joystick and rewrites its stored elements under the new name;
// 0, changing nothing, when an open joystick has that name already.
uint8_t RenameJoystick(JX_Joystick* joystick, const char* name, PlistTag* calibrations, PlistTag* actions);

uint8_t GetJoystickOrdering(PlistTag* dictionary);
// 1 when the stored ordering has one element per connected device, each
// with that device's name, and every device is open.
uint8_t CheckJoystickOrdering(PlistTag* dictionary);
// Names the open joysticks from a fitting ordering.
uint8_t SetJoystickOrdering(PlistTag* dictionary);
