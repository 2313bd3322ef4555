/*
 * Defines the shared firing sequence, with every field starting at zero.
 */
#include "game/objects/laser_timer.h"

LaserTimer laserTIMER{};
