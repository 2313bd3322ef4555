// The least of the story scenes that the knight's fight switches on and
// off, until the story text and its letterbox are built: story mode is the
// flag alone, and the story text has nothing to clear.
#pragma once

#include <cstdint>

// Which story the story text shows: 0 the knight's greeting, 1 his words
// after the fight; and the knight's stage of the ending.
extern int8_t storyTextNUM;
extern int8_t bknightEndSTAGE;

void StoryMode(uint8_t on);
void ClearStoryText();
