// The game's cursor: the system's or the GL cursor, by the "Hardware Cursor"
// preference. It comes with the preferences; until then these do nothing.
#pragma once

void ShowCursorRU3();
void HideCursorRU3();
// Hides the cursor until the mouse moves.
void ObscureCursorRU3();
