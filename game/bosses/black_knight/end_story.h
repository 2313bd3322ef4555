// The story after the black knight's defeat: its flag.
#pragma once

#include <cstdint>

// The ending's story is under way: the game cannot go on.
extern uint8_t bkEndStory;
