/*
 * The old prince's turn has an empty body: calling it changes nothing.
 */
#include "game/hero/hero_steps.h"


void HalvekTurnForward() {}
