// The game's cursor. The choice between the system cursor and the GL cursor
// (the "Hardware Cursor" preference) is not built yet: the system cursor is
// used, and hidden over the game.
#pragma once

#include <cstdint>

uint8_t CursorVisibleRU3();
void HandleCursorRU3();
void HideCursorRU3();
void ShowCursorRU3();
// Hides the cursor until the mouse moves.
void ObscureCursorRU3();
