#include "game/objects/bomb_laying.h"

void PlaceBomb() {}
