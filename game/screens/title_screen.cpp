#include "game/screens/title_screen.h"

void DrawTitleStory() {}
