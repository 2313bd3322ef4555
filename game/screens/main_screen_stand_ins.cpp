#include "game/screens/main_screen_stand_ins.h"

void PrefsScreen::Open() {}
