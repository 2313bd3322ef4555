// A hero's joystick entries ("Joystick Actions" and "Joystick
// Calibrations") read from any property-list text, with two identical
// scripted devices and a third connected: the bindings made name only the
// wanted actions and the connected devices, nothing is read outside a
// joystick's arrays, and saving them again works.
#include <cstdint>
#include <cstdlib>

#include "engine/data/plist_tag.h"
#include "engine/data/text_buffer.h"
#include "engine/input/axis_calibration.h"
#include "engine/input/joystick_action_prefs.h"
#include "engine/input/joystick_actions.h"
#include "engine/input/joystick_calibration_prefs.h"
#include "engine/input/joysticks.h"
#include "fuzz/read_every_byte.h"
#include "platform/clock.h"
#include "platform/joysticks.h"

namespace {
const int32_t kWanted[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, -1};
const uint8_t kAnalog[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0};
}  // namespace

// The devices stay open for the whole run and close at its end, before the
// list that holds them goes.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::atexit([] {
        while (!joystickList.empty()) CloseJoystick(joystickList.front());
    });
    PlatformUseVirtualClock(true);
    PlatformAddScriptedJoystick("Twin", 4, 2, 1, 1);
    PlatformAddScriptedJoystick("Twin", 4, 2, 1, 1);
    PlatformAddScriptedJoystick("Stick", 2, 3, 0, 0);
    for (int index = 0; index < 3; index++) OpenJoystick(index);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    TextBuffer buffer;
    buffer.LoadData(data, int32_t(size));
    PlistRoot prefs;
    if (prefs.LoadBuffer(&buffer) != 0) return 0;
    SetAllJoystickActions(&prefs, kWanted, kAnalog);
    for (const auto& [key, action] : actionMap)
        if (action < 0 || action > 14 || ((uint32_t(key) >> 16) & 0x7FFF) > 2) std::abort();
    SetAllJoystickCalibrations(&prefs, nullptr, nullptr);
    for (JX_Joystick* j : joystickList) {
        ReadEveryByte(j->name, sizeof j->name);
        for (const auto& c : j->calibrations) ReadEveryByte(c.get(), sizeof *c);
    }
    if (!GetAllJoystickActions(&prefs) || !GetAllJoystickCalibrations(&prefs)) std::abort();
    return 0;
}
