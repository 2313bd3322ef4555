#include "game/screens/main_screen.h"

#include "engine/text/string_classes.h"

MainScreen::MainScreen() { SetName(PStr("MainScreen")); }
