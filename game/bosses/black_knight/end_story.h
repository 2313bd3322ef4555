// The story after the black knight's defeat. Only its flag for now; the
// story itself comes with the black knight.
#pragma once

#include <cstdint>

// The ending's story is under way: the game cannot go on.
extern uint8_t bkEndStory;
