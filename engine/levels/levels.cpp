#include "engine/levels/levels.h"

void RealignLevels() {}
