// The rats that run about the hero when the game is over (PEST sprites
// walking as rats): they pace on his floor within about 96 pixels of him,
// heeding no walls or ledges.
#pragma once

// Moves the game-over rats one step.
void MoveDeathRats();
