// The hero's input step: each game step the player's input bits, read in
// replay order, become the hero's actions.
#pragma once

#include <cstdint>

// Set by this step's reads, cleared at the start of each input step: the
// duck bit read 1, down acted, up acted.
extern uint8_t duckKey, downKey, upKey;

// Once a game step, after the input merge and before the hero's motion.
void HeroActions();
