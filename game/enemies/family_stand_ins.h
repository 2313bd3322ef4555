// What the enemy dispatch calls of an enemy whose own code is not built yet;
// it does nothing. The big bird's own code replaces it.
#pragma once

// The big bird put back at its start: nothing yet.
void ResetBigBird();
