// The end of a game when the hero has lost his last life: the hero file goes
// back to its last saved state, a replay being recorded is saved and one
// being played ends, and otherwise the game-over scene plays until the
// player presses something.
#pragma once

// Returns with gameOVER and/or gameQUIT set.
void GameOver();
