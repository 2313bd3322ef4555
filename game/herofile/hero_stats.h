// The hero's health, lives and score as the game changes them, each change
// shown on the status bar.
#pragma once

#include <cstdint>

// health + delta, kept within 0 to 100, and the health bar redrawn;
// nothing once the black knight is defeated.
void HeroHealth(int8_t delta);
// Takes one life from a hero out of play (never in training); a hero with
// no life left ends the game instead.
void HeroLoseLife();
// When the hero's progress has earned more lives than the full count held:
// the life sound, the lives raised to the new count, the lives glow, and
// the game marked for saving.
void CheckLives();
// When the percentage has risen: the bonus sound (when asked), the new
// percentage with its glow, and the game marked for saving.
void CheckScore(uint8_t withSound);
