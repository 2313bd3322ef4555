#include "game/bosses/black_knight/behaviour.h"

// The fight is won. Until his defeat scene is built (the white flash, his
// armour bursting at Advanced skill) he laughs, and the closing story
// follows.
void BK_Defeat() { BK_Laugh(); }
