/*
 * Gives the rock training an empty body: calling it changes nothing.
 */
#include "game/enemies/hit_partners.h"

void CheckTraining_Rocks() {}
