#include "game/objects/extras_stand_ins.h"

void MoveMugs() {}
