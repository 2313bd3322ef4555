// The calibration panel of the hero configuration screen: while a stick
// half is being bound, a bar beside the key boxes shows the axis's travel
// and a thumb its position, and every movement widens the axis's
// calibrated range (which the hero file then stores). It fades in over 8
// frames when shown and out over 8 when hidden.
#pragma once

#include <cstdint>

#include "engine/gl/image_gl.h"
#include "platform/joysticks.h"
#include "platform/types.h"

class CalibrationGUI {
public:
    void Show();
    void Hide();
    // The fade, every frame the configuration screen is in front.
    void Process();
    void Draw();
    // An analog event of the panel's stick half (or its opposite half)
    // widens the axis's range; with resetRange the range first shrinks to
    // the dead zone.
    void Update(const JoystickEvent* event);

    ImageGL barImage;    // "Interface/Controls/Calibration-Bar"
    ImageGL thumbImage;  // "Interface/Controls/Calibration-Thumb"
    uint8_t visible = 0;
    uint8_t resetRange = 0;
    Rect barRect{}, thumbRect{};
    float fade = 0;
    int8_t fadeStep = 1;
    int32_t joystick = 0;
    int32_t virtualButton = 0;
    int16_t value = 0, base = 0, min = 0, max = 0;
};

extern CalibrationGUI calibrationGUI;
