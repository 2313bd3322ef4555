/*
 * Saves the axis calibrations of the open joysticks to the preferences and puts them back. Saving
 * rebuilds the array in device index order. Loading runs matching rounds: an element whose name
 * and device name fit exactly one open joystick is applied; joysticks that stay ambiguous are
 * handed to the caller, or one of them is renamed here so that the next round can match it. The
 * names held in the open joysticks therefore carry the progress from round to round.
 */
#include "engine/input/joystick_calibration_prefs.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/data/plist_tag.h"
#include "engine/input/axis_calibration.h"
#include "engine/input/joysticks.h"
#include "engine/input/prefs_fields.h"

namespace {
constexpr const char* kArrayKey = "Joystick Calibrations";
// A resolution round that still leaves a group is followed by another,
// this many at most.
constexpr int kResolutionRounds = 256;

// Pairs a stored key with the calibration field it fills. Saving and loading both walk this one
// table, so they cannot disagree on a key.
struct CalibrationKey {
    const char* key;
    int16_t AxisCalibration::*field;
};
constexpr CalibrationKey kCalibrationKeys[] = {{"Min Value", &AxisCalibration::minValue},
                                               {"Dead Zone Low", &AxisCalibration::deadZoneLow},
                                               {"Base Value", &AxisCalibration::baseValue},
                                               {"Dead Zone High", &AxisCalibration::deadZoneHigh},
                                               {"Max Value", &AxisCalibration::maxValue}};

// Compares pointers only and never reads the joystick, so it can be asked about one that may
// already be closed.
bool IsOpen(const JX_Joystick* joystick) {
    return std::find(joystickList.begin(), joystickList.end(), joystick) != joystickList.end();
}

// Drops the result of the read; callers that must tell a missing key from a text call
// ReadPrefsString themselves.
std::string StringOf(PlistTag* element, const char* key) {
    std::string text;
    ReadPrefsString(element, key, &text);
    return text;
}

// The open joysticks by device index.
std::vector<JX_Joystick*> OpenJoysticksInIndexOrder() {
    // joystickList itself runs from the newest opened to the oldest; walking the device indices
    // gives an order that does not depend on the order of opening. Devices that are not open are
    // skipped.
    std::vector<JX_Joystick*> open;
    for (int index = 0; index < PlatformNumJoysticks(); index++)
        if (JX_Joystick* j = FindJoystick(index)) open.push_back(j);
    return open;
}

// The stored elements that may apply: with a name, and a device name of an
// open joystick, each name pair once.
std::vector<PlistTag*> Candidates(PlistTag* array) {
    std::vector<PlistTag*> candidates;
    // The limit counts accepted elements, not stored ones, so rejected elements use up no room.
    for (uint16_t i = 0; i < array->NumChildren() && candidates.size() < size_t(kMaxCalibrationCandidates); i++) {
        PlistTag* element = array->GetChild(i);
        std::string name, device;
        if (!ReadPrefsString(element, "Device Name", &device) || !FindJoystickByDeviceName(device.c_str(), 0) ||
            !ReadPrefsString(element, "Name", &name))
            continue;
        // The earlier of two equal elements wins. If both were kept, the second would find its
        // joystick already taken and stay behind as unresolved.
        const bool seen = std::any_of(candidates.begin(), candidates.end(), [&](PlistTag* earlier) {
            return StringOf(earlier, "Name") == name && StringOf(earlier, "Device Name") == device;
        });
        if (!seen) candidates.push_back(element);
    }
    return candidates;
}

// Uses the joystick's present name, so a rename between rounds changes what matches.
bool Matches(PlistTag* candidate, const JX_Joystick* j) {
    return StringOf(candidate, "Name") == j->name && StringOf(candidate, "Device Name") == JoystickDeviceName(j);
}

// One round of matching: applies the candidates that match exactly one
// joystick, and leaves in the lists the first unresolved group (both empty
// when there is none). False when an element could not be applied.
bool MatchRound(PlistTag* array, std::vector<PlistTag*>* groupEntries, std::vector<JX_Joystick*>* groupJoysticks) {
    std::vector<PlistTag*> candidates = Candidates(array);
    std::vector<JX_Joystick*> joysticks = OpenJoysticksInIndexOrder();
    std::vector<size_t> matchCount;
    // The counts are taken before any joystick leaves the list. Otherwise an element that fits two
    // joysticks could look unique once one of them had been removed.
    for (PlistTag* c : candidates)
        matchCount.push_back(size_t(std::count_if(joysticks.begin(), joysticks.end(), [c](JX_Joystick* j) { return Matches(c, j); })));
    std::vector<PlistTag*> remaining;
    for (size_t i = 0; i < candidates.size(); i++) {
        const auto match = std::find_if(joysticks.begin(), joysticks.end(), [&](JX_Joystick* j) { return Matches(candidates[i], j); });
        // Two pads both named "Pad" and one stored "Pad" of their device give a count of 2, so the
        // element stays unresolved instead of going to either pad.
        if (matchCount[i] != 1 || match == joysticks.end()) {
            remaining.push_back(candidates[i]);
            continue;
        }
        if (!SetJoystickCalibration(*match, candidates[i])) return false;
        joysticks.erase(match);
    }
    // Joysticks without an unresolved element of their device have nothing left to receive.
    // Removing them also ensures that a group handed on has at least one entry.
    std::erase_if(joysticks, [&](JX_Joystick* j) {
        return std::none_of(remaining.begin(), remaining.end(),
                            [j](PlistTag* c) { return StringOf(c, "Device Name") == JoystickDeviceName(j); });
    });
    groupEntries->clear();
    groupJoysticks->clear();
    if (joysticks.empty()) return true;
    const std::string device = JoystickDeviceName(joysticks.front());
    for (JX_Joystick* j : joysticks)
        if (device == JoystickDeviceName(j)) groupJoysticks->push_back(j);
    for (PlistTag* c : remaining)
        if (StringOf(c, "Device Name") == device) groupEntries->push_back(c);
    return true;
}
}  // namespace

