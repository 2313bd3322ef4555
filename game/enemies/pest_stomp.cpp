/*
 * Answers false to each call, whatever the argument, and changes no pest.
 */
#include "game/enemies/pest_stomp.h"

bool CheckPestStomp(uint8_t) { return false; }
