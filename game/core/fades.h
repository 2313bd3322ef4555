// Screen fades: the brightness fades in and out, which also fade the music,
// and the circular zoom fades of going through a door. Each runs its own
// loop, one step of 16 a tick, presenting every pass. While a replay skips a
// room none of them runs; while it fast-forwards they do not wait.
#pragma once

#include <cstdint>

// While set, a fade sets the volume of both music streams to the screen's
// brightness. Every fade sets it again at its end; the game step clears it.
extern uint8_t musicFade;

// Brightens the screen to full.
void FadeIn_VT();
// Darkens the screen to black; with stopMusic the music stops at the end
// (when musicFade is set).
void FadeOut_VT(bool stopMusic);
// Reveals the new view through a growing circle while the brightness rises.
void ZoomFadeIn();
// Closes a shrinking circle over the view while the brightness falls.
void ZoomFadeOut();
