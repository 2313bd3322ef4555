/*
 * Follows one joystick axis while it is being bound, widening its stored calibration and showing
 * the result as a thumb on a bar. Update copies the axis's range and position into the panel's
 * fields, Draw turns them into a place on the bar, and Process moves the fade that Draw uses as
 * opacity.
 */
#include "game/screens/calibration_gui.h"

#include "engine/input/axis_calibration.h"
#include "engine/input/joysticks.h"
#include "engine/math/geometry.h"
#include "game/screens/interface_layout.h"

CalibrationGUI calibrationGUI;

namespace {
constexpr float kFadeStep = 0.125f;
constexpr float kBarAlpha = 0.25f;
constexpr float kThumbScale = 0.625f;
// The thumb stops this far inside the bar's ends.
constexpr int16_t kEndInset = 8;

// v mapped linearly from from0 .. from1 onto to0 .. to1.
int16_t MapValue(int32_t v, int32_t from0, int32_t from1, int32_t to0, int32_t to1) {
    // A range without width would divide by zero; with base equal to max, the thumb stays at the
    // bar's middle.
    if (from1 == from0) return int16_t(to0);
    return int16_t(to0 + (v - from0) * (to1 - to0) / (from1 - from0));
}
}  // namespace

void CalibrationGUI::Show() {
    visible = 1;
    fade = 0;
    fadeStep = 1;
}

// The panel stays visible until Process has brought the fade down to 0.
void CalibrationGUI::Hide() {
    fade = 1;
    fadeStep = -1;
}

void CalibrationGUI::Process() {
    if (!visible) return;
    // Just the sign of fadeStep counts; the amount is kFadeStep, 8 steps of 0.125 from 0 to 1.
    if (fadeStep > 0) {
        if (fade < 1) fade += kFadeStep;
        if (fade > 1) fade = 1;
    } else if (fade > 0) {
        fade -= kFadeStep;
        if (fade <= 0) {
            fade = 0;
            visible = 0;
        }
    }
}

void CalibrationGUI::Update(const JoystickEvent* event) {
    JX_Joystick* stick = FindJoystick(event->device);
    if (!stick || event->device != joystick) return;
    if (event->element != virtualButton && event->element != GetJoystickVirtualOpposite(stick, virtualButton)) return;
    uint8_t type = 0, axis = 0;
    if (!JoystickVirtualToElement(stick, virtualButton, &type, &axis)) return;
    AxisCalibration* calibration = FindAxisCalibration(stick, axis);
    if (!calibration) return;
    const int16_t position = PlatformJoystickAxis(stick->handle, axis);
    // The shrink happens once, and the present position then widens the range again: a dead zone
    // of -3000 to 3000 with the stick at 12000 gives -3000 to 12000.
    if (resetRange) {
        calibration->minValue = calibration->deadZoneLow;
        calibration->maxValue = calibration->deadZoneHigh;
        resetRange = 0;
    }
    if (position < calibration->minValue) calibration->minValue = position;
    if (position > calibration->maxValue) calibration->maxValue = position;
    base = calibration->baseValue;
    min = calibration->minValue;
    max = calibration->maxValue;
    value = position;
}

void CalibrationGUI::Draw() {
    if (!visible) return;
    barImage.alpha = fade * kBarAlpha;
    barImage.Draw(barRect);
    const int16_t middle = CentreV(barRect);
    // Each side of the base is mapped by itself, so the resting position sits at the middle even
    // when the travel is uneven. On a bar from 100 to 300 with base 0 and max 20000, a value of
    // 10000 lands at 200 + 92 / 2 = 246.
    const int16_t v = value < base ? MapValue(value, min, base, barRect.top + kEndInset, middle)
                                   : MapValue(value, base, max, middle, barRect.bottom - kEndInset);
    const int16_t w = int16_t(float(thumbImage.Width()) * kThumbScale);
    const int16_t h = int16_t(float(thumbImage.Height()) * kThumbScale);
    thumbRect = CentredAt(CentreH(barRect), v, w, h);
    thumbImage.alpha = fade;
    thumbImage.Draw(thumbRect);
}
