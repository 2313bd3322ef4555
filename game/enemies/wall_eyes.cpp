#include "game/enemies/wall_eyes.h"

void DisableEyes() {}
void EnableEyes() {}
