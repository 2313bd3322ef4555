/*
 * Supplies an empty BK_Jump, so calling it changes no state.
 */
#include "game/bosses/black_knight/knight_jump.h"

void BK_Jump() {}
