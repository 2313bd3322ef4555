// A lit or dropped bomb that is not held up falls, faster each step up to 24
// pixels, slowing sideways, and goes off where it lands; in water or tree
// tops it splashes or crashes instead; its blast strikes the enemies.
#pragma once

class SpriteVT;

// One move step of a lying or falling bomb.
void MoveBomb(SpriteVT& bomb);
