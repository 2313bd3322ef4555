/*
 * Resets the shared story text to two fresh lines and holds the ending's two stage variables.
 */
#include "game/screens/ending_script_to_come.h"

#include "game/core/globals.h"
#include "game/screens/story_text.h"

uint8_t halvekEndSTAGE;
int8_t bknightEndSTAGE;

void NextStoryText() {}

void ClearStoryText() {
    storyTEXT.Init(2);
    storyTEXT.SetName("storyTEXT");
    textLineNum = 0;
    storyTextDELAY = 0;
    storyTextPAUSE = 0;
}
