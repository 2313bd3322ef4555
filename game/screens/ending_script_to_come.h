// The ending script's side of story mode, until the hero's ending script
// writes the lines: no line ever comes, and Halvek's stage only counts.
#pragma once

#include <cstdint>

extern uint8_t halvekEndSTAGE;
// Writes the scene's next line into storyTEXT once its waits are over.
void NextStoryText();
