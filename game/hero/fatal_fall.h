// The objects that follow the hero's fatal fall (the tumbling chopper pack)
// ask for it by this name.
#pragma once

#include "game/hero/hero_roles.h"

using hero::FatalFall;
