// A boss: the element of the boss pool. The bosses' own fields and behaviour
// come with them; until then a boss is a plain game sprite, the size of a
// henchman.
#pragma once

#include "game/core/sprite_classes.h"

class Boss : public SpriteVT {};
