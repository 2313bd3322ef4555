#include "game/screens/list_screen.h"

ListScreen listSCREEN;

void ListScreen::Open(RU3List& shown, const char* artName) {
    list = &shown;
    art = artName;
}
