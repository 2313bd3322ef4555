// The audio device: opens OpenAL's default device once, makes its context
// current and places the listener one unit in front of the screen's plane,
// facing it. Nothing in the program closes it.
//
// When no device opens, that is remembered: from then on every call answers
// "no device" at once, so sound calls cost nothing and never wait.
#pragma once

// Opens the device on the first call; true while a device is open.
bool PlatformOpenAudioDevice();
// True while a device is open (never opens one).
bool PlatformAudioDeviceOpen();

// Test seams. A refused device fails to open as if there were none. Closing
// releases the context and the device (the wave backend writes its file's
// header then) and forgets a failed open, so the next open tries again.
void PlatformRefuseAudioDevice(bool refuse);
void PlatformCloseAudioDevice();
