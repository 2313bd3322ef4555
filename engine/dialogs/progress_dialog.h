// The progress window: one at a time, open while the caller keeps working,
// with the application's icon, a line of text and a bar that counts steps
// or shows that work goes on.
#pragma once

#include <cstdint>

#include "platform/toolkit/controls.h"

extern WindowRef progressDLOG;
extern ControlRef progressBAR;
extern ControlRef progressFIELD;
extern IconRef applICON;

// Opens the window "Progress" of the engine's interface file with the title
// and text, over dlogPARAMS's parent window when one is set; when it is
// already open, only the text changes and the bar becomes indeterminate.
void OpenProgressDialog(ConstStringPtr title, uint8_t indeterminate, ConstStringPtr text);
// A step below 0 makes the bar indeterminate, above 0 determinate and one
// further; 0 leaves the bar. The text is set in every case.
void UpdateProgressDialog(ConstStringPtr text, int16_t step);
void CloseProgressDialog();
uint8_t ProgressDialogVisible();
