// The explosions' step in the hero's projectile pass: a link asking for the
// next one starts it; a link in a wall goes out and blasts the wall's
// blastable piece; every link kills the hero it covers and hits the enemies
// under it.
#pragma once

void MoveExplosions();
