// Finding the controls of a window by their identity or command, reading
// and setting their values, and the tab control that shows one pane per
// tab. A tab control of signature S with n tabs has n pane controls of
// signature S numbered 1 to n.
#pragma once

#include <cstdint>

#include "platform/toolkit/controls.h"
#include "platform/types.h"

ControlRef GetControlBySignature(WindowRef window, uint32_t signature, int32_t number);
uint32_t GetControlSignature(ControlRef control);
// Depth first below one control (the control itself is not tested).
ControlRef SearchSubControlsByCommand(ControlRef control, uint32_t command);
// The value cut to 8 bits; 0 without such a control.
int8_t GetControlValueByCommand(WindowRef window, uint32_t command);
// The control's text (255 characters); `out` untouched without such a control.
void GetControlTextByCommand(WindowRef window, uint32_t command, StringPtr out);
// Value, minimum and maximum, set in that order.
void SetControlValues(ControlRef control, int16_t value, int16_t minimum, int16_t maximum);
// A progress bar busy without a value, or not; paramErr for no control.
OSStatus SetIndeterminateFlag(ControlRef bar, uint8_t flag);

// Hides every pane of the tab control but pane n, clears the keyboard focus,
// shows pane n and redraws the tabs.
void SwitchTabControl(WindowRef window, ControlRef tabs, int16_t n);
// On a click: the tab clicked, or (when its pane is disabled, with a beep)
// the next tab whose pane is not, is shown; the click goes no further.
OSStatus InstallTabsControlHandler(ControlRef tabs);

// A slider's value as a real value in [low, high] and back, in whole
// numbers; 0 for a nil control.
int32_t SliderToRealValue(ControlRef slider, int32_t low, int32_t high);
int32_t RealValueToSlider(int32_t value, ControlRef slider, int32_t low, int32_t high);
