// The ending after the black knight's defeat at Advanced skill: a script
// that walks the hero and Halvek out of the throne room into "The End",
// has them talk, climb a rope, talk again and walk off to the right, by
// writing their input records while the dialogue is typed.
#pragma once

#include <cstdint>

// Game steps of the ending, counted while story mode is on after the defeat.
extern int16_t endGameTIME;
// Halvek's and the knight's stages of the ending (the hero's is
// corvinEndSTAGE).
extern uint8_t halvekEndSTAGE;
extern int8_t bknightEndSTAGE;

// One game step of the script: the dialogue's first line, Halvek's stage,
// the hero's stage, the clock.
void EndGameProcess();
