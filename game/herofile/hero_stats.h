// The hero's health, lives and score as the game changes them, each change
// shown on the status bar.
#pragma once

#include <cstdint>

// health + delta, kept within 0 to 100; nothing once the black knight is
// defeated.
void HeroHealth(int8_t delta);
// Takes one life from a hero out of play (not in training); when none is
// left the game is over.
void HeroLoseLife();
// Raises the lives to the full count when the hero's progress allows more,
// with the life sound, and marks the game for saving.
void CheckLives();
// When the score went up: the bonus sound (when asked), and the game is
// marked for saving.
void CheckScore(uint8_t sound);
