// A henchman: the element of the henchman pool. The henchmen's own fields and
// behaviour come with them; until then a henchman is a plain game sprite.
#pragma once

#include "game/core/sprite_classes.h"

class Henchman : public SpriteVT {};
