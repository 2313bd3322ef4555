// Joysticks scripted through the platform: devices added with their names
// and counts, opened as the engine opens them, and every event they send
// taken in order. Each test starts and ends with no device and an empty
// action map.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/joystick_actions.h"
#include "engine/input/joysticks.h"
#include "platform/clock.h"
#include "platform/joysticks.h"

class ScriptedJoysticks : public testing::Test {
protected:
    void SetUp() override {
        PlatformUseVirtualClock(true);
        Forget();
    }
    void TearDown() override { Forget(); }

    static void Forget() {
        while (!joystickList.empty()) CloseJoystick(joystickList.front());
        FlushJoystickEvents();
        PlatformRemoveScriptedJoysticks();
        CloseJoystickActions(-1);
    }

    // A device added and opened; its axes rest where `rests` says first.
    static JX_Joystick* Open(const char* name, int buttons, int axes, int balls, int hats,
                             std::vector<int16_t> rests = {}) {
        const int index = PlatformAddScriptedJoystick(name, buttons, axes, balls, hats);
        for (size_t a = 0; a < rests.size(); a++) PlatformSetScriptedAxis(index, int(a), rests[a]);
        return OpenJoystick(index);
    }

    // Every event waiting, in the order they come.
    static std::vector<JoystickEvent> Drain() {
        std::vector<JoystickEvent> events;
        JoystickEvent event;
        while (GetJoystickEvent(&event)) events.push_back(event);
        return events;
    }
};
