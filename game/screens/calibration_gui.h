// The calibration panel of the hero configuration screen, as far as the
// input merge needs it: the configuration screen is not built yet, so the
// panel is never shown and takes no analog event.
#pragma once

#include <cstdint>

#include "platform/joysticks.h"

class CalibrationGUI {
public:
    // Widens the calibration of the axis being calibrated with the event's
    // value; nothing is calibrated yet.
    void Update(const JoystickEvent* event);

    uint8_t visible = 0;
};

extern CalibrationGUI calibrationGUI;
