/*
 * Gives the shared sky-scroll delay its one storage here, zero until first written.
 */
#include "game/screens/main_scenery_to_come.h"

uint8_t scrollDelay;
