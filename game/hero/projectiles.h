// The hero's projectiles: rocks, fireballs and stoneballs, crossbow bolts,
// and the splats and splashes their impacts leave, all in the ROCK pool.
// Rocks fly in four sub-steps a game step along their angle with a growing
// fall and the hero's drift; a wall or an armoured target splats them or
// sends them back spent, to fall through everything until they leave the
// action rectangle. Bolts fly level at 20 pixels a step, drop after their
// first 11 steps, stick in walls and turn back at barriers.
#pragma once

#include "platform/types.h"

class SpriteVT;

// One game step of every projectile, then the stalactites and explosions.
void MoveRocks();
// One animation step of the projectiles' pictures.
void AnimateRocks();
// One game step of a bolt in flight or stuck; nothing for other actions.
void MoveSprite_Arrow(SpriteVT& bolt, bool hitEnemies);
// The bolt sticks where it is.
void ArrowHitWall(SpriteVT& bolt);
// Splats a stoneball or a sprite drawn through the medusa table, and in the
// holiday mode any projectile but a fireball; true when it splatted.
bool DoSplat(SpriteVT* sprite);
// Splats a fireball; false, with nothing done, for anything else.
bool SplatFireball(SpriteVT* sprite);
// The projectile under rockNum, striking the target rectangle, splats or
// turns back spent, away from the target's centre.
void BounceRock(Rect* target);
