/*
 * Supplies an empty ResetBigBird, so calling it changes nothing.
 */
#include "game/enemies/family_stand_ins.h"

void ResetBigBird() {}
