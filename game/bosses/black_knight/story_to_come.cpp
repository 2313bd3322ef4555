/*
 * Holds the story numbers and sets storyMODE to exactly 0 or 1.
 */
#include "game/bosses/black_knight/story_to_come.h"

#include "game/core/game_state.h"

int8_t storyTextNUM;
int8_t bknightEndSTAGE;

void StoryMode(uint8_t on) { storyMODE = on ? 1 : 0; }
void ClearStoryText() {}
