#include "game/screens/letterbox.h"

void DrawLetterbox() {}
