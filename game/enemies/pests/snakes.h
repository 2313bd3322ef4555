// Snakes (kind 4): they crawl the floors, turn at walls and ledges and now
// and then toward a hero behind them, stop to bite him, climb down ropes
// twisting, drop off marked ledges, fall and land; the medusa's snakes fly
// in an arc first.
#pragma once

// One step of the current snake.
void MoveSnakes();
// The current snake starts to fall, its speeds cleared.
void SnakeFall();
