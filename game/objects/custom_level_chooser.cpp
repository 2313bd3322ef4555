/*
 * Takes a slot number and does nothing with it.
 */
#include "game/objects/custom_level_chooser.h"

void ChooseCustomLevels(int8_t) {}
