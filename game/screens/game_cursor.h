// The game's cursor: by the "Hardware Cursor" preference either the system
// arrow or the GL cursor mainCURS, which is drawn over the game while its
// show count is above 0; the system cursor is then hidden over the window
// and shown elsewhere. Every screen and overlay shows, hides and tracks the
// cursor through these.
#pragma once

#include <cstdint>

uint8_t CursorVisibleRU3();
void HideCursorRU3();
void ShowCursorRU3();
// Hides the cursor until the mouse moves.
void ObscureCursorRU3();
// Once a frame on the screens that show a cursor: the GL cursor follows the
// mouse; with the GL cursor the system cursor hides over the window.
void HandleCursorRU3();
// Stores the preference and hands the cursor over to the chosen one.
void ToggleHardwareCursor(uint8_t on);
