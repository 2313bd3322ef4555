// Hopping buckets: a wooden water bucket sits still until the hero comes
// near, then crouches and hops at him again and again, spilling a little
// water each time it lands and bouncing back from walls and the level's
// sides. Only buckets live in the pool ENEMY.
#pragma once

class SpriteClass;

// One game step of every bucket.
void MoveBuckets();
// A bounce: the bucket's horizontal speed and facing reverse.
void StopBucket(SpriteClass* bucket);
