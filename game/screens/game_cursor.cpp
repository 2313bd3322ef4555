#include "game/screens/game_cursor.h"

void ShowCursorRU3() {}
void HideCursorRU3() {}
void ObscureCursorRU3() {}
