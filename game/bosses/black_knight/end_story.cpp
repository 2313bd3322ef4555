/*
 * Holds the flag that keeps the closing story from starting twice.
 */
#include "game/bosses/black_knight/end_story.h"

uint8_t bkEndStory;
