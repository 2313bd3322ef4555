// The engine's "Audio Settings" window: sound effects and music on or off,
// their volumes in percent (slider and field), and the number of channels.
// Changes go to audioPREFS at once; OK saves them, Cancel reverts them.
// Switching music off stops what plays and switching it on again restarts
// exactly that, as a preview.
#pragma once

#include <cstdint>

#include "platform/toolkit/windows.h"

class PlistTag;

// Runs the window (a sheet of the parent when one is given): 0x20 after OK
// (the settings saved into prefs; the engine preferences window's Audio
// button passes none, the preferences file taking them when it is saved), 0x21 after Cancel, 0
// when the window cannot be run.
uint8_t AudioPrefsDialog(PlistTag* prefs, WindowRef parent);

// The music preview: forget which music played, stop every music noting
// which played, and restart those.
void CheckActiveMusic();
void StopActiveMusic();
void StartActiveMusic();

// A volume of 0 to 256 as the percentage shown, and back: the smallest
// volume that shows as that percentage.
int32_t VolumeToPercent(int16_t volume);
int16_t PercentToVolume(int32_t percent);
