// The caption drawn over the view while a replay is being recorded.
#pragma once

// Draws "Recording", a blinking bullet and the kilobytes recorded so far
// into the build pixel map; the bullet's phase counts down one a frame
// unless the game is suspended.
void DrawRecordingIndicator();