uint8_t GetJoystickCalibration(JX_Joystick* joystick, PlistTag* element) {
    if (!IsOpen(joystick) || !element) return 0;
    element->SetString255("Name", joystick->name);
    element->SetString255("Device Name", JoystickDeviceName(joystick));
    PlistTag* axes = element->NewArray("Calibrations");
    if (!axes) return 0;
    // Ends at the first axis without a calibration. One element is added per axis, so the position
    // in the array is the axis number, which SetJoystickCalibration relies on.
    for (int axis = 0; const AxisCalibration* c = FindAxisCalibration(joystick, axis); axis++) {
        PlistTag* values = axes->NewElement();
        for (const CalibrationKey& k : kCalibrationKeys) values->SetNumber(k.key, c->*k.field);
    }
    return 1;
}

uint8_t GetAllJoystickCalibrations(PlistTag* dictionary) {
    if (!dictionary) return 1;
    PlistTag* array = dictionary->FindArray(kArrayKey, 0);
    if (array)
        array->DeleteChildren();
    else
        array = dictionary->NewArray(kArrayKey);
    // Having nowhere to write counts as success; only a failed element gives 0, and the elements
    // written before it stay.
    if (!array) return 1;
    for (JX_Joystick* j : OpenJoysticksInIndexOrder())
        if (!GetJoystickCalibration(j, array->NewElement())) return 0;
    return 1;
}

uint8_t SetJoystickCalibration(JX_Joystick* joystick, PlistTag* element) {
    std::string device;
    if (!ReadPrefsString(element, "Device Name", &device) || device != JoystickDeviceName(joystick)) return 0;
    // The name is taken before the axes are looked up, so a result of 0 for missing "Calibrations"
    // still leaves the joystick renamed.
    SetJoystickName(joystick, StringOf(element, "Name").c_str());
    PlistTag* axes = element->FindArray("Calibrations", 0);
    if (!axes) return 0;
    for (int axis = 0; AxisCalibration* c = FindAxisCalibration(joystick, axis); axis++) {
        // Axes beyond the stored ones keep their present calibration.
        if (axis >= axes->NumChildren()) continue;
        PlistTag* values = axes->GetChild(uint16_t(axis));
        for (const CalibrationKey& k : kCalibrationKeys) {
            int32_t value;
            // The limits passed to the read are those of int16_t, so the cast loses nothing.
            if (ReadPrefsInteger(values, k.key, -32768, 32767, &value, kArrayKey)) c->*k.field = int16_t(value);
        }
    }
    return 1;
}

