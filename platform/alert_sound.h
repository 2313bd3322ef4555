// The system's alert sound.
#pragma once

// Rings the terminal bell when standard error is a terminal; otherwise there
// is nobody to hear it and nothing happens.
void PlatformAlertSound();
