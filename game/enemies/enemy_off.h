// Taking a sprite out of play.
#pragma once

class SpriteClass;

// Switches the sprite off.
void EnemyOff(SpriteClass* sprite);
