#include "engine/gui/overlay_screens.h"

void ProcessScreens() {}
void DrawScreens() {}
bool AnyScreenOpen() { return false; }
