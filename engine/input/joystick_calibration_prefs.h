// Axis calibrations kept in a hero's preferences: the array "Joystick
// Calibrations", one element per joystick ("Name", "Device Name" and
// "Calibrations", one dictionary per axis with "Min Value", "Dead Zone Low",
// "Base Value", "Dead Zone High" and "Max Value").
//
// Stored elements find their joysticks by name and device name. Devices of
// the same kind share a device name; when the stored names do not tell
// such devices apart, a group of them is resolved round by round: the first
// joystick of the group takes the name of the first stored element of its
// device, and the matching starts over, for at most 256 rounds.
#pragma once

#include <cstdint>

class PlistTag;
struct JX_Joystick;

// A stored element and joystick list holds at most this many, plus nil.
constexpr int kMaxCalibrationCandidates = 256;

// Writes an open joystick's element into `element`: 0 for a joystick that
// is not open or no element.
uint8_t GetJoystickCalibration(JX_Joystick* joystick, PlistTag* element);
// Rewrites the array with the open joysticks; those not connected are
// dropped. 0 when an element cannot be written.
uint8_t GetAllJoystickCalibrations(PlistTag* dictionary);
// Applies one stored element to a joystick of its device name: the
// joystick takes its name and its calibrations, axis by axis, each value
// only when present and valid. 0 for another device or no "Calibrations".
uint8_t SetJoystickCalibration(JX_Joystick* joystick, PlistTag* element);
// Matches the stored elements to the open joysticks and applies them: 1
// when done, 0 without the array, -1 when an element could not be applied.
// With both lists given the unresolved group is handed back in them (result
// 0); without, it is resolved as above.
int32_t SetAllJoystickCalibrations(PlistTag* dictionary, PlistTag** entries, JX_Joystick** joysticks);
// Renames the first joystick of the list whose device is the first entry's
// device with that entry's "Name"; 0 when no pair is found.
uint8_t ResolveJoystickCalibrations(PlistTag** entries, JX_Joystick** joysticks);
// Whether the array holds an element of the joystick's name.
uint8_t ContainsJoystickCalibration(JX_Joystick* joystick, PlistTag* dictionary);
// Deletes the elements of the joystick's name; 0 without the array.
uint8_t DeleteJoystickCalibration(JX_Joystick* joystick, PlistTag* dictionary);
// DeleteJoystickCalibration for device 0, 1, ... up to the first index
// without an open joystick.
void DeleteAllJoystickCalibrations(PlistTag* dictionary);
