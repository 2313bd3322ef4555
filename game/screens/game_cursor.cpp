#include "game/screens/game_cursor.h"

#include "engine/app/program_utilities.h"
#include "engine/app/startup.h"

uint8_t CursorVisibleRU3() { return cursorVIS; }
void HandleCursorRU3() {}
void HideCursorRU3() { SetCursorVisible(0); }
void ShowCursorRU3() { SetCursorVisible(1); }
void ObscureCursorRU3() { HideCursorRU3(); }
