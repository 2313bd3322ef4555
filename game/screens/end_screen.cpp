#include "game/screens/end_screen.h"

#include "engine/text/string_classes.h"

EndScreen::EndScreen() { SetName(PStr("EndScreen")); }

void DrawCredits() {}
