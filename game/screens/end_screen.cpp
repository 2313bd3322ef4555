#include "game/screens/end_screen.h"

#include "engine/text/string_classes.h"

EndScreen::EndScreen() { SetName(PStr("EndScreen")); }

void DrawCredits() {}

void SetupEndWater() {}
void DrawEndWater(uint8_t) {}
