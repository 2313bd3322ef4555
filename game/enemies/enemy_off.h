// Taking a sprite out of play.
#pragma once

class SpriteClass;

// Switches the sprite off.
void EnemyOff(SpriteClass* sprite);
// Takes a killed enemy out of play once its death is played out.
void EnemyKill(SpriteClass* sprite);
