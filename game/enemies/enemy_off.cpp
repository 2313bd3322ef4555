#include "game/enemies/enemy_off.h"

#include "engine/sprites/sprite_class.h"

void EnemyOff(SpriteClass* sprite) { sprite->base.SetOn(0); }

void EnemyKill(SpriteClass* sprite) { EnemyOff(sprite); }
