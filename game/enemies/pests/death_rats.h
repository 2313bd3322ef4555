// The rats that run about the hero when the game is over (PEST sprites of
// action 109). Their walk comes with the pests; until then they stand.
#pragma once

// Moves the game-over rats one step.
void MoveDeathRats();
