/*
 * Looks up controls in a window, reads and sets their values, converts between slider positions
 * and real values, and runs tab controls. A tab control and its panes are tied only by their IDs:
 * the pane of tab n has the tab control's signature and the number n. A click reaches TabsHandler,
 * which settles on a tab, and SwitchTabControl then changes the panes.
 */
#include "engine/dialogs/control_lookup.h"

#include "engine/dialogs/dialog_controls.h"
#include "engine/core/system_utils.h"
#include "platform/toolkit/control_events.h"
#include "platform/result_codes.h"

namespace {

ControlRef Pane(WindowRef window, ControlRef tabs, int32_t n) {
    return GetControlBySignature(window, tabs->id.signature, n);
}

bool TabsHandler(DialogEvent& event, void*) {
    ControlRef tabs = event.control;
    WindowRef window = tabs->window;
    int32_t n = tabs->value;
    ControlRef pane = Pane(window, tabs, n);
    if (pane && !PlatformControlIsNormal(pane)) {
        // Walks right from the clicked tab without wrapping round. With 4 tabs and panes 2 and 3
        // disabled, a click on 2 ends at 4. The bound on n keeps it within the tabs.
        Beep();
        while (n < tabs->maximum && (pane = Pane(window, tabs, n)) && !PlatformControlIsNormal(pane)) n++;
        // The platform has already selected the clicked tab, so the control must be moved to match
        // the pane shown.
        PlatformSetControlValue(tabs, n);
    }
    SwitchTabControl(window, tabs, int16_t(n));
    return true;
}

}  // namespace

ControlRef GetControlBySignature(WindowRef window, uint32_t signature, int32_t number) {
    return PlatformFindControlByID(PlatformRootControl(window), ControlID{signature, number});
}

uint32_t GetControlSignature(ControlRef control) { return control ? control->id.signature : 0; }

ControlRef SearchSubControlsByCommand(ControlRef control, uint32_t command) {
    return PlatformFindControlByCommand(control, command);
}

// A result of 0 can mean a missing control or a value of 0. A value of 300 comes back as 44.
int8_t GetControlValueByCommand(WindowRef window, uint32_t command) {
    ControlRef control = GetControlByCommand(window, command);
    return control ? int8_t(control->value) : int8_t(0);
}

void GetControlTextByCommand(WindowRef window, uint32_t command, StringPtr out) {
    if (ControlRef control = GetControlByCommand(window, command)) GetControlText(control, out);
}

void SetControlValues(ControlRef control, int16_t value, int16_t minimum, int16_t maximum) {
    if (!control) return;
    // Set in that order, the value is judged against the new range, not
    // pulled into the old one first.
    control->value = value;
    PlatformSetControlMinimum(control, minimum);
    PlatformSetControlMaximum(control, maximum);
    PlatformSetControlValue(control, value);
}

OSStatus SetIndeterminateFlag(ControlRef bar, uint8_t flag) {
    if (!bar) return paramErr;
    bar->indeterminate = flag != 0;
    PlatformInvalidateWindow(bar->window);
    return noErr;
}

// Leaves the value of the tab control alone, so a caller switching by program must set it as well.
void SwitchTabControl(WindowRef window, ControlRef tabs, int16_t n) {
    if (!tabs) return;
    for (int32_t i = 1; i <= tabs->maximum; i++)
        if (i != n) PlatformSetControlVisible(Pane(window, tabs, i), false);
    // Cleared while no pane has been shown yet, so that a field in a hidden pane does not keep
    // receiving keys.
    PlatformSetKeyboardFocus(window, nullptr);
    PlatformSetControlVisible(Pane(window, tabs, n), true);
    PlatformInvalidateWindow(window);
}

OSStatus InstallTabsControlHandler(ControlRef tabs) {
    return PlatformInstallControlHandler(tabs, DialogEventBit(DialogEventKind::ControlHit), TabsHandler, nullptr)
               ? OSStatus(noErr)
               : OSStatus(paramErr);
}

int32_t SliderToRealValue(ControlRef slider, int32_t low, int32_t high) {
    if (!slider) return 0;
    const int32_t range = slider->maximum - slider->minimum;
    if (range == 0) return low;
    // The step is a whole number: a slider from 0 to 10 over 100 to 200 has step 10, so position 3
    // gives 130.
    return low + (slider->value - slider->minimum) * ((high - low) / range);
}

int32_t RealValueToSlider(int32_t value, ControlRef slider, int32_t low, int32_t high) {
    if (!slider) return 0;
    const int32_t range = slider->maximum - slider->minimum;
    const int32_t step = range == 0 ? 0 : (high - low) / range;
    // A real range narrower than the slider's has no whole step: the value
    // is scaled across the ranges instead of being divided by 0.
    int32_t sliderValue = slider->minimum;
    if (step != 0) sliderValue = slider->minimum + (value - low) / step;
    else if (high != low) sliderValue = slider->minimum + int32_t(int64_t(value - low) * range / (high - low));
    PlatformSetControlValue(slider, sliderValue);
    // Read back from the control, so the caller gets the position it really holds.
    return slider->value;
}
