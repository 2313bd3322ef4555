// The ending script's side of story mode, until the hero's ending script
// writes the lines: no line ever comes, and the stages only count.
#pragma once

#include <cstdint>

extern uint8_t halvekEndSTAGE;
extern int8_t bknightEndSTAGE;  // the knight's stage of the ending, cleared by his stories
// Writes the scene's next line into storyTEXT once its waits are over.
void NextStoryText();
// Two empty story lines, none typed yet and no wait.
void ClearStoryText();
