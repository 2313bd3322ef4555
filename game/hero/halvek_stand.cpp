/*
 * Defines HalvekStand as an empty function that returns at once.
 */
#include "game/hero/halvek_stand.h"

void HalvekStand() {}
