// The explosions' step in the hero's projectile pass. Only the chain is
// built: a link asking for the next one starts it. The walls an explosion
// stops at and blasts, the hero it kills and the enemies it hits come with
// the hero's projectiles.
#pragma once

void MoveExplosions();
