#include "game/screens/ending_script_to_come.h"

uint8_t halvekEndSTAGE;

void NextStoryText() {}
