/*
 * Moves the focus between GUI controls with a sound, for direct callers and for the joystick. A
 * held slider takes left and right as value steps of 10; otherwise NavigateControl looks for the
 * next control. ProcessJoystickNavigation reads the inputs, applies the directions, then presses
 * or releases the control in focus and clears the inputs.
 */
#include "game/screens/focus_navigation.h"

#include "engine/gui/control_gl.h"
#include "engine/gui/control_navigation.h"
#include "engine/gui/slider_gl.h"
#include "game/core/globals.h"
#include "game/core/input_devices.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"

ALSound* navSound = &rockSND[1];

namespace {

constexpr int16_t kSliderStep = 10;

void PlayNavSound(Rect rect) { PlaySound_RU3(navSound, NextChanRU3(), &rect, 255, 60, 0); }

// A slider the joystick's action button holds (its press request stays
// until released).
SliderGL* HeldSlider(ControlGL* control) {
    // The type is tested before the cast, which checks nothing itself.
    if (!control || control->Type() != kControlSlider || !control->pressRequest) return nullptr;
    return static_cast<SliderGL*>(control);
}

// Left and right: a held slider steps, anything else passes the focus on.
void NavigateSideways(const char* direction, int16_t step) {
    // Fetched before the move, so a sideways sound comes from the control being left; a vertical
    // one comes from the control reached.
    ControlGL* from = GetNavigationControl();
    if (SliderGL* slider = HeldSlider(from)) {
        slider->AdjustValue(step);
        SnapMouseToControl(slider);
    } else if (!NavigateControl(direction)) {
        return;
    }
    if (from) PlayNavSound(from->rect);
}

void NavigateVertically(const char* direction) {
    if (!NavigateControl(direction)) return;
    if (ControlGL* to = GetNavigationControl()) PlayNavSound(to->rect);
}

}  // namespace

void NavigateControl_Left() { NavigateSideways("Left", -kSliderStep); }
void NavigateControl_Right() { NavigateSideways("Right", kSliderStep); }
void NavigateControl_Up() { NavigateVertically("Up"); }
void NavigateControl_Down() { NavigateVertically("Down"); }

void ProcessJoystickNavigation() {
    if (!GetNavigationControl()) return;
    ProcessInputs();
    if (joystickINPUT.left) NavigateControl_Left();
    if (joystickINPUT.right) NavigateControl_Right();
    if (joystickINPUT.up) NavigateControl_Up();
    if (joystickINPUT.down) NavigateControl_Down();
    // Fetched again, as the directions above may have moved the focus.
    ControlGL* focus = GetNavigationControl();
    const uint8_t action = joystickINPUT.action;
    if (focus) {
        if (action)
            focus->Press(1);
        else if (focus->Type() == kControlSlider)
            focus->Press(0);
    }
    ClearInputs(1);
    // Put back after the clearing, because a slider found without the action is released above.
    if (action && focus && focus->Type() == kControlSlider) joystickINPUT.action = 1;
}

void LinkSideBySide(ControlGL* left, ControlGL* right) {
    // Each link works one way, so both are set; neither control may be null.
    left->navigation["Right"] = right;
    right->navigation["Left"] = left;
}