int32_t SetAllJoystickCalibrations(PlistTag* dictionary, PlistTag** entries, JX_Joystick** joysticks) {
    PlistTag* array = dictionary ? dictionary->FindArray(kArrayKey, 0) : nullptr;
    if (!array) return 0;
    const bool handBack = entries && joysticks;
    // Both lists start empty, so the caller finds no stale group in them when the result is 1 or
    // -1.
    if (handBack) entries[0] = nullptr, joysticks[0] = nullptr;
    std::vector<PlistTag*> groupEntries;
    std::vector<JX_Joystick*> groupJoysticks;
    for (int round = 0;; round++) {
        // A failure in a later round leaves what the earlier rounds did.
        if (!MatchRound(array, &groupEntries, &groupJoysticks)) return round == 0 ? -1 : 1;
        if (groupJoysticks.empty()) return 1;
        // The lists end with a null pointer, which is how ResolveJoystickCalibrations and the
        // caller find their end; a full list of entries therefore needs 257 places.
        groupEntries.push_back(nullptr);
        groupJoysticks.push_back(nullptr);
        if (handBack) {
            std::copy(groupEntries.begin(), groupEntries.end(), entries);
            std::copy(groupJoysticks.begin(), groupJoysticks.end(), joysticks);
            return 0;
        }
        if (round == kResolutionRounds) return 1;
        // Example: two pads named "Pad", stored "Left" and "Right". Round 0 matches nothing and
        // names the first pad "Left"; round 1 applies "Left" and names the second pad "Right";
        // round 2 applies "Right" and no group remains.
        ResolveJoystickCalibrations(groupEntries.data(), groupJoysticks.data());
    }
}

uint8_t ResolveJoystickCalibrations(PlistTag** entries, JX_Joystick** joysticks) {
    // The order of the entries decides: a later one is tried only when no listed joystick has the
    // earlier one's device. Only the name changes here; the calibration follows when the next
    // round matches it.
    for (PlistTag** entry = entries; *entry; entry++) {
        const std::string device = StringOf(*entry, "Device Name");
        for (JX_Joystick** j = joysticks; *j; j++)
            if (device == JoystickDeviceName(*j)) {
                SetJoystickName(*j, StringOf(*entry, "Name").c_str());
                return 1;
            }
    }
    return 0;
}

uint8_t ContainsJoystickCalibration(JX_Joystick* joystick, PlistTag* dictionary) {
    PlistTag* array = dictionary ? dictionary->FindArray(kArrayKey, 0) : nullptr;
    if (!array) return 0;
    for (uint16_t i = 0; i < array->NumChildren(); i++) {
        std::string name;
        // The name alone decides; the device name is not compared.
        if (ReadPrefsString(array->GetChild(i), "Name", &name) && name == joystick->name) return 1;
    }
    return 0;
}

uint8_t DeleteJoystickCalibration(JX_Joystick* joystick, PlistTag* dictionary) {
    PlistTag* array = dictionary ? dictionary->FindArray(kArrayKey, 0) : nullptr;
    if (!array) return 0;
    // The index stays put after a deletion, since the next element then moves into this place;
    // advancing would skip it.
    for (uint16_t i = 0; i < array->NumChildren();) {
        std::string name;
        if (ReadPrefsString(array->GetChild(i), "Name", &name) && name == joystick->name)
            array->GetChild(i)->Delete();
        else
            i++;
    }
    return 1;
}

void DeleteAllJoystickCalibrations(PlistTag* dictionary) {
    for (int index = 0; JX_Joystick* j = FindJoystick(index); index++) DeleteJoystickCalibration(j, dictionary);
}
