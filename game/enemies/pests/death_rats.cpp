#include "game/enemies/pests/death_rats.h"

void MoveDeathRats() {}
